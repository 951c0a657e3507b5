#pragma once
// LaunchStep: the launch scene's first step until the consent page takes
// its place: when first enabled it changes to the logical scene "start"
// without the loading screen and without an advert.
#include <string>

#include "engine/core/type_registry.h"
#include "engine/sched/behaviour.h"

namespace shell {

class LaunchStep : public engine::Behaviour {
    COMPONENT(LaunchStep, engine::Behaviour)
public:
    std::string firstScene = "start";

protected:
    void Start() override;
};

}  // namespace shell
