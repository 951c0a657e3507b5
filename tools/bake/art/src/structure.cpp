// The tank's large structures, standing on the bottom edge of a 300 x 300 frame: a sand castle,
// a rock arch, a sunken ship, a temple ruin, a coral tower and a rock house.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "families.h"
#include "tools/bake/art/paint.h"
#include "scenery.h"

namespace bake::art {

namespace {

constexpr double kPi = std::numbers::pi;

// A dark doorway or window with a round top.
void Opening(cairo_t* cr, double x, double y, double w, double h, Colour around) {
    // The path must be empty on entry, because the fill would take in anything left over. The top
    // is a half circle of radius w / 2, so h must be at least that: the castle gate, 52 by 76, has
    // an arch 26 high on straight sides of 50.
    cairo_move_to(cr, x, y + h);
    cairo_line_to(cr, x, y + w / 2);
    cairo_arc(cr, x + w / 2, y + w / 2, w / 2, kPi, 2 * kPi);
    cairo_line_to(cr, x + w, y + h);
    cairo_close_path(cr);
    Gradient g = Gradient::Linear(0, y, 0, y + h);
    g.Stop(0.0, Darken(around, 0.6)).Stop(1.0, Darken(around, 0.4));
    g.Use(cr);
    cairo_fill_preserve(cr);
    Outline(cr, around, 3.0);
    cairo_new_path(cr);
}

// (x, y) is the foot of the pole, which rises 40 units; the cloth hangs from its top 14 and flies
// 30 to the right. The pole's path is cleared before the cloth begins, or it would become part of
// the cloth's shape.
void Flag(cairo_t* cr, double x, double y, Colour c) {
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y - 40);
    StrokeKeep(cr, Rgb(0x8a6a4a), 3.5);
    cairo_new_path(cr);
    cairo_move_to(cr, x, y - 40);
    cairo_curve_to(cr, x + 12, y - 44, x + 20, y - 32, x + 30, y - 34);
    cairo_line_to(cr, x + 30, y - 20);
    cairo_curve_to(cr, x + 20, y - 18, x + 12, y - 30, x, y - 26);
    cairo_close_path(cr);
    PaintShape(cr, c, y - 44, y - 18, 2.5);
}

// Built from back to front: side towers, wall, middle tower, gate, then the small decorations. The
// wall starts at x = 70 and covers the inner 14 units of the left tower, which ends at 84, so no
// gap shows. Nothing here is random, and the unnamed Rng is there only to fit the Drawing type.
void Castle(cairo_t* cr, Colour stone, Colour roof, Rng&) {
    auto tower = [&](double x, double w, double top) {
        RoundedRect(cr, x, top, w, 296 - top, 6);
        PaintShape(cr, stone, top, 296);
        // Three battlements share the tower's width plus 8: for w = 64 they are 24 apart and 18
        // wide, which leaves gaps of 6. They are gathered into one path and painted as one shape.
        for (int i = 0; i < 3; ++i) {
            cairo_rectangle(cr, x - 4 + i * (w + 8) / 3, top - 14, (w + 8) / 3 - 6, 18);
        }
        PaintShape(cr, Lighten(stone, 0.1), top - 14, top + 4, 3.0);
        cairo_move_to(cr, x - 8, top - 12);
        cairo_line_to(cr, x + w / 2, top - 70);
        cairo_line_to(cr, x + w + 8, top - 12);
        cairo_close_path(cr);
        PaintShape(cr, roof, top - 70, top - 12);
        // The pole's foot is 2 units below the roof's point, so the flag looks fixed to the roof.
        Flag(cr, x + w / 2, top - 68, style::kSunny);
        Opening(cr, x + w / 2 - 10, top + 24, 20, 30, stone);
    };
    tower(20, 64, 120);
    tower(216, 64, 120);
    RoundedRect(cr, 70, 150, 160, 146, 6);
    PaintShape(cr, stone, 150, 296);
    for (int i = 0; i < 5; ++i) cairo_rectangle(cr, 72 + i * 32, 136, 22, 18);
    PaintShape(cr, Lighten(stone, 0.1), 136, 154, 3.0);
    // Painted after the wall, this tower spans x = 118 to 182 and hides the wall's middle
    // battlement and parts of its two neighbours.
    tower(118, 64, 70);
    Opening(cr, 124, 220, 52, 76, stone);
    for (auto [x, y] : {std::pair{90.0, 190.0}, std::pair{200.0, 200.0}, std::pair{100.0, 250.0}}) {
        Pebble(cr, x, y, 9, 6, Lighten(stone, 0.25));
    }
    Shell(cr, 232, 264, 26, 0.3, style::kPink);
    Starfish(cr, 60, 270, 14, 0.4, style::kCoral);
}

// One closed path goes up the outer edge and back along the inner one, so the opening is never
// filled. The feet are 60 wide and the crown is 80 thick, from y = 50 to 130.
void Arch(cairo_t* cr, Colour rock, Colour moss, Rng& rng) {
    cairo_move_to(cr, 20, 296);
    cairo_curve_to(cr, 10, 200, 30, 60, 150, 50);
    cairo_curve_to(cr, 270, 60, 290, 200, 280, 296);
    cairo_line_to(cr, 220, 296);
    cairo_curve_to(cr, 224, 200, 200, 130, 150, 130);
    cairo_curve_to(cr, 100, 130, 76, 200, 80, 296);
    cairo_close_path(cr);
    PaintShape(cr, rock, 50, 296);
    for (int i = 0; i < 7; ++i) {
        // The pebbles follow an arc about (150, 190) that stays within the thickness of the rock.
        // The fourth, i = 3, lands near (147, 80), between the crown's edges at 50 and 130.
        double a = kPi * (1.1 + i * 0.13);
        Pebble(cr, 150 + std::cos(a) * 112, 190 + std::sin(a) * 110, rng.Range(8, 14),
               rng.Range(5, 9), Lighten(rock, 0.25));
    }
    for (int i = 0; i < 6; ++i) {
        double x = 40 + i * 46 + rng.Range(-6, 6);
        // The two end plants sit on the flanks at 140, while the inner four follow the crown at
        // 79, 69, 69 and 79. Each is rooted 10 lower still, so its base overlaps the rock.
        double y = i == 0 || i == 5 ? 140 : 64 + std::abs(i - 2.5) * 10;
        Seaweed(cr, x, y + 10, rng.Range(30, 48), 12, rng.Range(-0.5, 0.5), rng.Range(0, 6), moss);
    }
    Gloss(cr, 80, 60, 100, 18, 9, 0.5);
}

void Ship(cairo_t* cr, Colour wood, Colour sail, Rng&) {
    cairo_save(cr);
    // The ship is drawn about its own origin and tilted by about 7 degrees, with its right end
    // raised. The mast comes first so that the hull covers its lowest 20 units.
    cairo_translate(cr, 150, 230);
    cairo_rotate(cr, -0.12);
    cairo_move_to(cr, 10, -40);
    cairo_line_to(cr, 10, -200);
    // The same line is stroked twice, and the narrower wood colour leaves an outline of 2.5 on
    // each side.
    StrokeKeep(cr, OutlineColour(wood), 14);
    StrokeKeep(cr, wood, 9);
    cairo_new_path(cr);
    cairo_move_to(cr, 16, -190);
    cairo_curve_to(cr, 70, -170, 80, -110, 60, -70);
    cairo_line_to(cr, 16, -70);
    cairo_close_path(cr);
    SetColour(cr, WithAlpha(sail, 0.9));
    cairo_fill_preserve(cr);
    Outline(cr, sail, 3.0);
    cairo_new_path(cr);
    // A tear in the old sail.
    cairo_move_to(cr, 40, -140);
    cairo_line_to(cr, 50, -126);
    cairo_line_to(cr, 38, -116);
    StrokeKeep(cr, Darken(sail, 0.3), 3);
    cairo_new_path(cr);
    // The hull's path is needed twice, once to paint it and once to clip the planks, so it is
    // built by a lambda.
    auto hull = [cr] {
        cairo_move_to(cr, -140, -60);
        cairo_line_to(cr, 140, -60);
        cairo_curve_to(cr, 130, 10, 90, 50, 0, 50);
        cairo_curve_to(cr, -90, 50, -130, 10, -140, -60);
        cairo_close_path(cr);
    };
    hull();
    PaintShape(cr, wood, -60, 50);
    // A clip can only be narrowed, so this inner save is what lets the restore lift it again. The
    // plank lines run the full width from -140 to 140, and the clip trims them where the hull
    // curves in.
    cairo_save(cr);
    hull();
    cairo_clip(cr);
    for (double y : {-36.0, -12.0, 12.0}) {
        cairo_move_to(cr, -140, y);
        cairo_curve_to(cr, -60, y + 6, 60, y + 6, 140, y);
    }
    StrokeKeep(cr, WithAlpha(Darken(wood, 0.3), 0.6), 3);
    cairo_restore(cr);
    cairo_new_path(cr);
    for (int i = 0; i < 3; ++i) {
        Circle(cr, -80 + i * 50, -22, 11);
        SetColour(cr, Darken(wood, 0.6));
        cairo_fill_preserve(cr);
        StrokeKeep(cr, style::kGold, 4);
        cairo_new_path(cr);
    }
    // The rail lies over the hull's top edge at -60 and sticks out 6 units past each end.
    RoundedRect(cr, -146, -70, 292, 14, 7);
    PaintShape(cr, Lighten(wood, 0.15), -70, -56, 3.0);
    // Back in frame coordinates, so the pebbles and bubbles are not tilted with the ship.
    cairo_restore(cr);
    Pebble(cr, 40, 290, 30, 10, Rgb(0xd8c89a));
    Pebble(cr, 250, 292, 24, 8, Rgb(0xd8c89a));
    Bubble(cr, 230, 60, 10, 1.5);
    Bubble(cr, 244, 36, 6, 1.5);
}

void Temple(cairo_t* cr, Colour marble, Colour moss, Rng& rng) {
    cairo_move_to(cr, 20, 100);
    cairo_line_to(cr, 150, 30);
    cairo_line_to(cr, 280, 100);
    cairo_close_path(cr);
    PaintShape(cr, marble, 30, 100);
    RoundedRect(cr, 24, 96, 252, 20, 4);
    PaintShape(cr, Darken(marble, 0.05), 96, 116, 3.0);
    for (int i = 0; i < 4; ++i) {
        double x = 44 + i * 62;
        // The third column starts at 170 instead of 116, which leaves a gap of 54 under the beam.
        // The jagged piece added later rises up to 10 above that flat top.
        bool broken = i == 2;
        double top = broken ? 170 : 116;
        RoundedRect(cr, x, top, 28, 270 - top, 4);
        PaintShape(cr, marble, top, 270);
        for (int k = 1; k < 3; ++k) {
            cairo_move_to(cr, x + k * 9.3, top + 4);
            cairo_line_to(cr, x + k * 9.3, 266);
        }
        StrokeKeep(cr, WithAlpha(Darken(marble, 0.25), 0.5), 2.5);
        cairo_new_path(cr);
        if (broken) {
            // The broken top: a jagged edge.
            cairo_move_to(cr, x, top);
            cairo_line_to(cr, x + 9, top - 8);
            cairo_line_to(cr, x + 15, top - 2);
            cairo_line_to(cr, x + 22, top - 10);
            cairo_line_to(cr, x + 28, top);
            cairo_close_path(cr);
            PaintShape(cr, marble, top - 10, top, 2.5);
        }
    }
    // The floor starts at 268 and is painted after the columns, which run down to 270, so it
    // covers their feet.
    RoundedRect(cr, 16, 268, 268, 28, 4);
    PaintShape(cr, Darken(marble, 0.08), 268, 296);
    for (int i = 0; i < 4; ++i) {
        Seaweed(cr, rng.Range(30, 270), 296, rng.Range(40, 80), 14, rng.Range(-0.5, 0.5),
                rng.Range(0, 6), moss);
    }
    Starfish(cr, 150, 74, 14, 0.2, style::kCoral);
}

void Tower(cairo_t* cr, Colour coral, Colour accent, Rng& rng) {
    cairo_move_to(cr, 90, 296);
    cairo_curve_to(cr, 100, 200, 110, 120, 120, 60);
    cairo_line_to(cr, 180, 60);
    cairo_curve_to(cr, 190, 120, 200, 200, 210, 296);
    cairo_close_path(cr);
    PaintShape(cr, coral, 60, 296);
    // Pores, inside the tower's outline.
    for (int i = 0; i < 14; ++i) {
        double y = rng.Range(80, 280), half = 30 + (y - 60) * 0.2 - 9;
        Circle(cr, 150 + rng.Range(-1, 1) * half, y, rng.Range(4, 7));
    }
    SetColour(cr, Darken(coral, 0.25));
    cairo_fill(cr);
    // The rim is 34 to each side against the tower's 30, so it hides the flat top edge and
    // overhangs it a little.
    Ellipse(cr, 150, 60, 34, 14);
    PaintShape(cr, Lighten(coral, 0.2), 46, 74, 3.0);
    Opening(cr, 136, 120, 28, 40, coral);
    Opening(cr, 130, 236, 40, 60, coral);
    // The pores have already drawn from the same rng, so changing their number also changes the
    // shape of both corals for a given seed.
    BranchCoral(cr, 80, 296, 110, accent, rng);
    BranchCoral(cr, 234, 296, 90, accent, rng);
    Bubble(cr, 160, 30, 9, 1.5);
    Bubble(cr, 146, 12, 5, 1.5);
}

void RockHouse(cairo_t* cr, Colour rock, Colour door, Rng& rng) {
    cairo_move_to(cr, 24, 296);
    cairo_curve_to(cr, 10, 160, 70, 70, 150, 66);
    cairo_curve_to(cr, 240, 62, 292, 170, 276, 296);
    cairo_close_path(cr);
    PaintShape(cr, rock, 66, 296);
    for (int i = 0; i < 9; ++i) {
        Pebble(cr, rng.Range(50, 250), rng.Range(110, 270), rng.Range(10, 18), rng.Range(6, 11),
               Lighten(rock, 0.2));
    }
    // The doorway and windows come after the scattered pebbles and cover those that fall beneath
    // them. The door is inset by 6 at the sides and top, which leaves a dark frame.
    Opening(cr, 118, 200, 64, 96, rock);
    RoundedRect(cr, 124, 206, 52, 90, 24);
    PaintShape(cr, door, 206, 296, 3.0);
    Circle(cr, 166, 254, 4);
    SetColour(cr, style::kGold);
    cairo_fill(cr);
    for (auto [x, y] : {std::pair{76.0, 170.0}, std::pair{220.0, 160.0}}) {
        Circle(cr, x, y, 20);
        Gradient g = Gradient::Radial(x - 6, y - 6, 0, x, y, 20);
        g.Stop(0.0, Rgb(0xfff6b0)).Stop(1.0, Rgb(0xffb84a));
        g.Use(cr);
        cairo_fill_preserve(cr);
        StrokeKeep(cr, Darken(rock, 0.3), 6);
        cairo_new_path(cr);
    }
    // The chimney's foot slants from 80 to 90 to follow the falling roof, and it overlaps the rock
    // slightly so no gap opens.
    cairo_move_to(cr, 190, 80);
    cairo_line_to(cr, 190, 40);
    cairo_line_to(cr, 214, 40);
    cairo_line_to(cr, 214, 90);
    cairo_close_path(cr);
    PaintShape(cr, Darken(rock, 0.1), 40, 90, 3.0);
    Bubble(cr, 204, 24, 8, 1.5);
    Bubble(cr, 214, 6, 5, 1.5);
    Gloss(cr, 80, 80, 90, 18, 9, 0.5);
}

using Drawing = void (*)(cairo_t*, Colour, Colour, Rng&);

// Pairs a name with its drawing function. The same names are spelled out in the choices of
// kStructureParams, so a new structure must be added in both places.
struct Kind {
    const char* name;
    Drawing draw;
};

constexpr Kind kKinds[] = {
    {"castle", Castle}, {"arch", Arch},   {"ship", Ship},
    {"temple", Temple}, {"tower", Tower}, {"rockhouse", RockHouse},
};

// The defaults quoted in the help texts are supplied by the lookups in DrawStructure, so the two
// must be kept in step.
constexpr ParamRule kStructureParams[] = {
    {"kind", ParamKind::Choice, true, 0, 0, "castle|arch|ship|temple|tower|rockhouse", "what it is"},
    {"colour", ParamKind::Colour, true, 0, 0, {}, "stone, rock, wood or coral"},
    {"accent", ParamKind::Colour, false, 0, 0, {}, "roofs, sail, moss, door (default pink)"},
    {"seed", ParamKind::Int, false, 0, 1000000, {}, "scatter seed (default 1)"},
};

// The fit to 300 by 300 has to come before any drawing, since the structures use fixed coordinates
// in that frame. The Rng is made afresh from the seed on each call, so one call never affects the
// next.
std::string DrawStructure(const DrawContext& c) {
    cairo_t* cr = c.cr;
    FitStanding(c, 300, 300);
    Rng rng(std::uint64_t(c.params.Int("seed", 1)));
    return DrawKind(c, kKinds, "castle", [&](const Kind& k) {
        k.draw(cr, c.params.Rgba("colour", style::kSand), c.params.Rgba("accent", style::kPink), rng);
    });
}

}  // namespace

// constinit makes the compiler reject an initialiser that would have to run at start-up, so the
// object is ready before any other static initialiser uses it.
constinit const Family kStructureFamily{
    "structure", "the tank's large structures: castle, arch, ship, temple, tower, rock house",
    kStructureParams, DrawStructure};

}  // namespace bake::art
