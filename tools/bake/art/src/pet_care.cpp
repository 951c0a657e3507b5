// Small things a player gives a fish or a pet by tapping: a pinch of food crumbs and a pill.
// 64-unit frame.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "families.h"
#include "tools/bake/art/hub_families.h"
#include "tools/bake/art/paint.h"

namespace bake::art {

namespace {

constexpr double kPi = std::numbers::pi;

// A pinch of chunky crumbs: rounded lumps with a light top, in a loose heap.
void Crumbs(cairo_t* cr, Colour colour, Rng& rng) {
    const double spots[][3] = {{22, 40, 8}, {40, 42, 8.5}, {31, 28, 7.5}, {48, 28, 6},
                               {15, 26, 5.5}, {32, 50, 6}, {50, 48, 5}};
    for (const auto& spot : spots) {
        // Every draw advances the shared generator, so adding, removing or reordering one changes
        // all the crumbs that follow, even with the same seed.
        double cx = spot[0] + rng.Range(-1.5, 1.5), cy = spot[1] + rng.Range(-1.5, 1.5);
        double r = spot[2], turn = rng.Range(0, 2 * kPi);
        // A lumpy outline: corners at random radii, joined by curves through their midpoints.
        constexpr int kCorners = 7;
        double px[kCorners], py[kCorners];
        for (int i = 0; i < kCorners; ++i) {
            double a = turn + i * 2 * kPi / kCorners, rr = r * rng.Range(0.8, 1.1);
            // Radii from 0.8 to 1.1 of the crumb's size make the lumps uneven, and the 0.85 below
            // flattens them a little.
            px[i] = cx + std::cos(a) * rr;
            py[i] = cy + std::sin(a) * rr * 0.85;
        }
        auto mid = [&](int i, int j, double& x, double& y) {
            x = (px[i] + px[j]) / 2;
            y = (py[i] + py[j]) / 2;
        };
        double x0, y0;
        // Starts halfway between the last corner and the first, which is also where the final
        // curve ends, so the outline closes without a straight piece.
        mid(kCorners - 1, 0, x0, y0);
        cairo_move_to(cr, x0, y0);
        for (int i = 0; i < kCorners; ++i) {
            double x1, y1, sx, sy;
            mid(i, (i + 1) % kCorners, x1, y1);
            cairo_get_current_point(cr, &sx, &sy);
            // Writes a quadratic curve as the cubic cairo needs: each control point lies two
            // thirds of the way from an end to the corner. From 0 towards a corner at 3, that is
            // 2. Neighbouring curves meet along the line between their corners, so the joins are
            // smooth.
            cairo_curve_to(cr, sx + (px[i] - sx) * 2 / 3, sy + (py[i] - sy) * 2 / 3,
                           x1 + (px[i] - x1) * 2 / 3, y1 + (py[i] - y1) * 2 / 3, x1, y1);
        }
        cairo_close_path(cr);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        Colour crumb = Mix(colour, style::kSunny, rng.Range(0, 0.35));
        FillRound(cr, crumb, cx - r * 0.3, cy - r * 0.4, r * 1.5);
        Outline(cr, crumb, 1.4);
        cairo_new_path(cr);
        Circle(cr, cx - r * 0.3, cy - r * 0.35, r * 0.22);
        SetColour(cr, Rgb(0xffffff, 0.55));
        cairo_fill(cr);
    }
}

// A two-coloured capsule lying on a slant, with a shine along its top.
void Pill(cairo_t* cr, Colour colour, Rng&) {
    cairo_save(cr);
    cairo_translate(cr, 32, 33);
    cairo_rotate(cr, -0.6);
    // The corner radius is half the height, so the 44 by 22 box has fully round ends.
    const double half = 22, r = 11;
    SoftShadow(cr, [&](cairo_t* k) { RoundedRect(k, -half, -r, 2 * half, 2 * r, r); }, 0, 2.5, 3,
               style::kShadow);
    cairo_new_path(cr);
    cairo_save(cr);
    RoundedRect(cr, -half, -r, 2 * half, 2 * r, r);
    // With the capsule as the clip, two plain rectangles meeting at x = 0 can colour the halves
    // and still take its round ends.
    cairo_clip(cr);
    cairo_rectangle(cr, -half, -r, half, 2 * r);
    FillShaded(cr, colour, -r, r);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, -r, half, 2 * r);
    FillShaded(cr, style::kWhite, -r, r);
    cairo_new_path(cr);
    // Removes the clip but keeps the outer move and tilt, which the seam, outline and shine still
    // need.
    cairo_restore(cr);
    cairo_move_to(cr, 0, -r);
    cairo_line_to(cr, 0, r);
    StrokeKeep(cr, WithAlpha(OutlineColour(colour), 0.6), 1.4);
    cairo_new_path(cr);
    RoundedRect(cr, -half, -r, 2 * half, 2 * r, r);
    Outline(cr, colour, 2.2);
    cairo_new_path(cr);
    // Inset 5 from each end and 3 from the top, so the shine spans -17 to 17 along the pill and
    // stays in its upper half.
    RoundedRect(cr, -half + 5, -r + 3, 2 * half - 10, 5, 2.5);
    SetColour(cr, Rgb(0xffffff, 0.7));
    cairo_fill(cr);
    cairo_restore(cr);
    // Placed after the tilt is undone, so these are frame coordinates.
    Twinkle(cr, 52, 14, 6, Rgb(0xffffff, 0.95));
}

// Ties a name to its drawing function and default colour. All drawings share one signature, which
// is why Pill accepts a generator it does not use.
struct Kind {
    const char* name;
    void (*draw)(cairo_t*, Colour, Rng&);
    std::uint32_t colour;
};

constexpr Kind kKinds[] = {{"crumbs", Crumbs, 0xd9904a}, {"pill", Pill, 0xff5564}};

constexpr ParamRule kCareParams[] = {
    {"kind", ParamKind::Choice, true, 0, 0, "crumbs|pill", "what it is"},
    {"colour", ParamKind::Colour, false, 0, 0, {}, "crumbs: the food (default toasted brown); "
     "pill: its coloured half (default red)"},
    {"seed", ParamKind::Int, false, 0, 1000000, {}, "scatter seed of the crumbs (default 1)"},
};

std::string DrawCare(const DrawContext& c) {
    cairo_t* cr = c.cr;
    FitFrame(c, 64, 64);
    return DrawKind(c, kKinds, "crumbs", [&](const Kind& k) {
        // A fresh generator for each drawing makes the scatter depend only on the seed, so the
        // same seed repeats the same heap.
        Rng rng(std::uint64_t(c.params.Int("seed", 1)));
        k.draw(cr, c.params.Rgba("colour", Rgb(k.colour)), rng);
    });
}

}  // namespace

constinit const Family kCareFamily{
    "care", "small things given by a tap: a pinch of food crumbs, a pill", kCareParams, DrawCare};

}  // namespace bake::art
