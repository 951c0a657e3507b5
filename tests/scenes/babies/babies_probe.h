#pragma once
// Reading and driving the baby maker in scene tests: opening it from the home, its page, the
// food game panel, feeding the wished foods, a stored owned list.
#include <string>
#include <vector>

#include "tests/scenes/scene_harness.h"

namespace babies {
class BabygameUI;
class FoodGame;
class BabyDressUI;
}  // namespace babies

namespace scenes::test {

std::string Maker(const std::string& path);  // "Canvas/UI/" + path

babies::BabygameUI* MakerPage(const SceneHarness& h);
babies::FoodGame* FoodPanel(const SceneHarness& h);
babies::BabyDressUI* DressPage(const SceneHarness& h);

// A returning player who owns the babies `owned` (stored as they are, valid or not).
BootSetup PlayerWithBabies(const std::vector<int>& owned);
// From the home: taps the baby button and waits through the loading screen; false when the
// baby maker does not come up.
bool OpenMakerFromHome(SceneHarness& h);
// Waits until the logical scene is `name` and no advert page is up.
bool WaitForMakerScene(SceneHarness& h, const std::string& name);
// The tray position (1 to 20) showing food picture k, 0 when none.
int TrayPositionOf(const SceneHarness& h, int k);
// Taps wish 1 or 2's food and waits until it is eaten and the step after it has run (an advert
// food waits for the simulated advert too); false when the food is not on the tray.
bool FeedWish(SceneHarness& h, int wish);

}  // namespace scenes::test
