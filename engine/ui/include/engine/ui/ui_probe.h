#pragma once
// What a node shows, for the automation protocol's tree and for tests:
// its rectangle on the window, the text and the sprite it shows.
#include <optional>
#include <string>

#include "engine/core/math.h"

namespace engine {

class Node;

// The axis-aligned rectangle of the node's RectTransform, or else of its
// sprite renderer, in WINDOW pixels with the origin at the top-left (as
// SDL and the automation protocol count), through the camera that draws it
// and the display's letterbox. nullopt when it has neither, or no camera.
std::optional<Rect> ScreenRectOf(const Node* node);
// The same in engine screen pixels (bottom-left origin).
std::optional<Rect> EngineScreenRectOf(const Node* node);
// The text of its Text component.
std::optional<std::string> ShownTextOf(const Node* node);
// The name of the sprite its Image or sprite renderer shows.
std::optional<std::string> ShownSpriteOf(const Node* node);

}  // namespace engine
