// The aquarium's tools and small pieces, each centred in a 160 x 160 frame: the food shaker,
// the medicine bottle, the sponge, the fishing net, a food pellet, the dirt on the glass, the
// gift box and the light beam that greets a new arrival.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "families.h"
#include "tools/bake/art/paint.h"
#include "picture_steps.h"

namespace bake::art {

namespace {

// Draws small aquarium objects as layered cairo paths in a 160-unit square, back to front.
// DrawTool fits that square to the canvas and gives the chosen row of kKinds a colour and a seeded
// Rng; DrawWish reuses three of the same routines, scaled down inside a bubble. They work on one
// shared cairo context, so turns and clips sit between cairo_save and cairo_restore. The current
// path is not part of what cairo_save stores, which is why it is cleared by hand after calls that
// keep it.
constexpr double kPi = std::numbers::pi;

// The flakes use frame coordinates, the shaker a frame of its own turned about (74, 92). Turning
// by 0.45 radians leans it right: the cap's top centre (0, -62) lands near (101, 36), beside the
// flakes.
void Food(cairo_t* cr, Colour can, Rng&) {
    // Flakes falling from the shaker's tilted top.
    for (auto [x, y, r] : {std::array{118.0, 22.0, 5.0}, std::array{134.0, 34.0, 4.0},
                           std::array{126.0, 48.0, 4.5}, std::array{144.0, 18.0, 3.5}}) {
        Circle(cr, x, y, r);
        FillRound(cr, Rgb(0xd9904a), x - 1, y - 1, r * 1.3);
        Outline(cr, Rgb(0xd9904a), 2.0);
        // Outline leaves the path in place, so without this the next flake's fill would cover this
        // one too.
        cairo_new_path(cr);
    }
    cairo_save(cr);
    cairo_translate(cr, 74, 92);
    cairo_rotate(cr, 0.45);
    RoundedRect(cr, -34, -46, 68, 104, 14);
    PaintShape(cr, can, -46, 58);
    RoundedRect(cr, -38, -62, 76, 22, 8);
    PaintShape(cr, style::kWhite, -62, -40, 3.0);
    for (int i = -2; i <= 2; ++i) Circle(cr, i * 11, -51, 3);
    SetColour(cr, Rgb(0x8a97b0));
    cairo_fill(cr);
    // The label: a little fish.
    RoundedRect(cr, -26, -16, 52, 44, 10);
    PaintShape(cr, style::kCream, -16, 28, 2.6);
    Ellipse(cr, -2, 6, 14, 9);
    cairo_move_to(cr, 10, 6);
    cairo_line_to(cr, 20, -3);
    cairo_line_to(cr, 20, 15);
    cairo_close_path(cr);
    PaintShape(cr, style::kCoral, -4, 16, 2.2);
    Circle(cr, -8, 4, 2.5);
    SetColour(cr, style::kInk);
    cairo_fill(cr);
    Gloss(cr, -28, -40, 14, 80, 7, 0.7);
    cairo_restore(cr);
}

void Medicine(cairo_t* cr, Colour liquid, Rng&) {
    RoundedRect(cr, 60, 14, 40, 22, 6);
    PaintShape(cr, style::kWhite, 14, 36, 3.0);
    RoundedRect(cr, 66, 32, 28, 18, 4);
    PaintShape(cr, Rgb(0xdfe8f5), 32, 50, 2.6);
    cairo_move_to(cr, 66, 48);
    cairo_curve_to(cr, 30, 60, 28, 80, 28, 100);
    cairo_curve_to(cr, 28, 150, 132, 150, 132, 100);
    cairo_curve_to(cr, 132, 80, 130, 60, 94, 48);
    cairo_close_path(cr);
    SetColour(cr, Rgb(0xe8f6ff, 0.85));
    cairo_fill_preserve(cr);
    Outline(cr, Rgb(0x8fc0e8));
    cairo_save(cr);
    // The bottle's path, kept by the fill and the outline, becomes the clip. The liquid can then
    // be a plain rectangle down to y = 166 and still take the bottle's round base, which ends at y
    // = 137.5.
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 86, 160, 80);
    FillShaded(cr, liquid, 86, 146);
    cairo_restore(cr);
    cairo_new_path(cr);
    // A white heart on the liquid.
    Heart(cr, 80, 112, 34);
    SetColour(cr, Rgb(0xffffff, 0.95));
    cairo_fill(cr);
    Bubble(cr, 50, 96, 5, 1.5);
    Bubble(cr, 110, 104, 4, 1.5);
    Gloss(cr, 38, 60, 16, 60, 8, 0.8);
}

void Sponge(cairo_t* cr, Colour colour, Rng& rng) {
    cairo_save(cr);
    cairo_translate(cr, 80, 82);
    cairo_rotate(cr, -0.2);
    RoundedRect(cr, -62, -26, 124, 60, 16);
    PaintShape(cr, Rgb(0x4fca5a), -26, 34);
    RoundedRect(cr, -62, -48, 124, 44, 16);
    PaintShape(cr, colour, -48, -4);
    for (int i = 0; i < 9; ++i) {
        // The holes stay inside the upper layer (-48 to -4): centres from -40 to -12 with a radius
        // of at most 5 reach from -45 to -7.
        double x = rng.Range(-50, 50), y = rng.Range(-40, -12);
        Ellipse(cr, x, y, rng.Range(4, 7), rng.Range(3, 5));
    }
    SetColour(cr, Darken(colour, 0.2));
    cairo_fill(cr);
    Gloss(cr, -54, -44, 60, 10, 5, 0.7);
    cairo_restore(cr);
    Bubble(cr, 132, 34, 10, 1.5);
    Bubble(cr, 120, 16, 6, 1.5);
    Bubble(cr, 28, 30, 7, 1.5);
}

void Net(cairo_t* cr, Colour rim, Rng&) {
    cairo_save(cr);
    cairo_translate(cr, 80, 80);
    cairo_rotate(cr, -0.6);
    RoundedRect(cr, -6, 30, 12, 62, 6);
    PaintShape(cr, Rgb(0xc8834a), 30, 92);
    // The bag of netting, then the hoop on top of it.
    cairo_move_to(cr, -40, -20);
    cairo_curve_to(cr, -36, 30, 36, 30, 40, -20);
    cairo_close_path(cr);
    SetColour(cr, Rgb(0xffffff, 0.35));
    cairo_fill_preserve(cr);
    // The inner save ends the clip before the hoop is drawn, while the turn stays in force.
    cairo_save(cr);
    cairo_clip(cr);
    // Thirteen pairs of crossing diagonals, 9 units apart. They start above the bag and end below
    // its lowest point (y = 17.5), so the clip has to trim them.
    for (int i = -6; i <= 6; ++i) {
        cairo_move_to(cr, i * 9 - 30, -24);
        cairo_line_to(cr, i * 9 + 30, 30);
        cairo_move_to(cr, i * 9 + 30, -24);
        cairo_line_to(cr, i * 9 - 30, 30);
    }
    StrokeKeep(cr, Rgb(0xffffff, 0.85), 2.2);
    cairo_restore(cr);
    cairo_new_path(cr);
    Ellipse(cr, 0, -20, 42, 14);
    // The dark stroke goes first; the narrower one over it leaves (11 - 7) / 2 = 2 units of
    // outline on either side.
    StrokeKeep(cr, OutlineColour(rim), 11);
    StrokeKeep(cr, rim, 7);
    cairo_new_path(cr);
    cairo_restore(cr);
}

void Pellet(cairo_t* cr, Colour colour, Rng&) {
    Circle(cr, 80, 80, 56);
    FillRound(cr, colour, 62, 60, 72);
    Outline(cr, colour, 6);
    cairo_new_path(cr);
    Ellipse(cr, 62, 56, 18, 10);
    SetColour(cr, Rgb(0xffffff, 0.6));
    cairo_fill(cr);
}

void Dirt(cairo_t* cr, Colour colour, Rng& rng) {
    // Soft blotches of algae, see-through so the tank shows behind.
    for (int i = 0; i < 9; ++i) {
        double x = rng.Range(34, 126), y = rng.Range(34, 126), r = rng.Range(20, 36);
        Circle(cr, x, y, r);
        // Each blotch needs a gradient centred on itself, hence one fill per circle; where
        // blotches overlap, the patch gets denser. Alpha reaches 0 at radius r, so the circles
        // show no hard edge.
        Gradient g = Gradient::Radial(x, y, 0, x, y, r);
        g.Stop(0.0, WithAlpha(colour, 0.75)).Stop(0.7, WithAlpha(colour, 0.55)).Stop(1.0, WithAlpha(colour, 0.0));
        g.Use(cr);
        cairo_fill(cr);
    }
    // The specks share one path and one fill, so overlapping ones are not darkened twice by the
    // 0.6 alpha.
    for (int i = 0; i < 14; ++i) {
        Circle(cr, rng.Range(24, 136), rng.Range(24, 136), rng.Range(2, 5));
    }
    SetColour(cr, WithAlpha(Darken(colour, 0.3), 0.6));
    cairo_fill(cr);
}

void Gift(cairo_t* cr, Colour box, Rng&) {
    Colour ribbon = style::kSunny;
    cairo_new_path(cr);
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, 80, 48);
        cairo_curve_to(cr, 80 + side * 20, 10, 80 + side * 52, 16, 80 + side * 40, 44);
        cairo_close_path(cr);
    }
    PaintShape(cr, ribbon, 12, 48, 3.0);
    // The order matters from here: the lid (46 to 76) covers the box's top edge at 72, the ribbon
    // crosses both down to 148, and the knot hides the point where the bow's loops meet.
    RoundedRect(cr, 26, 72, 108, 76, 8);
    PaintShape(cr, box, 72, 148);
    RoundedRect(cr, 18, 46, 124, 30, 8);
    PaintShape(cr, Lighten(box, 0.12), 46, 76);
    cairo_rectangle(cr, 70, 46, 20, 102);
    PaintShape(cr, ribbon, 46, 148, 3.0);
    Circle(cr, 80, 46, 10);
    PaintShape(cr, ribbon, 36, 56, 3.0);
    for (auto [x, y] : {std::pair{44.0, 96.0}, std::pair{112.0, 120.0}, std::pair{48.0, 132.0},
                        std::pair{112.0, 88.0}}) {
        Star(cr, x, y, 7, 3.2, 5, 0, 0.3);
    }
    SetColour(cr, Rgb(0xffffff, 0.8));
    cairo_fill(cr);
    Gloss(cr, 24, 50, 112, 10, 5, 0.8);
    Twinkle(cr, 136, 36, 10, Rgb(0xffffff, 0.95));
}

// The light beam widening downwards, fading out, with a bright core.
void Beam(cairo_t* cr, Colour colour, Rng&) {
    using namespace steps;
    // Clearing the path between the two trapezoids keeps the core's gradient off the wide one.
    // Both fade to alpha 0 at y = 160, so the beam has no hard lower edge.
    constexpr Step kBeam[] = {
        M(62, 0), L(98, 0), L(150, 160), L(10, 160), Z,
        Linear(0, 0, 0, 160,
               {{0.0, kMain.Alpha(0.85)}, {0.6, kMain.Alpha(0.45)}, {1.0, kMain.Alpha(0.0)}}),
        kClearPath, M(72, 0), L(88, 0), L(110, 160), L(50, 160), Z,
        Linear(0, 0, 0, 160, {{0.0, Hex(0xffffff, 0.9)}, {1.0, Hex(0xffffff, 0.0)}}), kClearPath};
    DrawSteps(cr, kBeam, Inks{colour, colour});
}

void Flakes(cairo_t* cr, Colour colour, Rng& rng) {
    for (int i = 0; i < 16; ++i) {
        double x = rng.Range(30, 130), y = rng.Range(60, 130), r = rng.Range(7, 12);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, rng.Range(0, kPi));
        Ellipse(cr, 0, 0, r, r * 0.6);
        // Cairo stores path points already transformed, so the tilted ellipse survives the
        // restore, and the shading below can use plain frame coordinates.
        cairo_restore(cr);
        Colour flake = Mix(colour, style::kSunny, rng.Range(0, 0.5));
        FillRound(cr, flake, x - 2, y - 2, r * 1.4);
        Outline(cr, flake, 2.2);
        cairo_new_path(cr);
    }
}

void Television(cairo_t* cr, Colour colour, Rng&) {
    cairo_move_to(cr, 60, 40);
    cairo_line_to(cr, 44, 14);
    cairo_move_to(cr, 100, 40);
    cairo_line_to(cr, 116, 14);
    StrokeKeep(cr, OutlineColour(style::kGrey), 6);
    cairo_new_path(cr);
    Circle(cr, 44, 14, 6);
    Circle(cr, 116, 14, 6);
    PaintShape(cr, style::kRed, 8, 20, 2.2);
    RoundedRect(cr, 16, 40, 128, 96, 18);
    PaintShape(cr, colour, 40, 136);
    RoundedRect(cr, 28, 52, 104, 72, 10);
    Gradient screen = Gradient::Linear(0, 52, 0, 124);
    screen.Stop(0.0, Rgb(0x8ee6f7)).Stop(1.0, Rgb(0x2a86d6));
    screen.Use(cr);
    cairo_fill_preserve(cr);
    StrokeKeep(cr, Darken(colour, 0.35), 3);
    cairo_new_path(cr);
    cairo_move_to(cr, 68, 70);
    cairo_line_to(cr, 98, 88);
    cairo_line_to(cr, 68, 106);
    cairo_close_path(cr);
    SetColour(cr, style::kWhite);
    cairo_set_line_width(cr, 6);
    // Stroking the filled triangle in its own white swells it by 3 units, half the line width;
    // cairo_stroke then empties the path.
    cairo_fill_preserve(cr);
    cairo_stroke(cr);
    Gloss(cr, 34, 56, 92, 18, 8, 0.6);
    RoundedRect(cr, 40, 136, 16, 12, 4);
    RoundedRect(cr, 104, 136, 16, 12, 4);
    PaintShape(cr, Darken(colour, 0.2), 136, 148, 2.4);
}

using Drawing = void (*)(cairo_t*, Colour, Rng&);

// Ties a kind's name to its routine and to the 0xRRGGBB colour that DrawTool uses when no colour
// parameter is given.
struct Kind {
    const char* name;
    Drawing draw;
    std::uint32_t colour;
};

// The names have to match the choices in kToolParams. Both lists are written by hand, so a new
// kind needs an entry in each.
constexpr Kind kKinds[] = {
    {"food", Food, 0x3f8ef0},     {"medicine", Medicine, 0xff6fae}, {"sponge", Sponge, 0xffd23f},
    {"net", Net, 0xff8236},       {"pellet", Pellet, 0xd9904a},     {"dirt", Dirt, 0x7a9a3a},
    {"gift", Gift, 0xff6fae},     {"beam", Beam, 0xfff4c0},         {"flakes", Flakes, 0xd9904a},
    {"tv", Television, 0xa878ee},
};

constexpr ParamRule kToolParams[] = {
    {"kind", ParamKind::Choice, true, 0, 0, "food|medicine|sponge|net|pellet|dirt|gift|beam|flakes|tv",
     "what it is"},
    {"colour", ParamKind::Colour, false, 0, 0, {}, "its main colour (each kind has its own default)"},
    {"seed", ParamKind::Int, false, 0, 1000000, {}, "scatter seed of holes and blotches (default 1)"},
};

std::string DrawTool(const DrawContext& c) {
    cairo_t* cr = c.cr;
    FitFrame(c, 160, 160);
    // Sponge, Dirt and Flakes draw from this generator. Their scatter depends on the sequence of
    // draws, so an extra draw placed before the others shifts the later ones for the same seed.
    Rng rng(std::uint64_t(c.params.Int("seed", 1)));
    return DrawKind(c, kKinds, "food", [&](const Kind& k) {
        k.draw(cr, c.params.Rgba("colour", Rgb(k.colour)), rng);
    });
}

constexpr ParamRule kWishParams[] = {
    {"show", ParamKind::Choice, true, 0, 0, "food|medicine|tv", "what the fish wishes for"},
    {"outline", ParamKind::Colour, false, 0, 0, {}, "the bubble's rim (default sea_deep)"},
};

// A fish's wish: a round bubble with a small tail at its lower left, the wished thing inside.
std::string DrawWish(const DrawContext& c) {
    cairo_t* cr = c.cr;
    FitFrame(c, 160, 160);
    Colour rim = c.params.Rgba("outline", style::kSeaDeep);
    auto shape = [](cairo_t* k) {
        Circle(k, 84, 74, 66);
        Circle(k, 24, 140, 9);
        Circle(k, 40, 122, 6);
    };
    SoftShadow(cr, shape, 0, 3, 6, style::kShadow);
    cairo_new_path(cr);
    shape(cr);
    // The rim is stroked before the fill, which then covers its inner half: 3 of the 6 units stay
    // visible.
    cairo_set_line_width(cr, 6);
    SetColour(cr, rim);
    cairo_stroke_preserve(cr);
    Gradient g = Gradient::Radial(70, 50, 6, 84, 74, 70);
    g.Stop(0.0, Rgb(0xffffff)).Stop(0.8, Rgb(0xf2fbff)).Stop(1.0, Rgb(0xd8ecfa));
    g.Use(cr);
    cairo_fill(cr);
    std::string show = c.params.Text("show", "food");
    Rng rng(1);
    cairo_save(cr);
    // At 0.55 the 160-unit frame is 88 wide, so backing off by half of that, 44, puts its middle
    // (80, 80) on the bubble's centre (84, 74).
    cairo_translate(cr, 84 - 44, 74 - 44);
    cairo_scale(cr, 0.55, 0.55);
    // The colours repeat the defaults in kKinds, so a change there does not reach the wish.
    // Whatever is neither food nor medicine is drawn as the television.
    if (show == "food") {
        Food(cr, Rgb(0x3f8ef0), rng);
    } else if (show == "medicine") {
        Medicine(cr, Rgb(0xff6fae), rng);
    } else {
        Television(cr, Rgb(0xa878ee), rng);
    }
    cairo_restore(cr);
    Ellipse(cr, 60, 30, 22, 9);
    SetColour(cr, Rgb(0xffffff, 0.8));
    cairo_fill(cr);
    return {};
}

}  // namespace

constinit const Family kWishFamily{
    "wish", "a fish's wish bubble showing food, medicine or a television (an advert)", kWishParams,
    DrawWish};
constinit const Family kToolFamily{
    "tool", "the tank's tools and small pieces: food, medicine, sponge, net, dirt, gift",
    kToolParams, DrawTool};

}  // namespace bake::art
