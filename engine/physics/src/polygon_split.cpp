/*
 * Turns a polygon outline into convex pieces that Box2D can take as shapes. SplitPolygon copies
 * the outline into the caller's work buffer, cleans it and makes it counterclockwise, since the
 * later tests read a positive Cross as a left turn. An outline that turns left at every corner and
 * fits one piece is passed on whole; other outlines are cut into triangles by ear clipping. Pieces
 * reach the output only through UsablePiece.
 */
#include "engine/physics/polygon_split.h"

#include <algorithm>
#include <cmath>

namespace engine::physics_detail {
namespace {

float Cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Shoelace sum, positive for counterclockwise points. The square (0,0), (1,0), (1,1), (0,1) adds 0
// + 1 + 1 + 0 = 2, giving an area of 1; reversed, it gives -1.
float SignedArea(std::span<const Vec2> p) {
    float twice = 0;
    for (size_t i = 0, n = p.size(); i < n; ++i) {
        const Vec2 a = p[i], b = p[(i + 1) % n];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice * 0.5f;
}

// Box2D asserts on polygons whose area vanishes or whose points weld.
bool UsablePiece(const ConvexPiece& piece) {
    if (piece.count < 3) return false;
    float twiceArea = 0;
    for (int i = 0; i < piece.count; ++i) {
        const Vec2 a = piece.v[i], b = piece.v[(i + 1) % piece.count];
        if (Distance(a, b) < kMinEdge) return false;
        twiceArea += a.x * b.y - b.x * a.y;
    }
    // The area keeps its sign, so a clockwise piece fails here as well as a sliver.
    return twiceArea * 0.5f > kMinEdge * kMinEdge;
}

// Drops points that repeat their predecessor or lie on the line of their
// neighbours; repeats until stable (removing one can expose another).
void Clean(std::vector<Vec2>& p) {
    bool changed = true;
    while (changed && p.size() >= 3) {
        changed = false;
        for (size_t i = 0; i < p.size() && p.size() >= 3;) {
            const size_t n = p.size();
            const Vec2 prev = p[(i + n - 1) % n], cur = p[i], next = p[(i + 1) % n];
            const float scale = Distance(prev, cur) * Distance(cur, next);
            // Cross equals both edge lengths times the sine of the turn, so dividing out scale
            // leaves an angle test that works at any polygon size. A spike that folds straight
            // back also has a sine near 0 and goes.
            if (Distance(prev, cur) < kMinEdge ||
                std::fabs(Cross(prev, cur, next)) <= 1e-6f * scale) {
                // The index stays put because the next point has moved into this slot and has a
                // new predecessor to be tested against.
                p.erase(p.begin() + static_cast<long>(i));
                changed = true;
            } else {
                ++i;
            }
        }
    }
}

// Expects a counterclockwise triangle. Points on an edge count as inside, so a vertex touching the
// cut line blocks the ear.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

}  // namespace

bool SplitPolygon(std::span<const Vec2> outline, std::vector<Vec2>& work,
                  std::vector<ConvexPiece>& out) {
    out.clear();
    // The outline must not be a view of work itself, which is overwritten here and later used up
    // by the clipping.
    work.assign(outline.begin(), outline.end());
    Clean(work);
    if (work.size() < 3) return false;
    if (SignedArea(work) < 0) std::reverse(work.begin(), work.end());

    const size_t n = work.size();
    bool convex = true;
    for (size_t i = 0; i < n && convex; ++i)
        convex = Cross(work[i], work[(i + 1) % n], work[(i + 2) % n]) > 0;
    if (convex && n <= static_cast<size_t>(ConvexPiece::kMaxVertices)) {
        ConvexPiece piece;
        for (size_t i = 0; i < n; ++i) piece.v[i] = work[i];
        piece.count = static_cast<int>(n);
        if (UsablePiece(piece)) out.push_back(piece);
        return !out.empty();
    }

    // Ear clipping: cut off a convex corner whose triangle holds no other
    // vertex, until three are left. A self-crossing outline may run out of
    // ears; what was cut so far is kept.
    auto emit = [&](Vec2 a, Vec2 b, Vec2 c) {
        ConvexPiece t;
        t.v[0] = a;
        t.v[1] = b;
        t.v[2] = c;
        t.count = 3;
        if (UsablePiece(t)) out.push_back(t);
    };
    std::vector<Vec2>& ring = work;
    while (ring.size() > 3) {
        const size_t m = ring.size();
        bool cut = false;
        for (size_t i = 0; i < m && !cut; ++i) {
            const Vec2 a = ring[(i + m - 1) % m], b = ring[i], c = ring[(i + 1) % m];
            if (Cross(a, b, c) <= 0) continue;  // reflex corner
            bool empty = true;
            for (size_t k = 0; k < m && empty; ++k) {
                if (k == i || k == (i + m - 1) % m || k == (i + 1) % m) continue;
                const Vec2 p = ring[k];
                // A ring may visit one position twice; such a twin of a corner would count as
                // inside and block the ear.
                if (p == a || p == b || p == c) continue;
                empty = !InTriangle(p, a, b, c);
            }
            if (!empty) continue;
            emit(a, b, c);
            // The corner goes even when emit rejected its triangle as too small, so each cut
            // shortens the ring and the loop ends.
            ring.erase(ring.begin() + static_cast<long>(i));
            cut = true;
        }
        if (!cut) break;
    }
    if (ring.size() == 3 && Cross(ring[0], ring[1], ring[2]) > 0) emit(ring[0], ring[1], ring[2]);
    return !out.empty();
}

}  // namespace engine::physics_detail
