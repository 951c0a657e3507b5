#pragma once
// Reading and driving the dress-up studio in scene tests: opening it from the home's button,
// its page and play side, the doll, the item lists and their cells.
#include <string>

#include "engine/core/node.h"
#include "tests/scenes/scene_harness.h"

namespace doll {
class ModelController;
}
namespace ui {
class ScrollView;
class ScrollItem;
}  // namespace ui
namespace dress {
class DressGame;
class DressUI;
}  // namespace dress

namespace scenes::test {

inline constexpr const char* kStudio = "Canvas/UI";

std::string Studio(const std::string& path);  // "Canvas/UI/" + path

dress::DressUI* StudioPage(const SceneHarness& h);
dress::DressGame* StudioGame(const SceneHarness& h);
doll::ModelController* StudioDoll(const SceneHarness& h);
ui::ScrollView* StudioList(const SceneHarness& h, const std::string& category);
ui::ScrollItem* StudioItem(const SceneHarness& h, const std::string& category, int item);

// From the home: taps the dress button and waits through the loading screen until the studio's
// page has started and its first list has scrolled in; false when the studio does not come up.
bool OpenStudioFromHome(SceneHarness& h);
// Taps a category's tab and waits until its list takes taps again.
bool OpenTab(SceneHarness& h, const std::string& category);
// Taps item `item` of a category's list (its tab must be open).
bool TapItem(SceneHarness& h, const std::string& category, int item);
// Waits until the logical scene is `name` and no advert page is up.
bool WaitForScene(SceneHarness& h, const std::string& name);

// The sprite name on a slot node of the doll ("" for none), by slot path below the doll.
std::string DollSlotSprite(const SceneHarness& h, const std::string& slotPath);

}  // namespace scenes::test
