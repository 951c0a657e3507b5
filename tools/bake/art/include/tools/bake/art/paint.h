#pragma once
// Drawing helpers every family shares: paths, shaded fills, soft outlines, gloss, shadows and
// the small pieces of the house style (eyes, blush, bubbles, twinkles). They draw in the
// context's current user space, so a family scales the context to its design frame first.
#include <cstdint>
#include <functional>

#include <cairo.h>

#include "tools/bake/art/colour.h"
#include "tools/bake/art/style.h"

namespace bake::art {

void SetColour(cairo_t* cr, Colour c);

// A Cairo gradient that cleans up after itself.
class Gradient {
public:
    static Gradient Linear(double x0, double y0, double x1, double y1);
    static Gradient Radial(double x0, double y0, double r0, double x1, double y1, double r1);
    Gradient(Gradient&& other) noexcept : pattern_(other.pattern_) { other.pattern_ = nullptr; }
    Gradient(const Gradient&) = delete;
    Gradient& operator=(const Gradient&) = delete;
    ~Gradient();

    Gradient& Stop(double offset, Colour c);
    // Makes the gradient the source of `cr`.
    void Use(cairo_t* cr) const { cairo_set_source(cr, pattern_); }

private:
    explicit Gradient(cairo_pattern_t* pattern) : pattern_(pattern) {}
    cairo_pattern_t* pattern_;
};

// --- Paths (appended to the current path as closed sub-paths). ---
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void Circle(cairo_t* cr, double cx, double cy, double r);
// A star with `points` tips, the first pointing up when `rotation` is 0 (radians, clockwise).
// `puff` 0 gives straight edges, up to 1 bows them outward into a chubby cartoon star.
void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
          double rotation = 0.0, double puff = 0.0);
// A heart `size` wide centred on (cx, cy).
void Heart(cairo_t* cr, double cx, double cy, double size);

// Mirrors the context left to right over a sprite `width` pixels wide: drawings made facing
// right come out facing left.
void MirrorX(cairo_t* cr, int width);

// --- Lines. ---
// `units` of the current user space, but never thinner than kOutlineMinPixels on the device.
double LineWidth(cairo_t* cr, double units);
// Strokes the current path (kept) with `c` at LineWidth(units), round joins and caps.
void StrokeKeep(cairo_t* cr, Colour c, double units);
// The house outline: the fill darkened by kOutlineDarken, kOutlineAt256 units wide by default.
void Outline(cairo_t* cr, Colour fill, double units = style::kOutlineAt256);
Colour OutlineColour(Colour fill);

// --- Fills (the current path is kept). ---
// Top-to-bottom over [y0, y1]: lightened fill, fill, slightly darkened fill.
void FillShaded(cairo_t* cr, Colour fill, double y0, double y1);
// Radial: light spot near (hx, hy), the fill, a darker rim at radius r from it.
void FillRound(cairo_t* cr, Colour fill, double hx, double hy, double r);

// The usual body of a drawing: fills the current path with FillShaded over [y0, y1], gives it
// the house outline `outline` units wide and clears the path.
void PaintShape(cairo_t* cr, Colour fill, double y0, double y1,
                double outline = style::kOutlineAt256);

// --- Effects. ---
using Shape = std::function<void(cairo_t*)>;  // appends a path in the current user space
// Paints the silhouette of `shape`, blurred by `blur` user units and moved by (dx, dy), in `c`.
// The context must draw onto its image surface directly (not inside a pushed group).
void SoftShadow(cairo_t* cr, const Shape& shape, double dx, double dy, double blur, Colour c);
// A raised plate: `shape` casts the house drop shadow (`drop` down, blurred by `blur`), is
// filled with `fill` and rimmed `rimWidth` wide in `rim`; clears the path.
void RaisedPlate(cairo_t* cr, const Shape& shape, double drop, double blur, Colour fill, Colour rim,
                 double rimWidth);
// A white band whose alpha falls from kGlossTopAlpha to kGlossBottomAlpha: the gloss of buttons.
void Gloss(cairo_t* cr, double x, double y, double w, double h, double r, double strength = 1.0);

// --- Pieces of the style. ---
// A big cartoon eye of radius r; `look` from -1 (left) to 1 (right) moves the pupil.
void Eye(cairo_t* cr, double cx, double cy, double r, double look = 0.3);
void Blush(cairo_t* cr, double cx, double cy, double rx, double ry);
// A see-through bubble like the reference: faint body, bright rim, highlight arc and dot.
void Bubble(cairo_t* cr, double cx, double cy, double r, double strength = 1.0);
// A four-pointed twinkle of radius r.
void Twinkle(cairo_t* cr, double cx, double cy, double r, Colour c);
// A white highlight ellipse at `alpha`: the light spot on the hub's and the pets' shapes.
void Shine(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha);
// Strokes the current path as a band `width` wide in `colour` with a rim of its outline colour
// `rim` units wide (never thinner than kOutlineMinPixels) on each side, then clears it.
void Band(cairo_t* cr, Colour colour, double width, double rim);

// Deterministic scatter: every draw with the same seed makes the same sequence on every machine
// (splitmix64; no standard distribution, whose results differ between libraries).
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    double Next();  // [0, 1)
    double Range(double lo, double hi) { return lo + (hi - lo) * Next(); }
    int Int(int lo, int hiExclusive);

private:
    std::uint64_t state_;
};

}  // namespace bake::art
