#pragma once
// Screen geometry of the item lists: rectangles in engine screen pixels (origin bottom-left).
#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

namespace ui {

// The camera the node's canvas is drawn with, else the main camera.
const engine::Camera* CameraOf(const engine::Node* node);
// The element's rectangle on screen.
engine::Rect ScreenRectOf(engine::RectTransform& rect, const engine::Camera& camera);
// The overlap of two rectangles (empty: zero width or height).
engine::Rect Intersect(const engine::Rect& a, const engine::Rect& b);
bool StrictlyInside(const engine::Rect& r, engine::Vec2 point);
// Degrees (0-180) between `moved` and the list's cross axis: up for a horizontal list, right for
// a vertical one.
float AngleFromCross(engine::Vec2 moved, bool horizontal);

}  // namespace ui
