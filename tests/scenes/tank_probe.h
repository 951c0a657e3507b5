#pragma once
// Reading the aquarium's state in scene tests: the gold, the fish of the tank, the hub's
// buttons, the kinds' figures from the info file, and the paths the tests use.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "tests/scenes/scene_harness.h"

namespace home {
class Fish;
class MainGame;
class MainUI;
}  // namespace home

namespace scenes::test {

inline constexpr const char* kGame = "Game";
inline constexpr const char* kAllFish = "Game/BG/allfish";
inline constexpr const char* kAllDress = "Game/BG/alldress";
inline constexpr const char* kHub = "Canvas/UI";
inline constexpr const char* kButtons = "Canvas/UI/BtnContainer";
inline constexpr const char* kGoldText = "Canvas/UI/Common/gold/txt";
inline constexpr const char* kCoinOrigin = "Canvas/UI/Common/gold/pos";

std::string Hub(const std::string& path);      // "Canvas/UI/" + path
std::string Button(const std::string& path);   // "Canvas/UI/BtnContainer/" + path
std::string Tank(const std::string& path);     // "Game/" + path

int Gold();  // the player's balance as the game holds it
home::MainGame* TankOf(const SceneHarness& h);
home::MainUI* HubOf(const SceneHarness& h);
home::Fish* FishOf(const engine::Node* node);
// Fish nodes of the tank (every child of "BG/allfish" carrying Fish), in child order.
std::vector<engine::Node*> TankFish(const SceneHarness& h);
int FishReward(int kind);
int FishGold(int kind);
int FishPrice(int kind);
// Coin clones flying under "Common/gold/pos" (the hidden template excluded).
int FlyingCoins(const SceneHarness& h);
// True when the sprite name is `name` or a path ending in "/" + name.
bool SpriteIs(const std::string& sprite, const std::string& name);
// A player past the first visit who was greeted today: the tutorial fish, its mask and hand
// stay away, and so do the daily cards and the calendar.
BootSetup ReturningPlayer();
// The stored decor list of ("coral_3", "weed_2"): Base64 of [3, 7, 6], "|", the names.
inline constexpr const char* kCoralAndWeed = "AwcG|coral_3weed_2";
// A returning player with two copies of coral 3 at (-3, -2) and (2.5, -2.5) and one weed 2 at
// (0.5, -3), stored as the tank stores placed decor.
BootSetup WithPlacedDecor();
// A window point on the node where a tap reaches that node (or one of its children) first:
// the centre of its picture, else a point nearer its edges; nullopt when others cover it all.
std::optional<engine::Vec2> ClearPointOn(const SceneHarness& h, const engine::Node* node);
// Steps (at most `maxSeconds`) until the node swims into reach; that point, or nullopt. A
// swimmer still out of reach after 3 s starts its next leg from the middle of the screen.
std::optional<engine::Vec2> WaitForReach(SceneHarness& h, const engine::Node* node, double maxSeconds = 12);
// Taps the node once it is in reach (waiting at most 12 s); false when it never is.
bool TapClear(SceneHarness& h, const engine::Node* node);
// Taps the hub's decor button, waits out the interstitial advert it shows first and folds the
// decor shop's chooser down; false when the decor mode (its delete button) does not come up.
bool EnterDecorMode(SceneHarness& h);
// The first fish whose wish is `demand`, or nullptr.
engine::Node* FishWishing(const SceneHarness& h, const std::string& demand);
// Steps until some fish wishes `demand`; that fish or nullptr.
engine::Node* WaitForWish(SceneHarness& h, const std::string& demand, double maxSeconds);

}  // namespace scenes::test
