#pragma once
// An asset taken from a node-template bundle: a node template (instantiate
// it) or a text asset. It stays valid after its bundle was closed.
#include <memory>
#include <string>

#include "engine/core/node.h"

namespace shell {

struct BundleObject {
    std::string name;
    std::shared_ptr<const engine::Node> nodeTemplate;  // set for node templates
    std::string text;                                   // the bytes of a text asset

    bool IsTemplate() const { return nodeTemplate != nullptr; }
};

using ObjectPtr = std::shared_ptr<const BundleObject>;

}  // namespace shell
