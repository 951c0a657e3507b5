#pragma once
// The Escape key as the player's "back": it presses the back or close button of the page on
// top, through the real pointer path, as a tap on it would. The start page has none, so there
// Escape does nothing and asks nothing.
#include <optional>
#include <string_view>

#include "engine/core/math.h"

namespace engine {
class SceneManager;
}

namespace app {

// The layouts' names of buttons that close their page or go back.
bool IsBackButtonName(std::string_view name);

// The centre (window points, top-left origin) of the front-most back or close button that is
// active, interactable and on screen; nullopt when no page shows one. Front-most is last in
// tree order: a page opens as the last child of its canvas and draws over what came before.
std::optional<engine::Vec2> BackButtonPoint(const engine::SceneManager& scenes);

}  // namespace app
