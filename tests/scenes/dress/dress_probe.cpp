/*
 * Finds the studio's parts afresh on each call and drives them by taps. The page, lists and items
 * are looked up from the node at kStudio, while the doll is reached through the component on the
 * "Game" node. A missing node or component gives null, which the callers pass on as null, false or
 * an empty string. The drivers tap first and then let the harness run, for a fixed time or until a
 * condition holds, and return false when a tap or the wait for the scene fails.
 */
#include "tests/scenes/dress/dress_probe.h"

#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "game/doll/model_controller.h"
#include "game/dress/dress_game.h"
#include "game/dress/dress_ui.h"
#include "game/lists/scroll_item.h"
#include "game/lists/scroll_view.h"
#include "game/resources/resources_manager.h"
#include "tests/scenes/tank_probe.h"

namespace scenes::test {

namespace {
constexpr double kSceneChangeSeconds = 90;
// A tab's list scrolls in over one second and takes no taps meanwhile.
constexpr double kListScrollSeconds = 1.2;
}  // namespace

std::string Studio(const std::string& path) { return std::string(kStudio) + "/" + path; }

dress::DressUI* StudioPage(const SceneHarness& h) {
    engine::Node* node = h.Find(kStudio);
    return node ? node->GetComponent<dress::DressUI>() : nullptr;
}

dress::DressGame* StudioGame(const SceneHarness& h) {
    engine::Node* node = h.Find("Game");
    return node ? node->GetComponent<dress::DressGame>() : nullptr;
}

doll::ModelController* StudioDoll(const SceneHarness& h) {
    dress::DressGame* game = StudioGame(h);
    return game ? game->Doll() : nullptr;
}

ui::ScrollView* StudioList(const SceneHarness& h, const std::string& category) {
    engine::Node* node = h.Find(Studio("allchoose/" + category));
    return node ? node->GetComponent<ui::ScrollView>() : nullptr;
}

ui::ScrollItem* StudioItem(const SceneHarness& h, const std::string& category, int item) {
    ui::ScrollView* list = StudioList(h, category);
    return list ? list->GetItem(item) : nullptr;
}

// Both conditions must hold at the same moment, so a scene reached behind an advert page keeps the
// wait going until the advert is gone.
bool WaitForScene(SceneHarness& h, const std::string& name) {
    return h.StepUntil([&] { return shell::ResourcesManager::CurrentSceneName() == name && !h.AdvertShowing(); },
                       kSceneChangeSeconds)
        .has_value();
}

bool OpenStudioFromHome(SceneHarness& h) {
    if (!h.Tap(Button("dressBtn"))) return false;
    if (!WaitForScene(h, "dress") || !StudioPage(h)) return false;
    h.Step(kListScrollSeconds);
    return true;
}

bool OpenTab(SceneHarness& h, const std::string& category) {
    if (!h.Tap(Studio("alltoggle/" + category))) return false;
    h.Step(kListScrollSeconds);
    return true;
}

bool TapItem(SceneHarness& h, const std::string& category, int item) {
    ui::ScrollItem* cell = StudioItem(h, category, item);
    return cell && h.Tap(cell->GetNode());
}

// A missing doll, slot, renderer or sprite all give the same empty string, so "" alone does not
// tell a cleared slot from a path that leads nowhere.
std::string DollSlotSprite(const SceneHarness& h, const std::string& slotPath) {
    doll::ModelController* doll = StudioDoll(h);
    engine::Node* slot = doll ? doll->GetNode()->Find(slotPath) : nullptr;
    auto* renderer = slot ? slot->GetComponent<engine::SpriteRenderer>() : nullptr;
    return renderer && renderer->sprite ? renderer->sprite->GetName() : std::string();
}

}  // namespace scenes::test
