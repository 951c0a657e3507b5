#pragma once
// Turns a collider's outline into polygons Box2D accepts: convex, counter-
// clockwise, 3 to 8 vertices, none too small. Engine-internal.
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine::physics_detail {

struct ConvexPiece {
    static constexpr int kMaxVertices = 8;  // b2_maxPolygonVertices
    Vec2 v[kMaxVertices];
    int count = 0;
};

// Shortest edge kept, in world units (Box2D welds closer points).
constexpr float kMinEdge = 0.005f;

// Cleans `outline` (drops repeated and collinear points, orients it counter-
// clockwise) and splits it: one piece when it is convex with at most 8
// vertices, triangles by ear clipping otherwise. Pieces too thin for Box2D
// are left out. `work` is scratch storage. False when nothing usable is left.
bool SplitPolygon(std::span<const Vec2> outline, std::vector<Vec2>& work,
                  std::vector<ConvexPiece>& out);

}  // namespace engine::physics_detail
