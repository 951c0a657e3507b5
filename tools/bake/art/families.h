#pragma once
// Internal to the art generator: the families each drawing file defines, for the registry.
#include <cstddef>
#include <string>
#include <string_view>

#include <cairo.h>

#include "tools/bake/art/colour.h"
#include "tools/bake/art/family.h"

namespace bake::art {

Family FishFamily();
Family CoinFamily();
Family CounterFamily();
Family ButtonFamily();
Family IconFamily();
Family PanelFamily();
Family DimmerFamily();
Family HandFamily();
Family TapFamily();
Family SparkleFamily();
Family StarFamily();
Family HeartFamily();
Family BubbleFamily();
Family DigitKeyFamily();
Family LoadingBarFamily();
Family LogoFamily();
Family BackgroundFamily();
Family GroundFamily();
Family CoinsFamily();
Family GlowFamily();
Family RibbonFamily();
Family TipFamily();
Family FieldFamily();
Family SwitchFamily();
Family CreatureFamily();
Family CoralFamily();
Family WeedFamily();
Family DecorFamily();
Family ToolFamily();
Family WishFamily();
Family StructureFamily();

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

// Draws fish kind `kind` into the 256 x 180 design frame of the current user space.
void DrawFishKind(cairo_t* cr, int kind);

}  // namespace bake::art
