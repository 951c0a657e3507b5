#pragma once
// LaunchStep: opens the launch page. The page (the common template "launch", holding the consent
// page and the loading bar) and its art come with the common bundles, so the step waits until
// they have loaded, then places the page on the launch scene's canvas. Without the page the
// launch still goes on: it changes to the logical scene "start" without the loading screen.
#include <string>

#include "engine/core/type_registry.h"
#include "engine/sched/behaviour.h"

namespace shell {

class LaunchStep : public engine::Behaviour {
    COMPONENT(LaunchStep, engine::Behaviour)
public:
    std::string launchPage = "launch";
    std::string firstScene = "start";

protected:
    void Update() override;

private:
    bool done_ = false;
};

}  // namespace shell
