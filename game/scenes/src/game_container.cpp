#include "game/scenes/game_container.h"

#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "game/scenes/native_2d_layer_scaler.h"
#include "game/scenes/ui_container.h"

namespace shell {

REGISTER_COMPONENT(UIContainer) { t.Field("gameContainer", &UIContainer::gameContainer); }

REGISTER_COMPONENT(GameContainer) {
    t.Field("uiCon", &GameContainer::uiCon);
    t.Field("canvas", &GameContainer::canvas);
}

void GameContainer::SetUiContainer(engine::Node* uiRoot) {
    uiCon = engine::Handle<engine::Node>(uiRoot);
    engine::Node* parent = uiRoot ? uiRoot->GetParent() : nullptr;
    canvas = engine::Handle<engine::Node>(parent);
    if (!parent) return;
    // The canvas is placed by the first layout pass, after the scene's roots have started; the
    // Game root puts its things at world positions from its first frame, so its scale must be
    // the final one now.
    if (auto* ui = parent->GetComponent<engine::Canvas>()) engine::UiSystem::Get().PlaceCanvas(ui);
    auto* scaler = GetNode()->GetComponent<Native2DLayerScaler>();
    if (!scaler) scaler = GetNode()->AddComponent<Native2DLayerScaler>();
    scaler->SetCanvas(parent);
}

}  // namespace shell
