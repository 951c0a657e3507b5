/*
 * Works out where a node appears and what it shows. Rectangles take two steps: EngineScreenRectOf
 * projects world bounds through a camera into a screen space whose y runs upwards, then
 * ScreenRectOf flips the result into window space, where y runs downwards. The text and sprite
 * queries read the node's components directly. A missing node, camera or matching component gives
 * nullopt.
 */
#include "engine/ui/ui_probe.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {

namespace {

// World rectangle -> engine screen rectangle through `camera`.
Rect ToScreen(const Camera& camera, const Rect& world) {
    const Vec3 a = camera.WorldToScreenPoint({world.x, world.y, 0});
    const Vec3 b = camera.WorldToScreenPoint({world.XMax(), world.YMax(), 0});
    // Min and fabs keep the size non-negative even if the projection swaps the corners.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

}  // namespace

std::optional<Rect> EngineScreenRectOf(const Node* node) {
    if (!node) return std::nullopt;
    if (RectTransform* rt = node->GetComponent<RectTransform>()) {
        const Canvas* canvas = Canvas::Of(node);
        // The main camera stands in only when there is no canvas; a canvas whose GetCamera is null
        // ends in nullopt.
        const Camera* camera = canvas ? canvas->GetCamera() : Camera::Main();
        if (!camera) return std::nullopt;
        return ToScreen(*camera, rt->GetWorldRect());
    }
    if (const auto* sr = node->GetComponent<SpriteRenderer>()) {
        const Camera* camera = Camera::Main();
        if (!camera) return std::nullopt;
        return ToScreen(*camera, sr->GetWorldBounds());
    }
    return std::nullopt;
}

std::optional<Rect> ScreenRectOf(const Node* node) {
    const std::optional<Rect> s = EngineScreenRectOf(node);
    if (!s) return std::nullopt;
    const Display* d = Display::Current();
    if (!d) {
        // The top edge becomes the origin: with height 600, y 100 and h 50, the window y is 600 -
        // 150 = 450.
        const float h = static_cast<float>(Screen::Height());
        return Rect{s->x, h - s->YMax(), s->w, s->h};
    }
    const Vec2 a = d->ScreenToWindow({s->x, s->YMax()});  // top-left corner
    const Vec2 b = d->ScreenToWindow({s->XMax(), s->y});  // bottom-right corner
    return Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

std::optional<std::string> ShownTextOf(const Node* node) {
    if (!node) return std::nullopt;
    if (const Text* t = node->GetComponent<Text>()) return t->text;
    return std::nullopt;
}

std::optional<std::string> ShownSpriteOf(const Node* node) {
    if (!node) return std::nullopt;
    // An Image without a sprite does not end the search; the SpriteRenderer is still tried.
    if (const Image* i = node->GetComponent<Image>(); i && i->sprite) return i->sprite->GetName();
    if (const auto* sr = node->GetComponent<SpriteRenderer>(); sr && sr->sprite)
        return sr->sprite->GetName();
    return std::nullopt;
}

}  // namespace engine
