#pragma once
// Colours of the art generator: straight (not premultiplied) RGBA, each channel 0..1.
#include <cstdint>
#include <optional>
#include <string_view>

namespace bake::art {

struct Colour {
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
    double a = 1.0;
};

// 0xRRGGBB with an alpha of 0..1.
constexpr Colour Rgb(std::uint32_t hex, double alpha = 1.0) {
    return Colour{((hex >> 16) & 0xFF) / 255.0, ((hex >> 8) & 0xFF) / 255.0, (hex & 0xFF) / 255.0,
                  alpha};
}

// Towards black: every channel times (1 - amount). Alpha is kept.
Colour Darken(Colour c, double amount);
// Towards white by `amount` (0 = unchanged, 1 = white). Alpha is kept.
Colour Lighten(Colour c, double amount);
// a + (b - a) * t on every channel, alpha included.
Colour Mix(Colour a, Colour b, double t);
Colour WithAlpha(Colour c, double alpha);

// "#rrggbb", "#rrggbbaa" (hex digits, either case) or a palette name of style.h ("coral").
std::optional<Colour> ParseColour(std::string_view text);

}  // namespace bake::art
