// Badge pictures of the hub's other pages: the daily reward (a calendar), the nursery (a baby
// fish in its egg), the baby game (a bottle), contact (a letter), privacy (a shield), settings
// (a cog), the pet album (a book with a paw) and the online gifts (a present with a clock).
// 120-unit frame, inside radius 40 of (60, 60).
#include <array>
#include <numbers>
#include <string_view>

#include "hub_pictures.h"
#include "tools/bake/art/paint.h"

namespace bake::art {

namespace {

constexpr double kPi = std::numbers::pi;

using namespace steps;

// The calendar's page with its rings, a red band at the top and the days: a grid, today's
// square holding a star.
constexpr Step kDaily[] = {
    RoundRect(26, 32, 68, 62, 9), HubShade(Fixed(style::kWhite)),
    kSave, RoundRect(26, 32, 68, 62, 9), kClip, Rect(26, 32, 68, 17), Fill(Fixed(style::kRed)),
    Rect(26, 32, 68, 6), Fill(Hex(0xffffff, 0.3)), kRestore,
    RoundRect(26, 32, 68, 62, 9), Edge(Fixed(style::kRed), kHubLine), kClearPath,
    RoundRect(42 - 3.5, 24, 7, 15, 3.5), HubShade(Hex(0xc8d3e6), 1.8),
    RoundRect(78 - 3.5, 24, 7, 15, 3.5), HubShade(Hex(0xc8d3e6), 1.8),
    RoundRect(32, 54, 10, 9, 2.5), RoundRect(46.5, 54, 10, 9, 2.5), RoundRect(61, 54, 10, 9, 2.5),
    RoundRect(75.5, 54, 10, 9, 2.5), RoundRect(32, 66.5, 10, 9, 2.5), RoundRect(46.5, 66.5, 10, 9,
                                                                                2.5),
    RoundRect(61, 66.5, 10, 9, 2.5), RoundRect(75.5, 66.5, 10, 9, 2.5), RoundRect(32, 79, 10, 9,
                                                                                  2.5),
    RoundRect(46.5, 79, 10, 9, 2.5), RoundRect(61, 79, 10, 9, 2.5), Fill(Hex(0xbfe3fb)),
    StarShape(80.5, 80, 10, 4.8, 5, 0, 0.4), HubShade(Fixed(style::kSunny), 1.8)};

// A see-through egg with a baby fish inside and a first crack, on a little nest of weed.
constexpr Step kNursery[] = {
    M(30, 88), C(40, 80, 80, 80, 90, 88), C(86, 98, 34, 98, 30, 88), Z,
    HubShade(Fixed(style::kGreen)),
    HubEggPath(60, 22, 90, 27),
    Radial(50, 44, 3, 60, 58, 36,
           {{0.0, Hex(0xffffff, 0.95)}, {0.6, Hex(0xfff1f6, 0.8)},
            {1.0, Hex(0xffc6dc, 0.9)}}),
    Edge(Hex(0xffb0cf), kHubLine), kClearPath,
    // A crack across the shell: the baby is about to hatch.
    M(36, 50), L(44, 44), L(52, 50), L(60, 44), L(68, 50), L(76, 44), L(84, 50),
    Stroke(Hex(0xe88ab0), 2.2),
    HubFishAt(62, 66, 28, Fixed(style::kCoral), false), BlushAt(54, 69, 3, 2),
    Arc(56, 58, 20, kPi * 1.1, kPi * 1.35), kRoundCaps, Pen(Hex(0xffffff, 0.95), 3.2),
    BubbleAt(88, 34, 5, 1.6), BubbleAt(94, 48, 3, 1.6)};

// A baby's bottle: the teat, the collar, then the bottle of milk with a heart on it.
constexpr Step kBaby[] = {
    kSave, Translate(60, 60), Rotate(0.3),
    M(-9, -22), C(-9, -32, -5, -34, -4, -38), C(-3, -43, 3, -43, 4, -38), C(5, -34, 9, -32, 9,
                                                                            -22), Z,
    HubShade(Hex(0xffb36b)), RoundRect(-15, -24, 30, 11, 4), HubShade(Fixed(style::kSunny)),
    RoundRect(-14, -13, 28, 48, 10), FillKeep(Hex(0xffffff, 0.9)),
    kSave, kClipKeep, kClearPath, Rect(-16, 2, 32, 36), Shaded(Hex(0xfff8ea), 2, 36), kClearPath,
    kRestore,
    M(6, -4), L(12, -4), M(6, 5), L(12, 5), M(6, 14), L(12, 14), Stroke(Hex(0x7fb2e0), 2),
    HeartShape(-2, 18, 11), HubShade(Fixed(style::kPink), 1.5), GlossAt(-11, -9, 5, 34, 2.5, 0.8),
    kRestore};

// A letter: the flap's folds and a heart sealing it.
constexpr Step kContact[] = {
    RoundRect(24, 38, 72, 50, 7), HubShade(Fixed(style::kWhite)),
    M(27, 42), L(60, 67), L(93, 42), M(27, 85), L(50, 64), M(93, 85), L(70, 64),
    Stroke(Hex(0xa9c2e2), 2.4),
    HeartShape(60, 66, 18), HubShade(Fixed(style::kRed), 1.8), GlossAt(28, 41, 64, 6, 3, 0.5)};

// The shield's outline, `inset` units inside the outer one.
constexpr std::array<PathStep, 6> ShieldOutline(double inset) {
    return {M(60, 22 + inset), C(70, 29, 80, 31, 90 - inset, 31 + inset * 0.3),
            C(90 - inset, 62, 80, 84 - inset * 0.3, 60, 98 - inset),
            C(40, 84 - inset * 0.3, 30 + inset, 62, 30 + inset, 31 + inset * 0.3),
            C(40, 31, 50, 29, 60, 22 + inset), Z};
}
constexpr std::array<PathStep, 6> kShieldOuter = ShieldOutline(0);
constexpr std::array<PathStep, 6> kShieldInner = ShieldOutline(7);

constexpr Tint kKeyhole = Fixed(style::kGold).Darker(0.5);

// A shield with a padlock in the middle.
constexpr Step kPrivacy[] = {
    PathOf(kShieldOuter), HubShade(Fixed(style::kBlue)),
    PathOf(kShieldInner), HubShade(Hex(0xe8f2ff), 1.6),
    Arc(60, 54, 8, kPi, 2 * kPi), L(68, 60), M(52, 60), L(52, 54), HubStroke(Hex(0xc8d3e6), 4),
    RoundRect(47, 58, 26, 20, 4), HubShade(Fixed(style::kGold)),
    Disc(60, 66, 3), Fill(kKeyhole), M(60, 67), L(60, 72), Pen(kKeyhole, 2.6),
    GlossAt(38, 33, 8, 26, 4, 0.6)};

constexpr Step kSetting[] = {
    Cog(60, 60, 8, 36, 27), kRoundJoins, HubShade(Hex(0xeef3fb)),
    Disc(60, 60, 15), HubShade(Fixed(style::kSunny)),
    Disc(60, 60, 6.5), Fill(Fixed(style::kSunny).Darker(0.35)),
    Disc(60 - 4, 60 - 5, 3.5), Fill(Hex(0xffffff, 0.8))};

// Pages at the right edge, the cover, the spine, a paw on the cover and a bookmark.
constexpr Step kPetCollect[] = {
    RoundRect(36, 30, 54, 64, 6), HubShade(Fixed(style::kCream)),
    M(88, 36), L(88, 88), M(88, 40), L(88, 84), M(88, 44), L(88, 80), Stroke(Hex(0xd9c7a0), 1.4),
    RoundRect(28, 26, 56, 66, 7), HubShade(Fixed(style::kCoral)),
    RoundRect(28, 26, 11, 66, 5), HubShade(Fixed(style::kCoral).Darker(0.15), 1.8),
    RoundRect(44, 36, 34, 40, 6), HubShade(Hex(0xfff5dc), 1.8),
    HubPawAt(61, 58, 24, Fixed(style::kPink)),
    M(70, 92), L(70, 102), L(74, 98), L(78, 102), L(78, 92), Z, HubShade(Fixed(style::kRed), 1.6),
    GlossAt(42, 29, 38, 5, 2.5, 0.6)};

constexpr Tint kBox = Fixed(style::kSunny);
constexpr Tint kRibbon = Fixed(style::kRed);

// The present at the lower left, the clock at the upper right.
constexpr Step kOnlineGift[] = {
    M(50, 56), C(40, 40, 26, 42, 32, 56), Z, HubShade(kRibbon, 2),
    M(50, 56), C(60, 40, 74, 42, 68, 56), Z, HubShade(kRibbon, 2),
    RoundRect(28, 68, 44, 30, 4), HubShade(kBox), RoundRect(24, 56, 52, 14, 4),
    HubShade(kBox.Lighter(0.15)), Rect(45, 56, 10, 42), HubShade(kRibbon, 1.8),
    Disc(80, 40, 18), HubShade(Fixed(style::kBlue)), Disc(80, 40, 13.5),
    HubShade(Fixed(style::kWhite), 1.4), DotRing(80, 40, 10.5, 1.4, 4),
    Fill(Fixed(style::kSeaDeep)),
    M(80, 40), L(80, 32), M(80, 40), L(86, 43), kRoundCaps, Pen(Fixed(style::kInk), 2.6),
    TwinkleAt(90, 76, 5, Fixed(style::kWhite))};

constexpr HubPicture kPictures[] = {
    {"daily", kDaily},     {"nursery", kNursery}, {"baby", kBaby},             {"contact",
    kContact},
    {"privacy", kPrivacy}, {"setting", kSetting}, {"petcollect", kPetCollect}, {"onlinegift",
    kOnlineGift},
};

}  // namespace

std::span<const HubPicture> ServicePictures() { return kPictures; }

}  // namespace bake::art
