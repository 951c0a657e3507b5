// The tank's living decor, each standing on the bottom edge of its sprite: coral in six growth
// forms and weed in four. Shapes scatter from the recipe's seed.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "families.h"
#include "tools/bake/art/paint.h"
#include "path_steps.h"
#include "scenery.h"

namespace bake::art {

namespace {

constexpr double kPi = std::numbers::pi;

// A small rock the piece stands on.
void Base(cairo_t* cr, double cx, double y, double w) {
    Colour rock = Rgb(0x9aa7c0);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - w / 2, y);
    cairo_curve_to(cr, cx - w / 2, y - w * 0.28, cx - w * 0.2, y - w * 0.34, cx, y - w * 0.3);
    cairo_curve_to(cr, cx + w * 0.25, y - w * 0.36, cx + w / 2, y - w * 0.24, cx + w / 2, y);
    cairo_close_path(cr);
    PaintShape(cr, rock, y - w * 0.36, y, 3.0);
    Pebble(cr, cx - w * 0.3, y - 4, w * 0.1, w * 0.06, Rgb(0xb8c4d8));
}

// --- coral (200 x 220) ---

void FanCoral(cairo_t* cr, Colour c, Rng& rng) {
    cairo_new_path(cr);
    cairo_move_to(cr, 100, 204);
    for (int i = 0; i <= 8; ++i) {
        // The angles run from 1.1 pi to 1.9 pi. Their sines are negative and y grows downwards, so
        // the arc lies above its centre: i = 4 gives 1.5 pi, the point (100, 20).
        double a = kPi * (1.1 + i * 0.1);
        cairo_line_to(cr, 100 + std::cos(a) * 92, 120 + std::sin(a) * 100);
    }
    cairo_close_path(cr);
    SetColour(cr, WithAlpha(Lighten(c, 0.35), 0.55));
    cairo_fill(cr);
    // The ribs: branching lines fanning from the foot.
    for (int i = 0; i <= 8; ++i) {
        double a = kPi * (1.1 + i * 0.1) + rng.Range(-0.03, 0.03);
        double mx = 100 + std::cos(a) * 50, my = 150 + std::sin(a) * 60;
        cairo_move_to(cr, 100, 204);
        cairo_curve_to(cr, 100, 180, mx, my + 20, mx, my);
        cairo_line_to(cr, 100 + std::cos(a - 0.04) * 90, 120 + std::sin(a - 0.04) * 98);
        cairo_move_to(cr, mx, my);
        cairo_line_to(cr, 100 + std::cos(a + 0.05) * 84, 120 + std::sin(a + 0.05) * 92);
    }
    // One path is stroked twice, dark at 9 and then in the colour at 5.5, which leaves a rim of
    // 1.75 on each side. StrokeKeep leaves the path in place, so it has to be cleared before the
    // dots.
    StrokeKeep(cr, OutlineColour(c), 9);
    StrokeKeep(cr, c, 5.5);
    cairo_new_path(cr);
    for (int i = 0; i < 14; ++i) {
        double a = kPi * rng.Range(1.12, 1.88), r = rng.Range(40, 90);
        Circle(cr, 100 + std::cos(a) * r, 120 + std::sin(a) * r * 1.05, rng.Range(2.5, 4.5));
    }
    SetColour(cr, Lighten(c, 0.6));
    cairo_fill(cr);
}

void BrainCoral(cairo_t* cr, Colour c, Rng& rng) {
    cairo_new_path(cr);
    cairo_move_to(cr, 20, 204);
    cairo_curve_to(cr, 10, 90, 190, 90, 180, 204);
    cairo_close_path(cr);
    Gradient g = Gradient::Radial(80, 120, 8, 100, 160, 100);
    g.Stop(0.0, Lighten(c, 0.45)).Stop(0.6, c).Stop(1.0, Darken(c, 0.15));
    g.Use(cr);
    cairo_fill_preserve(cr);
    Outline(cr, c);
    cairo_save(cr);
    // The dome's path has survived the fill and the outline and now becomes the clip. The grooves
    // need it: they run from x 16 to 196, past the dome's feet at 20 and 180.
    cairo_clip(cr);
    cairo_new_path(cr);
    // Winding grooves.
    for (int row = 0; row < 6; ++row) {
        double y = 122 + row * 15;
        cairo_move_to(cr, 16, y);
        for (double x = 16; x < 190; x += 12) {
            // One control point sits about 8 above the row's line and the next about 8 below, and
            // every piece ends back on the line, so the wave joins up whatever the random shifts
            // are.
            cairo_curve_to(cr, x + 3, y - 8 + rng.Range(-2, 2), x + 9, y + 8 + rng.Range(-2, 2),
                           x + 12, y);
        }
    }
    StrokeKeep(cr, WithAlpha(Darken(c, 0.3), 0.6), 3.2);
    cairo_new_path(cr);
    // The gloss lies on the dome, inside its outline.
    Gloss(cr, 56, 124, 70, 16, 8, 0.7);
    cairo_restore(cr);
    // Restoring lifts the clip but leaves the path alone, as cairo does not save the path with its
    // state.
    cairo_new_path(cr);
}

void TubeCoral(cairo_t* cr, Colour c, Rng& rng) {
    struct Tube {
        double x, h, w;
    };
    std::vector<Tube> tubes = {{60, 110, 30}, {100, 160, 34}, {140, 124, 30}, {80, 78, 26},
                               {124, 90, 26}, {160, 70, 22}, {40, 64, 22}};
    // Tallest first, so the shorter tubes are painted later and stand in front.
    std::sort(tubes.begin(), tubes.end(), [](const Tube& a, const Tube& b) { return a.h > b.h; });
    for (const Tube& t : tubes) {
        double top = 204 - t.h - rng.Range(0, 6);
        cairo_new_path(cr);
        RoundedRect(cr, t.x - t.w / 2, top, t.w, 204 - top, t.w * 0.3);
        PaintShape(cr, c, top, 204, 3.2);
        Ellipse(cr, t.x, top + 3, t.w / 2 - 2, t.w * 0.2);
        SetColour(cr, Darken(c, 0.35));
        cairo_fill_preserve(cr);
        Outline(cr, Lighten(c, 0.2), 2.6);
        cairo_new_path(cr);
        Gloss(cr, t.x - t.w * 0.32, top + t.w * 0.35, t.w * 0.2, (204 - top) * 0.5, t.w * 0.1, 0.8);
    }
}

void BushCoral(cairo_t* cr, Colour c, Rng& rng) {
    std::vector<std::array<double, 3>> blobs;
    for (int i = 0; i < 16; ++i) {
        // Angles between pi and 2 pi put every blob's centre at or above y 150, in a half dome
        // over the trunk.
        double a = kPi * rng.Range(1.0, 2.0), r = rng.Range(10, 70);
        blobs.push_back({100 + std::cos(a) * r * 1.1, 150 + std::sin(a) * r, rng.Range(20, 30)});
    }
    // Highest first, so lower blobs overlap the ones above.
    std::sort(blobs.begin(), blobs.end(), [](const auto& a, const auto& b) { return a[1] < b[1]; });
    cairo_new_path(cr);
    for (const auto& b : blobs) Circle(cr, b[0], b[1], b[2]);
    using namespace path;
    // The trunk under the blobs: outlined with them, then filled over their outlines.
    constexpr PathStep kTrunk[] = {M(50, 204), L(150, 204), L(130, 150), L(70, 150), Z};
    AppendPath(cr, kTrunk);
    // Blobs and trunk are outlined as one path. The fills that follow cover the inner half of each
    // line and the lines inside the bush, leaving a dark edge round the silhouette alone.
    Outline(cr, c, 7);
    cairo_new_path(cr);
    AppendPath(cr, kTrunk);
    SetColour(cr, c);
    cairo_fill(cr);
    for (const auto& b : blobs) {
        Circle(cr, b[0], b[1], b[2]);
        FillRound(cr, c, b[0] - b[2] * 0.35, b[1] - b[2] * 0.4, b[2] * 1.3);
        cairo_new_path(cr);
        Circle(cr, b[0] - b[2] * 0.3, b[1] - b[2] * 0.35, b[2] * 0.22);
        SetColour(cr, Rgb(0xffffff, 0.45));
        cairo_fill(cr);
    }
}

void Anemone(cairo_t* cr, Colour c, Rng& rng) {
    Colour tip = Lighten(c, 0.6);
    cairo_new_path(cr);
    for (int i = 0; i < 13; ++i) {
        double a = kPi * (1.08 + i * 0.064);
        // The roots sit at y 130, where the body painted afterwards from y 124 down hides them.
        double x0 = 100 + std::cos(a) * 30, y0 = 130;
        double len = rng.Range(60, 80);
        double x1 = 100 + std::cos(a) * len * 1.2, y1 = 130 + std::sin(a) * len;
        double bend = rng.Range(-14, 14);
        cairo_move_to(cr, x0, y0);
        // The bend is added near the root and taken off near the tip, which gives an S shape; the
        // end point itself does not move.
        cairo_curve_to(cr, x0 + bend, y0 - len * 0.4, x1 - bend, y1 + len * 0.3, x1, y1);
    }
    StrokeKeep(cr, OutlineColour(c), 15);
    StrokeKeep(cr, c, 10.5);
    cairo_new_path(cr);
    RoundedRect(cr, 62, 124, 76, 82, 26);
    PaintShape(cr, Darken(c, 0.1), 124, 206);
    Ellipse(cr, 100, 130, 40, 12);
    SetColour(cr, tip);
    cairo_fill_preserve(cr);
    Outline(cr, c, 3.0);
    cairo_new_path(cr);
    for (int i = 0; i < 4; ++i) {
        Circle(cr, 74 + i * 17, 160 + (i % 2) * 14, 5);
    }
    SetColour(cr, WithAlpha(tip, 0.8));
    cairo_fill(cr);
}

// DrawCoral tests these style names one by one and ends in a plain else, so a name added only here
// would be drawn as an anemone.
constexpr ParamRule kCoralParams[] = {
    {"style", ParamKind::Choice, true, 0, 0, "branch|fan|brain|tube|bush|anemone", "growth form"},
    {"colour", ParamKind::Colour, true, 0, 0, {}, "the coral"},
    {"seed", ParamKind::Int, false, 0, 1000000, {}, "scatter seed (default 1)"},
    {"base", ParamKind::Flag, false, 0, 0, {}, "stand it on a small rock (default on)"},
};

std::string DrawCoral(const DrawContext& c) {
    cairo_t* cr = c.cr;
    FitStanding(c, 200, 220);
    // Moves the drawing down so that the rock's foot at y 210 lands on 220, the bottom edge of the
    // frame.
    cairo_translate(cr, 0, 10);
    std::string style = c.params.Text("style", "branch");
    Colour colour = c.params.Rgba("colour", style::kPink);
    Rng rng(std::uint64_t(c.params.Int("seed", 1)));
    if (style == "branch") {
        BranchCoral(cr, 100, 204, 190, colour, rng);
    } else if (style == "fan") {
        FanCoral(cr, colour, rng);
    } else if (style == "brain") {
        BrainCoral(cr, colour, rng);
    } else if (style == "tube") {
        TubeCoral(cr, colour, rng);
    } else if (style == "bush") {
        BushCoral(cr, colour, rng);
    } else {
        Anemone(cr, colour, rng);
    }
    // Drawn last, so that the rock hides the coral's foot.
    if (c.params.Flag("base", true)) Base(cr, 100, 210, 120);
    return {};
}

// --- weed (160 x 240) ---

void Kelp(cairo_t* cr, Colour c, Rng& rng) {
    cairo_new_path(cr);
    cairo_move_to(cr, 80, 236);
    cairo_curve_to(cr, 60, 170, 100, 100, 78, 12);
    StrokeKeep(cr, OutlineColour(c), 9);
    StrokeKeep(cr, Darken(c, 0.1), 5.5);
    cairo_new_path(cr);
    for (int i = 0; i < 7; ++i) {
        double t = 0.12 + i * 0.12;
        double y = 236 - t * 224;
        // The leaves follow a sine of their own, not the stem's curve, so a change to the stem has
        // to be matched here.
        double x = 80 + std::sin(t * 5) * 12;
        double side = i % 2 ? 1 : -1;
        double len = rng.Range(34, 46) * (1 - t * 0.4);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // The leaf is built pointing straight up from the origin; a positive angle turns it to the
        // right, so leaves alternate between the sides, starting on the left.
        cairo_rotate(cr, side * 0.9);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, len * 0.3, -len * 0.35, len * 0.3, -len * 0.9, 0, -len);
        cairo_curve_to(cr, -len * 0.3, -len * 0.9, -len * 0.3, -len * 0.35, 0, 0);
        cairo_close_path(cr);
        // The path keeps its turned place after the restore, and PaintShape then works in the
        // frame's upright units, in which the y range passed to it is given.
        cairo_restore(cr);
        PaintShape(cr, c, y - len, y + 10, 3.0);
        Circle(cr, x + side * 6, y + 3, 5);
        FillRound(cr, style::kSunny, x + side * 6 - 2, y + 1, 6);
        Outline(cr, style::kSunny, 2.0);
        cairo_new_path(cr);
    }
}

void Grass(cairo_t* cr, Colour c, Rng& rng, int count) {
    for (int i = 0; i < count; ++i) {
        double x = 80 + rng.Range(-50, 50);
        double h = rng.Range(90, 200);
        double lean = rng.Range(-40, 40);
        Colour blade = Mix(c, Lighten(c, 0.3), rng.Next());
        cairo_new_path(cr);
        cairo_move_to(cr, x - 6, 236);
        // Up one side to a point at (x + lean, 236 - h) and back down the other, from a foot 12
        // wide.
        cairo_curve_to(cr, x - 4, 236 - h * 0.5, x + lean * 0.5, 236 - h * 0.8, x + lean, 236 - h);
        cairo_curve_to(cr, x + lean * 0.4, 236 - h * 0.75, x + 4, 236 - h * 0.5, x + 6, 236);
        cairo_close_path(cr);
        PaintShape(cr, blade, 236 - h, 236, 2.6);
    }
}

void SeaGrapes(cairo_t* cr, Colour c, Rng& rng, int count) {
    for (int s = 0; s < count; ++s) {
        // Stems stand 26 apart, centred on x 80: four of them start at 41, 67, 93 and 119.
        double x0 = 80 + (s - (count - 1) / 2.0) * 26, h = rng.Range(120, 200);
        double lean = rng.Range(-20, 20);
        cairo_new_path(cr);
        cairo_move_to(cr, x0, 236);
        cairo_curve_to(cr, x0, 236 - h * 0.4, x0 + lean, 236 - h * 0.7, x0 + lean, 236 - h);
        StrokeKeep(cr, OutlineColour(c), 7);
        StrokeKeep(cr, Darken(c, 0.1), 4);
        cairo_new_path(cr);
        for (double t = 0.2; t <= 1.0; t += 0.1) {
            // Squaring t keeps the grapes near the foot almost upright and brings them to the full
            // lean at the top, close to the stem's curve.
            double x = x0 + lean * t * t, y = 236 - h * t;
            for (int side = -1; side <= 1; side += 2) {
                double r = 9 * (1.1 - t * 0.4);
                Circle(cr, x + side * r * 1.1, y, r);
                FillRound(cr, c, x + side * r * 1.1 - r * 0.3, y - r * 0.4, r * 1.3);
                Outline(cr, c, 2.4);
                cairo_new_path(cr);
            }
        }
    }
}

// The count has no effect on kelp, which has a fixed number of leaves. The defaults named in the
// texts are set in DrawWeed, so change both together.
constexpr ParamRule kWeedParams[] = {
    {"style", ParamKind::Choice, true, 0, 0, "blades|kelp|grass|grapes", "kind of weed"},
    {"colour", ParamKind::Colour, true, 0, 0, {}, "the weed"},
    {"count", ParamKind::Int, false, 1, 30, {}, "blades or stems (default 4)"},
    {"seed", ParamKind::Int, false, 0, 1000000, {}, "scatter seed (default 1)"},
};

std::string DrawWeed(const DrawContext& c) {
    cairo_t* cr = c.cr;
    FitStanding(c, 160, 240);
    std::string style = c.params.Text("style", "blades");
    Colour colour = c.params.Rgba("colour", style::kGreen);
    Rng rng(std::uint64_t(c.params.Int("seed", 1)));
    int count = c.params.Int("count", 4);
    if (style == "blades") {
        for (int i = 0; i < count; ++i) {
            // Blades share a width of 110 centred on x 80: a count of 4 gives steps of 27.5 and
            // blades at 38.75, 66.25, 93.75 and 121.25, while a count of 1 gives 80.
            double x = 80 + (i - (count - 1) / 2.0) * (110.0 / std::max(1, count));
            Seaweed(cr, x, 238, rng.Range(140, 225), rng.Range(20, 28), rng.Range(-0.6, 0.6),
                    rng.Range(0, 6), Mix(colour, Lighten(colour, 0.25), rng.Next()));
        }
    } else if (style == "kelp") {
        Kelp(cr, colour, rng);
    } else if (style == "grass") {
        Grass(cr, colour, rng, count);
    } else {
        SeaGrapes(cr, colour, rng, count);
    }
    return {};
}

}  // namespace

// constinit makes the compiler refuse an initialiser that would have to run at start-up, so the
// families are ready before any start-up code could look them up.
constinit const Family kCoralFamily{
    "coral", "tank coral standing on a rock: branch, fan, brain, tube, bush, anemone", kCoralParams,
    DrawCoral};
constinit const Family kWeedFamily{
    "weed", "tank weed rising from the bottom edge: blades, kelp, grass, sea grapes", kWeedParams,
    DrawWeed};

}  // namespace bake::art
