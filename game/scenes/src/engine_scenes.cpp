#include "game/scenes/engine_scenes.h"

#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/type_registry.h"
#include "engine/render/camera.h"
#include "game/scenes/game_controller.h"
#include "launch_step.h"
#include "game/resources/resources_manager.h"
#include "game/scenes/loading_screen.h"

namespace shell {
namespace {

// Adds the registered component `type` (nothing when no library linked
// registers it) and sets the named fields it knows.
engine::Component* AddByName(engine::Node* node, const char* type,
                             std::initializer_list<std::pair<const char*, engine::FieldValue>> fields = {}) {
    const engine::TypeInfo* info = engine::ComponentRegistry::Find(type);
    if (!info || !info->create) return nullptr;
    engine::Component* c = node->AddComponent(info->create());
    for (const auto& [name, value] : fields)
        if (const engine::FieldDescriptor* f = info->FindField(name))
            if (f->set) f->set(*c, value);
    return c;
}

void BuildLaunch(engine::Scene& scene) {
    BuildSceneFrame(scene);
    engine::Node* node = scene.CreateRoot("ResourcesManager");
    node->AddComponent<ResourcesManager>();
    node->AddComponent<LaunchStep>();
    // The advert facade and the game manager (platform/), by type name, when
    // the program has them: they live from the launch scene on.
    if (engine::ComponentRegistry::Find("PluginManagerAD"))
        AddByName(scene.CreateRoot("PluginManagerAD"), "PluginManagerAD");
    if (engine::ComponentRegistry::Find("GameManager"))
        AddByName(scene.CreateRoot("GameManager"), "GameManager",
                  {{"isChild", true}, {"bundleID", std::string("com.coralcove.aquarium")}});
}

void BuildGameScene(engine::Scene& scene) {
    engine::Node* canvas = BuildSceneFrame(scene);
    // Last: its Awake makes the logical scene's roots under the canvas.
    canvas->AddComponent<GameController>();
}

void BuildTransition(engine::Scene& scene) {
    engine::Node* canvas = BuildSceneFrame(scene);
    ResourcesManager* rm = ResourcesManager::Instance();
    ObjectPtr page = rm ? rm->GetCommonObject(kTransitionScene) : nullptr;
    if (page && page->IsTemplate()) {
        engine::Instantiate(*page->nodeTemplate, canvas)->SetName(kTransitionScene);
        return;
    }
    // Without its page the loading screen still loads and moves on.
    engine::Node* bare = canvas->CreateChild(kTransitionScene);
    bare->CreateChild("loading");
    bare->AddComponent<TransitionSceneExt>();
}

[[maybe_unused]] const bool kRegistered = [] {
    RegisterEngineScenes();
    return true;
}();

}  // namespace

engine::Node* BuildSceneFrame(engine::Scene& scene) {
    engine::Node* cameraNode = scene.CreateRoot("Main Camera");
    cameraNode->SetTag("MainCamera");
    cameraNode->SetLocalPosition({0, 0, -10});
    auto* camera = cameraNode->AddComponent<engine::Camera>();
    engine::Node* canvas = scene.CreateRoot("Canvas");
    // The interface draws over the play side: the Game root's sprites sit at
    // the canvas's depth and use orders up to a few dozen, so the canvas takes
    // an order above them all.
    if (engine::Component* c = AddByName(canvas, "Canvas", {{"sortingOrder", 100}})) {
        if (const engine::TypeInfo* info = engine::ComponentRegistry::TypeOf(*c))
            if (const engine::FieldDescriptor* f = info->FindField("worldCamera"))
                if (f->setRef) f->setRef(*c, camera);
    }
    AddByName(canvas, "CanvasScaler",
              {{"uiScaleMode", std::string("ScaleWithScreenSize")},
               {"referenceResolution", engine::Vec2{768, 1024}},
               {"matchWidthOrHeight", 0.0f}});
    return canvas;
}

void RegisterEngineScenes() {
    if (!engine::SceneManager::HasBuilder(kLaunchScene))
        engine::SceneManager::RegisterBuilder(kLaunchScene, BuildLaunch);
    if (!engine::SceneManager::HasBuilder(kGameScene))
        engine::SceneManager::RegisterBuilder(kGameScene, BuildGameScene);
    if (!engine::SceneManager::HasBuilder(kTransitionScene))
        engine::SceneManager::RegisterBuilder(kTransitionScene, BuildTransition);
}

}  // namespace shell
