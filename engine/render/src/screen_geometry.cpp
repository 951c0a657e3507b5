#include "engine/render/screen_geometry.h"

#include <algorithm>
#include <cmath>

#include "point_bounds.h"

namespace engine {

namespace {

// Splits per triangle: after clipping to the target a triangle is at most
// twice the target's area, and four levels bring that under the limit even
// for a 16384-texel atlas page; the rest is headroom.
constexpr int kMaxDepth = 10;
// Rectangle copies hold up to tens of thousands of pixels: always cut well
// before.
constexpr float kRectangleReach = 8192.0f;
// Clipped edges sit this far outside the target, so no visible pixel is
// drawn from an interpolated corner.
constexpr float kClipMargin = 2.0f;

SDL_Vertex Mix(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
    auto byte = [t](Uint8 x, Uint8 y) {
        return static_cast<Uint8>(std::lround(x + (static_cast<float>(y) - x) * t));
    };
    return {{a.position.x + (b.position.x - a.position.x) * t,
             a.position.y + (b.position.y - a.position.y) * t},
            {byte(a.color.r, b.color.r), byte(a.color.g, b.color.g), byte(a.color.b, b.color.b),
             byte(a.color.a, b.color.a)},
            {a.tex_coord.x + (b.tex_coord.x - a.tex_coord.x) * t,
             a.tex_coord.y + (b.tex_coord.y - a.tex_coord.y) * t}};
}

bool SameColor(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// One side of the clip rectangle: keeps points with sign * (coord - edge) <= 0.
struct ClipEdge {
    bool vertical;  // true: compares x
    float edge;
    float sign;
    float Distance(const SDL_Vertex& v) const {
        return sign * ((vertical ? v.position.x : v.position.y) - edge);
    }
};

// Sutherland-Hodgman against one edge; returns the new count.
int ClipPolygon(const SDL_Vertex* in, int n, SDL_Vertex* out, const ClipEdge& e) {
    int m = 0;
    for (int i = 0; i < n; ++i) {
        const SDL_Vertex& p = in[i];
        const SDL_Vertex& q = in[(i + 1) % n];
        const float dp = e.Distance(p), dq = e.Distance(q);
        if (dp <= 0) out[m++] = p;
        if ((dp < 0 && dq > 0) || (dp > 0 && dq < 0)) out[m++] = Mix(p, q, dp / (dp - dq));
    }
    return m;
}

}  // namespace

double ScreenGeometry::Load(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int texW,
                            int texH) {
    const double area2 =
        std::fabs(static_cast<double>(b.position.x - a.position.x) * (c.position.y - a.position.y) -
                  static_cast<double>(b.position.y - a.position.y) * (c.position.x - a.position.x));
    double reach = 1;
    if (texW > 0 && texH > 0) {
        for (const SDL_Vertex* v : {&a, &b, &c})
            reach = std::max({reach, std::fabs(v->tex_coord.x) * static_cast<double>(texW) + 1,
                              std::fabs(v->tex_coord.y) * static_cast<double>(texH) + 1});
    }
    return area2 * reach;
}

void ScreenGeometry::RawQuad(const SDL_Vertex* q) {
    const int b = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), q, q + 4);
    // "A B C, C B D": the pattern SDL's software renderer copies as a rectangle.
    const int tri[6] = {b, b + 1, b + 3, b + 3, b + 1, b + 2};
    indices_.insert(indices_.end(), tri, tri + 6);
}

void ScreenGeometry::RawTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    const int base = static_cast<int>(vertices_.size());
    vertices_.push_back(a);
    vertices_.push_back(b);
    vertices_.push_back(c);
    indices_.push_back(base);
    indices_.push_back(base + 1);
    indices_.push_back(base + 2);
}

void ScreenGeometry::Quad(SDL_Vertex* q) {
    // Unrotated quads that are mirrored (flips, negative scales) are put in
    // the order left-before-right, bottom-before-top, moving whole vertices
    // so the picture stays: SDL then copies them as (flipped) rectangles.
    const bool axisAligned =
        q[0].position.y == q[1].position.y && q[3].position.y == q[2].position.y &&
        q[0].position.x == q[3].position.x && q[1].position.x == q[2].position.x;
    if (axisAligned) {
        if (q[1].position.x < q[0].position.x) {
            std::swap(q[0], q[1]);
            std::swap(q[3], q[2]);
        }
        if (q[0].position.y < q[3].position.y) {  // screen y grows downward
            std::swap(q[0], q[3]);
            std::swap(q[1], q[2]);
        }
    }
    // Nothing of a quad wholly off the target reaches the renderer.
    if (OffTarget(q, 4)) return;
    const bool oneColor = SameColor(q[0].color, q[1].color) && SameColor(q[0].color, q[2].color) &&
                          SameColor(q[0].color, q[3].color);
    // A rectangle copy that crosses the target's edge is cut to what shows:
    // renderers copy the whole source otherwise (SDL's software one spends
    // milliseconds on a big picture mostly off screen).
    // Cut when the copy's scale is whole (texels per pixel or pixels per
    // texel): the software renderer then samples every pixel from the same
    // texel cut or uncut. At other scales its own cut rounds differently, so
    // ours may move the texel edges by up to one texel; only copies that
    // are mostly off the target (more of them outside than the target's own
    // area) are cut then, where the renderer's cut costs milliseconds.
    if (axisAligned && oneColor && FarOutside(q, 4, 0) &&
        (WholeScale(q) || AreaOutside(q) > static_cast<double>(width_) * height_ ||
         FarOutside(q, 4, kRectangleReach))) {
        ClippedRectangle(q);
        return;
    }
    if (!software_ || (axisAligned && oneColor && texW_ > 0)) {
        RawQuad(q);
        return;
    }
    if (Load(q[0], q[1], q[3], texW_, texH_) < kTriangleLimit &&
        Load(q[3], q[1], q[2], texW_, texH_) < kTriangleLimit) {
        RawQuad(q);
        return;
    }
    Triangle(q[0], q[1], q[3]);
    Triangle(q[3], q[1], q[2]);
}

void ScreenGeometry::Triangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    if (!software_) {
        RawTriangle(a, b, c);
        return;
    }
    if (OffTarget(a, b, c)) return;
    if (Load(a, b, c, texW_, texH_) < kTriangleLimit) {
        RawTriangle(a, b, c);
        return;
    }
    const SDL_Vertex tri[3] = {a, b, c};
    if (FarOutside(tri, 3, kClipMargin)) {
        ClipAndSplit(a, b, c);
    } else {
        Split(a, b, c, 0);
    }
}

bool ScreenGeometry::OffTarget(const SDL_Vertex& a, const SDL_Vertex& b,
                               const SDL_Vertex& c) const {
    const SDL_Vertex tri[3] = {a, b, c};
    return OffTarget(tri, 3);
}

bool ScreenGeometry::OffTarget(const SDL_Vertex* v, int n) const {
    const Rect r = PointBounds(v, n);
    return r.XMax() <= 0 || r.YMax() <= 0 || r.x >= width_ || r.y >= height_;
}

bool ScreenGeometry::WholeScale(const SDL_Vertex* q) const {
    if (texW_ <= 0 || texH_ <= 0) return true;  // a fill: nothing is sampled
    auto whole = [](double texels, double pixels) {
        texels = std::fabs(texels);
        pixels = std::fabs(pixels);
        if (texels <= 0 || pixels <= 0) return false;
        const double r = texels >= pixels ? texels / pixels : pixels / texels;
        return std::fabs(r - std::round(r)) < 1e-4;
    };
    return whole((static_cast<double>(q[1].tex_coord.x) - q[0].tex_coord.x) * texW_,
                 static_cast<double>(q[1].position.x) - q[0].position.x) &&
           whole((static_cast<double>(q[0].tex_coord.y) - q[3].tex_coord.y) * texH_,
                 static_cast<double>(q[0].position.y) - q[3].position.y);
}

double ScreenGeometry::AreaOutside(const SDL_Vertex* q) const {
    const double left = q[0].position.x, right = q[1].position.x;
    const double top = q[3].position.y, bottom = q[0].position.y;
    const double w = std::max(0.0, right - left), h = std::max(0.0, bottom - top);
    const double vw = std::max(0.0, std::min<double>(right, width_) - std::max(left, 0.0));
    const double vh = std::max(0.0, std::min<double>(bottom, height_) - std::max(top, 0.0));
    return w * h - vw * vh;
}

bool ScreenGeometry::FarOutside(const SDL_Vertex* v, int n, float margin) const {
    for (int i = 0; i < n; ++i)
        if (v[i].position.x < -margin || v[i].position.y < -margin ||
            v[i].position.x > width_ + margin || v[i].position.y > height_ + margin)
            return true;
    return false;
}

void ScreenGeometry::Split(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                           int depth) {
    if (OffTarget(a, b, c)) return;
    if (depth >= kMaxDepth || Load(a, b, c, texW_, texH_) < kTriangleLimit) {
        RawTriangle(a, b, c);
        return;
    }
    const SDL_Vertex ab = Mix(a, b, 0.5f), bc = Mix(b, c, 0.5f), ca = Mix(c, a, 0.5f);
    Split(a, ab, ca, depth + 1);
    Split(ab, b, bc, depth + 1);
    Split(ca, bc, c, depth + 1);
    Split(ab, bc, ca, depth + 1);
}

void ScreenGeometry::ClipAndSplit(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    // A triangle clipped by four edges has at most seven corners.
    SDL_Vertex bufA[8] = {a, b, c}, bufB[8];
    const ClipEdge edges[4] = {{true, -kClipMargin, -1},
                               {true, width_ + kClipMargin, 1},
                               {false, -kClipMargin, -1},
                               {false, height_ + kClipMargin, 1}};
    SDL_Vertex* in = bufA;
    SDL_Vertex* out = bufB;
    int n = 3;
    for (const ClipEdge& e : edges) {
        n = ClipPolygon(in, n, out, e);
        std::swap(in, out);
        if (n < 3) return;
    }
    for (int i = 1; i + 1 < n; ++i) Split(in[0], in[i], in[i + 1], 0);
}

namespace {

// One axis of a rectangle copy cut to [0, limit]: the screen span [a, b]
// (a < b) shows texture coordinates ta at a and tb at b (tb < ta when
// mirrored), `texels` texels across the texture. An edge inside the target
// stays as it is. An edge outside moves in to the first whole texel
// boundary at or past the target's edge, so the cut copy keeps the uncut
// one's scale and phase: the renderer samples every visible pixel from the
// texel it sampled before.
struct Span {
    float a, b, ta, tb;
};
bool CutSpan(Span& s, float limit, int texels) {
    if (s.b <= 0 || s.a >= limit) return false;
    const double len = static_cast<double>(s.b) - s.a;
    const double dt = static_cast<double>(s.tb) - s.ta;
    auto texelAt = [&](double x) { return (s.ta + dt * (x - s.a) / len) * texels; };
    auto screenAt = [&](double texel) { return s.a + (texel / texels - s.ta) / dt * len; };
    Span out = s;
    const bool textured = texels > 0 && dt != 0;
    if (s.a < 0) {
        if (textured) {
            const double t = texelAt(0);
            const double snapped = dt > 0 ? std::floor(t) : std::ceil(t);
            out.a = static_cast<float>(screenAt(snapped));
            out.ta = static_cast<float>(snapped / texels);
        } else {
            out.a = 0;
        }
    }
    if (s.b > limit) {
        if (textured) {
            const double t = texelAt(limit);
            const double snapped = dt > 0 ? std::ceil(t) : std::floor(t);
            out.b = static_cast<float>(screenAt(snapped));
            out.tb = static_cast<float>(snapped / texels);
        } else {
            out.b = limit;
        }
    }
    s = out;
    return true;
}

}  // namespace

void ScreenGeometry::ClippedRectangle(const SDL_Vertex* q) {
    // q is in canonical order: q[0] bottom-left (largest y), q[1]
    // bottom-right, q[2] top-right, q[3] top-left; one colour.
    Span x{q[0].position.x, q[1].position.x, q[0].tex_coord.x, q[1].tex_coord.x};
    Span y{q[3].position.y, q[0].position.y, q[3].tex_coord.y, q[0].tex_coord.y};
    if (x.b <= x.a || y.b <= y.a) return;
    if (!CutSpan(x, width_, texW_) || !CutSpan(y, height_, texH_)) return;
    auto at = [&](float px, float py, float u, float v) {
        SDL_Vertex out = q[0];
        out.position = {px, py};
        out.tex_coord = {u, v};
        return out;
    };
    const SDL_Vertex clipped[4] = {at(x.a, y.b, x.ta, y.tb), at(x.b, y.b, x.tb, y.tb),
                                   at(x.b, y.a, x.tb, y.ta), at(x.a, y.a, x.ta, y.ta)};
    RawQuad(clipped);
}

}  // namespace engine
