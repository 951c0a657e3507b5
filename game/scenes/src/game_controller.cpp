/*
 * Makes sure the scene has a UI root and a Game root, links the two and then lets the resources
 * manager release its memory. All of it happens in Awake, in that order, because the templates
 * come from the loaded bundles. Without a current engine nothing is done.
 */
#include "game/scenes/game_controller.h"

#include "engine/core/engine.h"
#include "engine/core/instantiate.h"
#include "game/scenes/game_container.h"
#include "game/resources/resources_manager.h"
#include "game/scenes/ui_container.h"

namespace shell {
namespace {

// The template `name` from the scene's node-template bundles, or nullptr
// (the lookup logs what is missing).
const engine::Node* TemplateNamed(const std::string& name) {
    ResourcesManager* rm = ResourcesManager::Instance();
    if (!rm) return nullptr;
    ObjectPtr object = rm->GetObject(name);
    return object && object->IsTemplate() ? object->nodeTemplate.get() : nullptr;
}

}  // namespace

REGISTER_COMPONENT(GameController) {
    t.Field("uiContainer", &GameController::uiContainer);
    t.Field("gameContainer", &GameController::gameContainer);
    t.Field("UIName", &GameController::UIName);
    t.Field("GameName", &GameController::GameName);
}

void GameController::Awake() {
    engine::Engine* e = engine::Engine::Current();
    if (!e) return;
    engine::SceneManager& scenes = e->Scenes();

    // Looking for an existing root first keeps a scene that already has one from getting a second.
    UIContainer* ui = scenes.FindObjectOfType<UIContainer>();
    if (!ui) {
        if (const engine::Node* tmpl = TemplateNamed(UIName)) {
            // The copy must sit under this node: SetUiContainer takes the UI root's parent as the
            // canvas.
            engine::Node* copy = engine::Instantiate(*tmpl, GetNode());
            copy->SetLocalEulerAngles({0, 0, 0});
            copy->SetLocalPosition({0, 0, 0});
            copy->SetName(UIName);
            ui = copy->GetComponent<UIContainer>();
        }
    }
    GameContainer* game = scenes.FindObjectOfType<GameContainer>();
    if (!game) {
        if (const engine::Node* tmpl = TemplateNamed(GameName)) {
            // Placed at the top of the scene, so it does not inherit the canvas's scale;
            // SetUiContainer gives it its own.
            engine::Node* copy = engine::Instantiate(*tmpl, GetNode()->GetScene());
            copy->SetName(GameName);
            game = copy->GetComponent<GameContainer>();
        }
    }
    if (ui) uiContainer = engine::Handle<engine::Node>(ui->GetNode());
    if (game) gameContainer = engine::Handle<engine::Node>(game->GetNode());
    // Linking needs both roots. With only one, its handle is still recorded above.
    if (ui && game) {
        ui->gameContainer = engine::Handle<engine::Node>(game->GetNode());
        game->SetUiContainer(ui->GetNode());
    }
    if (ResourcesManager* rm = ResourcesManager::Instance()) rm->ReleaseMemory();
}

}  // namespace shell
