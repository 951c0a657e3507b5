// Undersea backgrounds (portrait, 768 units wide): water gradient, surface glow, light rays, a
// far layer of scenery in the water's own hue, optional sand floor with a cartoon garden,
// bubbles and plankton. Everything scattered comes from the recipe's seed.
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "families.h"
#include "tools/bake/art/paint.h"
#include "scenery.h"

namespace bake::art {

namespace {

// Paints a portrait scene from back to front in units where the width is 768 and the height
// follows from the output's proportions. DrawBackground builds one Scene and passes it by
// reference through the painters, water first and vignette last, so each layer covers the ones
// before it. The layers share one random generator, which makes the order and number of draws part
// of the picture: an extra draw in one layer moves what is scattered after it. The far scenery and
// the garden take a single seed from it and scatter with generators of their own, so changes
// inside them leave the bubbles in place.
constexpr double kPi = std::numbers::pi;
// Lengths in the painters are in these units, not pixels. An output 1536 pixels wide gives a scale
// of 1536 / 768 = 2.
constexpr double kFrameW = 768.0;

// The defaults quoted in these texts are the fallback arguments in DrawBackground, so the two must
// change together. The decor choices must match the strings compared in FarDecor. sandHeight and
// garden are read only when sand is given.
constexpr ParamRule kBackgroundParams[] = {
    {"top", ParamKind::Colour, true, 0, 0, {}, "water at the surface"},
    {"bottom", ParamKind::Colour, true, 0, 0, {}, "water at the floor"},
    {"rays", ParamKind::Int, false, 0, 16, {}, "light rays from the surface (default 6)"},
    {"bubbles", ParamKind::Int, false, 0, 120, {}, "bubbles (default 20)"},
    {"seed", ParamKind::Int, false, 0, 1000000, {}, "scatter seed (default 1)"},
    {"sand", ParamKind::Colour, false, 0, 0, {}, "a sand floor of this colour (default none)"},
    {"sandHeight", ParamKind::Number, false, 0.04, 0.5, {}, "sand floor height, fraction (default 0.14)"},
    {"decor", ParamKind::Choice, false, 0, 0, "none|reef|kelp|rocks|castle|ice|ship|arches",
     "far scenery (default none)"},
    {"school", ParamKind::Int, false, 0, 40, {}, "tiny far-away fish swimming together (default 0)"},
    {"decorColour", ParamKind::Colour, false, 0, 0, {}, "far scenery tint (default: the deep water)"},
    {"garden", ParamKind::Flag, false, 0, 0, {}, "seaweed, coral, starfish and shells on the sand"},
    {"plankton", ParamKind::Int, false, 0, 300, {}, "glowing specks (default 0)"},
    {"moon", ParamKind::Flag, false, 0, 0, {}, "moonlight at the surface instead of sun"},
};

// What the painters share. It is passed by non-const reference because each random draw advances
// rng, and the next painter must go on from there.
struct Scene {
    cairo_t* cr;
    double w, h;  // design units: w is 768
    Colour top, bottom;
    Rng rng;
};

// Fills the whole frame, so it has to run before the other painters. The moon only changes the
// glow and adds a disc; it draws no random numbers, so switching it on leaves the scattered things
// where they were.
void Water(Scene& s, bool moon) {
    cairo_t* cr = s.cr;
    cairo_rectangle(cr, 0, 0, s.w, s.h);
    Gradient g = Gradient::Linear(0, 0, 0, s.h);
    g.Stop(0.0, s.top).Stop(0.45, Mix(s.top, s.bottom, 0.55)).Stop(1.0, s.bottom);
    g.Use(cr);
    cairo_fill(cr);
    // Surface glow.
    cairo_rectangle(cr, 0, 0, s.w, s.h * 0.6);
    double gx = moon ? s.w * 0.72 : s.w * 0.5;
    // The centre lies 5 % of the height above the frame, so the glow's brightest point is out of
    // sight. Its radius ends at -0.05 + 0.6 = 0.55 of the height, inside the 0.6 rectangle, so the
    // rectangle's lower edge doesn't show.
    Gradient glow = Gradient::Radial(gx, -s.h * 0.05, 0, gx, -s.h * 0.05, s.h * 0.6);
    glow.Stop(0.0, Rgb(moon ? 0xe8f0ff : 0xffffff, moon ? 0.35 : 0.42)).Stop(1.0, Rgb(0xffffff, 0.0));
    glow.Use(cr);
    cairo_fill(cr);
    if (moon) {
        Circle(cr, gx, s.h * 0.07, 46);
        // The inner point sits 10 units up and left of the disc's centre, which makes the moon
        // look round, not flat. The outer circle has the disc's own radius, so the fade ends at
        // its rim.
        Gradient m = Gradient::Radial(gx - 10, s.h * 0.07 - 10, 0, gx, s.h * 0.07, 46);
        m.Stop(0.0, Rgb(0xffffff, 0.8)).Stop(1.0, Rgb(0xdde8ff, 0.35));
        m.Use(cr);
        cairo_fill(cr);
    }
    // Ripples of light near the surface.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Each ripple takes five random numbers: x, y, length, opacity and line width. Together they
    // use 70 before the rays begin.
    for (int i = 0; i < 14; ++i) {
        double x = s.rng.Range(0, s.w), y = s.rng.Range(10, s.h * 0.12);
        double len = s.rng.Range(30, 80);
        cairo_move_to(cr, x - len / 2, y);
        cairo_curve_to(cr, x - len / 4, y - 6, x + len / 4, y + 6, x + len / 2, y);
        SetColour(cr, Rgb(0xffffff, s.rng.Range(0.12, 0.25)));
        cairo_set_line_width(cr, s.rng.Range(3, 6));
        cairo_stroke(cr);
    }
}

// Each ray is a quadrilateral that widens downwards and fades out. With a count of 0 the loop body
// doesn't run, so the division by count is not reached.
void Rays(Scene& s, int count) {
    cairo_t* cr = s.cr;
    for (int i = 0; i < count; ++i) {
        // One jittered slot for each ray, over 1.3 widths starting 0.15 widths left of the frame.
        // With 6 rays the starts lie between 0.1 * 128 * 1.3 - 115.2 = -99 and 5.9 * 128 * 1.3 -
        // 115.2 = 867. The slots on the left matter because the rays lean right and would
        // otherwise leave that side dark.
        double x = (i + s.rng.Range(0.1, 0.9)) * s.w / count * 1.3 - s.w * 0.15;
        double w0 = s.rng.Range(28, 70), w1 = w0 * s.rng.Range(2.0, 3.2);
        double skew = s.h * 0.35;
        double len = s.h * s.rng.Range(0.6, 0.95);
        cairo_move_to(cr, x, -10);
        cairo_line_to(cr, x + w0, -10);
        // The shift skew * len / h is always 0.35 * len, so long and short rays lean at the same
        // slope. The lower edge is w0 + w1 wide: with 40 and 100 a ray opens from 40 to 140 units.
        cairo_line_to(cr, x + w0 + skew * len / s.h + w1 / 2, len);
        cairo_line_to(cr, x + skew * len / s.h - w1 / 2, len);
        cairo_close_path(cr);
        Gradient g = Gradient::Linear(0, 0, 0, len);
        double a = s.rng.Range(0.1, 0.2);
        // The opacity reaches zero exactly at len, which hides the ray's straight lower edge.
        g.Stop(0.0, Rgb(0xffffff, a)).Stop(0.6, Rgb(0xffffff, a * 0.45)).Stop(1.0, Rgb(0xffffff, 0.0));
        g.Use(cr);
        cairo_fill(cr);
    }
}

// A rounded hill line across the width, closed down to the bottom.
void Hills(cairo_t* cr, double w, double h, double y, double amp, int bumps, double phase) {
    // Only builds the path; the caller colours it. It runs 10 units past the sides and the bottom
    // so that no edge of the shape falls inside the frame.
    cairo_move_to(cr, -10, h + 10);
    cairo_line_to(cr, -10, y);
    constexpr int kSteps = 64;
    for (int i = 0; i <= kSteps; ++i) {
        double x = -10 + (w + 20) * i / kSteps;
        double t = double(i) / kSteps;
        // The weights 0.6 and 0.4 add up to 1, so the crest stays within amp of y. bumps counts
        // half waves, and the factor 2.3 keeps the second wave out of step with the first so that
        // the hills look uneven.
        double yy = y - amp * (0.6 * std::sin(t * bumps * kPi + phase) + 0.4 * std::sin(t * bumps * 2.3 * kPi + phase * 1.7));
        cairo_line_to(cr, x, yy);
    }
    cairo_line_to(cr, w + 10, h + 10);
    cairo_close_path(cr);
}

// Tiny far-away fish swimming together, as silhouettes.
void School(Scene& s, int count, Colour c) {
    cairo_t* cr = s.cr;
    double cx = s.rng.Range(s.w * 0.25, s.w * 0.75), cy = s.rng.Range(s.h * 0.3, s.h * 0.55);
    // One direction for the whole school; the horizontal scale below mirrors each fish by it.
    double dir = s.rng.Next() < 0.5 ? -1.0 : 1.0;
    for (int i = 0; i < count; ++i) {
        double x = cx + s.rng.Range(-130, 130), y = cy + s.rng.Range(-60, 60);
        double size = s.rng.Range(14, 24);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, dir, 1);
        // Cairo keeps path points as already transformed and a restore doesn't drop them, so the
        // fish gather in one path. The single fill after the loop lays the translucent colour down
        // once where bodies overlap.
        Ellipse(cr, 0, 0, size, size * 0.45);
        cairo_move_to(cr, -size * 0.8, 0);
        cairo_line_to(cr, -size * 1.5, -size * 0.45);
        cairo_line_to(cr, -size * 1.4, 0);
        cairo_line_to(cr, -size * 1.5, size * 0.45);
        cairo_close_path(cr);
        cairo_restore(cr);
    }
    SetColour(cr, c);
    cairo_fill(cr);
}

// Fat, round-capped coral branches, as one silhouette.
void CoralSilhouette(cairo_t* cr, double x, double base, double size, Colour c, Rng& rng) {
    // A std::function, because the lambda has to call itself. Angle 0 points up, since y grows
    // downwards. The starting depth of 3 gives 1 + 2 + 4 + 8 = 15 strokes, and the left branch is
    // finished before the right one takes its random angle.
    std::function<void(double, double, double, double, int)> grow =
        [&](double x0, double y0, double a, double len, int depth) {
            double x1 = x0 + std::sin(a) * len, y1 = y0 - std::cos(a) * len;
            cairo_move_to(cr, x0, y0);
            cairo_line_to(cr, x1, y1);
            // Branches get thinner towards the tips: at size 150 the trunk is 150 * 0.08 * 4 / 3 +
            // 7 = 23 wide and the last twigs are 11.
            cairo_set_line_width(cr, size * 0.08 * (depth + 1) / 3.0 + 7);
            SetColour(cr, c);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
            if (depth == 0) return;
            grow(x1, y1, a - rng.Range(0.3, 0.6), len * 0.72, depth - 1);
            grow(x1, y1, a + rng.Range(0.3, 0.6), len * 0.72, depth - 1);
        };
    // The trunk is 0.35 of size and each level 0.72 of the one before, so the four levels add up
    // to about 0.91 of size, the most the coral can rise before the round caps.
    grow(x, base, rng.Range(-0.2, 0.2), size * 0.35, 3);
}

// Tube sponges: a clump of upright capsules, the tallest in the middle.
void TubeSilhouette(cairo_t* cr, double x, double base, double height, Colour c) {
    // Offset from x, share of the height, and radius, which is also half the width and so rounds
    // the ends fully. The tubes overlap and reach 20 units below base, so they read as one rooted
    // clump.
    constexpr double kTubes[][3] = {{-34, 0.55, 20}, {0, 1.0, 26}, {30, 0.75, 22}, {56, 0.4, 16}};
    for (const auto& t : kTubes) {
        RoundedRect(cr, x + t[0] - t[2], base - height * t[1], t[2] * 2, height * t[1] + 20, t[2]);
    }
    SetColour(cr, c);
    cairo_fill(cr);
}

// Scenery far away, in the water's own hue, standing on hills whose top is near 80 % of the
// height: the tank's ground strip covers the rest.
void FarDecor(Scene& s, const std::string& decor, Colour tint) {
    cairo_t* cr = s.cr;
    double w = s.w, h = s.h;
    // Distance is shown by haze: far shapes are mixed with the surface colour and fainter, near
    // ones keep the tint and are denser.
    Colour far = WithAlpha(Mix(tint, s.top, 0.5), 0.45);
    Colour near = WithAlpha(tint, 0.7);
    // Fills the path built so far and clears it, so shapes added between two calls share one
    // colour and one even layer.
    auto paint = [&](Colour c) {
        SetColour(cr, c);
        cairo_fill(cr);
    };
    if (decor == "none") return;
    // Taken after the early return, so "none" uses no number from the scene, while the other
    // choices use one call each. Changing from one scenery to another therefore keeps the same
    // sand grains and bubbles.
    Rng shapes(std::uint64_t(s.rng.Int(0, 1 << 30)));
    if (decor == "reef") {
        Hills(cr, w, h, h * 0.72, 28, 3, shapes.Range(0, 6));
        paint(far);
        for (int i = 0; i < 4; ++i) {
            CoralSilhouette(cr, shapes.Range(0, w), h * shapes.Range(0.72, 0.76), shapes.Range(110, 170), far, shapes);
        }
        for (int i = 0; i < 3; ++i) {
            // One clump for each third of the width. The middle one, between x = 307 and 461, is
            // the tube sponge and the outer two are corals.
            double x = (i + shapes.Range(0.2, 0.8)) * w / 3;
            if (i == 1) {
                TubeSilhouette(cr, x, h * 0.82, shapes.Range(120, 170), near);
            } else {
                CoralSilhouette(cr, x, h * shapes.Range(0.8, 0.84), shapes.Range(150, 230), near, shapes);
            }
        }
        for (int i = 0; i < 3; ++i) {
            Ellipse(cr, shapes.Range(0, w), h * 0.81, shapes.Range(50, 90), shapes.Range(30, 50));
        }
        paint(near);
        // The nearest hills come last and cover the feet of the corals, tubes and mounds. The
        // other sceneries on the sea floor end their layers with hills for the same reason.
        Hills(cr, w, h, h * 0.83, 14, 5, shapes.Range(0, 6));
        paint(near);
    } else if (decor == "kelp") {
        for (int layer = 0; layer < 2; ++layer) {
            Colour c = layer == 0 ? far : near;
            for (int i = 0; i < 8; ++i) {
                double x = (i + shapes.Range(0, 1)) * w / 8;
                double height = h * shapes.Range(0.4, 0.7) * (layer == 0 ? 1.0 : 0.75);
                double phase = shapes.Range(0, 6);
                cairo_move_to(cr, x, h + 5);
                for (int k = 0; k <= 30; ++k) {
                    double t = k / 30.0;
                    // The sway is multiplied by t, so the root stays at x and the tip swings up to
                    // 22 units. The leaves below repeat this formula to sit on the stalk, so
                    // change both together.
                    cairo_line_to(cr, x + std::sin(t * 6 + phase) * 22 * t, h - height * t);
                }
                SetColour(cr, c);
                cairo_set_line_width(cr, layer == 0 ? 16 : 24);
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                cairo_stroke(cr);
                // Leaves along the stalk.
                for (int k = 3; k < 12; ++k) {
                    double t = k / 12.0;
                    double lx = x + std::sin(t * 6 + phase) * 22 * t, ly = h - height * t;
                    double side = k % 2 ? 1 : -1;
                    cairo_save(cr);
                    cairo_translate(cr, lx, ly);
                    cairo_rotate(cr, side * 0.9);
                    Ellipse(cr, 0, -14, layer == 0 ? 6 : 9, layer == 0 ? 16 : 22);
                    cairo_restore(cr);
                }
                paint(c);
            }
            Hills(cr, w, h, h * (layer == 0 ? 0.76 : 0.83), 14, 4, shapes.Range(0, 6));
            paint(c);
        }
    } else if (decor == "rocks") {
        Hills(cr, w, h, h * 0.74, 24, 2, shapes.Range(0, 6));
        paint(far);
        for (int i = 0; i < 5; ++i) {
            double x = (i + shapes.Range(0.1, 0.9)) * w / 5, y = h * shapes.Range(0.8, 0.84);
            double rx = shapes.Range(60, 110), ry = rx * shapes.Range(0.6, 0.9);
            Ellipse(cr, x, y, rx, ry);
            Ellipse(cr, x + rx * 0.7, y + ry * 0.3, rx * 0.55, ry * 0.55);
            // Only boulders 0, 2 and 4 get a lump on top, so the row doesn't look like one shape
            // repeated.
            if (i % 2 == 0) Ellipse(cr, x - rx * 0.2, y - ry * 0.75, rx * 0.45, ry * 0.45);
        }
        paint(near);
        Hills(cr, w, h, h * 0.85, 10, 4, shapes.Range(0, 6));
        paint(near);
    } else if (decor == "arches") {
        Hills(cr, w, h, h * 0.74, 22, 3, shapes.Range(0, 6));
        paint(far);
        TubeSilhouette(cr, w * 0.5, h * 0.76, 150, far);
        CoralSilhouette(cr, w * 0.62, h * 0.76, 140, far, shapes);
        for (int i = 0; i < 2; ++i) {
            double x = w * (0.22 + 0.56 * i) + shapes.Range(-30, 30);
            double top = h * shapes.Range(0.5, 0.58), width = shapes.Range(240, 300);
            double base = h + 10;
            cairo_move_to(cr, x - width / 2, base);
            // A curve with both control points at top rises only three quarters of the way there.
            // The inner curve aims 110 lower, so the crown is 0.75 * 110 = 82.5 thick, and each
            // leg is 0.24 of the width: 60 units for an arch of 250.
            cairo_curve_to(cr, x - width / 2, top, x + width / 2, top, x + width / 2, base);
            cairo_line_to(cr, x + width * 0.26, base);
            cairo_curve_to(cr, x + width * 0.26, top + 110, x - width * 0.26, top + 110, x - width * 0.26, base);
            cairo_close_path(cr);
        }
        paint(near);
        Hills(cr, w, h, h * 0.84, 12, 4, shapes.Range(0, 6));
        paint(near);
    } else if (decor == "castle") {
        Hills(cr, w, h, h * 0.76, 16, 2, shapes.Range(0, 6));
        paint(far);
        double cx = w * 0.5, base = h * 0.82;
        // Adds a tower to the current path without painting it, so the walls and three towers are
        // filled together and the translucent colour doesn't double where they overlap.
        auto tower = [&](double x, double tw, double th) {
            cairo_rectangle(cr, x - tw / 2, base - th, tw, th);
            for (int k = 0; k < 3; ++k) {
                // Three teeth of a fifth of the width at steps of two fifths end flush with the
                // wall: on the 110 wide tower they cover 0 to 22, 44 to 66 and 88 to 110.
                cairo_rectangle(cr, x - tw / 2 + k * tw / 2.5, base - th - 16, tw / 5, 18);
            }
            cairo_move_to(cr, x - tw / 2 - 8, base - th - 14);
            cairo_line_to(cr, x, base - th - 80);
            cairo_line_to(cr, x + tw / 2 + 8, base - th - 14);
            cairo_close_path(cr);
        };
        cairo_rectangle(cr, cx - 170, base - 150, 340, 200);
        tower(cx - 150, 80, 230);
        tower(cx + 150, 80, 230);
        tower(cx, 110, 300);
        paint(near);
        // Each window starts 50 units below its tower's wall top: 230 - 180 at the sides and 300 -
        // 250 in the middle.
        for (auto [x, y] : {std::pair{cx - 150, base - 180}, std::pair{cx + 150, base - 180},
                            std::pair{cx, base - 250}}) {
            RoundedRect(cr, x - 12, y, 24, 36, 12);
        }
        RoundedRect(cr, cx - 30, base - 90, 60, 100, 30);
        paint(WithAlpha(Lighten(s.top, 0.2), 0.35));
        Hills(cr, w, h, h * 0.85, 10, 4, shapes.Range(0, 6));
        paint(near);
    } else if (decor == "ice") {
        cairo_move_to(cr, -10, -10);
        for (int i = 0; i <= 16; ++i) {
            double x = i * w / 16;
            // Odd points hang down 40 to 120 units and even ones stay within 25 of the top, which
            // gives eight icicles.
            cairo_line_to(cr, x, (i % 2) ? shapes.Range(40, 120) : shapes.Range(5, 25));
        }
        cairo_line_to(cr, w + 10, -10);
        cairo_close_path(cr);
        paint(WithAlpha(Lighten(tint, 0.6), 0.5));
        for (int layer = 0; layer < 2; ++layer) {
            cairo_move_to(cr, -10, h + 10);
            double x = -10 - shapes.Range(0, 80);
            double floor = h * (layer == 0 ? 0.78 : 0.86);
            // Starts up to 80 units left of the frame and adds icebergs of at least 110 units
            // until the right edge is passed, so the row has no gap at either side. Each has two
            // peaks: one 200 wide has its summit at 60, a notch at 100 and a lower peak at 124.
            while (x < w + 10) {
                double pw = shapes.Range(110, 220), ph = shapes.Range(140, 300) * (layer == 0 ? 1.0 : 0.6);
                cairo_line_to(cr, x + pw * 0.3, floor - ph);
                cairo_line_to(cr, x + pw * 0.5, floor - ph * 0.85);
                cairo_line_to(cr, x + pw * 0.62, floor - ph * 0.92);
                cairo_line_to(cr, x + pw, floor);
                x += pw;
            }
            cairo_line_to(cr, w + 10, h + 10);
            cairo_close_path(cr);
            paint(WithAlpha(Lighten(tint, layer == 0 ? 0.45 : 0.25), layer == 0 ? 0.5 : 0.7));
        }
    } else if (decor == "ship") {
        Hills(cr, w, h, h * 0.76, 14, 3, shapes.Range(0, 6));
        paint(far);
        cairo_save(cr);
        cairo_translate(cr, w * 0.56, h * 0.8);
        // A negative angle lifts the right end, about 8 degrees here. The portholes are drawn
        // before the restore because their positions are in the hull's tilted frame; the hills
        // come after it so that the floor stays level.
        cairo_rotate(cr, -0.14);
        cairo_move_to(cr, -240, -90);
        cairo_line_to(cr, 220, -110);
        cairo_curve_to(cr, 200, -20, 150, 30, 60, 40);
        cairo_line_to(cr, -170, 40);
        cairo_curve_to(cr, -220, 10, -240, -40, -240, -90);
        cairo_close_path(cr);
        cairo_rectangle(cr, -30, -360, 18, 260);
        cairo_rectangle(cr, 110, -300, 14, 200);
        cairo_rectangle(cr, -120, -300, 150, 12);
        paint(near);
        for (int i = 0; i < 4; ++i) Circle(cr, -150 + i * 80, -45, 13);
        paint(WithAlpha(Lighten(s.top, 0.2), 0.35));
        cairo_restore(cr);
        Hills(cr, w, h, h * 0.85, 10, 4, shapes.Range(0, 6));
        paint(near);
    }
}

// Lays a back dune, a shaded front dune, grains and a lit rim. The dunes have fixed phases, so
// their outline doesn't depend on the seed; the 260 grains take three random numbers each.
void Sand(Scene& s, Colour sand, double height) {
    cairo_t* cr = s.cr;
    double y = s.h * (1.0 - height);
    // A darker dune behind gives the floor depth.
    Hills(cr, s.w, s.h, y - 18, 16, 2, 1.3);
    SetColour(cr, Mix(Darken(sand, 0.12), s.bottom, 0.15));
    cairo_fill(cr);
    Hills(cr, s.w, s.h, y + 10, 12, 3, 0.2);
    Gradient g = Gradient::Linear(0, y - 10, 0, s.h);
    g.Stop(0.0, Lighten(sand, 0.18)).Stop(0.35, sand).Stop(1.0, Darken(sand, 0.14));
    g.Use(cr);
    cairo_fill_preserve(cr);
    // The clip keeps the grains on the sand, since their range starts above parts of the wavy
    // crest. The restore lifts it again; otherwise everything painted later would be cut to the
    // dune.
    cairo_save(cr);
    cairo_clip(cr);
    for (int i = 0; i < 260; ++i) {
        double x = s.rng.Range(0, s.w), yy = s.rng.Range(y - 10, s.h);
        Circle(cr, x, yy, s.rng.Range(1.2, 3.0));
        SetColour(cr, i % 3 ? WithAlpha(Darken(sand, 0.2), 0.35) : Rgb(0xffffff, 0.35));
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // The rim of light along the top of the sand.
    cairo_new_path(cr);
    constexpr int kSteps = 64;
    for (int i = 0; i <= kSteps; ++i) {
        double t = double(i) / kSteps;
        double x = -10 + (s.w + 20) * t;
        // Repeats the crest of the front dune from Hills: level y + 10, amplitude 12, 3 bumps,
        // phase 0.2 and so 0.2 * 1.7 = 0.34. If either changes alone, the light leaves the edge.
        double yy = y + 10 - 12 * (0.6 * std::sin(t * 3 * kPi + 0.2) + 0.4 * std::sin(t * 3 * 2.3 * kPi + 0.34));
        if (i == 0) {
            cairo_move_to(cr, x, yy);
        } else {
            cairo_line_to(cr, x, yy);
        }
    }
    StrokeKeep(cr, Lighten(sand, 0.45), 5);
    cairo_new_path(cr);
}

// Positions are fixed, counted from the left or from w on the right, and set below sandTop so that
// things stand in the sand. Only the branching of the corals varies with the seed.
void Garden(Scene& s, double sandTop) {
    cairo_t* cr = s.cr;
    double w = s.w;
    // Left and right clumps, leaving the middle free for the page on top.
    Seaweed(cr, 40, sandTop + 40, 300, 34, 0.3, 0.4, style::kGreen);
    Seaweed(cr, 85, sandTop + 50, 210, 28, -0.4, 2.1, Rgb(0x36b070));
    Seaweed(cr, w - 70, sandTop + 45, 330, 34, -0.3, 1.3, style::kGreen);
    Seaweed(cr, w - 120, sandTop + 55, 200, 26, 0.35, 3.0, Rgb(0x7ad65a));
    Rng coral(std::uint64_t(s.rng.Int(0, 1 << 20)));
    BranchCoral(cr, 150, sandTop + 60, 200, style::kPink, coral);
    BranchCoral(cr, w - 200, sandTop + 62, 170, style::kCoral, coral);
    Starfish(cr, 250, sandTop + 110, 30, 0.3, Rgb(0xff7b5a));
    Starfish(cr, w - 290, sandTop + 120, 24, -0.2, style::kSunny);
    Shell(cr, 330, sandTop + 125, 40, -0.2, Rgb(0xffc2d6));
    Shell(cr, w - 60, sandTop + 130, 34, 0.25, Rgb(0xffe1b0));
    Pebble(cr, 200, sandTop + 140, 22, 13, Rgb(0xb8c4d8));
    Pebble(cr, 225, sandTop + 148, 14, 9, Rgb(0x9fb0cc));
    Pebble(cr, w - 340, sandTop + 142, 18, 11, Rgb(0xc9b8e0));
}

std::string DrawBackground(const DrawContext& c) {
    cairo_t* cr = c.cr;
    double scale = c.width / kFrameW;
    cairo_scale(cr, scale, scale);
    const Params& p = c.params;
    // The height is divided by the same scale as the width, so shapes aren't stretched: 1536 x
    // 2048 pixels become 768 x 1024 units.
    Scene s{cr, kFrameW, c.height / scale, p.Rgba("top", style::kSeaLight),
            p.Rgba("bottom", style::kSeaDeep), Rng(std::uint64_t(p.Int("seed", 1)))};
    bool moon = p.Flag("moon", false);
    Water(s, moon);
    Rays(s, p.Int("rays", 6));
    Colour tint = p.Rgba("decorColour", Darken(s.bottom, 0.25));
    if (p.Int("school", 0) > 0) School(s, p.Int("school", 0), WithAlpha(Mix(tint, s.top, 0.35), 0.5));
    FarDecor(s, p.Text("decor", "none"), tint);
    // Without sand this stays at the bottom, so bubbles and plankton may use the full height. With
    // sand it is the same level that Sand computes for itself.
    double sandTop = s.h;
    if (p.Has("sand")) {
        double height = p.Number("sandHeight", 0.14);
        Sand(s, p.Rgba("sand", style::kSand), height);
        sandTop = s.h * (1.0 - height);
        if (p.Flag("garden", false)) Garden(s, sandTop);
    }
    // Bubbles: a few big, many small, none on the sand.
    int bubbles = p.Int("bubbles", 20);
    for (int i = 0; i < bubbles; ++i) {
        // Every fifth bubble is big: 4 of the default 20. The radius is drawn before the position
        // because the lowest allowed y depends on it.
        double r = i % 5 == 0 ? s.rng.Range(16, 26) : s.rng.Range(5, 13);
        double x = s.rng.Range(20, s.w - 20), y = s.rng.Range(s.h * 0.08, sandTop - r - 20);
        Bubble(cr, x, y, r, 1.1);
    }
    int plankton = p.Int("plankton", 0);
    if (plankton > 0) {
        std::vector<std::array<double, 3>> specks;
        for (int i = 0; i < plankton; ++i) {
            // The braces guarantee that x, y and size are drawn in this order. The specks are
            // stored because each is painted twice, first as a wide soft glow and then as a small
            // bright core.
            specks.push_back({s.rng.Range(0, s.w), s.rng.Range(0, sandTop), s.rng.Range(1.5, 4.0)});
        }
        SoftShadow(cr, [&](cairo_t* k) {
            for (const auto& sp : specks) Circle(k, sp[0], sp[1], sp[2] * 2.2);
        }, 0, 0, 6, Rgb(0xbff8ff, 0.6));
        for (const auto& sp : specks) Circle(cr, sp[0], sp[1], sp[2] * 0.8);
        SetColour(cr, Rgb(0xffffff, 0.9));
        cairo_fill(cr);
    }
    // A gentle vignette keeps the eye in the middle.
    cairo_rectangle(cr, 0, 0, s.w, s.h);
    // Clear within 0.35 of the height and darkest at 0.8. In a frame 1024 high the bottom corners
    // are 682 units from the centre, between 358 and 819, so they get about 70 % of the full 0.28
    // opacity.
    Gradient v = Gradient::Radial(s.w / 2, s.h * 0.45, s.h * 0.35, s.w / 2, s.h * 0.45, s.h * 0.8);
    v.Stop(0.0, Rgb(0x000000, 0.0)).Stop(1.0, WithAlpha(Darken(s.bottom, 0.5), 0.28));
    v.Use(cr);
    cairo_fill(cr);
    return {};
}

}  // namespace

// constinit makes the build fail if this record ever needs initialising at run time.
constinit const Family kBackgroundFamily{
    "background", "portrait undersea backgrounds: rays, far scenery, sand, bubbles",
    kBackgroundParams, DrawBackground};

}  // namespace bake::art
