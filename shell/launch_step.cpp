/*
 * Hands the launch scene over to firstScene through the ResourcesManager; without one it logs an
 * error and changes nothing.
 */
#include "shell/launch_step.h"

#include "engine/core/log.h"
#include "shell/resources_manager.h"

namespace shell {

REGISTER_COMPONENT(LaunchStep) { t.Field("firstScene", &LaunchStep::firstScene); }

void LaunchStep::Start() {
    ResourcesManager* rm = ResourcesManager::Instance();
    if (!rm) {
        engine::Log::Error("LaunchStep: the launch scene has no ResourcesManager");
        return;
    }
    rm->ChangeScene(firstScene, false, false);
}

}  // namespace shell
