// The small pets: the penguin chick, the axolotl with its feathery gills, the fluffy sea bunny
// and the round puffer. 220-unit frame, resting on y = 200.
#include <cmath>
#include <numbers>
#include <string_view>

#include "pet_parts.h"

namespace bake::art {

namespace {

using namespace steps;

constexpr double kPi = std::numbers::pi;

// --- The computed pieces. ---

// Three feathery gills each side of the axolotl's head: a rounded frond with fringes.
void AxolotlGills(cairo_t* cr, const Step&, const Inks& inks) {
    for (int side = -1; side <= 1; side += 2) {
        for (int i = 0; i < 3; ++i) {
            double a = (-0.55 + i * 0.45) * side;
            cairo_save(cr);
            cairo_translate(cr, 110 + side * 56, 84 + (i - 1) * 16);
            cairo_rotate(cr, a + (side < 0 ? kPi : 0));
            RoundedRect(cr, 0, -7, 36, 14, 7);
            cairo_restore(cr);
            PetFill(cr, inks.accent);
            cairo_save(cr);
            cairo_translate(cr, 110 + side * 56, 84 + (i - 1) * 16);
            cairo_rotate(cr, a + (side < 0 ? kPi : 0));
            for (int f = 0; f < 4; ++f) {
                cairo_move_to(cr, 8 + f * 7, -6);
                cairo_line_to(cr, 11 + f * 7, -11);
                cairo_move_to(cr, 8 + f * 7, 6);
                cairo_line_to(cr, 11 + f * 7, 11);
            }
            cairo_restore(cr);
            StrokeKeep(cr, Darken(inks.accent, 0.15), 3);
            cairo_new_path(cr);
        }
    }
}

// Golden speckles scattered over the sea bunny, leaving its face clear.
void BunnySpeckles(cairo_t* cr, const Step&, const Inks&) {
    Rng rng(5);
    for (int i = 0; i < 22; ++i) {
        double a = rng.Range(0, 2 * kPi), d = std::sqrt(rng.Next());
        double x = 110 + std::cos(a) * d * 62, y = 140 + std::sin(a) * d * 44;
        if (y > 112 && y < 150 && std::abs(x - 110) < 44) continue;
        Circle(cr, x, y, rng.Range(2, 4.5));
    }
}

// Sixteen spikes round the puffer's ball.
void PufferSpikes(cairo_t* cr, const Step&, const Inks&) {
    for (int i = 0; i < 16; ++i) {
        double a = i * 2 * kPi / 16 + 0.1;
        double x = 106 + std::cos(a) * 70, y = 120 + std::sin(a) * 68;
        double nx = std::cos(a), ny = std::sin(a);
        cairo_move_to(cr, x - ny * 9, y + nx * 9);
        cairo_line_to(cr, x + nx * 20, y + ny * 20);
        cairo_line_to(cr, x + ny * 9, y - nx * 9);
        cairo_close_path(cr);
    }
}

// --- The pets. ---

constexpr Tint kBeak = Fixed(style::kCoral);

// A penguin chick: the white face and belly (accent) as one heart-shaped patch.
constexpr Step kPenguin[] = {
    Oval(86, 194, 20, 9), PetShade(kBeak), Oval(134, 194, 20, 9), PetShade(kBeak),
    TiltedOval(48, 136, 14, 36, 0.5), PetShade(kMain.Darker(0.05)),
    TiltedOval(172, 136, 14, 36, -0.5), PetShade(kMain.Darker(0.05)),
    Oval(110, 116, 64, 80), PetShade(kMain),
    M(110, 84), C(118, 58, 158, 58, 158, 92), C(160, 130, 150, 186, 110, 188),
    C(70, 186, 60, 130, 62, 92), C(62, 58, 102, 58, 110, 84), Z, PetShade(kAccent, 2.4),
    PetFaceAt(110, 92, 13, 44),
    M(98, 108), C(102, 102, 118, 102, 122, 108), C(118, 118, 102, 118, 98, 108), Z,
    PetShade(kBeak, 2.4), ShineAt(88, 50, 20, 9, 0.35),
    // A tuft on the head.
    M(106, 38), C(100, 24, 110, 18, 116, 22), C(110, 26, 112, 32, 114, 38), PetShade(kMain, 2.4)};

constexpr PathStep kAxolotlBody[] = {Oval(110, 158, 46, 36), Oval(110, 98, 64, 50)};

// Feathery gills (accent) either side of a wide head, a small body and tail, four little legs.
constexpr Step kAxolotl[] = {
    Call(AxolotlGills),
    M(140, 170), C(176, 176, 196, 160, 200, 136), C(184, 150, 164, 150, 146, 150), Z,
    PetShade(kMain.Darker(0.05)),
    Oval(76, 180, 14, 10), PetShade(kMain.Darker(0.05)), Oval(144, 180, 14, 10),
    PetShade(kMain.Darker(0.05)), PetUnionOf(kAxolotlBody, kMain, 40, 196),
    ShineAt(110, 166, 28, 20, 0.35), EyeAt(80, 92, 11, 0.0), EyeAt(140, 92, 11, 0.0),
    BlushAt(70, 112, 10, 6), BlushAt(150, 112, 10, 6),
    // The wide happy mouth.
    M(90, 112), C(100, 124, 120, 124, 130, 112), Stroke(Fixed(style::kInk), 3.2),
    ShineAt(96, 62, 24, 9, 0.55)};

constexpr PathStep kBunnyFluff[] = {Oval(110, 140, 74, 56), DotOval(110, 140, 70, 52, 12, 18)};

// A fluffy blob: a scalloped edge, two dark-tipped ears, golden speckles (accent).
constexpr Step kSeaBunny[] = {
    TiltedOval(80, 64, 14, 30, -0.3), PetShade(kMain),
    kSave, Translate(80, 64), Rotate(-0.3), Oval(0, -16, 10, 14), kRestore,
    Fill(Fixed(style::kInk)),
    TiltedOval(140, 64, 14, 30, 0.3), PetShade(kMain),
    kSave, Translate(140, 64), Rotate(0.3), Oval(0, -16, 10, 14), kRestore,
    Fill(Fixed(style::kInk)),
    PetUnionOf(kBunnyFluff, kMain, 70, 200), Call(BunnySpeckles), Fill(kAccent.Alpha(0.9)),
    EyeAt(92, 128, 8, 0.0), EyeAt(128, 128, 8, 0.0), BlushAt(82, 142, 8, 5), BlushAt(138, 142, 8,
                                                                                     5),
    M(104, 142), C(106, 146, 109, 146, 110, 142), C(111, 146, 114, 146, 116, 142),
    Stroke(Fixed(style::kInk), 2.6)};

// Spikes round a ball, a tail fin and side fins (accent), a round pouting mouth.
constexpr Step kPuffer[] = {
    M(176, 118), L(208, 96), C(212, 118, 212, 130, 208, 150), Z, PetShade(kAccent),
    Call(PufferSpikes), kRoundJoins, PetShade(kMain.Lighter(0.3), 2.6),
    Disc(106, 120, 72), Lit(kMain, 84, 84, 100, kPetLine),
    kSave, Disc(106, 120, 72), kClip, Oval(106, 186, 76, 44), Fill(Hex(0xfff8e6, 0.9)),
    Disc(150, 86, 6), Disc(164, 112, 5), Disc(136, 64, 4), Disc(72, 68, 4.5),
    Fill(kAccent.Alpha(0.7)),
    kRestore, TiltedOval(150, 146, 18, 10, 0.4), PetShade(kAccent, 2.6),
    PetFaceAt(96, 112, 15, 52),
    Disc(96, 144, 8), PetShade(kBeak, 2.6), Disc(96, 144, 3.5), Fill(kBeak.Darker(0.45)),
    ShineAt(80, 70, 20, 10, 0.6)};

constexpr PetDrawing kPets[] = {
    {"penguin", 0x3a4370, 0xffffff, kPenguin},
    {"axolotl", 0xffa6c9, 0xff6fae, kAxolotl},
    {"seabunny", 0xfffbf2, 0xffd23f, kSeaBunny},
    {"puffer", 0xffd23f, 0xff8236, kPuffer},
};

}  // namespace

std::span<const PetDrawing> LittlePets() { return kPets; }

}  // namespace bake::art
