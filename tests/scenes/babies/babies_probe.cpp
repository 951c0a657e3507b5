/*
 * Builds node paths under the maker's canvas and turns them into component lookups, stored start
 * states and timed waits on the running scene. The lookups give null when their node or component
 * is absent. The driving helpers report failure as false or 0, so the assertion stays in the test
 * that calls them.
 */
#include "tests/scenes/babies/babies_probe.h"

#include "game/babies/babygame_ui.h"
#include "game/babies/baby_dress_ui.h"
#include "game/babies/food_game.h"
#include "game/records/prefs_array.h"
#include "game/resources/resources_manager.h"
#include "tests/scenes/tank_probe.h"

namespace scenes::test {

namespace {
// Both values are upper limits handed to StepUntil, so raising them does not slow a run whose
// condition is met early.
constexpr double kSceneChangeSeconds = 90;
constexpr double kAdvertSeconds = 15;
}  // namespace

std::string Maker(const std::string& path) { return "Canvas/UI/" + path; }

babies::BabygameUI* MakerPage(const SceneHarness& h) {
    engine::Node* node = h.Find("Canvas/UI");
    return node ? node->GetComponent<babies::BabygameUI>() : nullptr;
}

babies::FoodGame* FoodPanel(const SceneHarness& h) {
    engine::Node* node = h.Find(Maker("foodgame"));
    return node ? node->GetComponent<babies::FoodGame>() : nullptr;
}

babies::BabyDressUI* DressPage(const SceneHarness& h) {
    engine::Node* node = h.Find(Maker("dressgame"));
    return node ? node->GetComponent<babies::BabyDressUI>() : nullptr;
}

BootSetup PlayerWithBabies(const std::vector<int>& owned) {
    BootSetup setup = ReturningPlayer();
    setup.strings.emplace_back("haveBabyData", records::PrefsArray::EncodeIntArray(owned));
    return setup;
}

bool WaitForMakerScene(SceneHarness& h, const std::string& name) {
    return h.StepUntil([&] { return shell::ResourcesManager::CurrentSceneName() == name && !h.AdvertShowing(); },
                       kSceneChangeSeconds)
        .has_value();
}

bool OpenMakerFromHome(SceneHarness& h) {
    if (!h.Tap(Button("babycBtn"))) return false;
    if (!WaitForMakerScene(h, "babygame") || !MakerPage(h)) return false;
    h.Step(0.3);
    return true;
}

// Matches by picture name and returns the first hit; positions count from 1, which leaves 0 free
// for none.
int TrayPositionOf(const SceneHarness& h, int k) {
    for (int i = 1; i <= babies::kTraySize; ++i)
        if (h.SpriteOf(Maker("foodgame/allfood/" + std::to_string(i))) == "find" + std::to_string(k)) return i;
    return 0;
}

// Any wish other than 1 is taken as wish 2. The path is built before the tap, because the step
// after the meal can deal anew and change the wished positions.
bool FeedWish(SceneHarness& h, int wish) {
    babies::FoodGame* food = FoodPanel(h);
    if (!food) return false;
    const int position = wish == 1 ? food->deal.demandNum1 : food->deal.demandNum2;
    const std::string path = Maker("foodgame/allfood/" + std::to_string(position));
    if (!h.Tap(path)) return false;
    // Eaten (hidden) after the flight, the step 1.5 s after that; an advert food after its advert.
    if (!h.StepUntil([&] { return !h.Active(path) && !h.AdvertShowing(); }, kAdvertSeconds)) return false;
    h.Step(babies::kStepDelay + 0.6);
    return true;
}

}  // namespace scenes::test
