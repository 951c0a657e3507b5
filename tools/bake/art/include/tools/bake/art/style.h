#pragma once
// The house style of every sprite, in one place. docs/art.md shows these values as a picture
// (bake_art_sheet --palette) and explains how the families use them.
//
// Sizes are given "at 256 px scale": for a sprite whose design frame is 256 units across, in
// design units. A family that draws smaller scales them with the sprite but never below the
// minimum in device pixels, so small sprites keep a visible outline.
#include <string_view>

#include "tools/bake/art/colour.h"

namespace bake::art {

struct NamedColour {
    std::string_view name;
    Colour colour;
};

namespace style {

// --- Palette: recipe files may name these instead of writing hex. ---
inline constexpr Colour kSeaLight = Rgb(0x8ee6f7);
inline constexpr Colour kSea = Rgb(0x3cb4ea);
inline constexpr Colour kSeaDeep = Rgb(0x1d68c2);
inline constexpr Colour kSeaNight = Rgb(0x13357a);
inline constexpr Colour kCoral = Rgb(0xff8236);
inline constexpr Colour kSunny = Rgb(0xffd23f);
inline constexpr Colour kGold = Rgb(0xffc21f);
inline constexpr Colour kPink = Rgb(0xff6fae);
inline constexpr Colour kMint = Rgb(0x5fdba6);
inline constexpr Colour kGreen = Rgb(0x4fca5a);
inline constexpr Colour kBlue = Rgb(0x3f8ef0);
inline constexpr Colour kPurple = Rgb(0xa878ee);
inline constexpr Colour kRed = Rgb(0xff5564);
inline constexpr Colour kCream = Rgb(0xfff5dc);
inline constexpr Colour kSand = Rgb(0xf3d38f);
inline constexpr Colour kGrey = Rgb(0xa3afc0);
inline constexpr Colour kWhite = Rgb(0xffffff);
inline constexpr Colour kInk = Rgb(0x26294a);   // pupils, mouths, the darkest line
inline constexpr Colour kBlush = Rgb(0xff8aa6);  // cheeks

inline constexpr NamedColour kPalette[] = {
    {"sea_light", kSeaLight}, {"sea", kSea},       {"sea_deep", kSeaDeep}, {"sea_night", kSeaNight},
    {"coral", kCoral},        {"sunny", kSunny},   {"gold", kGold},        {"pink", kPink},
    {"mint", kMint},          {"green", kGreen},   {"blue", kBlue},        {"purple", kPurple},
    {"red", kRed},            {"cream", kCream},   {"sand", kSand},        {"grey", kGrey},
    {"white", kWhite},        {"ink", kInk},       {"blush", kBlush},
};

// --- Outlines: the fill's own colour, darkened; soft because round-joined and antialiased. ---
inline constexpr double kOutlineDarken = 0.35;
inline constexpr double kOutlineAt256 = 3.5;   // design units
inline constexpr double kOutlineMinPixels = 1.6;

// --- Shading of filled shapes. ---
inline constexpr double kFillLightTop = 0.30;   // top of a body gradient: fill lightened by this
inline constexpr double kFillDarkBottom = 0.10;  // bottom of it: fill darkened by this
inline constexpr double kGlossTopAlpha = 0.65;   // white gloss band: alpha at its top edge
inline constexpr double kGlossBottomAlpha = 0.10;
inline constexpr double kButtonBaseDarken = 0.30;  // the "3D" base under glossy buttons

// --- Optional soft drop shadow. ---
inline constexpr Colour kShadow = Rgb(0x0b2350, 0.30);
inline constexpr double kShadowBlurAt256 = 6.0;

// --- Faces. ---
inline constexpr double kBlushAlpha = 0.55;

}  // namespace style
}  // namespace bake::art
