// Geometry handed to SDL's software renderer: every triangle stays within
// what its rasteriser computes right, and the parts cover exactly what the
// original covered on the target.
#include "engine/render/screen_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr float kW = 768, kH = 1024;

SDL_Vertex V(float x, float y, float u, float v, SDL_Color c = {255, 255, 255, 255}) {
    return {{x, y}, c, {u, v}};
}

bool Inside(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, float x, float y) {
    auto edge = [](const SDL_Vertex& p, const SDL_Vertex& q, float x, float y) {
        return (q.position.x - p.position.x) * (y - p.position.y) -
               (q.position.y - p.position.y) * (x - p.position.x);
    };
    const float e0 = edge(a, b, x, y), e1 = edge(b, c, x, y), e2 = edge(c, a, x, y);
    return (e0 >= 0 && e1 >= 0 && e2 >= 0) || (e0 <= 0 && e1 <= 0 && e2 <= 0);
}

struct Shape {
    std::string name;
    std::vector<SDL_Vertex> corners;  // 3: a triangle, 4: a quad (bl, br, tr, tl)
    int texW, texH;
};

class SoftwareSplit : public ::testing::TestWithParam<Shape> {};

TEST_P(SoftwareSplit, EveryPartIsUnderTheLimitAndTheCoverageIsKept) {
    const Shape& s = GetParam();
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    ScreenGeometry g(vertices, indices);
    g.SetTarget(kW, kH, true);
    g.SetTexture(s.texW, s.texH);
    std::vector<SDL_Vertex> in = s.corners;
    if (in.size() == 4) {
        g.Quad(in.data());
    } else {
        g.Triangle(in[0], in[1], in[2]);
    }
    ASSERT_FALSE(indices.empty());
    ASSERT_EQ(indices.size() % 3, 0u);
    const bool oneRectangle = indices.size() == 6 && vertices.size() == 4;
    for (size_t i = 0; i < indices.size(); i += 3) {
        const SDL_Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]],
                         &c = vertices[indices[i + 2]];
        if (!oneRectangle) {
            EXPECT_LT(ScreenGeometry::Load(a, b, c, s.texW, s.texH), ScreenGeometry::kTriangleLimit)
                << "triangle " << i / 3;
        }
        for (const SDL_Vertex* v : {&a, &b, &c}) {
            EXPECT_GT(v->position.x, -10000.0f);
            EXPECT_LT(v->position.x, kW + 10000.0f);
            EXPECT_GT(v->position.y, -10000.0f);
            EXPECT_LT(v->position.y, kH + 10000.0f);
        }
    }
    // Pixel centres on the target: covered by the parts exactly when the
    // original covers them (points right on an edge are skipped).
    const std::vector<SDL_Vertex>& o = s.corners;
    for (float y = 0.5f; y < kH; y += 37)
        for (float x = 0.5f; x < kW; x += 29) {
            const bool original =
                o.size() == 4 ? Inside(o[0], o[1], o[3], x, y) || Inside(o[3], o[1], o[2], x, y)
                              : Inside(o[0], o[1], o[2], x, y);
            bool parts = false;
            for (size_t i = 0; i < indices.size() && !parts; i += 3)
                parts = Inside(vertices[indices[i]], vertices[indices[i + 1]],
                               vertices[indices[i + 2]], x, y);
            EXPECT_EQ(parts, original) << "at " << x << ", " << y;
        }
}

const SDL_Color kTint{0, 255, 0, 128};
const SDL_Color kOther{255, 0, 0, 255};

INSTANTIATE_TEST_SUITE_P(
    Shapes, SoftwareSplit,
    ::testing::Values(
        // The whole screen from a corner of a wide atlas page: the texels
        // reached are far from 0 though the span is small.
        Shape{"page_corner_turned",
              {V(-300, 1200, 0.98f, 1), V(900, 1300, 1, 1), V(1000, -200, 1, 0),
               V(-200, -300, 0.98f, 0)},
              4096,
              64},
        Shape{"huge_triangle_mostly_off_screen",
              {V(-1616, 2512, 0, 0), V(2384, 2512, 1, 0), V(384, -1488, 0.5f, 1)},
              768,
              1024},
        Shape{"untextured_far_beyond",
              {V(-60000, 60000, 0, 0), V(60000, 60000, 0, 0), V(384, -60000, 0, 0)},
              0,
              0},
        Shape{"gradient_rectangle",
              {V(-500, 1500, 0, 1, kTint), V(1200, 1500, 1, 1, kOther), V(1200, -400, 1, 0, kTint),
               V(-500, -400, 0, 0, kOther)},
              1024,
              1024},
        Shape{"enormous_tinted_rectangle",
              {V(-90000, 90000, 0, 1, kTint), V(90000, 90000, 1, 1, kTint),
               V(90000, -90000, 1, 0, kTint), V(-90000, -90000, 0, 0, kTint)},
              256,
              256}),
    [](const auto& info) { return info.param.name; });

TEST(ScreenGeometryTest, SmallShapesAndOtherRenderersPassUnchanged) {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    ScreenGeometry g(vertices, indices);
    g.SetTexture(4096, 4096);
    // A mirrored quad comes out left-before-right, bottom-before-top, with
    // the picture (the texture coordinates) moving along.
    for (bool software : {true, false}) {
        vertices.clear();
        indices.clear();
        g.SetTarget(kW, kH, software);
        SDL_Vertex q[4] = {V(200, 100, 0, 1), V(100, 100, 1, 1), V(100, 50, 1, 0),
                           V(200, 50, 0, 0)};
        g.Quad(q);
        ASSERT_EQ(vertices.size(), 4u);
        EXPECT_EQ(vertices[0].position.x, 100);
        EXPECT_EQ(vertices[0].tex_coord.x, 1);
        EXPECT_EQ(vertices[1].position.x, 200);
        EXPECT_EQ((std::vector<int>(indices.begin(), indices.end())),
                  (std::vector<int>{0, 1, 3, 3, 1, 2}));
    }
    // A huge triangle on a renderer of its own is left alone; on the
    // software one, one wholly off the target is dropped.
    vertices.clear();
    indices.clear();
    g.SetTarget(kW, kH, false);
    g.Triangle(V(-1e5f, 0, 0, 0), V(1e5f, 0, 1, 0), V(0, 1e5f, 1, 1));
    EXPECT_EQ(vertices.size(), 3u);
    g.SetTarget(kW, kH, true);
    g.Triangle(V(-900, -10, 0, 0), V(-100, -10, 1, 0), V(-500, -800, 1, 1));
    EXPECT_EQ(vertices.size(), 3u);
}

}  // namespace
}  // namespace engine
