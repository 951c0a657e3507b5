/*
 * Builds the geometry for a picture in a rectangle: stretched whole, cut into nine pieces by a
 * border, or cut down to a fill amount. The builders append to the mesh they are given, with uvs
 * in 0-1 over the source picture, which Graphic::BuildWorld later maps into the texture. Straight
 * fills and sliced pieces go out as quads through AddQuad. Radial fills go through BuildFan, which
 * works in a unit square and adds indexed triangles around a centre.
 */
#include "engine/ui/image_mesh.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// A point of the unit square (x right, y up) to the rectangle, and its uv.
DrawVertex SquarePoint(const Rect& rect, Vec2 n) {
    // y points up but v points down, hence 1 - n.y. White leaves the colour to the tint applied in
    // BuildWorld.
    return {{rect.x + n.x * rect.w, rect.y + n.y * rect.h}, {n.x, 1 - n.y}, {255, 255, 255, 255}};
}

// Where the ray from `c` along angle `a` (radians) leaves the unit square.
Vec2 ExitPoint(Vec2 c, float a) {
    const float dx = std::cos(a), dy = std::sin(a);
    // The cosine of 90 degrees comes out as a tiny nonzero number. Without this margin a ray up
    // the left side from corner (0, 0) could count as heading left, get t = 0 and never leave the
    // corner.
    constexpr float eps = 1e-6f;
    float t = std::numeric_limits<float>::infinity();
    // Each side the ray heads for gives a distance, and the smallest wins. From (0.5, 0.5) at 45
    // degrees both are 0.5 / 0.707 = 0.707, so the exit is the corner (1, 1).
    if (dx > eps) t = std::min(t, (1 - c.x) / dx);
    if (dx < -eps) t = std::min(t, -c.x / dx);
    if (dy > eps) t = std::min(t, (1 - c.y) / dy);
    if (dy < -eps) t = std::min(t, -c.y / dy);
    if (!std::isfinite(t)) t = 0;
    return {std::clamp(c.x + dx * t, 0.0f, 1.0f), std::clamp(c.y + dy * t, 0.0f, 1.0f)};
}

// A fan about `c` from angle `start` through `sweep` (radians, negative is
// clockwise), following the square's edge through the corners it passes.
void BuildFan(const Rect& rect, Vec2 c, float start, float sweep, UiMesh& mesh) {
    if (std::fabs(sweep) < 1e-6f) return;
    struct Stop {
        float progress;  // 0-1 along the sweep
        Vec2 point;
    };
    Stop stops[8];
    int n = 0;
    stops[n++] = {0, ExitPoint(c, start)};
    const Vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const Vec2& k : corners) {
        const Vec2 d = k - c;
        // A zero vector has no angle to place along the sweep.
        if (d.Length() < 1e-6f) continue;  // the centre itself sits on this corner
        float a = std::atan2(d.y, d.x);
        // Progress of this angle along the sweep, in [0, 1) when it is passed.
        float rel = (a - start) / sweep;
        // A full circle measured in sweeps, used to wrap the progress. With start 90 and sweep -90
        // degrees, a corner at 45 gives 0.5. With start -90 and sweep 360, one at -135 gives
        // -0.125, which wraps to 0.875.
        const float turn = 2 * kPi / std::fabs(sweep);
        rel = std::fmod(rel, turn);
        if (rel < 0) rel += turn;
        // Corners level with the first or last stop are left out, since those stops are already
        // there and would make triangles without area.
        if (rel > 1e-5f && rel < 1 - 1e-5f) stops[n++] = {rel, k};
    }
    stops[n++] = {1, ExitPoint(c, start + sweep)};
    // At most six stops: an insertion sort (std::sort's bound of 16 trips GCC 12's array-bounds
    // check on this array of 8).
    const auto earlier = [](const Stop& a, const Stop& b) { return a.progress < b.progress; };
    // The corners were added in a fixed order and not in sweep order; each step slips stops[i]
    // into the sorted part before it.
    for (int i = 1; i < n; ++i)
        std::rotate(std::upper_bound(stops, stops + i, stops[i], earlier), stops + i, stops + i + 1);

    // The mesh may already hold vertices, so indices count from here: the centre is base, the
    // stops follow, and n stops make n - 1 triangles.
    const int base = static_cast<int>(mesh.vertices.size());
    mesh.vertices.push_back(SquarePoint(rect, c));
    for (int i = 0; i < n; ++i) mesh.vertices.push_back(SquarePoint(rect, stops[i].point));
    for (int i = 0; i + 1 < n; ++i) {
        mesh.indices.push_back(base);
        mesh.indices.push_back(base + 1 + i);
        mesh.indices.push_back(base + 2 + i);
    }
}

constexpr float Deg(float d) { return d * kDegToRad; }

}  // namespace

Rect PreserveAspectRect(const Rect& rect, Vec2 spriteSize, Vec2 pivot) {
    // Sizes of zero or less have no usable ratio; the rectangle is returned unchanged.
    if (spriteSize.x <= 0 || spriteSize.y <= 0 || rect.w <= 0 || rect.h <= 0) return rect;
    const float spriteRatio = spriteSize.x / spriteSize.y;
    const float rectRatio = rect.w / rect.h;
    Rect r = rect;
    // A wider picture keeps the full width and loses height: 200x100 in a 100x100 rectangle gives
    // a height of 50. The pivot shares out the 50 left over, so pivot.y = 0.5 moves the result up
    // by 25.
    if (spriteRatio > rectRatio) {
        r.h = rect.w / spriteRatio;
        r.y = rect.y + (rect.h - r.h) * pivot.y;
    } else {
        r.w = rect.h * spriteRatio;
        r.x = rect.x + (rect.w - r.w) * pivot.x;
    }
    return r;
}

void BuildSimpleMesh(const Rect& rect, UiMesh& mesh) { mesh.AddQuad(rect, {0, 0, 1, 1}); }

void BuildSlicedMesh(const Rect& rect, const SpriteBorder& b, const SpriteBorder& ub,
                     Vec2 spriteSize, bool fillCenter, UiMesh& mesh) {
    if (spriteSize.x <= 0 || spriteSize.y <= 0) return;
    float sx = 1, sy = 1;
    // Borders too big for the rectangle shrink together: 30 + 30 in a width of 40 gives a scale of
    // 2/3, so each takes 20 and the middle column has no width left.
    if (b.left + b.right > rect.w && b.left + b.right > 0) sx = rect.w / (b.left + b.right);
    if (b.bottom + b.top > rect.h && b.bottom + b.top > 0) sy = rect.h / (b.bottom + b.top);
    const float xs[4] = {rect.x, rect.x + b.left * sx, rect.XMax() - b.right * sx, rect.XMax()};
    const float ys[4] = {rect.y, rect.y + b.bottom * sy, rect.YMax() - b.top * sy, rect.YMax()};
    const float us[4] = {0, ub.left / spriteSize.x, 1 - ub.right / spriteSize.x, 1};
    // v from the top: the bottom row of the picture is v near 1.
    const float vs[4] = {1, 1 - ub.bottom / spriteSize.y, ub.top / spriteSize.y, 0};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            if (!fillCenter && row == 1 && col == 1) continue;
            // Drops pieces without area, such as those of a zero border or a squeezed middle.
            if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
            // vs falls as the rows go up, so the upper edge of a piece is vs[row + 1], the smaller
            // v that AddQuad expects as y.
            mesh.AddQuad({xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]},
                         {us[col], vs[row + 1], us[col + 1] - us[col], vs[row] - vs[row + 1]});
        }
}

void BuildFilledMesh(const Rect& rect, FillMethod method, int origin, float amount,
                     bool clockwise, UiMesh& mesh) {
    amount = Clamp01(amount);
    if (amount <= 0) return;
    switch (method) {
        case FillMethod::Horizontal: {
            // Only origin 1 means the right side; other values fill from the left.
            const bool fromRight = origin == 1;
            const float w = rect.w * amount;
            // Crops the picture instead of squeezing it: 0.25 from the right of a 100 wide
            // rectangle at x = 0 covers x 75 to 100 and u 0.75 to 1.
            const Rect r{fromRight ? rect.XMax() - w : rect.x, rect.y, w, rect.h};
            const Rect uv{fromRight ? 1 - amount : 0, 0, amount, 1};
            mesh.AddQuad(r, uv);
            return;
        }
        case FillMethod::Vertical: {
            const bool fromTop = origin == 1;
            const float h = rect.h * amount;
            const Rect r{rect.x, fromTop ? rect.YMax() - h : rect.y, rect.w, h};
            // v from the top: the bottom strip of the picture is v in [1 - a, 1].
            const Rect uv{0, fromTop ? 0 : 1 - amount, 1, amount};
            mesh.AddQuad(r, uv);
            return;
        }
        case FillMethod::Radial90: {
            // The fan turns about a corner, and `starts` is the edge where a clockwise fill
            // begins. For origin 0 that runs from 90 down to 0 degrees; the other direction starts
            // 90 degrees lower and runs up to 90, so both cover the same quarter.
            static constexpr Vec2 centres[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            static constexpr float starts[4] = {Deg(90), Deg(0), Deg(-90), Deg(180)};
            // Keeps an origin outside 0-3 from reading past the tables.
            const int o = std::clamp(origin, 0, 3);
            const float total = Deg(90) * amount;
            if (clockwise)
                BuildFan(rect, centres[o], starts[o], -total, mesh);
            else
                BuildFan(rect, centres[o], starts[o] - Deg(90), total, mesh);
            return;
        }
        case FillMethod::Radial180: {
            // Same scheme about the middle of a side, with half a turn to fill.
            static constexpr Vec2 centres[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            static constexpr float starts[4] = {Deg(180), Deg(90), Deg(0), Deg(-90)};
            const int o = std::clamp(origin, 0, 3);
            const float total = Deg(180) * amount;
            if (clockwise)
                BuildFan(rect, centres[o], starts[o], -total, mesh);
            else
                BuildFan(rect, centres[o], starts[o] - Deg(180), total, mesh);
            return;
        }
        case FillMethod::Radial360: {
            // A full turn can begin at the same angle both ways. Origin 2 starts at the top, so a
            // clockwise 0.25 covers 90 down to 0 degrees.
            static constexpr float starts[4] = {Deg(-90), Deg(0), Deg(90), Deg(180)};
            const int o = std::clamp(origin, 0, 3);
            const float total = Deg(360) * amount;
            BuildFan(rect, {0.5f, 0.5f}, starts[o], clockwise ? -total : total, mesh);
            return;
        }
    }
}

}  // namespace engine
