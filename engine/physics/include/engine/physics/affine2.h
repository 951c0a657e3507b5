#pragma once
// A 2D affine map (x' = a x + c y + tx, y' = b x + d y + ty): how a
// collider's own space lands in the frame of the body that carries it.
// Engine-internal.
#include <cmath>

#include "engine/core/math.h"

namespace engine::physics_detail {

struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The larger of the lengths of the mapped axes: how a circle's radius scales.
    float MaxAxisScale() const {
        return std::max(std::sqrt(a * a + b * b), std::sqrt(c * c + d * d));
    }
    // Equal within a small relative tolerance: the body frame and the node
    // matrices are recomputed each step and differ by rounding only.
    bool NearlyEquals(const Affine2& o) const {
        auto near = [](float x, float y) { return std::fabs(x - y) <= 1e-5f * (1 + std::fabs(x)); };
        return near(a, o.a) && near(b, o.b) && near(c, o.c) && near(d, o.d) && near(tx, o.tx) &&
               near(ty, o.ty);
    }

    // The xy part of a node's world matrix (z is dropped: one plane).
    static Affine2 FromMat4(const Mat4& m) {
        return {m.m[0], m.m[1], m.m[4], m.m[5], m.m[12], m.m[13]};
    }
    // world -> frame of a pose (position, angle in radians), composed with `world`.
    static Affine2 IntoPose(Vec2 position, float angle, const Affine2& world) {
        const float cs = std::cos(angle), sn = std::sin(angle);
        // R(-angle) * (world - position)
        Affine2 r;
        r.a = cs * world.a + sn * world.b;
        r.b = -sn * world.a + cs * world.b;
        r.c = cs * world.c + sn * world.d;
        r.d = -sn * world.c + cs * world.d;
        const float px = world.tx - position.x, py = world.ty - position.y;
        r.tx = cs * px + sn * py;
        r.ty = -sn * px + cs * py;
        return r;
    }
};

}  // namespace engine::physics_detail
