#include "game/home/wish_bubble.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace home {

REGISTER_COMPONENT(WishBubble) {}

namespace {

// Keeps an interval of `half` each side of `centre` inside [low, high]; the middle when it
// cannot fit.
float Keep(float centre, float half, float low, float high) {
    if (high - low < 2 * half) return (low + high) / 2;
    return std::clamp(centre, low + half, high - half);
}

}  // namespace

engine::Vec2 WishBubble::Place(engine::Rect view, engine::Rect body, engine::Vec2 size,
                               engine::Vec2 rest) {
    const engine::Rect atRest(rest.x - size.x / 2, rest.y - size.y / 2, size.x, size.y);
    if (view.w <= 0 || !(view.Overlaps(body) || view.Overlaps(atRest))) return rest;
    const float px = view.w / 768.0f;  // the hub is laid out 768 interface pixels wide
    const float left = view.x + kColumnWidth * px;
    const float right = view.XMax() - kColumnWidth * px;
    const float bottom = view.y + kToolRow * px;
    const float top = view.YMax() - kTopBand * px;
    return {Keep(rest.x, size.x / 2, left, right), Keep(rest.y, size.y / 2, bottom, top)};
}

void WishBubble::Awake() {
    restLocal_ = GetNode()->GetLocalPosition();
    awake_ = true;
}

// Placed as soon as it shows, and back at rest when hidden, so it never shows where it was
// placed for an earlier wish.
void WishBubble::OnEnable() { Settle(); }
void WishBubble::OnDisable() {
    if (awake_) GetNode()->SetLocalPosition(restLocal_);
}
void WishBubble::LateUpdate() { Settle(); }

void WishBubble::Settle() {
    engine::Node* bubble = GetNode();
    engine::Node* fish = bubble->GetParent();
    if (!fish || !awake_) return;
    bubble->SetLocalPosition(restLocal_);
    const engine::Camera* camera = engine::Camera::Main();
    auto* picture = bubble->GetComponent<engine::SpriteRenderer>();
    engine::Node* bodyNode = fish->FindChild("fish");
    auto* body = bodyNode ? bodyNode->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!camera || !picture || !body) return;
    const engine::Rect bounds = picture->GetWorldBounds();
    const engine::Vec3 at = bubble->GetPosition();
    const engine::Vec2 to = Place(camera->ViewRect(), body->GetWorldBounds(), {bounds.w, bounds.h},
                                  {at.x, at.y});
    if (to.x != at.x || to.y != at.y) bubble->SetPosition({to.x, to.y, at.z});
}

}  // namespace home
