// Outlines split into pieces Box2D accepts.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/polygon_split.h"

namespace engine::physics_detail {
namespace {

// Checks that an outline is cut into convex pieces which together cover it exactly, or is refused
// when it encloses too little. The area helper uses the shoelace sum, which is positive only for
// counter-clockwise order, so one total checks both coverage and winding. The turn helper checks
// each corner of a piece. Every case in the table goes through the same loop and the same two
// buffers.
float Area(const ConvexPiece& p) {
    float twice = 0;
    for (int i = 0; i < p.count; ++i) {
        const Vec2 a = p.v[i], b = p.v[(i + 1) % p.count];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2;
}

bool Convex(const ConvexPiece& p) {
    for (int i = 0; i < p.count; ++i) {
        const Vec2 a = p.v[i], b = p.v[(i + 1) % p.count], c = p.v[(i + 2) % p.count];
        // The cross product of two successive edges is positive for a left turn: (0,0), (1,0),
        // (1,1) gives 1. Zero is refused too, so a point left in the middle of an edge fails.
        if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) <= 0) return false;
    }
    return true;
}

std::vector<Vec2> RegularPolygon(int n, float r) {
    std::vector<Vec2> p;
    for (int i = 0; i < n; ++i)
        p.push_back({r * std::cos(2 * kPi * i / n), r * std::sin(2 * kPi * i / n)});
    return p;
}

TEST(SplitPolygon, PiecesAreConvexCounterClockwiseAndCoverTheOutline) {
    struct Case {
        const char* name;
        std::vector<Vec2> outline;
        bool usable;
        int pieces;
        float area;
    };
    // For twelve points this is 6 * sin(30 degrees) = 3.
    const float twelveArea = 6 * std::sin(2 * kPi / 12);  // n/2 r^2 sin(2 pi / n), r = 1
    const Case cases[] = {
        {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, true, 1, 1},
        {"clockwise square", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, true, 1, 1},
        {"repeats and a point on an edge",
         {{0, 0}, {0, 0}, {0.5f, 0}, {1, 0}, {1, 1}, {0, 1}},
         true,
         1,
         1},
        {"L shape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, true, 4, 3},
        {"convex, more than eight points", RegularPolygon(12, 1), true, 10, twelveArea},
        {"eight points stay one piece", RegularPolygon(8, 1), true, 1, 2 * std::sqrt(2.0f)},
        {"a line", {{0, 0}, {1, 0}, {2, 0}}, false, 0, 0},
        {"too small to collide", {{0, 0}, {1e-4f, 0}, {0, 1e-4f}}, false, 0, 0},
        {"two points", {{0, 0}, {1, 1}}, false, 0, 0},
    };
    // Both buffers are kept between cases, so the split must drop old pieces even when it refuses
    // an outline: "a line" follows a case that left one piece.
    std::vector<Vec2> work;
    std::vector<ConvexPiece> pieces;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SplitPolygon(c.outline, work, pieces), c.usable);
        // Concave or oversized outlines end as triangles, two fewer than their points: 6 give 4
        // and 12 give 10.
        EXPECT_EQ(static_cast<int>(pieces.size()), c.pieces);
        float area = 0;
        for (const ConvexPiece& p : pieces) {
            EXPECT_TRUE(Convex(p));
            EXPECT_LE(p.count, ConvexPiece::kMaxVertices);
            // The areas are signed, so a clockwise piece would lower the sum and miss the expected
            // total.
            area += Area(p);
        }
        EXPECT_NEAR(area, c.area, 1e-4f);
    }
}

}  // namespace
}  // namespace engine::physics_detail
