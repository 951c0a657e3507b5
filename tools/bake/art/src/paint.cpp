/*
 * Helpers that the art pieces draw with through cairo: path builders, shaded fills, outlines, a
 * blurred shadow and small finished details. The path builders only append closed subpaths, so a
 * caller can join several shapes before painting them. FillShaded, FillRound, StrokeKeep and
 * Outline leave the path in place, which lets a fill and a stroke run on the same shape.
 * PaintShape, RaisedPlate, Band and Shine end with an empty path, ready for the next shape.
 * Cairo's save and restore do not cover the path, so a helper that starts with cairo_new_path
 * drops whatever path the caller had built.
 */
#include "tools/bake/art/paint.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace bake::art {

namespace {

constexpr double kPi = std::numbers::pi;

// Three passes of a box blur over an A8 surface approach a Gaussian blur.
void BoxBlurA8(unsigned char* data, int w, int h, int stride, int radius) {
    if (radius < 1) return;
    std::vector<unsigned char> line(std::max(w, h));
    auto pass = [&](int count, int length, auto at) {
        // The result is written back in place, so each row or column is copied to line first;
        // otherwise the window would read values that are already blurred.
        for (int i = 0; i < count; ++i) {
            for (int k = 0; k < length; ++k) line[k] = *at(i, k);
            int window = 2 * radius + 1;
            int sum = 0;
            // Positions outside the image repeat the edge pixel. With radius 2 and a line of 10,
            // 20, 30 the first sum is 10+10+10+20+30 = 80, and (80 + 2) / 5 stores 16.
            for (int k = -radius; k <= radius; ++k) sum += line[std::clamp(k, 0, length - 1)];
            for (int k = 0; k < length; ++k) {
                *at(i, k) = static_cast<unsigned char>((sum + window / 2) / window);
                // Slides the window one pixel by adding the value that enters and dropping the one
                // that leaves, so the cost per pixel does not grow with the radius. Both indexes
                // are clamped just as in the first sum, which keeps sum exact.
                sum += line[std::min(k + radius + 1, length - 1)];
                sum -= line[std::max(k - radius, 0)];
            }
        }
    };
    for (int round = 0; round < 3; ++round) {
        // Rows step by stride, not by w, because cairo may pad each row.
        pass(h, w, [&](int row, int k) { return data + size_t(row) * stride + k; });
        pass(w, h, [&](int col, int k) { return data + size_t(k) * stride + col; });
    }
}

}  // namespace

// Maps x to width - x, so with a width of 200 a point at 30 lands at 170. The translation has to
// come before the scale, and the flip stays on the context until the caller restores it.
void MirrorX(cairo_t* cr, int width) {
    cairo_translate(cr, width, 0);
    cairo_scale(cr, -1, 1);
}

void SetColour(cairo_t* cr, Colour c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

Gradient Gradient::Linear(double x0, double y0, double x1, double y1) {
    return Gradient(cairo_pattern_create_linear(x0, y0, x1, y1));
}

Gradient Gradient::Radial(double x0, double y0, double r0, double x1, double y1, double r1) {
    return Gradient(cairo_pattern_create_radial(x0, y0, r0, x1, y1, r1));
}

Gradient::~Gradient() {
    if (pattern_) cairo_pattern_destroy(pattern_);
}

Gradient& Gradient::Stop(double offset, Colour c) {
    cairo_pattern_add_color_stop_rgba(pattern_, offset, c.r, c.g, c.b, c.a);
    return *this;
}

// The radius is cut to half the shorter side: 100 by 40 with r 30 uses 20, which gives round ends.
// The corners run clockwise on screen, and DrawTip's pointer counts on that direction to fill as
// one shape with the body.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

// Adds a unit circle under a scaled matrix. The matrix is restored before anything is stroked, so
// an outline keeps an even width all round. Neither radius may be zero, since a scale of zero puts
// the cairo context into an error state.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void Circle(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_close_path(cr);
}

// Corners alternate between the outer and inner radius, starting with an outer one straight up
// when rotation is 0. Five points give ten corners, 36 degrees apart.
void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
          double rotation, double puff) {
    int n = points * 2;
    auto at = [&](int i, double radius) {
        double angle = rotation - kPi / 2 + i * kPi / points;
        return std::pair{cx + std::cos(angle) * radius, cy + std::sin(angle) * radius};
    };
    cairo_new_sub_path(cr);
    auto [x0, y0] = at(0, outer);
    cairo_move_to(cr, x0, y0);
    // Runs up to and including n, so the last edge returns to corner 0 and is bowed like the
    // others; cairo_close_path alone would draw it straight.
    for (int i = 1; i <= n; ++i) {
        double radius = (i % 2) ? inner : outer;
        auto [x, y] = at(i % n, radius);
        if (puff <= 0.0) {
            cairo_line_to(cr, x, y);
            continue;
        }
        // Bow the edge outward: the control point sits beyond the edge's midpoint.
        double mid = (outer + inner) / 2 * (1.0 + 0.35 * puff);
        double angle = rotation - kPi / 2 + (i - 0.5) * kPi / points;
        double qx = cx + std::cos(angle) * mid;
        double qy = cy + std::sin(angle) * mid;
        double px, py;
        cairo_get_current_point(cr, &px, &py);
        // Cairo has only cubic curves, so the single control point q is turned into two, each two
        // thirds of the way from an end of the edge towards q.
        cairo_curve_to(cr, px + (qx - px) * 2 / 3, py + (qy - py) * 2 / 3, x + (qx - x) * 2 / 3,
                       y + (qy - y) * 2 / 3, x, y);
    }
    cairo_close_path(cr);
}

// Goes from the bottom tip up the left side to the notch and down the right. The right half
// mirrors the left, so a changed factor must be changed on both sides. The sides reach cx - s and
// cx + s, which makes size the full width.
void Heart(cairo_t* cr, double cx, double cy, double size) {
    double s = size / 2;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy + s * 0.95);
    cairo_curve_to(cr, cx - s * 0.35, cy + s * 0.65, cx - s * 1.0, cy + s * 0.25, cx - s * 1.0,
                   cy - s * 0.25);
    cairo_curve_to(cr, cx - s * 1.0, cy - s * 0.75, cx - s * 0.45, cy - s * 0.95, cx,
                   cy - s * 0.5);
    cairo_curve_to(cr, cx + s * 0.45, cy - s * 0.95, cx + s * 1.0, cy - s * 0.75, cx + s * 1.0,
                   cy - s * 0.25);
    cairo_curve_to(cr, cx + s * 1.0, cy + s * 0.25, cx + s * 0.35, cy + s * 0.65, cx,
                   cy + s * 0.95);
    cairo_close_path(cr);
}

// Widens a line that would come out thinner than kOutlineMinPixels on the surface. If that minimum
// were 2, then 3 units at scale 0.5 would be 1.5 pixels and the result 3 * 2 / 1.5 = 4 units. Only
// the horizontal scale is measured.
double LineWidth(cairo_t* cr, double units) {
    double dx = units, dy = 0.0;
    cairo_user_to_device_distance(cr, &dx, &dy);
    double pixels = std::hypot(dx, dy);
    // A length of zero is returned unchanged, which also avoids dividing by it.
    if (pixels >= style::kOutlineMinPixels || pixels <= 0.0) return units;
    return units * style::kOutlineMinPixels / pixels;
}

void StrokeKeep(cairo_t* cr, Colour c, double units) {
    cairo_save(cr);
    SetColour(cr, c);
    cairo_set_line_width(cr, LineWidth(cr, units));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    cairo_restore(cr);
}

Colour OutlineColour(Colour fill) { return Darken(fill, style::kOutlineDarken); }

void Outline(cairo_t* cr, Colour fill, double units) {
    StrokeKeep(cr, OutlineColour(fill), units);
}

// y0 and y1 are the top and bottom of the shape in user units. Beyond them the gradient holds its
// end colours, so a shape that reaches further is still filled.
void FillShaded(cairo_t* cr, Colour fill, double y0, double y1) {
    Gradient g = Gradient::Linear(0, y0, 0, y1);
    g.Stop(0.0, Lighten(fill, style::kFillLightTop))
        .Stop(0.55, fill)
        .Stop(1.0, Darken(fill, style::kFillDarkBottom));
    g.Use(cr);
    cairo_fill_preserve(cr);
}

void PaintShape(cairo_t* cr, Colour fill, double y0, double y1, double outline) {
    FillShaded(cr, fill, y0, y1);
    Outline(cr, fill, outline);
    cairo_new_path(cr);
}

// The highlight sits at hx, hy and the darkest tone begins at distance r from it. The clock face
// uses 86, 90 and 64 on a circle around 100, 106, so the shade gathers at its lower right.
void FillRound(cairo_t* cr, Colour fill, double hx, double hy, double r) {
    Gradient g = Gradient::Radial(hx, hy, 0, hx, hy, r);
    g.Stop(0.0, Lighten(fill, style::kFillLightTop + 0.1))
        .Stop(0.55, fill)
        .Stop(1.0, Darken(fill, style::kFillDarkBottom + 0.04));
    g.Use(cr);
    cairo_fill_preserve(cr);
}

// Draws the shape into a mask of its own, blurs that and paints colour c through it. The target
// must be an image surface, since others report a width of 0 and get no shadow. The shape runs on
// a second context, so the caller's path is untouched and the shape has to be added again for its
// fill.
void SoftShadow(cairo_t* cr, const Shape& shape, double dx, double dy, double blur, Colour c) {
    cairo_surface_t* target = cairo_get_target(cr);
    int w = cairo_image_surface_get_width(target);
    int h = cairo_image_surface_get_height(target);
    if (w <= 0 || h <= 0) return;
    cairo_matrix_t matrix;
    cairo_get_matrix(cr, &matrix);

    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    cairo_t* mcr = cairo_create(mask);
    // With the caller's matrix the mask lines up with the target pixel for pixel, and dx and dy
    // count in user units.
    cairo_set_matrix(mcr, &matrix);
    cairo_translate(mcr, dx, dy);
    shape(mcr);
    cairo_set_source_rgba(mcr, 0, 0, 0, 1);
    cairo_fill(mcr);
    cairo_destroy(mcr);

    // The blur is given in user units but works on pixels: 8 units at scale 1.5 are 12 pixels,
    // hence a radius of 6.
    double bx = blur, by = 0.0;
    cairo_user_to_device_distance(cr, &bx, &by);
    int radius = static_cast<int>(std::lround(std::hypot(bx, by) / 2.0));
    // Cairo requires a flush before its pixels are touched directly and a mark as dirty
    // afterwards.
    cairo_surface_flush(mask);
    BoxBlurA8(cairo_image_surface_get_data(mask), w, h, cairo_image_surface_get_stride(mask),
              radius);
    cairo_surface_mark_dirty(mask);

    cairo_save(cr);
    // The mask is already in device pixels, so the caller's matrix must not be applied a second
    // time.
    cairo_identity_matrix(cr);
    SetColour(cr, c);
    cairo_mask_surface(cr, mask, 0, 0);
    cairo_restore(cr);
    cairo_surface_destroy(mask);
}

// The shape is called twice, once for the shadow's mask and once here, so it must add the same
// path to whichever context it is given.
void RaisedPlate(cairo_t* cr, const Shape& shape, double drop, double blur, Colour fill, Colour rim,
                 double rimWidth) {
    SoftShadow(cr, shape, 0, drop, blur, style::kShadow);
    cairo_new_path(cr);
    shape(cr);
    SetColour(cr, fill);
    cairo_fill_preserve(cr);
    StrokeKeep(cr, rim, rimWidth);
    cairo_new_path(cr);
}

void Gloss(cairo_t* cr, double x, double y, double w, double h, double r, double strength) {
    cairo_save(cr);
    cairo_new_path(cr);
    RoundedRect(cr, x, y, w, h, r);
    Gradient g = Gradient::Linear(0, y, 0, y + h);
    g.Stop(0.0, Rgb(0xffffff, style::kGlossTopAlpha * strength))
        .Stop(1.0, Rgb(0xffffff, style::kGlossBottomAlpha * strength));
    g.Use(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

void Eye(cairo_t* cr, double cx, double cy, double r, double look) {
    cairo_save(cr);
    cairo_new_path(cr);
    Circle(cr, cx, cy, r);
    Gradient white = Gradient::Radial(cx - r * 0.3, cy - r * 0.35, 0, cx, cy, r);
    white.Stop(0.0, Rgb(0xffffff)).Stop(0.75, Rgb(0xffffff)).Stop(1.0, Rgb(0xdde6f2));
    white.Use(cr);
    cairo_fill_preserve(cr);
    StrokeKeep(cr, style::kInk, r * 0.15);
    cairo_new_path(cr);

    // A look of 1 moves the pupil right by 0.24 r and -1 moves it left. With r 10 the pupil's
    // radius is 6.2, so its far side reaches 8.6 and stays within the white.
    double pr = r * 0.62;
    double px = cx + look * r * 0.24;
    double py = cy + r * 0.06;
    Circle(cr, px, py, pr);
    Gradient pupil = Gradient::Radial(px, py - pr * 0.4, 0, px, py, pr);
    pupil.Stop(0.0, Lighten(style::kInk, 0.25)).Stop(1.0, style::kInk);
    pupil.Use(cr);
    cairo_fill(cr);

    SetColour(cr, Rgb(0xffffff));
    Circle(cr, px - pr * 0.32, py - pr * 0.38, pr * 0.40);
    cairo_fill(cr);
    SetColour(cr, Rgb(0xffffff, 0.9));
    Circle(cr, px + pr * 0.40, py + pr * 0.36, pr * 0.17);
    cairo_fill(cr);
    cairo_restore(cr);
}

void Blush(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_new_path(cr);
    // The gradient is set under the same scale as the circle, so it turns oval too and fades to
    // nothing exactly at the edge.
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    Circle(cr, 0, 0, 1);
    Gradient g = Gradient::Radial(0, 0, 0, 0, 0, 1);
    g.Stop(0.0, WithAlpha(style::kBlush, style::kBlushAlpha + 0.2))
        .Stop(0.6, WithAlpha(style::kBlush, style::kBlushAlpha))
        .Stop(1.0, WithAlpha(style::kBlush, 0.0));
    g.Use(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

void Bubble(cairo_t* cr, double cx, double cy, double r, double strength) {
    cairo_save(cr);
    cairo_new_path(cr);
    Circle(cr, cx, cy, r);
    Gradient body = Gradient::Radial(cx - r * 0.2, cy - r * 0.25, 0, cx, cy, r);
    body.Stop(0.0, Rgb(0xffffff, 0.05 * strength))
        .Stop(0.7, Rgb(0xe8fbff, 0.14 * strength))
        .Stop(1.0, Rgb(0xffffff, 0.42 * strength));
    body.Use(cr);
    cairo_fill_preserve(cr);
    StrokeKeep(cr, Rgb(0xffffff, 0.75 * strength), r * 0.07);
    cairo_new_path(cr);
    // Highlight arc on the upper left and a dot beside it.
    cairo_set_line_width(cr, LineWidth(cr, r * 0.13));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColour(cr, Rgb(0xffffff, 0.85 * strength));
    cairo_arc(cr, cx, cy, r * 0.68, kPi * 1.08, kPi * 1.42);
    cairo_stroke(cr);
    Circle(cr, cx + r * 0.05, cy - r * 0.68, r * 0.07);
    cairo_fill(cr);
    cairo_restore(cr);
}

void Twinkle(cairo_t* cr, double cx, double cy, double r, Colour c) {
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy - r);
    // Both control points of each side share one spot close to the centre, which pulls the sides
    // inward and leaves four thin points.
    cairo_curve_to(cr, cx + r * 0.12, cy - r * 0.12, cx + r * 0.12, cy - r * 0.12, cx + r, cy);
    cairo_curve_to(cr, cx + r * 0.12, cy + r * 0.12, cx + r * 0.12, cy + r * 0.12, cx, cy + r);
    cairo_curve_to(cr, cx - r * 0.12, cy + r * 0.12, cx - r * 0.12, cy + r * 0.12, cx - r, cy);
    cairo_curve_to(cr, cx - r * 0.12, cy - r * 0.12, cx - r * 0.12, cy - r * 0.12, cx, cy - r);
    cairo_close_path(cr);
    SetColour(cr, c);
    cairo_fill(cr);
    cairo_restore(cr);
}

void Shine(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    cairo_new_path(cr);
    Ellipse(cr, cx, cy, rx, ry);
    SetColour(cr, Rgb(0xffffff, alpha));
    cairo_fill(cr);
}

// Strokes the current path twice, the wider dark line first. A width of 10 with a rim of 2 gives
// 14 under 10, so 2 show on each side. Only the rim is held to the minimum line width. The path is
// used up, and the cap, join, width and colour stay changed.
void Band(cairo_t* cr, Colour colour, double width, double rim) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColour(cr, OutlineColour(colour));
    cairo_set_line_width(cr, width + 2 * LineWidth(cr, rim));
    cairo_stroke_preserve(cr);
    SetColour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Steps the state by a fixed odd number, with unsigned wraparound, and mixes a copy of it, so
// equal states give equal sequences. The top 53 bits divided by 2^53 give a value from 0 up to but
// not including 1.
double Rng::Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return double(z >> 11) * (1.0 / 9007199254740992.0);
}

// An empty range returns lo without advancing the state. For 3 and 7, a draw of 0.99 gives 3 +
// int(3.96) = 6, so 7 is not reached.
int Rng::Int(int lo, int hiExclusive) {
    if (hiExclusive <= lo) return lo;
    return lo + static_cast<int>(Next() * (hiExclusive - lo));
}

}  // namespace bake::art
