/*
 * Keeps one shared list of enabled cameras and converts points between world, screen and viewport
 * space for an orthographic view centred on the camera's node. Enabling gives a camera a growing
 * stamp, which settles ties in AllEnabled and the fallback choice in Main. The list holds handles,
 * so both check each one again before using it.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/core/type_registry.h"
#include "engine/render/screen.h"

namespace engine {

namespace {
std::vector<Handle<Camera>>& Enabled() {
    static std::vector<Handle<Camera>> cameras;
    return cameras;
}
uint64_t gEnableStamp = 0;

void Drop(const Camera* camera) {
    auto& list = Enabled();
    // Handles whose camera is gone are swept out in the same pass.
    std::erase_if(list, [camera](const Handle<Camera>& h) { return !h || h.Get() == camera; });
}
}  // namespace

void Camera::OnEnable() {
    // Dropping first keeps a single entry per camera, and the fresh stamp places it after others
    // of equal depth.
    Drop(this);
    enabledStamp_ = ++gEnableStamp;
    Enabled().emplace_back(this);
}

void Camera::OnDisable() {
    Drop(this);
}
void Camera::OnComponentDestroyed() {
    Drop(this);
}

void Camera::AllEnabled(std::vector<Camera*>& out) {
    out.clear();
    for (const auto& h : Enabled())
        if (Camera* c = h.Get(); c && c->IsActiveAndEnabled()) out.push_back(c);
    // Insertion sort: few cameras, and no allocation.
    for (size_t i = 1; i < out.size(); ++i)
        for (size_t j = i; j > 0; --j) {
            // Lower depth comes first, and equal depths go by earlier enabling. The walk can stop
            // at the first pair in order, because everything before it is already sorted.
            const Camera* a = out[j - 1];
            const Camera* b = out[j];
            if (a->depth < b->depth ||
                (a->depth == b->depth && a->enabledStamp_ < b->enabledStamp_))
                break;
            std::swap(out[j - 1], out[j]);
        }
}

Camera* Camera::Main() {
    Camera* first = nullptr;
    uint64_t firstStamp = 0;
    for (const auto& h : Enabled()) {
        Camera* c = h.Get();
        if (!c || !c->IsActiveAndEnabled()) continue;
        // A tagged camera wins at once, so among several the one enabled earliest is returned.
        // Stamps are compared only between untagged ones.
        if (c->GetNode()->CompareTag("MainCamera")) return c;
        if (!first || c->enabledStamp_ < firstStamp) {
            first = c;
            firstStamp = c->enabledStamp_;
        }
    }
    return first;
}

float Camera::PixelsPerUnit() const {
    // orthographicSize is half the view's height in world units, so it must not be zero: 1024
    // pixels at size 5 give 102.4 pixels per unit.
    return static_cast<float>(Screen::Height()) / (2.0f * orthographicSize);
}

Rect Camera::ViewRect() const {
    const Vec2 screen = Screen::Size();
    const float h = 2.0f * orthographicSize;
    // Width follows the screen's shape: 768 x 1024 at size 5 gives a view 7.5 wide and 10 high.
    const float w = h * screen.x / screen.y;
    const Vec3 p = GetNode() ? GetNode()->GetPosition() : Vec3();
    return {p.x - w * 0.5f, p.y - h * 0.5f, w, h};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world, Vec2 screen) const {
    const Vec3 p = GetNode() ? GetNode()->GetPosition() : Vec3();
    const float ppu = screen.y / (2.0f * orthographicSize);
    // The node's position lands at the screen's centre, while z stays a distance in world units
    // from the camera.
    return {(world.x - p.x) * ppu + screen.x * 0.5f, (world.y - p.y) * ppu + screen.y * 0.5f,
            world.z - p.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 s, Vec2 screen) const {
    const Vec3 p = GetNode() ? GetNode()->GetPosition() : Vec3();
    // Inverts WorldToScreenPoint when given the same size: at size 5 on 768 x 1024, pixel (384,
    // 1024) lies 5 units above the camera.
    const float upp = (2.0f * orthographicSize) / screen.y;
    return {(s.x - screen.x * 0.5f) * upp + p.x, (s.y - screen.y * 0.5f) * upp + p.y, p.z + s.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return WorldToScreenPoint(world, Screen::Size());
}
Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ScreenToWorldPoint(screen, Screen::Size());
}

Vec3 Camera::ScreenToViewportPoint(Vec3 s) {
    const Vec2 size = Screen::Size();
    return {s.x / size.x, s.y / size.y, s.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 v) {
    const Vec2 size = Screen::Size();
    return {v.x * size.x, v.y * size.y, v.z};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    return ScreenToViewportPoint(WorldToScreenPoint(world));
}
Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    return ScreenToWorldPoint(ViewportToScreenPoint(viewport));
}

REGISTER_COMPONENT(Camera) {
    t.Field("orthographicSize", &Camera::orthographicSize);
    t.Field("backgroundColor", &Camera::backgroundColor);
    t.Field("depth", &Camera::depth);
    t.Field("cullingMask", &Camera::cullingMask);
    t.Field("clearFlags", &Camera::clearFlags);
}

}  // namespace engine
