/*
 * Waits, frame by frame, for the common bundles and then acts once, either placing the launch page
 * or changing to the first scene. done_ is set on each path that ends the wait, failures included,
 * so errors are logged once.
 */
#include "launch_step.h"

#include "engine/core/engine.h"
#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "game/resources/resources_manager.h"

namespace shell {

REGISTER_COMPONENT(LaunchStep) {
    t.Field("launchPage", &LaunchStep::launchPage);
    t.Field("firstScene", &LaunchStep::firstScene);
}

void LaunchStep::Update() {
    if (done_) return;
    ResourcesManager* rm = ResourcesManager::Instance();
    if (!rm) {
        done_ = true;
        engine::Log::Error("LaunchStep: the launch scene has no ResourcesManager");
        return;
    }
    // A damaged installation has its own page in its own scene: no launch page goes onto it.
    if (!rm->DamagedFile().empty()) {
        done_ = true;
        return;
    }
    // The one exit that leaves done_ false, so the next frame tries again.
    if (!rm->CommonLoaded()) return;
    done_ = true;
    ObjectPtr page = rm->GetCommonObject(launchPage);
    engine::Engine* e = engine::Engine::Current();
    engine::Node* canvas = e ? e->Scenes().Find("Canvas") : nullptr;
    if (page && page->IsTemplate() && canvas) {
        engine::Instantiate(*page->nodeTemplate, canvas)->SetName(launchPage);
        return;
    }
    // Also reached when the object is no template or the canvas was not found.
    engine::Log::Warning("LaunchStep: no launch page; going on to " + firstScene);
    rm->ChangeScene(firstScene, false, false);
}

}  // namespace shell
