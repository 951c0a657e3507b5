// The aquarium's sea creatures, drawn facing right in a 256 x 200 design frame and mirrored to
// face left like the fish unless the recipe says otherwise: each
// kind is one cartoon drawing (shaded body, soft darker outline, big eyes, blush, smile) in the
// recipe's colours.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <string>

#include "families.h"
#include "tools/bake/art/paint.h"
#include "picture_steps.h"

namespace bake::art {

namespace {

using namespace steps;

constexpr double kPi = std::numbers::pi;

void Smile(cairo_t* cr, double cx, double cy, double w) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy - w * 0.5, w * 0.6, kPi * 0.2, kPi * 0.8);
    StrokeKeep(cr, style::kInk, 3.2);
    cairo_new_path(cr);
}

// Two eyes, a smile below them and blush on both cheeks.
void Face(cairo_t* cr, double cx, double cy, double eyeR, double gap) {
    Eye(cr, cx - gap / 2, cy, eyeR, 0.3);
    Eye(cr, cx + gap / 2, cy, eyeR, 0.3);
    Blush(cr, cx - gap / 2 - eyeR * 0.4, cy + eyeR * 1.35, eyeR * 0.55, eyeR * 0.32);
    Blush(cr, cx + gap / 2 + eyeR * 0.4, cy + eyeR * 1.35, eyeR * 0.55, eyeR * 0.32);
    Smile(cr, cx, cy + eyeR * 1.7, eyeR * 0.7);
}

void DrawSmile(cairo_t* cr, const Step& s, const Inks&) { Smile(cr, s.v[0], s.v[1], s.v[2]); }
void DrawFace(cairo_t* cr, const Step& s, const Inks&) {
    Face(cr, s.v[0], s.v[1], s.v[2], s.v[3]);
}
constexpr Step SmileAt(double cx, double cy, double w) { return Call(DrawSmile, {cx, cy, w}); }
constexpr Step FaceAt(double cx, double cy, double eyeR, double gap) {
    return Call(DrawFace, {cx, cy, eyeR, gap});
}

// --- The computed pieces. ---

// Five wavy tentacles hanging from the bell's hem.
void JellyTentacles(cairo_t* cr, const Step&, const Inks&) {
    for (int i = 0; i < 5; ++i) {
        double x = 82 + i * 23;
        cairo_move_to(cr, x, 112);
        for (int k = 1; k <= 4; ++k) {
            double y = 112 + k * 19;
            cairo_curve_to(cr, x + (k % 2 ? 12 : -12), y - 12, x + (k % 2 ? 12 : -12), y - 6, x, y);
        }
    }
}

// The shell's plates: five hexagons.
void TurtlePlates(cairo_t* cr, const Step&, const Inks&) {
    double cx[] = {118, 82, 154, 100, 136};
    double cy[] = {96, 116, 116, 76, 76};
    double r[] = {20, 15, 15, 11, 11};
    for (int i = 0; i < 5; ++i) {
        cairo_new_sub_path(cr);
        for (int k = 0; k < 6; ++k) {
            double a = k * kPi / 3 + kPi / 6;
            double x = cx[i] + std::cos(a) * r[i], y = cy[i] + std::sin(a) * r[i];
            if (k == 0) {
                cairo_move_to(cr, x, y);
            } else {
                cairo_line_to(cr, x, y);
            }
        }
        cairo_close_path(cr);
    }
}

// Three dots down each of the five arms.
void StarfishDots(cairo_t* cr, const Step&, const Inks&) {
    for (int i = 0; i < 5; ++i) {
        double a = 0.12 + i * 2 * kPi / 5;
        for (int k = 1; k <= 3; ++k) {
            Circle(cr, 128 + std::sin(a) * (34 + k * 14), 106 - std::cos(a) * (34 + k * 14), 4.5 - k * 0.8);
        }
    }
}

void SnailSpiral(cairo_t* cr, const Step&, const Inks&) {
    for (double t = 0; t <= 3.2 * kPi; t += 0.1) {
        double r = 46 * (1 - t / (3.6 * kPi));
        double x = 118 + std::cos(t) * r, y = 108 + std::sin(t) * r;
        if (t == 0) {
            cairo_move_to(cr, x, y);
        } else {
            cairo_line_to(cr, x, y);
        }
    }
}

// The body segments along an arc, each shaded on its own.
void ShrimpSegments(cairo_t* cr, const Step&, const Inks& inks) {
    for (int i = 0; i < 6; ++i) {
        double a = kPi * (1.05 - i * 0.12);
        double x = 128 + std::cos(a) * 80, y = 150 - std::sin(a) * 70;
        Ellipse(cr, x, y, 22 - i * 0.5, 26 - i);
        PaintShape(cr, inks.main, y - 26, y + 26, 3.2);
    }
}

// Little legs under the middle segments, behind nothing: drawn last but short.
void ShrimpLegs(cairo_t* cr, const Step&, const Inks&) {
    for (int i = 2; i < 6; ++i) {
        double a = kPi * (1.05 - i * 0.12);
        double x = 128 + std::cos(a) * 80, y = 150 - std::sin(a) * 70;
        cairo_move_to(cr, x + 4, y + 24);
        cairo_line_to(cr, x + 10, y + 40);
    }
}

// --- The creatures. Main is the body, accent the fins, tentacles, skin, pearl or belly. ---

// Legs, then claws on their arms, then the body in front.
constexpr Step kCrab[] = {
    kClearPath,
    M(98, 140), C(78, 146, 68, 160, 70, 178), M(84, 140), C(64, 146, 54, 160, 56, 178),
    M(70, 140), C(50, 146, 40, 160, 42, 178), M(158, 140), C(178, 146, 188, 160, 186, 178),
    M(172, 140), C(192, 146, 202, 160, 200, 178), M(186, 140), C(206, 146, 216, 160, 214, 178),
    StrokeKept(kMain.Outline(), 13), StrokeKept(kMain.Darker(0.08), 8), kClearPath,
    M(78, 112), C(53, 100, 46, 88, 46, 72), M(178, 112), C(203, 100, 210, 88, 210, 72),
    Limb(kMain, 15, 10),
    // A claw: a round pincer with a wedge cut out of its top.
    M(44, 56), Arc(44, 56, 27, -kPi / 2 + 0.45, -kPi / 2 + 2 * kPi - 0.45), Z,
    Shade(kMain, 29, 83), GlossAt(30, 54, 14, 8, 4, 0.9),
    M(212, 56), Arc(212, 56, 27, -kPi / 2 + 0.45, -kPi / 2 + 2 * kPi - 0.45), Z,
    Shade(kMain, 29, 83), GlossAt(198, 54, 14, 8, 4, 0.9),
    // Eye stalks.
    kClearPath, M(112, 100), L(108, 70), M(144, 100), L(148, 70), Limb(kMain, 11, 6.5),
    Oval(128, 128, 72, 44), Shade(kMain, 84, 172), GlossAt(86, 92, 84, 18, 9, 0.8),
    EyeAt(108, 64, 15, 0.3), EyeAt(148, 64, 15, 0.3), BlushAt(94, 134, 10, 6),
    BlushAt(162, 134, 10, 6), SmileAt(128, 138, 14)};

constexpr Step kJellyfish[] = {
    kClearPath, Call(JellyTentacles),
    StrokeKept(kAccent.Outline().Alpha(0.8), 10), StrokeKept(kAccent.Alpha(0.95), 6), kClearPath,
    // The bell: a dome with a scalloped hem.
    M(58, 112), C(52, 40, 204, 40, 198, 112), C(192, 126, 176, 126, 170, 112),
    C(164, 126, 148, 126, 142, 112), C(136, 126, 120, 126, 114, 112),
    C(108, 126, 92, 126, 86, 112), C(80, 126, 64, 126, 58, 112), Z,
    Radial(110, 58, 6, 128, 80, 86,
           {{0.0, kMain.Lighter(0.6)}, {0.6, kMain}, {1.0, kMain.Darker(0.12)}}),
    Edge(kMain), kClearPath,
    // The bell's shine, clipped to the dome.
    kSave, M(58, 112), C(52, 40, 204, 40, 198, 112), L(58, 112), Z, kClip,
    Oval(104, 64, 26, 12), Fill(Hex(0xffffff, 0.55)), kRestore,
    Disc(150, 60, 4), Fill(Hex(0xffffff, 0.7)), Disc(162, 67, 4 - 0.8), Fill(Hex(0xffffff, 0.7)),
    Disc(174, 74, 4 - 1.6), Fill(Hex(0xffffff, 0.7)),
    FaceAt(128, 88, 13, 40)};

constexpr Step kSeahorse[] = {
    // The curled tail, drawn as a thick stroke under the body.
    kClearPath, M(112, 140), C(100, 170, 118, 192, 138, 182), C(152, 174, 146, 156, 132, 160),
    Limb(kMain, 24, 18),
    // Back fin.
    M(92, 90), C(62, 86, 58, 118, 86, 124), Z, Shade(kAccent, 86, 124, 3.0),
    // Body and belly.
    M(118, 48), C(80, 70, 80, 120, 112, 148), C(142, 150, 158, 120, 146, 84), Z,
    Shade(kMain, 48, 150), kClearPath,
    M(128, 96), L(146, 98), M(129.5, 108), L(144, 110), M(131, 120), L(142, 122),
    M(132.5, 132), L(140, 134), Stroke(kMain.Lighter(0.5).Alpha(0.9), 4),
    // Head with its long snout.
    M(150, 50), C(170, 52, 186, 56, 200, 58), C(206, 60, 206, 72, 198, 72),
    C(184, 72, 168, 76, 156, 84), Z, Shade(kMain, 48, 86),
    Disc(138, 62, 30), Shade(kMain, 32, 92),
    // Crown spikes.
    M(118, 40), L(124, 22), L(132, 34), L(140, 18), L(146, 34), Z, Shade(kAccent, 18, 40, 3.0),
    EyeAt(146, 58, 14, 0.5), BlushAt(160, 78, 8, 5)};

constexpr PathStep kTurtleDome[] = {M(40, 138), C(40, 50, 196, 50, 196, 138), Z};

// Shell dome with a rim and plates, over the skin of the flippers and head.
constexpr Step kTurtle[] = {
    kClearPath, Oval(80, 150, 30, 14), Oval(170, 154, 32, 15), Shade(kAccent, 136, 170),
    Oval(204, 104, 30, 26), Shade(kAccent, 78, 130),
    PathOf(kTurtleDome), Shade(kMain, 62, 138),
    kSave, PathOf(kTurtleDome), kClip, kClearPath, Call(TurtlePlates),
    FillKeep(kMain.Lighter(0.35).Alpha(0.8)), Stroke(kMain.Darker(0.2).Alpha(0.6), 2.5), kRestore,
    RoundRect(34, 130, 168, 18, 9), Shade(kMain.Lighter(0.25), 130, 148, 3.0),
    GlossAt(70, 70, 60, 14, 7, 0.7), EyeAt(212, 98, 12, 0.5), BlushAt(222, 114, 7, 4),
    SmileAt(214, 116, 8)};

constexpr Step kOctopus[] = {
    kClearPath,
    M(99, 118), C(70, 150, 64, 176, 48, 172), M(112, 118), C(96, 150, 90, 176, 74, 172),
    M(125, 118), C(122, 150, 116, 176, 100, 172), M(134, 118), C(140, 150, 146, 176, 162, 172),
    M(146, 118), C(164, 150, 170, 176, 186, 172), M(159, 118), C(190, 150, 196, 176, 212, 172),
    Limb(kMain, 22, 16),
    // Two suckers near the tip of each arm.
    Disc(68, 150, 3), Disc(62, 162, 3), Disc(94, 150, 3), Disc(88, 162, 3), Disc(120, 150, 3),
    Disc(114, 162, 3), Disc(142, 150, 3), Disc(148, 162, 3), Disc(166, 150, 3),
    Disc(172, 162, 3), Disc(192, 150, 3), Disc(198, 162, 3), Fill(kAccent.Lighter(0.3)),
    Oval(128, 82, 64, 58), Shade(kMain, 24, 140),
    Oval(108, 50, 22, 11), Fill(Hex(0xffffff, 0.55)),
    Disc(160, 52, 6), Disc(172, 70, 4), Disc(86, 74, 4.5), Fill(kMain.Darker(0.15).Alpha(0.6)),
    FaceAt(128, 90, 15, 44)};

constexpr Step kStarfish[] = {
    kClearPath, StarShape(128, 106, 92, 42, 5, 0.12, 0.5),
    Radial(118, 90, 6, 128, 106, 96,
           {{0.0, kMain.Lighter(0.5)}, {0.55, kMain}, {1.0, kMain.Darker(0.12)}}),
    Edge(kMain), kClearPath, Call(StarfishDots), Fill(kAccent.Lighter(0.4)),
    FaceAt(128, 100, 14, 38)};

// Main is the shell, accent the body.
constexpr Step kSnail[] = {
    // The foot: a soft slug along the ground, head raised at the right.
    kClearPath, M(46, 172), C(60, 150, 170, 150, 190, 120), C(196, 96, 226, 96, 228, 126),
    C(230, 160, 210, 176, 180, 176), Z, Shade(kAccent, 100, 176),
    M(204, 104), L(198, 72), M(220, 106), L(230, 76), Limb(kAccent, 9, 5),
    // The shell and its spiral.
    Disc(118, 108, 58),
    Radial(100, 86, 6, 118, 108, 64,
           {{0.0, kMain.Lighter(0.5)}, {0.6, kMain}, {1.0, kMain.Darker(0.15)}}),
    Edge(kMain), kClearPath, Call(SnailSpiral), Stroke(kMain.Darker(0.3), 5),
    GlossAt(86, 60, 40, 16, 8, 0.8), EyeAt(198, 68, 10, 0.4), EyeAt(231, 72, 10, 0.4),
    BlushAt(220, 140, 8, 5), SmileAt(212, 130, 8)};

// Segments along an arc, tail fan at the left end.
constexpr Step kShrimp[] = {
    kClearPath, M(40, 120), L(14, 100), L(20, 140), Z, M(40, 124), L(18, 150), L(50, 150), Z,
    Shade(kAccent, 100, 150, 3.0), Call(ShrimpSegments),
    Oval(190, 96, 38, 32), Shade(kMain, 64, 128),
    // Legs and feelers.
    M(212, 72), C(232, 40, 240, 30, 250, 28), M(200, 68), C(210, 30, 222, 16, 236, 12),
    Stroke(kMain.Outline(), 4.5), Call(ShrimpLegs), Stroke(kMain.Outline(), 4.5),
    EyeAt(196, 88, 13, 0.5), BlushAt(210, 108, 7, 4), SmileAt(204, 110, 8)};

// The open lid behind, the pearl (accent), then the lower shell with the face.
constexpr Step kClam[] = {
    kSave, Translate(128, 112), Rotate(-0.35), kClearPath,
    M(-86, 0), C(-80, -80, 80, -80, 86, 0), Z, Shade(kMain.Lighter(0.1), -70, 0),
    M(0, -4), L(-72, -30), M(0, -4), L(-48, -38), M(0, -4), L(-24, -46), M(0, -4), L(0, -54),
    M(0, -4), L(24, -46), M(0, -4), L(48, -38), M(0, -4), L(72, -30),
    Stroke(kMain.Darker(0.25).Alpha(0.5), 3), kRestore,
    Disc(132, 104, 26),
    Radial(122, 94, 2, 132, 104, 28,
           {{0.0, Hex(0xffffff)}, {0.6, kAccent.Lighter(0.6)}, {1.0, kAccent}}),
    Edge(kAccent, 3.0), kClearPath, TwinkleAt(146, 90, 9, Hex(0xffffff, 0.95)),
    M(42, 118), C(46, 192, 210, 192, 214, 118), Z, Shade(kMain, 118, 180),
    M(128, 122), L(50, 154), M(128, 122), L(76, 160), M(128, 122), L(102, 166),
    M(128, 122), L(128, 172), M(128, 122), L(154, 166), M(128, 122), L(180, 160),
    M(128, 122), L(206, 154), Stroke(kMain.Darker(0.25).Alpha(0.45), 3),
    FaceAt(128, 140, 11, 44)};

constexpr Step kSquid[] = {
    kClearPath,
    M(92, 130), C(86, 150, 98, 166, 84, 182), M(106.5, 130), C(100.5, 150, 112.5, 166, 98.5, 182),
    M(121, 130), C(115, 150, 127, 166, 113, 182), M(135.5, 130), C(129.5, 150, 141.5, 166, 143.5,
                                                                   182),
    M(150, 130), C(144, 150, 156, 166, 158, 182), M(164.5, 130), C(158.5, 150, 170.5, 166, 172.5,
                                                                   182),
    StrokeKept(kMain.Outline(), 14), StrokeKept(kAccent, 9), kClearPath,
    // Mantle pointing up, with two fins at its tip.
    M(128, 14), L(82, 52), L(102, 60), Z, M(128, 14), L(174, 52), L(154, 60), Z,
    Shade(kAccent, 14, 60, 3.0),
    M(128, 18), C(176, 50, 172, 110, 164, 136), C(140, 146, 116, 146, 92, 136),
    C(84, 110, 80, 50, 128, 18), Z, Shade(kMain, 18, 146),
    GlossAt(104, 40, 30, 40, 14, 0.6), FaceAt(128, 104, 13, 36)};

constexpr PathStep kWhaleBody[] = {M(40, 124), C(50, 60, 130, 56, 180, 62),
                                   C(236, 68, 246, 120, 236, 142), C(220, 176, 120, 180, 40, 124),
                                   Z};

// Spout, tail flukes, body with a pale belly (accent).
constexpr Step kWhale[] = {
    kClearPath, M(150, 60), C(146, 40, 132, 28, 122, 30), M(150, 60), C(150, 40, 150, 28, 150, 30),
    M(150, 60), C(154, 40, 168, 28, 178, 30), Limb(Fixed(style::kSeaLight), 9, 5),
    M(52, 118), C(36, 100, 20, 78, 10, 82), C(14, 96, 24, 112, 34, 120), C(20, 130, 12, 150, 16,
                                                                           160),
    C(30, 156, 44, 140, 56, 128), Z, Shade(kMain, 80, 160),
    PathOf(kWhaleBody), Shade(kMain, 60, 176),
    kSave, PathOf(kWhaleBody), kClip,
    M(60, 132), C(120, 130, 200, 140, 244, 124), L(244, 190), L(60, 190), Z, Fill(kAccent),
    kRestore, kClearPath,
    GlossAt(100, 70, 80, 16, 8, 0.8), Oval(140, 136, 22, 10), Shade(kMain.Darker(0.05), 126, 146,
                                                                                 3.0),
    EyeAt(200, 104, 13, 0.4), BlushAt(214, 124, 8, 5), SmileAt(214, 128, 10)};

constexpr Step kRay[] = {
    kClearPath, M(60, 110), C(30, 116, 14, 130, 4, 150), Limb(kMain, 8, 4.5),
    // Wings from a round head at the right.
    M(200, 100), C(180, 40, 130, 24, 96, 22), C(110, 60, 90, 96, 56, 110),
    C(90, 124, 110, 160, 96, 184), C(130, 180, 180, 164, 200, 112), Z, Shade(kMain, 22, 184),
    M(96, 60), C(130, 70, 150, 90, 160, 104), M(96, 150), C(130, 140, 150, 120, 160, 112),
    Stroke(kMain.Lighter(0.4).Alpha(0.8), 4),
    Disc(120, 74, 5), Disc(140, 58, 5), Disc(124, 140, 5), Disc(146, 154, 5),
    Fill(kAccent.Lighter(0.3)),
    Oval(196, 106, 40, 34), Shade(kMain, 72, 140), GlossAt(172, 78, 40, 12, 6, 0.8),
    FaceAt(204, 102, 11, 30)};

struct Kind {
    const char* name;
    std::span<const Step> steps;
};

constexpr Kind kKinds[] = {
    {"crab", kCrab},       {"jellyfish", kJellyfish}, {"seahorse", kSeahorse}, {"turtle", kTurtle},
    {"octopus", kOctopus}, {"starfish", kStarfish},   {"snail", kSnail},       {"shrimp", kShrimp},
    {"clam", kClam},       {"squid", kSquid},         {"whale", kWhale},       {"ray", kRay},
};

constexpr ParamRule kCreatureParams[] = {
    {"kind", ParamKind::Choice, true, 0, 0,
     "crab|jellyfish|seahorse|turtle|octopus|starfish|snail|shrimp|clam|squid|whale|ray",
     "which creature"},
    {"colour", ParamKind::Colour, true, 0, 0, {}, "the body"},
    {"accent", ParamKind::Colour, false, 0, 0, {}, "fins, tentacles, skin, pearl, belly (default cream)"},
    {"facing", ParamKind::Choice, false, 0, 0, "left|right",
     "which way it looks (default left, like the fish)"},
};

std::string DrawCreature(const DrawContext& c) {
    cairo_t* cr = c.cr;
    if (c.params.Text("facing", "left") == "left") MirrorX(cr, c.width);
    FitFrame(c, 256, 200);
    Inks inks{c.params.Rgba("colour", style::kCoral), c.params.Rgba("accent", style::kCream)};
    return DrawKind(c, kKinds, "crab", [&](const Kind& k) { DrawSteps(cr, k.steps, inks); });
}

}  // namespace

constinit const Family kCreatureFamily{
    "creature", "the tank's sea creatures: crab, jellyfish, seahorse, turtle, ...", kCreatureParams,
    DrawCreature};

}  // namespace bake::art
