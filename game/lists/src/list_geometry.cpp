/*
 * Turns UI elements into screen rectangles and measures points and movements against them, with no
 * state of its own.
 */
#include "list_geometry.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas.h"

namespace ui {

const engine::Camera* CameraOf(const engine::Node* node) {
    if (const engine::Canvas* canvas = engine::Canvas::Of(node))
        if (const engine::Camera* camera = canvas->GetCamera()) return camera;
    return engine::Camera::Main();
}

engine::Rect ScreenRectOf(engine::RectTransform& rect, const engine::Camera& camera) {
    engine::Vec3 corners[4];
    rect.GetWorldCorners(corners);
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    // Takes the extremes of the four corners, so a rotated element gets its upright bounding box.
    for (int i = 0; i < 4; ++i) {
        const engine::Vec3 p = camera.WorldToScreenPoint(corners[i]);
        if (i == 0 || p.x < minX) minX = p.x;
        if (i == 0 || p.y < minY) minY = p.y;
        if (i == 0 || p.x > maxX) maxX = p.x;
        if (i == 0 || p.y > maxY) maxY = p.y;
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

engine::Rect Intersect(const engine::Rect& a, const engine::Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    // Rectangles that do not meet would give a negative size; it becomes 0, and StrictlyInside
    // then accepts no point.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool StrictlyInside(const engine::Rect& r, engine::Vec2 p) {
    return p.x > r.x && p.x < r.x + r.w && p.y > r.y && p.y < r.y + r.h;
}

float AngleFromCross(engine::Vec2 moved, bool horizontal) {
    const float length = std::sqrt(moved.x * moved.x + moved.y * moved.y);
    // A zero move has no direction; 90 stands for straight along the list.
    if (length <= 0) return 90;
    const float along = horizontal ? moved.y : moved.x;  // the part along the cross axis
    // Rounding could push the ratio just past 1, where acos gives NaN. For a horizontal list a
    // move of (10, 10) gives about 45 degrees, straight down 180.
    const float cosine = std::clamp(along / length, -1.0f, 1.0f);
    return std::acos(cosine) * 180.0f / 3.14159265358979f;
}

}  // namespace ui
