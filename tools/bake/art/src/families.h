#pragma once
// Internal to the art generator: the families each drawing file defines, for the registry.
#include <cstddef>
#include <string>
#include <string_view>

#include <cairo.h>

#include "tools/bake/art/colour.h"
#include "tools/bake/art/family.h"

namespace bake::art {

extern const Family kFishFamily;
extern const Family kCoinFamily;
extern const Family kCounterFamily;
extern const Family kButtonFamily;
extern const Family kIconFamily;
extern const Family kPanelFamily;
extern const Family kDimmerFamily;
extern const Family kHandFamily;
extern const Family kTapFamily;
extern const Family kSparkleFamily;
extern const Family kStarFamily;
extern const Family kHeartFamily;
extern const Family kBubbleFamily;
extern const Family kDigitKeyFamily;
extern const Family kLoadingBarFamily;
extern const Family kLogoFamily;
extern const Family kBackgroundFamily;
extern const Family kGroundFamily;
extern const Family kCoinsFamily;
extern const Family kGlowFamily;
extern const Family kRibbonFamily;
extern const Family kTipFamily;
extern const Family kFieldFamily;
extern const Family kSwitchFamily;
extern const Family kCreatureFamily;
extern const Family kCoralFamily;
extern const Family kWeedFamily;
extern const Family kDecorFamily;
extern const Family kToolFamily;
extern const Family kWishFamily;
extern const Family kStructureFamily;
extern const Family kGiftBoxFamily;
extern const Family kRewardFamily;
extern const Family kNestFamily;
extern const Family kClockFamily;
extern const Family kMakeupFamily;

// Scales the context so that a `w` x `h` design frame fits the sprite, centred; returns the scale.
double FitFrame(const DrawContext& c, double w, double h);
// The same, but standing on the sprite's bottom edge.
void FitStanding(const DrawContext& c, double w, double h);

// A glossy rounded button filling (x, y, w, h) in pixels: white rim, darker base `depth` high,
// shaded face, gloss band; corner radius r.
void GlossyBox(cairo_t* cr, double x, double y, double w, double h, double r, Colour colour,
               Colour rim, double depth);

// The symbols of round icons and labelled buttons.
inline constexpr const char* kIconGlyphs =
    "close|settings|sound_on|sound_off|music_on|music_off|voice_on|voice_off|back|next|home|"
    "camera|play|video|lock|tick|plus|minus|question|star|language|document|shield|backspace|"
    "share|gift";

// Paints white symbol `glyph` (one of kIconGlyphs) `size` wide centred on (cx, cy), over a soft
// copy in a dark shade of `plate`, the colour it sits on (gaps in the symbol show `plate`).
void DrawSymbol(cairo_t* cr, const std::string& glyph, double cx, double cy, double size,
                Colour plate);

// The entry of a table of drawings (anything with a `name`) called `name`, or null: how the
// families with a "kind" choice find their drawing.
template <typename Kind, std::size_t N>
const Kind* FindKind(const Kind (&kinds)[N], std::string_view name) {
    for (const Kind& kind : kinds) {
        if (name == kind.name) return &kind;
    }
    return nullptr;
}

// How a family with a "kind" choice draws: finds the entry of `kinds` the recipe names (`fallback`
// when it names none) and hands it to `draw`; a name the table lacks is the recipe's error.
template <typename Kind, std::size_t N, typename Draw>
std::string DrawKind(const DrawContext& c, const Kind (&kinds)[N], std::string_view fallback,
                     Draw draw) {
    std::string name = c.params.Text("kind", fallback);
    const Kind* kind = FindKind(kinds, name);
    if (!kind) return "no drawing for kind '" + name + "'";
    draw(*kind);
    return {};
}

// Draws fish kind `kind` into the 256 x 180 design frame of the current user space.
void DrawFishKind(cairo_t* cr, int kind);

}  // namespace bake::art
