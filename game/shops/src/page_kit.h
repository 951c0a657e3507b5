#pragma once
// What the shop pages and the nursery share: filling a page node from its template, finding
// the hub and the tank from below, texts and visibility by child path, the slide of a page and
// the not-enough-gold page.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/node.h"
#include "engine/tween/tween.h"

namespace home {
class MainUI;
class MainGame;
}  // namespace home

namespace shops {

// Puts a copy of every child of the node template `templateName` (a scene template, "group/
// name") under `page`. False, with one error line, when the template is not loaded.
bool FillFromTemplate(engine::Node* page, const std::string& templateName);

// The hub above `node`, and the tank the hub talks to (none when absent).
home::MainUI* HubAbove(const engine::Node* node);
home::MainGame* TankOf(home::MainUI* hub);

engine::Node* ChildAt(const engine::Node* root, std::string_view path);
void SetActiveAt(const engine::Node* root, std::string_view path, bool active);
// The Text at `path` shows `text` as it is, or the text of `key` in the player's language.
void SetTextAt(const engine::Node* root, std::string_view path, const std::string& text);
void SetLabelAt(const engine::Node* root, std::string_view path, std::string_view key);
// The Image at `path` shows the resource sprite `sprite`; with nativeSize it takes its size.
void SetSpriteAt(const engine::Node* root, std::string_view path, const std::string& sprite,
                 bool nativeSize = false);

// Pages slide in from the left: in at anchored x 0, out at -900, in this many seconds.
inline constexpr float kPageIn = 0;
inline constexpr float kPageOut = -900;
inline constexpr float kSlideSeconds = 0.35f;
// Tweens the page's anchored x, killing its `previous` slide first; `done` runs when it arrives.
engine::Tween SlidePage(engine::Node* page, engine::Tween& previous, float x,
                        std::function<void()> done = {});

// The not-enough-gold page over the hub's canvas; the gold it hands back when it closes is paid
// with the coin fly.
void OpenGoldShortPage(home::MainUI* hub);

// The height of the canvas the hub is on (the page's grandparent), in canvas pixels.
float CanvasHeight(const engine::Node* page);

}  // namespace shops
