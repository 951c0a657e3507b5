// Things placed in the tank, each standing on the bottom edge of a 220 x 200 frame: a treasure
// chest, an anchor, a vase, a diver's helmet, a mushroom house, a pineapple house, a lighthouse,
// a barrel, a message bottle, a ship's wheel, a signpost and a crowned rock.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <string>

#include "families.h"
#include "tools/bake/art/paint.h"
#include "picture_steps.h"
#include "scenery.h"

namespace bake::art {

namespace {

using namespace steps;

// Draws one tank ornament, picked by the recipe's kind, in up to two recipe colours. DrawDecor
// fits the drawing to the design frame, puts the colours into Inks and hands DrawKind the kKinds
// table with a callback that runs the chosen step list through DrawSteps. The lists work like a
// painter: shapes are gathered into a path, a paint step uses it, and later steps cover earlier
// ones, so their order matters. What a table cannot spell out comes in through Call, either as a
// function that only adds lines for the next step to stroke, or as one that paints by itself, like
// the windows and pebbles.
constexpr double kPi = std::numbers::pi;

// A round window with a warm light inside.
void Window(cairo_t* cr, double cx, double cy, double r, Colour frame) {
    // One circle serves as both the pane and the frame. The frame's stroke is centred on it, so it
    // reaches 0.15 r outside: at r = 36 it is 10.8 wide and ends 41.4 from the centre. Leave that
    // margin when placing a window near an edge.
    Circle(cr, cx, cy, r);
    // The gradient starts 0.3 r up and left of the middle, so the bright spot sits off centre,
    // while its outer circle matches the pane, so the darkest tone falls right at the frame.
    Gradient g = Gradient::Radial(cx - r * 0.3, cy - r * 0.3, 0, cx, cy, r);
    g.Stop(0.0, Rgb(0xfff6b0)).Stop(1.0, Rgb(0xffb84a));
    g.Use(cr);
    // The path has to survive the fill because the frame is stroked along the same circle.
    cairo_fill_preserve(cr);
    StrokeKeep(cr, frame, r * 0.3);
    // Drops the pane's circle. If it stayed in the path, the white fill below would cover the
    // whole window and not just the small highlight.
    cairo_new_path(cr);
    Circle(cr, cx - r * 0.3, cy - r * 0.3, r * 0.25);
    SetColour(cr, Rgb(0xffffff, 0.8));
    cairo_fill(cr);
}

// Adapter between a step and Window. The frame colour is resolved against the inks only at drawing
// time, which lets a constexpr table name a colour the recipe supplies later.
void DrawWindow(cairo_t* cr, const Step& s, const Inks& inks) {
    Window(cr, s.v[0], s.v[1], s.v[2], Resolve(s.tint, inks));
}
void DrawPebble(cairo_t* cr, const Step& s, const Inks& inks) {
    Pebble(cr, s.v[0], s.v[1], s.v[2], s.v[3], Resolve(s.tint, inks));
}
// The order of the numbers here must stay the order in which DrawWindow reads s.v: centre x,
// centre y, radius.
constexpr Step WindowAt(double cx, double cy, double r, Tint frame) {
    return Call(DrawWindow, {cx, cy, r}, frame);
}
// Carries four numbers, two for the centre and two for the radii, in the order DrawPebble reads
// them.
constexpr Step PebbleAt(double cx, double cy, double rx, double ry, Tint colour) {
    return Call(DrawPebble, {cx, cy, rx, ry}, colour);
}

// --- The computed pieces. ---

// The pineapple's criss-cross skin lines.
void PineappleLines(cairo_t* cr, const Step&, const Inks&) {
    // Each i adds one line leaning each way, and the two cross halfway down at y = 130. For i = 0
    // they run from (30, 60) to (190, 200) and from (190, 60) to (30, 200). The lines run far past
    // the fruit on both sides, so the caller must clip to the fruit first, as kPineappleHouse
    // does. Only the path is built here; the step after the call strokes it.
    for (int i = -6; i <= 6; ++i) {
        cairo_move_to(cr, 110 + i * 22 - 80, 60);
        cairo_line_to(cr, 110 + i * 22 + 80, 200);
        cairo_move_to(cr, 110 + i * 22 + 80, 60);
        cairo_line_to(cr, 110 + i * 22 - 80, 200);
    }
}

// Staves bowing out with the barrel's belly.
void BarrelStaves(cairo_t* cr, const Step&, const Inks&) {
    // The control points move away from the centre line x = 110 by 0.3 of the stave's distance
    // from it. The stave at 84 is pulled towards 76.2, the one at 136 towards 143.8, and the
    // middle one stays straight. Adds to the path only.
    for (double x : {84.0, 110.0, 136.0}) {
        cairo_move_to(cr, x, 42);
        cairo_curve_to(cr, x + (x - 110) * 0.3, 100, x + (x - 110) * 0.3, 140, x, 192);
    }
}

// Eight spokes, 45 degrees apart, as open lines for the Limb step that follows. They start 20 from
// the centre, inside the hub disc of radius 22 that kWheel paints last, so their inner ends stay
// hidden. The outer radius of 92 is the same one kWheel gives DotRing; change both together.
void WheelSpokes(cairo_t* cr, const Step&, const Inks&) {
    for (int i = 0; i < 8; ++i) {
        double a = i * kPi / 4;
        cairo_move_to(cr, 110 + std::cos(a) * 20, 104 + std::sin(a) * 20);
        cairo_line_to(cr, 110 + std::cos(a) * 92, 104 + std::sin(a) * 92);
    }
}

// --- The things. Main is the body, accent the trim, rope, band, leaves or hub. ---

// The open lid stands behind, its dark inside towards us, with gold heaped inside.
constexpr Step kChest[] = {
    kClearPath, M(30, 100), C(30, 6, 190, 6, 190, 100), Z, Shade(kMain, 20, 100),
    M(44, 100), C(44, 26, 176, 26, 176, 100), Z, Fill(kMain.Darker(0.45)),
    Rect(102, 8, 16, 92), Shade(kAccent, 8, 100, 3.0),
    Disc(60, 96, 13), Disc(77, 88, 13), Disc(94, 88, 13), Disc(111, 80, 13), Disc(128, 88, 13),
    Disc(145, 88, 13), Disc(162, 96, 13), Lit(Fixed(style::kGold), 90, 70, 60, 3.0),
    TwinkleAt(132, 74, 10, Hex(0xffffff, 0.95)),
    RoundRect(30, 96, 160, 98, 10), Shade(kMain, 96, 194),
    Rect(44, 96, 14, 98), Rect(100, 96, 14, 98), Rect(162, 96, 14, 98), Shade(kAccent, 96, 194,
                                                                              3.0),
    RoundRect(96, 112, 28, 32, 6), Shade(kAccent, 112, 144, 3.0),
    Disc(110, 124, 4), Fill(kAccent.Darker(0.5)), GlossAt(38, 100, 144, 16, 8, 0.6)};

// The ring at the top is two discs round one centre, filled with the even-odd rule so that the
// inner one becomes a hole. kWinding then puts the usual rule back for the shapes after it. The
// shaft starts at y = 40, inside the ring's lower edge at 46, so the two join without a gap.
constexpr Step kAnchor[] = {
    kClearPath, M(110, 40), L(110, 176), M(72, 64), L(148, 64), M(44, 130),
    C(50, 170, 80, 186, 110, 186), C(140, 186, 170, 170, 176, 130), Limb(kMain, 26, 19),
    M(44, 112), L(30, 140), L(58, 136), Z, M(176, 112), L(190, 140), L(162, 136), Z,
    Shade(kMain, 112, 140, 3.0),
    Disc(110, 28, 18), Disc(110, 28, 8), kEvenOdd, Shade(kMain, 10, 46, 3.0), kWinding,
    // A rope wound round the shaft.
    M(110, 28), C(150, 40, 70, 80, 112, 96), C(150, 110, 80, 130, 120, 150), Limb(kAccent, 10, 6),
    M(104, 50), L(104, 168), Stroke(Hex(0xffffff, 0.45), 4)};

// Kept apart from the steps because the vase needs the same outline twice, once for the body and
// once for the band.
constexpr PathStep kVaseBody[] = {M(84, 30), L(136, 30), C(130, 50, 130, 60, 140, 70),
                                  C(196, 96, 180, 170, 140, 190), L(80, 190),
                                  C(40, 170, 24, 96, 80, 70), C(90, 60, 90, 50, 84, 30), Z};

// For the band, the clip is a flat strip from y = 112 to 138 and the shape filled is the whole
// body, so the band's ends follow the curve of the belly. The diamonds come after kRestore,
// centred on the strip's middle at y = 125 and spaced 23 apart, from x = 72 to 164.
constexpr Step kVase[] = {
    kClearPath, PathOf(kVaseBody), Shade(kMain, 30, 190),
    // Handles.
    M(88, 44), C(56, 40, 52, 70, 72, 80), M(132, 44), C(164, 40, 168, 70, 148, 80),
    Limb(kMain, 13, 8),
    RoundRect(78, 22, 64, 12, 6), Shade(kMain.Lighter(0.15), 22, 34, 3.0),
    // The band round the belly, with a row of diamonds.
    kSave, M(30, 112), L(190, 112), L(190, 138), L(30, 138), Z, kClip, PathOf(kVaseBody),
    Fill(kAccent), kRestore, kClearPath,
    M(64, 125), L(72, 117), L(80, 125), L(72, 133), Z, M(87, 125), L(95, 117), L(103, 125),
    L(95, 133), Z, M(110, 125), L(118, 117), L(126, 125), L(118, 133), Z, M(133, 125),
    L(141, 117), L(149, 125), L(141, 133), Z, M(156, 125), L(164, 117), L(172, 125), L(164, 133), Z,
    Fill(kMain.Lighter(0.5)), GlossAt(62, 80, 22, 70, 11, 0.6)};

// A diver's helmet: collar, dome, front window, side ports, bubbles from the valve on top.
constexpr Step kHelmet[] = {
    kClearPath, RoundRect(40, 150, 140, 44, 12), Shade(kMain.Darker(0.1), 150, 194),
    Disc(110, 100, 74), Shade(kMain, 26, 174), WindowAt(110, 104, 36, kMain.Darker(0.15)),
    Disc(48, 104, 14), Disc(172, 104, 14), Shade(kMain.Lighter(0.1), 90, 118, 3.0),
    DotRing(110, 104, 44, 3.5, 8), Fill(kMain.Darker(0.35)),
    RoundRect(100, 18, 20, 16, 4), Shade(kMain.Darker(0.05), 18, 34, 3.0),
    BubbleAt(126, 8, 6, 1.5), GlossAt(70, 36, 50, 18, 9, 0.8)};

// Main is the cap.
constexpr Step kMushroomHouse[] = {
    kClearPath, M(64, 194), C(60, 150, 70, 110, 80, 96), L(140, 96),
    C(150, 110, 160, 150, 156, 194), Z, Shade(Fixed(style::kCream), 96, 194),
    RoundRect(94, 142, 32, 52, 16), Shade(Hex(0xb0703a), 142, 194, 3.0),
    Disc(118, 170, 3), Fill(Fixed(style::kGold)),
    WindowAt(80, 128, 9, Hex(0xb0703a)), WindowAt(140, 126, 9, Hex(0xb0703a)),
    M(14, 104), C(10, 20, 210, 20, 206, 104), C(160, 116, 60, 116, 14, 104), Z, Shade(kMain, 30,
                                                                                      112),
    // The cap's spots and gloss, clipped to the cap.
    kSave, M(14, 104), C(10, 20, 210, 20, 206, 104), C(160, 116, 60, 116, 14, 104), Z, kClip,
    Disc(60, 66, 12), Disc(110, 48, 14), Disc(160, 70, 11), Disc(92, 90, 8), Disc(140, 94, 7),
    Fill(Hex(0xffffff, 0.92)), GlossAt(50, 44, 80, 16, 8, 0.6), kRestore};

// Main is the fruit, accent the leaves.
constexpr Step kPineappleHouse[] = {
    kClearPath,
    M(110, 60), C(90, 40, 62, 20, 50, 26), C(78, 24, 98, 44, 110, 60), Z,
    M(110, 60), C(100, 40, 86, 20, 80, 16), C(94, 24, 104, 44, 110, 60), Z,
    M(110, 60), C(110, 40, 110, 20, 110, 6), C(110, 24, 110, 44, 110, 60), Z,
    M(110, 60), C(120, 40, 134, 20, 140, 16), C(126, 24, 116, 44, 110, 60), Z,
    M(110, 60), C(130, 40, 158, 20, 170, 26), C(142, 24, 122, 44, 110, 60), Z,
    Shade(kAccent, 6, 60, 3.0), Oval(110, 128, 66, 72), Shade(kMain, 56, 200),
    kSave, Oval(110, 128, 66, 72), kClip, Call(PineappleLines),
    StrokeKept(kMain.Darker(0.3).Alpha(0.5), 3), kRestore, kClearPath,
    RoundRect(92, 150, 36, 46, 18), Shade(Hex(0x4f8ed0), 150, 196, 3.0),
    WindowAt(80, 112, 12, Hex(0x4f8ed0)), WindowAt(142, 104, 10, Hex(0x4f8ed0)),
    GlossAt(62, 70, 40, 50, 20, 0.5)};

// Used three times by kLighthouse: for the white tower, as the clip for the stripes, and for a
// last outline, since the stripes paint over the inner part of the first one. The stripes run from
// x = 60 to 160, wider than the tower's foot (68 to 152), and rely on the clip to follow the
// sloping sides.
constexpr PathStep kLighthouseTower[] = {M(84, 60), L(136, 60), L(152, 194), L(68, 194), Z};

// Main is the stripes and the roof.
constexpr Step kLighthouse[] = {
    kClearPath, PathOf(kLighthouseTower), Shade(Fixed(style::kWhite), 60, 194),
    kSave, PathOf(kLighthouseTower), kClip, Rect(60, 80, 100, 28), Rect(60, 136, 100, 28),
    Fill(kMain), kRestore, kClearPath,
    PathOf(kLighthouseTower), Edge(kMain.Darker(0.1)), kClearPath,
    RoundRect(88, 30, 44, 32, 6),
    Radial(110, 46, 2, 110, 46, 26, {{0.0, Hex(0xffffff)}, {1.0, Hex(0xffd23f)}}),
    Edge(Hex(0xffb020), 3.0), kClearPath,
    M(80, 32), L(110, 6), L(140, 32), Z, Shade(kMain, 6, 32, 3.0),
    RoundRect(76, 58, 68, 8, 4), Shade(kMain.Darker(0.1), 58, 66, 2.5),
    RoundRect(100, 164, 20, 30, 10), Shade(Hex(0x6a84b0), 164, 194, 2.5),
    WindowAt(110, 120, 7, Hex(0x6a84b0))};

// The staves go on before the lid, whose oval spans y = 28 to 52 and hides their upper ends at y =
// 42. The coins follow the lid so that they lie on top of it.
constexpr Step kBarrel[] = {
    kClearPath, M(60, 40), C(40, 90, 40, 150, 60, 194), L(160, 194),
    C(180, 150, 180, 90, 160, 40), Z, Shade(kMain, 40, 194),
    Call(BarrelStaves), Stroke(kMain.Darker(0.3).Alpha(0.6), 3),
    M(50, 70), C(80, 78, 140, 78, 170, 70), M(50, 164), C(80, 172, 140, 172, 170, 164),
    Limb(kAccent, 13, 8),
    Oval(110, 40, 50, 12), Shade(kMain.Lighter(0.15), 28, 52, 3.0),
    // A few coins spilling over the top.
    Disc(94, 34, 9), Disc(110, 28, 9), Disc(126, 34, 9), Lit(Fixed(style::kGold), 100, 26, 26, 2.5),
    GlossAt(62, 80, 20, 70, 10, 0.5)};

// A message in a bottle lying on a pebble; main is the glass.
constexpr Step kBottle[] = {
    kSave, Translate(110, 150), Rotate(-0.5), kClearPath,
    RoundRect(-80, -34, 120, 68, 30), M(30, -16), L(74, -12), L(74, 12), L(30, 16), Z,
    FillKeep(kMain.Lighter(0.3).Alpha(0.75)), Edge(kMain, 4), kClearPath,
    RoundRect(70, -14, 18, 28, 5), Shade(Hex(0xc08a50), -14, 14, 3.0),
    // The rolled message inside.
    RoundRect(-58, -16, 70, 32, 8), Shade(Fixed(style::kCream), -16, 16, 2.8),
    M(-46, -4), L(0, -4), M(-46, 6), L(-12, 6), Stroke(Hex(0xb08a60), 2.5),
    GlossAt(-70, -28, 90, 12, 6, 0.9), kRestore, PebbleAt(60, 192, 22, 8, Hex(0xd8c89a))};

// A ship's wheel round (110, 104); accent is the hub.
constexpr Step kWheel[] = {
    kClearPath, Call(WheelSpokes), Limb(kMain, 17, 11),
    DotRing(110, 104, 92, 9, 8), Shade(kMain.Lighter(0.1), 104 - 100, 104 + 100, 3.0),
    Disc(110, 104, 66), Limb(kMain, 22, 16),
    Arc(110, 104, 66, kPi * 1.1, kPi * 1.45), Stroke(Hex(0xffffff, 0.45), 5),
    Disc(110, 104, 22), Lit(kAccent, 110 - 6, 104 - 8, 26, 3.2)};

// Painted marks: a fish on one board, a star on the other.
constexpr Step kSignpost[] = {
    kClearPath, RoundRect(100, 40, 20, 156, 6), Shade(Hex(0xb0703a), 40, 196),
    M(36, 52), L(150, 52), L(180, 76), L(150, 100), L(36, 100), Z, Shade(kMain, 52, 100),
    M(184, 116), L(70, 116), L(40, 138), L(70, 160), L(184, 160), Z,
    Shade(kMain.Lighter(0.15), 116, 160),
    Oval(92, 76, 22, 12), M(112, 76), L(128, 64), L(128, 88), Z, Fill(Hex(0xffffff, 0.85)),
    StarShape(120, 138, 14, 6.5, 5, 0, 0.4), Fill(Hex(0xffffff, 0.85)),
    GlossAt(44, 56, 100, 12, 6, 0.6)};

// Main is the rock, accent the crown; the gems are red, blue and mint.
constexpr Step kCrownRock[] = {
    kClearPath, M(20, 196), C(10, 130, 60, 96, 110, 100), C(170, 96, 210, 140, 200, 196), Z,
    Shade(kMain, 96, 196),
    PebbleAt(60, 170, 14, 9, kMain.Lighter(0.2)), PebbleAt(160, 176, 10, 7, kMain.Lighter(0.2)),
    M(68, 104), L(60, 44), L(86, 70), L(110, 30), L(134, 70), L(160, 44), L(152, 104), Z,
    Shade(kAccent, 30, 104),
    Disc(110, 82, 7), Lit(Fixed(style::kRed), 110 - 2, 82 - 3, 8, 2.2),
    Disc(82, 90, 7), Lit(Fixed(style::kBlue), 82 - 2, 90 - 3, 8, 2.2),
    Disc(138, 90, 7), Lit(Fixed(style::kMint), 138 - 2, 90 - 3, 8, 2.2),
    TwinkleAt(126, 46, 9, Hex(0xffffff, 0.95))};

// Ties a recipe's name to its drawing. The span does not own the steps; it points at the constexpr
// arrays above, which live as long as the program.
struct Kind {
    const char* name;
    std::span<const Step> steps;
};

// These names are repeated in the choice list of kDecorParams, so a new thing needs an entry in
// both places.
constexpr Kind kKinds[] = {
    {"chest", kChest},           {"anchor", kAnchor},         {"vase", kVase},
    {"helmet", kHelmet},         {"mushroom", kMushroomHouse}, {"pineapple", kPineappleHouse},
    {"lighthouse", kLighthouse}, {"barrel", kBarrel},         {"bottle", kBottle},
    {"wheel", kWheel},           {"sign", kSignpost},         {"crown", kCrownRock},
};

// The gold named as the accent's default is only text here; the value itself is set in DrawDecor,
// and the two should change together.
constexpr ParamRule kDecorParams[] = {
    {"kind", ParamKind::Choice, true, 0, 0,
     "chest|anchor|vase|helmet|mushroom|pineapple|lighthouse|barrel|bottle|wheel|sign|crown",
     "what it is"},
    {"colour", ParamKind::Colour, true, 0, 0, {}, "the main colour"},
    {"accent", ParamKind::Colour, false, 0, 0, {}, "trim, rope, band, leaves, hub (default gold)"},
};

// The frame must be fitted before any step runs, because the tables hold plain 220 x 200
// coordinates. The callback borrows inks by reference, and the string DrawKind gives back is
// passed on unchanged.
std::string DrawDecor(const DrawContext& c) {
    FitStanding(c, 220, 200);
    Inks inks{c.params.Rgba("colour", style::kCoral), c.params.Rgba("accent", style::kGold)};
    return DrawKind(c, kKinds, "chest", [&](const Kind& k) { DrawSteps(c.cr, k.steps, inks); });
}

}  // namespace

// constinit makes the compiler insist on constant initialisation, so the family is complete before
// any start-up code that might read it.
constinit const Family kDecorFamily{
    "decor", "things placed in the tank, standing on the bottom edge", kDecorParams, DrawDecor};

}  // namespace bake::art
