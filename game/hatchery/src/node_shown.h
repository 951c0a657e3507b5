#pragma once
// Internal to the hatchery: showing or hiding a node that may be missing from the layout.
#include "engine/core/node.h"

namespace hatchery {

inline void SetShown(engine::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace hatchery
