/*
 * Lets the user drag a marker over a picture and reports the colour under it. Awake takes the
 * texture from the node's sprite and works out the touch radius, and Update turns the mouse
 * position into a world point and decides whether the press belongs to this panel. While it does,
 * MoveTipAndRead moves the marker and hands the result of ReadColor to GetColor.
 */
#include "game/paint/color_panel.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/type_registry.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/input.h"

namespace paint {

void ColorPanel::Awake() {
    auto* collider = GetNode()->AddComponent<engine::CircleCollider2D>();
    if (auto* sprite = GetNode()->GetComponent<engine::SpriteRenderer>();
        sprite && sprite->GetSprite()) {
        // Sized to the picture: the larger half-extent.
        const engine::Vec2 size = sprite->GetSprite()->GetSize();
        collider->radius = std::max(size.x, size.y) * 0.5f;
        texture_ = sprite->GetSprite()->GetTexture();
    }
    // World units, because Update compares it with a world distance. It is taken once, so a later
    // change of scale is not followed.
    radius_ = collider->radius * GetNode()->GetLossyScale().x;
}

engine::Color ColorPanel::ReadColor() const {
    const engine::Node* marker = tip.Get();
    if (!texture_ || !marker) return engine::Color::Clear();
    const engine::Vec3 local = marker->GetLocalPosition();
    const float scale = GetNode()->GetLocalScale().x;
    // A scaled local unit counts as 100 pixels from the centre: with w = 200, scale 1 and local.x
    // = 0.5, x is 50 + 100 = 150.
    const int w = texture_->Width(), h = texture_->Height();
    // A marker dragged past the rim must not read outside the picture.
    const int x = std::clamp(static_cast<int>(local.x * 100 * scale) + w / 2, 0, w - 1);
    const int y = std::clamp(static_cast<int>(local.y * 100 * scale) + h / 2, 0, h - 1);
    // y grows upward but rows count from the top: with h = 200, y = 150 reads row 49.
    return texture_->GetPixel(x, h - 1 - y).ToColor();
}

void ColorPanel::MoveTipAndRead(engine::Vec3 world) {
    if (engine::Node* marker = tip.Get()) {
        marker->SetPosition({world.x, world.y, marker->GetPosition().z});
        if (GetColor) GetColor(ReadColor());
    }
}

void ColorPanel::Update() {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    const engine::Vec3 world = camera->ScreenToWorldPoint(engine::Input::MousePosition());
    if (engine::Input::GetMouseButtonDown(0)) {
        thread_local std::vector<engine::Collider2D*> hits;
        hits.clear();
        engine::Physics2D::OverlapPointAll(world.XY(), hits);
        // Only a press that starts on this node is followed, so a drag entering from outside moves
        // nothing.
        following_ = std::any_of(hits.begin(), hits.end(), [this](engine::Collider2D* c) {
            return c->GetNode() == GetNode();
        });
        if (following_) MoveTipAndRead(world);
    } else if (engine::Input::GetMouseButton(0)) {
        // Past the radius the marker just stops; following_ stays set, so it resumes when the
        // pointer comes back.
        if (following_ && engine::Distance(world.XY(), GetNode()->GetPosition().XY()) <= radius_)
            MoveTipAndRead(world);
    } else {
        following_ = false;
    }
}

REGISTER_COMPONENT(ColorPanel) { t.Field("tip", &ColorPanel::tip); }

}  // namespace paint
