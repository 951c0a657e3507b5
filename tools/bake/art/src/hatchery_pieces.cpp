// The hatchery's pieces: the spotted eggs, the watering can and the music note the player drags
// onto them, their little effects (drops, notes, hearts), the clam shells open with a pearl bed
// or shut, the nest of sand and pebbles the eggs lie in, the countdown clock and the square frame
// of the tool buttons. Each scales a design frame to the sprite; outlines, gloss and the soft
// shadow are the house's.
#include <cmath>
#include <numbers>
#include <string>

#include "families.h"
#include "tools/bake/art/hatchery_families.h"
#include "tools/bake/art/paint.h"

namespace bake::art {

namespace {

// Draws one hatchery piece per call: DrawHatchPiece has DrawKind pick a row of kPieces and runs
// the function that row points to. Each piece function first calls FitFrame, so the numbers after
// it are units of that piece's own design frame, and then paints from back to front, since later
// shapes cover earlier ones. Outlines needed more than once, for a shadow and then for the paint,
// are small path functions or lambdas. The pieces share no changing state; what varies comes from
// the parameters in the context, with defaults chosen inside each piece.
constexpr double kPi = std::numbers::pi;

// --- An egg (150 x 190 units): a glossy oval, wider at the bottom, with round spots.
void EggShape(cairo_t* cr) {
    // Egg uses this outline three times, for shadow, paint and clip, so each use starts from an
    // empty path.
    cairo_new_path(cr);
    cairo_move_to(cr, 75, 8);
    cairo_curve_to(cr, 128, 8, 146, 110, 140, 138);
    cairo_curve_to(cr, 134, 172, 106, 184, 75, 184);
    cairo_curve_to(cr, 44, 184, 16, 172, 10, 138);
    cairo_curve_to(cr, 4, 110, 22, 8, 75, 8);
    cairo_close_path(cr);
}

void Egg(const DrawContext& c) {
    cairo_t* cr = c.cr;
    FitFrame(c, 150, 190);
    const Colour shell = c.params.Rgba("colour", style::kCream);
    const Colour spots = c.params.Rgba("spots", style::kPink);
    SoftShadow(cr, EggShape, 0, 4, 6, style::kShadow);
    EggShape(cr);
    PaintShape(cr, shell, 8, 184);
    // The clip holds the spots and the band inside the shell; the restore below lifts it again
    // before the shine is drawn.
    cairo_save(cr);
    EggShape(cr);
    cairo_clip(cr);
    Rng rng(static_cast<uint64_t>(c.params.Int("seed", 3)));
    // Centre x, centre y and radius of each spot. The seed shifts the centres by up to 4 units
    // each way, so the first one lands between 44 and 52 across and between 56 and 64 down; the
    // radii stay fixed.
    const double at[][3] = {{48, 60, 13}, {102, 82, 16}, {62, 122, 18}, {112, 140, 11}, {34, 150, 10}, {86, 38, 8}};
    for (const auto& s : at) {
        Circle(cr, s[0] + rng.Range(-4, 4), s[1] + rng.Range(-4, 4), s[2]);
        SetColour(cr, WithAlpha(spots, 0.85));
        cairo_fill(cr);
    }
    // A zigzag band round the middle.
    cairo_move_to(cr, 0, 104);
    // Eleven points, 15 units apart, run from x 0 to 150, past both sides of the egg, so the clip
    // trims the ends. Even points lie at y 110 and odd ones at 94: i = 3 gives (45, 94).
    for (int i = 0; i <= 10; ++i) cairo_line_to(cr, i * 15, i % 2 ? 94 : 110);
    Band(cr, Lighten(spots, 0.35), 7, 1.5);
    cairo_restore(cr);
    Shine(cr, 50, 44, 16, 24, 0.7);
}

// --- The watering can (160 x 140): a round body, a spout up to the right, a handle over it.
void Can(const DrawContext& c) {
    cairo_t* cr = c.cr;
    FitFrame(c, 160, 140);
    const Colour body = c.params.Rgba("colour", style::kMint);
    auto spout = [](cairo_t* k) {
        cairo_move_to(k, 100, 92);
        cairo_line_to(k, 144, 40);
        cairo_line_to(k, 156, 48);
        cairo_line_to(k, 112, 108);
        cairo_close_path(k);
    };
    // The tank is painted after the handle and the spout because it hides their joints: the handle
    // ends at y 60, below the tank's top edge at 56, and the spout's foot lies inside the tank's
    // right side.
    auto tank = [](cairo_t* k) { RoundedRect(k, 20, 56, 92, 74, 22); };
    SoftShadow(cr, tank, 0, 4, 5, style::kShadow);
    // cairo_arc draws a line from any current point to its start, so the path must be empty here.
    // The arc from pi to 2 pi is the upper half circle, as y grows downwards.
    cairo_new_path(cr);
    // Handle.
    cairo_arc(cr, 64, 60, 36, kPi, 2 * kPi);
    Band(cr, Darken(body, 0.1), 10, 2);
    spout(cr);
    PaintShape(cr, Darken(body, 0.05), 40, 108);
    // The rose at the spout's end.
    Ellipse(cr, 150, 42, 10, 14);
    PaintShape(cr, style::kSunny, 28, 56);
    tank(cr);
    PaintShape(cr, body, 56, 130);
    Heart(cr, 66, 94, 26);
    SetColour(cr, Rgb(0xffffff, 0.85));
    cairo_fill(cr);
    Shine(cr, 40, 70, 10, 6, 0.7);
}

// --- A music note (120 x 150): two joined quavers.
void Note(const DrawContext& c) {
    cairo_t* cr = c.cr;
    FitFrame(c, 120, 150);
    const Colour colour = c.params.Rgba("colour", style::kPurple);
    // Heads, stems and beam form one path, so the shadow and the paint treat the note as a single
    // shape. The new sub-paths keep a line from being drawn between one part and the next.
    auto shape = [](cairo_t* k) {
        cairo_new_sub_path(k);
        Ellipse(k, 30, 120, 24, 18);
        cairo_new_sub_path(k);
        Ellipse(k, 92, 104, 24, 18);
        cairo_new_sub_path(k);
        cairo_move_to(k, 44, 118);
        cairo_line_to(k, 44, 24);
        cairo_line_to(k, 116, 10);
        cairo_line_to(k, 116, 102);
        cairo_line_to(k, 104, 102);
        cairo_line_to(k, 104, 38);
        cairo_line_to(k, 56, 48);
        cairo_line_to(k, 56, 118);
        cairo_close_path(k);
    };
    SoftShadow(cr, shape, 0, 4, 5, style::kShadow);
    shape(cr);
    // The shading runs from the beam's highest corner at y 10 to the foot of the left head, 120 +
    // 18 = 138.
    PaintShape(cr, colour, 10, 138);
    Shine(cr, 24, 112, 8, 5, 0.7);
    Shine(cr, 86, 96, 8, 5, 0.7);
}

// --- Effects (120 x 120): scattered drops, notes or hearts.
void Drops(const DrawContext& c) {
    cairo_t* cr = c.cr;
    FitFrame(c, 120, 120);
    const double at[][2] = {{30, 30}, {62, 20}, {92, 40}, {44, 66}, {80, 78}, {24, 96}, {60, 104}};
    for (const auto& p : at) {
        // Each drop has its tip 14 units above its point and its round end 10 below. For (30, 30)
        // that is y 16 to 40, the same span the shading is given.
        cairo_move_to(cr, p[0], p[1] - 14);
        cairo_curve_to(cr, p[0] + 12, p[1], p[0] + 10, p[1] + 10, p[0], p[1] + 10);
        cairo_curve_to(cr, p[0] - 10, p[1] + 10, p[0] - 12, p[1], p[0], p[1] - 14);
        PaintShape(cr, style::kSea, p[1] - 14, p[1] + 10, 2.5);
        Shine(cr, p[0] - 3, p[1] - 1, 2.5, 4, 0.8);
    }
}

void Notes(const DrawContext& c) {
    cairo_t* cr = c.cr;
    FitFrame(c, 120, 120);
    // Position and scale of each note. The scale also picks the colour: only the one above 1 is
    // pink.
    const double at[][3] = {{26, 80, 1}, {70, 40, 1.2}, {98, 90, 0.9}};
    for (const auto& p : at) {
        cairo_save(cr);
        cairo_translate(cr, p[0], p[1]);
        cairo_scale(cr, p[2], p[2]);
        Ellipse(cr, -6, 14, 10, 8);
        cairo_rectangle(cr, 0, -22, 5, 36);
        cairo_rectangle(cr, 0, -22, 16, 6);
        // The span is in the note's own scaled units: the stem starts at -22 and the head ends at
        // 14 + 8 = 22.
        PaintShape(cr, p[2] > 1 ? style::kPink : style::kPurple, -22, 22, 2.5);
        cairo_restore(cr);
    }
    Twinkle(cr, 100, 22, 10, style::kSunny);
    Twinkle(cr, 20, 30, 7, style::kSunny);
}

void Hearts(const DrawContext& c) {
    cairo_t* cr = c.cr;
    FitFrame(c, 120, 120);
    // Centre and size; the shading covers half the size above and below the centre, so the first
    // heart is shaded from y 29 to 59.
    const double at[][3] = {{32, 44, 30}, {84, 30, 24}, {64, 84, 36}};
    for (const auto& p : at) {
        Heart(cr, p[0], p[1], p[2]);
        PaintShape(cr, style::kPink, p[1] - p[2] / 2, p[1] + p[2] / 2, 2.5);
    }
    Twinkle(cr, 102, 82, 9, style::kSunny);
}

// --- A clam shell (200 x 160), open (its top half raised behind, a pearly bed) or shut.
void ShellFan(cairo_t* cr, double cx, double cy, double rx, double ry, bool up) {
    // The sign turns the bulge up or down from the flat edge at cy. A curve with both control
    // points 1.3 ry away reaches three quarters of that, about 0.98 ry, so ry is very nearly the
    // fan's depth.
    const double s = up ? -1 : 1;
    cairo_move_to(cr, cx - rx, cy);
    cairo_curve_to(cr, cx - rx, cy + s * ry * 1.3, cx + rx, cy + s * ry * 1.3, cx + rx, cy);
    cairo_close_path(cr);
}

void Shell(const DrawContext& c) {
    cairo_t* cr = c.cr;
    FitFrame(c, 200, 160);
    const Colour colour = c.params.Rgba("colour", style::kPink);
    const bool open = c.params.Flag("open", false);
    // Seven ribs spread from the middle of the hinge line, their ends 24 units apart. Each step
    // outwards shortens the rise by 8 percent of ry: with ry 62 the middle rib rises 62 and the
    // outermost 62 * 0.76, about 47.
    auto ribs = [&](double cy, double ry, bool up) {
        for (int i = -3; i <= 3; ++i) {
            cairo_move_to(cr, 100, cy);
            cairo_line_to(cr, 100 + i * 24, cy + (up ? -1 : 1) * ry * (1 - std::abs(i) * 0.08));
        }
        cairo_set_line_width(cr, 3);
        SetColour(cr, Darken(colour, 0.18));
        cairo_stroke(cr);
    };
    // The raised half and the pearly bed come before the shadow and the lower half, so the lower
    // half covers the front of the bed.
    if (open) {
        ShellFan(cr, 100, 92, 90, 64, true);
        PaintShape(cr, Lighten(colour, 0.1), 20, 92);
        ribs(92, 62, true);
        Ellipse(cr, 100, 104, 76, 18);
        PaintShape(cr, Rgb(0xfff0f6), 88, 120);
    }
    // The hinge line. Open, it runs through the middle of the bed at 104; shut, it moves up to 86
    // and both halves meet there.
    const double y = open ? 104 : 86;
    SoftShadow(cr, [y](cairo_t* k) { ShellFan(k, 100, y, 90, 48, false); }, 0, 4, 5, style::kShadow);
    if (!open) {
        ShellFan(cr, 100, y, 90, 56, true);
        PaintShape(cr, Lighten(colour, 0.1), 20, y);
        ribs(y, 54, true);
    }
    ShellFan(cr, 100, y, 90, 48, false);
    PaintShape(cr, colour, y, y + 62);
    ribs(y, 46, false);
    // The shine sits at the hinge line when open, but 40 units higher when shut, which puts it on
    // the upper half.
    Shine(cr, 62, y - (open ? 0 : 40), 14, 6, 0.6);
}

// --- The nest (620 x 150): a low sand mound with pebbles, where the eggs lie.
void Nest(const DrawContext& c) {
    cairo_t* cr = c.cr;
    FitFrame(c, 620, 150);
    auto mound = [](cairo_t* k) {
        cairo_move_to(k, 10, 130);
        cairo_curve_to(k, 60, 30, 560, 30, 610, 130);
        cairo_close_path(k);
    };
    SoftShadow(cr, mound, 0, 4, 8, style::kShadow);
    mound(cr);
    PaintShape(cr, style::kSand, 40, 130);
    // A fixed seed, so the pebbles do not depend on any parameter.
    Rng rng(9);
    for (int i = 0; i < 16; ++i) {
        // Base positions run from 60 to 540 in steps of 32, each shifted by up to 8 either way.
        const double x = 60 + i * 32 + rng.Range(-8, 8);
        const double yy = 100 + rng.Range(-18, 14);
        Ellipse(cr, x, yy, 10 + rng.Range(0, 6), 7 + rng.Range(0, 3));
        const Colour pebbles[] = {style::kCoral, style::kSeaLight, style::kPink, style::kCream};
        PaintShape(cr, pebbles[i % 4], yy - 9, yy + 9, 2);
    }
}

// --- The countdown clock (200 x 200): a round alarm clock with two bells.
void Clock(const DrawContext& c) {
    cairo_t* cr = c.cr;
    FitFrame(c, 200, 200);
    // The bells are painted first, so the clock's body overlaps their lower edges.
    for (double x : {52.0, 148.0}) {
        Circle(cr, x, 40, 24);
        PaintShape(cr, style::kGold, 16, 64);
    }
    auto face = [](cairo_t* k) { Circle(k, 100, 112, 80); };
    SoftShadow(cr, face, 0, 4, 6, style::kShadow);
    face(cr);
    PaintShape(cr, style::kCoral, 32, 192);
    Circle(cr, 100, 112, 62);
    PaintShape(cr, style::kWhite, 50, 174, 3);
    for (int i = 0; i < 12; ++i) {
        // Marks go round in steps of 30 degrees, starting at three o'clock. Every third one is
        // larger: i = 3 is a quarter turn on, at (100, 162), the six o'clock mark.
        const double a = i * kPi / 6;
        Circle(cr, 100 + std::cos(a) * 50, 112 + std::sin(a) * 50, i % 3 ? 3 : 5);
        SetColour(cr, style::kInk);
        cairo_fill(cr);
    }
    cairo_move_to(cr, 100, 112);
    cairo_line_to(cr, 100, 72);
    // Moving back to the centre starts a second line, so one stroke draws both hands; the pink dot
    // then covers where they meet.
    cairo_move_to(cr, 100, 112);
    cairo_line_to(cr, 128, 124);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 8);
    SetColour(cr, style::kInk);
    cairo_stroke(cr);
    Circle(cr, 100, 112, 8);
    SetColour(cr, style::kPink);
    cairo_fill(cr);
    Shine(cr, 66, 76, 16, 9, 0.6);
}

// --- The tool button's frame (140 x 140): a glossy rounded square with a light well.
void Frame(const DrawContext& c) {
    cairo_t* cr = c.cr;
    FitFrame(c, 140, 140);
    const Colour colour = c.params.Rgba("colour", style::kSea);
    auto shape = [](cairo_t* k) { RoundedRect(k, 6, 6, 128, 124, 30); };
    RaisedPlate(cr, shape, 4, 5, style::kWhite, WithAlpha(OutlineColour(colour), 0.8), 2.0);
    RoundedRect(cr, 14, 14, 112, 106, 24);
    FillShaded(cr, colour, 14, 120);
    // FillShaded leaves its path in place, so without this the well's fill would cover the whole
    // face too.
    cairo_new_path(cr);
    RoundedRect(cr, 24, 24, 92, 86, 20);
    SetColour(cr, Lighten(colour, 0.6));
    cairo_fill(cr);
    Gloss(cr, 20, 16, 100, 26, 13, 0.8);
}

struct Piece {
    const char* name;
    void (*draw)(const DrawContext&);
};
// A new piece needs a row here and its name in the "kind" choices below; the two lists must agree.
constexpr Piece kPieces[] = {
    {"egg", Egg},     {"can", Can},       {"note", Note},   {"drops", Drops}, {"notes", Notes},
    {"hearts", Hearts}, {"shell", Shell}, {"nest", Nest},   {"clock", Clock}, {"frame", Frame},
};

// The default for "colour" depends on the piece: cream egg, mint can, purple note, pink shell, sea
// frame. The other pieces do not read it.
constexpr ParamRule kHatchParams[] = {
    {"kind", ParamKind::Choice, true, 0, 0, "egg|can|note|drops|notes|hearts|shell|nest|clock|frame", "which piece"},
    {"colour", ParamKind::Colour, false, 0, 0, {}, "the main colour (egg shell, can, note, shell, frame)"},
    {"spots", ParamKind::Colour, false, 0, 0, {}, "an egg's spots and band (default pink)"},
    {"seed", ParamKind::Int, false, 0, 1000, {}, "where an egg's spots fall (default 3)"},
    {"open", ParamKind::Flag, false, 0, 0, {}, "a shell opened on its pearly bed"},
};

// The draw functions return nothing, so the text returned here comes from DrawKind alone.
std::string DrawHatchPiece(const DrawContext& c) {
    return DrawKind(c, kPieces, "egg", [&](const Piece& p) { p.draw(c); });
}

}  // namespace

constinit const Family kHatchPieceFamily{
    "hatchpiece", "the hatchery's pieces: eggs, care tools and their effects, clam shells, nest, clock, tool frame",
    kHatchParams, DrawHatchPiece};

}  // namespace bake::art
