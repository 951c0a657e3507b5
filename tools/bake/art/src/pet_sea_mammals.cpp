// The round, furry or smooth pets: the seal pup, the baby dolphin, the sea otter holding a
// shell, the narwhal calf and the baby manatee. 220-unit frame, resting on y = 200.
#include <cmath>
#include <numbers>
#include <string_view>

#include "pet_parts.h"

namespace bake::art {

namespace {

using namespace steps;

constexpr double kPi = std::numbers::pi;

void Whiskers(cairo_t* cr, double cx, double cy, double spread) {
    for (int side = -1; side <= 1; side += 2) {
        for (int i = -1; i <= 1; ++i) {
            cairo_move_to(cr, cx + side * spread * 0.45, cy + i * 5);
            cairo_line_to(cr, cx + side * spread * 1.25, cy + i * 9 - 2);
        }
    }
    StrokeKeep(cr, WithAlpha(style::kInk, 0.45), 1.8);
    cairo_new_path(cr);
}

// The mouth under a nose at (cx, top): a short line down, then a "w" of two small smiles.
void Muzzle(cairo_t* cr, double cx, double top, double r) {
    cairo_move_to(cr, cx, top);
    cairo_line_to(cr, cx, top + r * 0.6);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx - r, top + r * 0.6, r, 0.05 * kPi, 0.95 * kPi);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx + r, top + r * 0.6, r, 0.05 * kPi, 0.95 * kPi);
    StrokeKeep(cr, style::kInk, 2.8);
    cairo_new_path(cr);
}

void DrawWhiskers(cairo_t* cr, const Step& s, const Inks&) { Whiskers(cr, s.v[0], s.v[1], s.v[2]); }
void DrawMuzzle(cairo_t* cr, const Step& s, const Inks&) { Muzzle(cr, s.v[0], s.v[1], s.v[2]); }
constexpr Step WhiskersAt(double cx, double cy, double spread) {
    return Call(DrawWhiskers, {cx, cy, spread});
}
constexpr Step MuzzleAt(double cx, double top, double r) { return Call(DrawMuzzle, {cx, top, r}); }

// The spiral ridges along the narwhal's tusk.
void NarwhalTuskRidges(cairo_t* cr, const Step&, const Inks&) {
    for (int i = 1; i <= 4; ++i) {
        double t = i / 5.0;
        double x = 69 - t * 55, y = 84 - t * 44;
        cairo_move_to(cr, x - 5 * (1 - t), y + 3 * (1 - t));
        cairo_line_to(cr, x + 4 * (1 - t), y - 5 * (1 - t));
    }
}

// --- The pets. Main is the body, accent the belly, face, spots or tusk. ---

constexpr PathStep kSealBody[] = {Oval(110, 150, 66, 48), Disc(110, 96, 56)};

// Back flippers behind, then the body and head as one, front flippers, a muzzle.
constexpr Step kSeal[] = {
    M(66, 186), C(40, 196, 24, 184, 32, 170), C(44, 172, 54, 176, 66, 176), Z,
    PetShade(kMain.Darker(0.08)),
    M(154, 186), C(180, 196, 196, 184, 188, 170), C(176, 172, 166, 176, 154, 176), Z,
    PetShade(kMain.Darker(0.08)), PetUnionOf(kSealBody, kMain, 40, 200),
    Disc(78, 152, 5), Disc(150, 160, 4), Disc(140, 58, 3.5), Disc(86, 62, 3),
    Fill(kAccent.Alpha(0.55)),
    TiltedOval(54, 164, 11, 22, 0.9), PetShade(kMain.Darker(0.06)),
    TiltedOval(166, 164, 11, 22, -0.9), PetShade(kMain.Darker(0.06)),
    Oval(110, 118, 26, 17), PetShade(kMain.Lighter(0.6), 2.4), PetFaceAt(110, 92, 15, 50),
    Oval(110, 110, 8, 5.5), Fill(Fixed(style::kInk)), MuzzleAt(110, 115, 7), WhiskersAt(110, 118,
                                                                                        26),
    ShineAt(86, 64, 14, 9, 0.7)};

constexpr PathStep kDolphinBody[] = {
    M(38, 96), C(42, 70, 72, 52, 106, 52), C(150, 52, 178, 84, 176, 124),
    C(174, 150, 160, 170, 146, 178), C(128, 160, 112, 132, 90, 124), C(70, 118, 52, 118, 38, 110),
    C(26, 108, 24, 98, 38, 96), Z};

// Side view facing left, nose up, tail curled under, a pale belly along the underside.
constexpr Step kDolphin[] = {
    // Tail flukes, dorsal fin, flipper (behind or beside the body).
    M(146, 176), C(150, 192, 172, 200, 194, 192), C(178, 186, 170, 178, 168, 168),
    C(166, 182, 150, 180, 146, 176), M(146, 176), C(136, 190, 116, 196, 98, 190),
    C(116, 182, 130, 176, 146, 176), PetShade(kMain.Darker(0.08)),
    M(118, 56), C(124, 36, 136, 26, 150, 24), C(144, 36, 144, 50, 148, 62), Z,
    PetShade(kMain.Darker(0.05)), PathOf(kDolphinBody), PetShade(kMain),
    kSave, PathOf(kDolphinBody), kClip,
    M(30, 104), C(70, 112, 110, 100, 140, 112), C(170, 124, 176, 150, 160, 180), L(20, 180), Z,
    Shaded(kAccent, 100, 180), kClearPath, kRestore,
    PathOf(kDolphinBody), Edge(kMain, kPetLine), kClearPath,
    TiltedOval(118, 132, 24, 11, 0.6), PetShade(kMain.Darker(0.05)),
    EyeAt(82, 84, 14, -0.4), BlushAt(76, 106, 10, 5),
    Arc(52, 98, 12, 0.1 * kPi, 0.6 * kPi), Stroke(Fixed(style::kInk), 3),
    ShineAt(112, 66, 22, 8, 0.55), BubbleAt(34, 56, 9, 1.6), BubbleAt(48, 34, 6, 1.6)};

constexpr PathStep kOtterBody[] = {Oval(110, 150, 56, 50), Oval(110, 86, 50, 44)};

// Sitting up, holding a pink shell to its tummy; main is the fur, accent the face.
constexpr Step kOtter[] = {
    M(150, 186), C(186, 186, 196, 160, 186, 140), C(180, 158, 168, 170, 146, 172), Z,
    PetShade(kMain.Darker(0.08)),
    Disc(72, 48, 12), Disc(148, 48, 12), PetShade(kMain.Darker(0.05)),
    Disc(72, 48, 6), Disc(148, 48, 6), Fill(kAccent.Darker(0.1)),
    PetUnionOf(kOtterBody, kMain, 40, 200),
    // The pale face and tummy.
    Oval(110, 150, 36, 36), Fill(kAccent.Alpha(0.85)),
    Oval(110, 96, 38, 28), PetShade(kAccent, 2.4), PetFaceAt(110, 80, 13, 48),
    Oval(110, 98, 9, 6.5), Fill(Hex(0x4a2f2a)), MuzzleAt(110, 103, 6), WhiskersAt(110, 102, 24),
    // The shell, fan-ribbed, and the two paws holding it.
    M(110, 170), L(86, 146), C(90, 126, 130, 126, 134, 146), Z, PetShade(Fixed(style::kPink), 2.6),
    M(110, 166), L(92, 140), M(110, 166), L(101, 138), M(110, 166), L(110, 136),
    M(110, 166), L(119, 138), M(110, 166), L(128, 140),
    Stroke(Fixed(style::kPink).Darker(0.25), 1.8),
    Oval(84, 150, 11, 9), PetShade(kMain.Darker(0.05), 2.6),
    Oval(136, 150, 11, 9), PetShade(kMain.Darker(0.05), 2.6)};

// A round calf facing left with a spiral tusk (accent), spots and a curled tail.
constexpr Step kNarwhal[] = {
    M(168, 140), C(190, 130, 196, 108, 188, 96), C(204, 92, 210, 80, 204, 68),
    C(192, 76, 184, 80, 180, 90), C(174, 80, 164, 74, 152, 76), C(158, 88, 166, 96, 176, 100),
    C(174, 116, 166, 128, 156, 134), Z, PetShade(kMain.Darker(0.06)),
    // The tusk first so the head overlaps its root.
    M(64, 88), L(14, 40), L(74, 80), Z, PetShade(kAccent, 2.6),
    Call(NarwhalTuskRidges), Stroke(kAccent.Darker(0.3), 2),
    Oval(104, 136, 72, 60), PetShade(kMain),
    kSave, Oval(104, 136, 72, 60), kClip, Oval(96, 192, 72, 42),
    Shaded(kMain.Lighter(0.6), 150, 196), kClearPath,
    Disc(140, 100, 6), Disc(156, 118, 4.5), Disc(128, 86, 3.5), Disc(150, 138, 3.5),
    Fill(kMain.Darker(0.3).Alpha(0.5)), kRestore,
    Oval(104, 136, 72, 60), Edge(kMain, kPetLine), kClearPath,
    TiltedOval(120, 168, 22, 10, 0.5), PetShade(kMain.Darker(0.06)),
    PetFaceAt(82, 124, 13, 44, 150, 22), ShineAt(84, 94, 22, 8, 0.55),
    TwinkleAt(22, 26, 8, Fixed(style::kWhite))};

constexpr PathStep kManateeBody[] = {Oval(116, 146, 66, 50), Oval(96, 98, 54, 46)};

// A chubby body lying forward, a big soft snout (accent), flippers and a paddle tail behind.
constexpr Step kManatee[] = {
    M(150, 150), C(178, 140, 206, 146, 208, 168), C(206, 190, 176, 192, 152, 178), Z,
    PetShade(kMain.Darker(0.08)), PetUnionOf(kManateeBody, kMain, 50, 200),
    TiltedOval(70, 174, 24, 11, -0.5), PetShade(kMain.Darker(0.06)),
    Oval(92, 124, 34, 22), PetShade(kAccent, 2.6),
    Oval(83, 116, 4, 3), Oval(101, 116, 4, 3), Fill(Fixed(style::kInk)),
    Disc(74, 126, 1.7), Disc(80, 134, 1.7), Disc(104, 134, 1.7), Disc(110, 126, 1.7),
    Disc(92, 136, 1.7), Fill(Fixed(style::kInk).Alpha(0.5)),
    EyeAt(72, 90, 11, 0.0), EyeAt(114, 90, 11, 0.0), BlushAt(60, 110, 9, 5), BlushAt(126, 110, 9,
                                                                                     5),
    Arc(92, 134, 8, 0.2 * kPi, 0.8 * kPi), Stroke(Fixed(style::kInk), 2.6),
    ShineAt(88, 64, 20, 8, 0.5), BubbleAt(30, 58, 8, 1.6), BubbleAt(44, 36, 5, 1.6)};

constexpr PetDrawing kPets[] = {
    {"seal", 0xe4ecf6, 0x9aa8c0, kSeal},
    {"dolphin", 0x5aa9f0, 0xdff4ff, kDolphin},
    {"otter", 0xb07a4e, 0xf3dcc0, kOtter},
    {"narwhal", 0x8fb6dc, 0xf5ecd0, kNarwhal},
    {"manatee", 0xa8aebf, 0xd8dce6, kManatee},
};

}  // namespace

std::span<const PetDrawing> SeaMammalPets() { return kPets; }

}  // namespace bake::art
