#pragma once
// Playing the makeup studio in scene tests: opening it from the home's button, its nodes, its
// two components, and rubs through the real hit tests (a tool pressed in the strip, dragged
// over a face zone's trigger area and let go).
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "tests/scenes/scene_harness.h"

namespace makeup {
class MakeupGame;
class MakeupUI;
}  // namespace makeup

namespace scenes::test {

inline constexpr const char* kStudio = "Canvas/UI";
std::string Studio(const std::string& path);  // "Canvas/UI/" + path
std::string Strip(const std::string& path);   // "Canvas/UI/allfun/" + path

// From the home: the makeup button, the loading screen and its interstitial; false (with a
// failure) when the studio does not open.
bool OpenStudio(SceneHarness& h);
// Boots a returning player into the home, then opens the studio.
bool BootIntoStudio(SceneHarness& h, const BootSetup& setup);
makeup::MakeupUI* PageOf(const SceneHarness& h);
makeup::MakeupGame* StudioGameOf(const SceneHarness& h);
// The doll's dress entry of a part word.
int DollPart(const SceneHarness& h, const std::string& word);

// Pages the tool strip until `page` shows (each slide waited out).
bool ShowStripPage(SceneHarness& h, int page);
// Taps the tool button of `category` and waits until its rise is over.
bool OpenCategory(SceneHarness& h, const std::string& category);
// Item n of a list node (under its cells), or nullptr.
engine::Node* ItemOf(const SceneHarness& h, const std::string& listPath, int n);
bool TapItem(SceneHarness& h, const std::string& category, int n);

// The window point over the middle of face zone k's trigger area.
std::optional<engine::Vec2> ZonePoint(const SceneHarness& h, int k);
// A window point on the background, well away from the face.
engine::Vec2 OffFacePoint(const SceneHarness& h);
// Presses on the tool of `category`, moves through `path` and (unless `release` is false) lets
// go at its last point; waits for the tool to fly back.
bool Rub(SceneHarness& h, const std::string& category, const std::vector<engine::Vec2>& path,
         bool release = true);
// Pixels of zone k's painter with alpha above 0.
int PaintedPixels(const SceneHarness& h, int k);

}  // namespace scenes::test
