// Badge pictures of the pages where the player buys, dresses and plays: the suit page (a dress
// on a hanger), the lucky egg, the fish shop (a shopping bag), decor (coral and a brush), the
// fish-tail gown, make-up (lipstick and mirror), photos (a camera), mini-games (a game pad) and
// the secret pet (a paw in a bubble). 120-unit frame, inside radius 40 of (60, 60).
#include <cmath>
#include <numbers>
#include <string_view>

#include "tools/bake/art/hub_families.h"
#include "hub_pictures.h"
#include "tools/bake/art/paint.h"

namespace bake::art {

namespace {

constexpr double kPi = std::numbers::pi;

using namespace steps;

// --- The computed pieces. ---

// Frills along the dress's curved hem.
void SuitFrills(cairo_t* cr, const Step&, const Inks&) {
    for (int i = 0; i < 6; ++i) {
        double t = (i + 0.5) / 6.0;
        double x = 34 + t * 52, y = 93.5 + std::sin(t * kPi) * 3.5;
        Circle(cr, x, y, 3.2);
    }
}

// Scales on the gown's skirt, every other row shifted by half a scale.
void GownScales(cairo_t* cr, const Step&, const Inks&) {
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            double x = 50 + col * 6.5 + (row % 2) * 3.2, y = 56 + row * 6;
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y, 3.2, 0, kPi);
        }
    }
}

// --- The pictures. ---

constexpr Tint kHanger = Hex(0xf4f7ff);

// A dress on a hanger: straps, a fitted top and a wide skirt.
constexpr Step kSuit[] = {
    Arc(60, 25, 6, kPi * 1.0, kPi * 2.45), L(60, 36), HubStroke(kHanger, 3.2),
    M(60, 36), L(29, 49), L(91, 49), Z, HubStroke(kHanger, 3.6),
    M(48, 46), L(72, 46), C(74, 54, 69, 59, 68, 64), C(78, 72, 87, 84, 89, 94),
    C(74, 101, 46, 101, 31, 94), C(33, 84, 42, 72, 52, 64), C(51, 59, 46, 54, 48, 46), Z,
    HubShade(Fixed(style::kPink)), Call(SuitFrills), Fill(Hex(0xffffff, 0.9)),
    RoundRect(50, 61, 20, 6, 3), HubShade(Fixed(style::kSunny), 1.8),
    Disc(60, 64, 3.6), HubShade(Fixed(style::kCoral), 1.6),
    GlossAt(52, 49, 6, 12, 3, 0.8), TwinkleAt(82, 66, 5, Hex(0xffffff, 0.95)),
    TwinkleAt(40, 78, 3.5, Hex(0xffffff, 0.9))};

// The lucky egg: a pink zigzag band and mint spots on a cream shell.
constexpr Step kEgg[] = {
    HubEggPath(60, 22, 98, 29), RoundFill(Hex(0xfff3c4), 50, 40, 60), kSave, kClip,
    M(20, 58), L(26, 60), L(34, 52), L(42, 60), L(50, 52), L(58, 60), L(66, 52), L(74, 60),
    L(82, 52), L(90, 60), L(100, 70), L(90, 72), L(82, 64), L(74, 72), L(66, 64), L(58, 72),
    L(50, 64), L(42, 72), L(34, 64), L(26, 72), Z, HubShade(Fixed(style::kPink), 1.8),
    Disc(48, 38, 4), HubShade(Fixed(style::kMint), 1.4), Disc(68, 34, 3),
    HubShade(Fixed(style::kMint), 1.4),
    Disc(72, 84, 4.5), HubShade(Fixed(style::kMint), 1.4), Disc(46, 86, 3.2),
    HubShade(Fixed(style::kMint), 1.4), Disc(80, 48, 2.6), HubShade(Fixed(style::kMint), 1.4),
    kRestore, HubEggPath(60, 22, 98, 29), Edge(Hex(0xd9a94a), kHubLine), kClearPath,
    ShineAt(49, 40, 6, 10, 0.75), TwinkleAt(90, 32, 7, Fixed(style::kWhite)),
    TwinkleAt(28, 44, 4.5, Fixed(style::kWhite)), TwinkleAt(92, 80, 4, Hex(0xfff6b0))};

constexpr Tint kBag = Fixed(style::kCoral);

// A shopping bag with the shop's fish on a round label, its handles behind it.
constexpr Step kShop[] = {
    M(44, 48), C(44, 26, 76, 26, 76, 48), HubStroke(Hex(0xfff0d0), 4.5),
    M(31, 46), L(89, 46), L(94, 94), C(94, 97, 92, 98, 89, 98), L(31, 98),
    C(28, 98, 26, 97, 26, 94), Z, HubShade(kBag),
    Rect(30, 46, 60, 8), HubShade(kBag.Lighter(0.2), 1.8),
    Disc(60, 75, 15), HubShade(Fixed(style::kWhite), 1.8), HubFishAt(61, 75, 20,
                                                                     Fixed(style::kSea), true),
    Disc(44, 51, 2.2), Disc(76, 51, 2.2), Fill(kBag.Darker(0.4)), GlossAt(32, 56, 8, 34, 4, 0.6)};

constexpr PathStep kCoralBranches[] = {M(46, 90), L(46, 60), L(34, 44), M(46, 66), L(58, 48),
                                       L(56, 34), M(58, 48), L(66, 42), M(40, 52), L(30, 58),
                                       M(34, 44), L(36, 32)};

// A branch coral on a rock at the left; the brush, tip up at the right, with a drop of paint.
constexpr Step kDecor[] = {
    PathOf(kCoralBranches), HubStroke(Fixed(style::kPink), 7.5),
    PathOf(kCoralBranches), Pen(Hex(0xffffff, 0.35), 2),
    Oval(46, 92, 22, 8), HubShade(Fixed(style::kGrey)),
    kSave, Translate(78, 66), Rotate(0.42),
    RoundRect(-4.5, 2, 9, 32, 4.5), HubShade(Hex(0xd9904a)),
    RoundRect(-6, -8, 12, 12, 2), HubShade(Hex(0xc8d3e6), 2),
    M(-6, -8), C(-7, -18, -2, -26, 0, -30), C(2, -26, 7, -18, 6, -8), Z,
    HubShade(Fixed(style::kSunny)), kRestore,
    Disc(94, 44, 4), HubShade(Fixed(style::kSunny), 1.6), TwinkleAt(72, 28, 5,
                                                                    Fixed(style::kWhite))};

constexpr Tint kGown = Fixed(style::kPurple);

// A fish-tail gown: fitted to the knees, then flaring into a scalloped fin.
constexpr PathStep kGownOutline[] = {
    M(50, 32), L(70, 32), C(72, 42, 67, 48, 67, 54), C(70, 64, 68, 72, 65, 78),
    C(72, 86, 82, 90, 88, 96), C(86, 101, 76, 101, 74, 96), C(72, 101, 62, 101, 60, 96),
    C(58, 101, 48, 101, 46, 96), C(44, 101, 34, 101, 32, 96), C(38, 90, 48, 86, 55, 78),
    C(52, 72, 50, 64, 53, 54), C(53, 48, 48, 42, 50, 32), Z};

constexpr Step kDress[] = {
    PathOf(kGownOutline), Shaded(kGown, 32, 98), kSave, kClipKeep, kClearPath,
    // Scales on the skirt, a mint fin below.
    Rect(20, 80, 80, 30), Fill(Fixed(style::kMint).Alpha(0.9)), Call(GownScales),
    Stroke(Hex(0xffffff, 0.55), 1.3), kRestore, PathOf(kGownOutline), Edge(kGown, kHubLine),
    kClearPath,
    // Straps, a pearl belt, a sparkle.
    M(52, 32), L(50, 22), M(68, 32), L(70, 22), HubStroke(kGown, 2.4),
    DotRow(53.5, 52.5, 4.3, 0, 2.1, 4), HubShade(Fixed(style::kWhite), 1.2),
    GlossAt(54, 35, 5, 14, 2.5, 0.8), TwinkleAt(82, 50, 5, Fixed(style::kWhite)),
    TwinkleAt(36, 62, 3.5, Fixed(style::kWhite))};

// Make-up: a hand mirror at the left, the lipstick standing at the right.
constexpr Step kMake[] = {
    kSave, Translate(44, 52), Rotate(-0.35),
    RoundRect(-4.5, 18, 9, 28, 4.5), HubShade(Fixed(style::kPink)),
    Disc(0, 0, 21), HubShade(Fixed(style::kPink)), Disc(0, 0, 15),
    Linear(-15, -15, 15, 15, {{0.0, Hex(0xeafcff)}, {1.0, Fixed(style::kSeaLight)}}),
    Edge(Fixed(style::kSeaLight), 1.8), kClearPath,
    M(-9, 2), L(2, -9), M(-5, 8), L(8, -5), kRoundCaps, Pen(Hex(0xffffff, 0.9), 3), kRestore,
    M(72, 52), L(72, 40), C(72, 32, 78, 28, 86, 26), L(86, 52), Z, HubShade(Fixed(style::kRed)),
    RoundRect(70, 50, 18, 10, 2), HubShade(Fixed(style::kGold), 2),
    RoundRect(68, 59, 22, 36, 4), HubShade(Hex(0x2f3560)),
    RoundRect(68, 64, 22, 4, 1), Fill(Fixed(style::kGold)),
    GlossAt(71, 66, 5, 26, 2.5, 0.6), GlossAt(74, 34, 3.5, 16, 1.7, 0.8),
    TwinkleAt(94, 40, 5, Fixed(style::kWhite))};

constexpr Tint kCameraBody = Fixed(style::kPink);

constexpr Step kPhoto[] = {
    RoundRect(44, 34, 24, 12, 4), HubShade(Hex(0x5a6384)),
    RoundRect(76, 36, 12, 8, 3), HubShade(Fixed(style::kRed), 1.8),
    RoundRect(22, 42, 76, 48, 11), HubShade(kCameraBody),
    Rect(24, 56, 72, 8), Fill(kCameraBody.Darker(0.25)),
    Disc(60, 66, 19), HubShade(Fixed(style::kWhite)), Disc(60, 66, 13),
    Radial(55, 61, 1, 60, 66, 13,
           {{0.0, Fixed(style::kSeaLight)},
            {0.5, Fixed(style::kBlue)},
            {1.0, Fixed(style::kSeaNight)}}),
    kClearPath, Disc(55, 61, 4), Fill(Hex(0xffffff, 0.9)),
    RoundRect(28, 47, 10, 6, 3), Fill(Hex(0xfff6b0)), GlossAt(28, 45, 64, 8, 4, 0.7)};

// A game pad: the cross at the left, four buttons at the right.
constexpr Step kGame[] = {
    M(38, 42), L(82, 42), C(96, 42, 102, 60, 100, 78), C(99, 90, 88, 92, 82, 84),
    C(78, 78, 74, 74, 60, 74), C(46, 74, 42, 78, 38, 84), C(32, 92, 21, 90, 20, 78),
    C(18, 60, 24, 42, 38, 42), Z, HubShade(Fixed(style::kPurple)),
    M(38, 50), L(38, 66), M(30, 58), L(46, 58), HubStroke(Fixed(style::kWhite), 6),
    Disc(82, 50, 4.6), HubShade(Fixed(style::kSunny), 1.6), Disc(90, 58, 4.6),
    HubShade(Fixed(style::kRed), 1.6), Disc(74, 58, 4.6), HubShade(Fixed(style::kSea), 1.6),
    Disc(82, 66, 4.6), HubShade(Fixed(style::kMint), 1.6), GlossAt(32, 45, 56, 7, 3.5, 0.7)};

// The secret pet: a paw in a bubble.
constexpr Step kPet[] = {
    Disc(60, 60, 35),
    Radial(50, 46, 4, 60, 60, 36,
           {{0.0, Hex(0xffffff, 0.55)}, {0.75, Hex(0xe6f8ff, 0.35)},
            {1.0, Hex(0xffffff, 0.75)}}),
    Stroke(Hex(0xffffff, 0.95), 2.6), HubPawAt(60, 60, 38, Fixed(style::kPink)),
    Arc(60, 60, 28, kPi * 1.1, kPi * 1.4), kRoundCaps, Pen(Hex(0xffffff, 0.95), 3.5),
    TwinkleAt(90, 30, 6, Fixed(style::kWhite)), TwinkleAt(28, 86, 4, Fixed(style::kWhite)),
    TwinkleAt(92, 84, 3.5, Hex(0xfff6b0))};

constexpr HubPicture kPictures[] = {
    {"suit", kSuit},   {"egg", kEgg},     {"shop", kShop}, {"decor", kDecor}, {"dress", kDress},
    {"make", kMake},   {"photo", kPhoto}, {"game", kGame}, {"pet", kPet},
};

}  // namespace

std::span<const HubPicture> PlayPictures() { return kPictures; }

}  // namespace bake::art
