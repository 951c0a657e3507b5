/*
 * Ties collider components to the physics world and describes their shapes to it. Enabling a
 * collider adds it to the current engine's world and disabling takes it out; in between, the
 * questions about body, bounds and contacts go through world_, with a plain fallback when that is
 * null. The box, circle and polygon variants each fill a ColliderOutline in the collider's own
 * space, offset included. Polygon points also have a text form, used when their field is
 * registered.
 */
#include "engine/physics/collider2d.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/type_registry.h"
#include "engine/physics/physics_world.h"

namespace engine {

void Collider2D::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::Acquire()) {
        w->Add(this);
    } else {
        Log::Warning("Collider2D: no engine is running; '" + GetNode()->GetPath() +
                     "' takes no part in physics");
    }
}

void Collider2D::OnDisable() {
    if (world_) world_->Remove(this);
}

Rigidbody2D* Collider2D::GetAttachedRigidbody() const {
    return world_ ? world_->AttachedBody(*this) : nullptr;
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
    return world_ && world_->ColliderOverlapsPoint(*this, worldPoint);
}

// Out of the world there are no shapes to measure, so the result is a zero-size rect at the node's
// position, or at the origin without a node.
Rect Collider2D::GetBounds() const {
    if (world_) return world_->ColliderBounds(*this);
    const Vec3 at = GetNode() ? GetNode()->GetPosition() : Vec3{};
    return {at.x, at.y, 0, 0};
}

bool Collider2D::IsTouching(const Collider2D* other) const {
    return other && world_ && world_->Touching(*this, *other);
}

// Corners run counter-clockwise from the lower left. A negative size gives the same box as a
// positive one: size (-2, 1) with offset (1, 0) spans (0, -0.5) to (2, 0.5).
void BoxCollider2D::GetOutline(ColliderOutline& out) const {
    const float hx = std::fabs(size.x) * 0.5f, hy = std::fabs(size.y) * 0.5f;
    out.isCircle = false;
    out.center = {};
    out.radius = 0;
    out.points.resize(4);
    out.points[0] = offset + Vec2{-hx, -hy};
    out.points[1] = offset + Vec2{hx, -hy};
    out.points[2] = offset + Vec2{hx, hy};
    out.points[3] = offset + Vec2{-hx, hy};
}

void CircleCollider2D::GetOutline(ColliderOutline& out) const {
    out.isCircle = true;
    out.center = offset;
    out.radius = std::fabs(radius);
    out.points.clear();
}

void PolygonCollider2D::GetOutline(ColliderOutline& out) const {
    out.isCircle = false;
    out.center = {};
    out.radius = 0;
    out.points.resize(points.size());
    for (size_t i = 0; i < points.size(); ++i) out.points[i] = points[i] + offset;
}

// Commas, semicolons and whitespace all separate alike, so "0,0 1,0 1,1" and "0 0 1 0 1 1" both
// give three points. `out` is replaced only on success; empty text succeeds with no points.
bool PolygonCollider2D::ParsePoints(const std::string& text, std::vector<Vec2>& out) {
    std::vector<float> numbers;
    const char* p = text.c_str();
    while (*p) {
        if (*p == ',' || *p == ';' || std::isspace(static_cast<unsigned char>(*p))) {
            ++p;
            continue;
        }
        char* end = nullptr;
        const float v = std::strtof(p, &end);
        // strtof leaves `end` at `p` when it finds no number, which would otherwise loop forever.
        // The finite test also turns away "inf", "nan" and values too large for a float.
        if (end == p || !std::isfinite(v)) return false;
        numbers.push_back(v);
        p = end;
    }
    if (numbers.size() % 2 != 0) return false;
    out.clear();
    for (size_t i = 0; i < numbers.size(); i += 2) out.push_back({numbers[i], numbers[i + 1]});
    return true;
}

std::string PolygonCollider2D::FormatPoints(const std::vector<Vec2>& points) {
    std::ostringstream s;
    for (size_t i = 0; i < points.size(); ++i) {
        if (i) s << ' ';
        s << points[i].x << ',' << points[i].y;
    }
    return s.str();
}

REGISTER_COMPONENT(Collider2D) {
    t.Field("isTrigger", &Collider2D::isTrigger);
    t.Field("offset", &Collider2D::offset);
}

REGISTER_COMPONENT(BoxCollider2D) {
    t.Field("size", &BoxCollider2D::size);
}

REGISTER_COMPONENT(CircleCollider2D) {
    t.Field("radius", &CircleCollider2D::radius);
}

REGISTER_COMPONENT(PolygonCollider2D) {
    t.CustomField(
        "points", [](const PolygonCollider2D& c) { return FormatPoints(c.points); },
        [](PolygonCollider2D& c, const std::string& text) { return ParsePoints(text, c.points); },
        [](const PolygonCollider2D& from, PolygonCollider2D& to) { to.points = from.points; });
}

}  // namespace engine
