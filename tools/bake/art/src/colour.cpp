/*
 * Derives shades and blends from colours whose channels run from 0 to 1, and turns palette names
 * or hex text into such colours, giving an empty result for text it cannot read.
 */
#include "tools/bake/art/colour.h"

#include <algorithm>

#include "tools/bake/art/style.h"

namespace bake::art {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// Scales towards black and leaves alpha alone: 0.25 keeps three quarters of each colour channel.
Colour Darken(Colour c, double amount) {
    double k = std::clamp(1.0 - amount, 0.0, 1.0);
    return Colour{c.r * k, c.g * k, c.b * k, c.a};
}

Colour Lighten(Colour c, double amount) {
    double t = std::clamp(amount, 0.0, 1.0);
    return Colour{c.r + (1.0 - c.r) * t, c.g + (1.0 - c.g) * t, c.b + (1.0 - c.b) * t, c.a};
}

// Unlike Darken and Lighten, t is not clamped, so values outside 0 to 1 overshoot the two ends.
Colour Mix(Colour a, Colour b, double t) {
    return Colour{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                  a.a + (b.a - a.a) * t};
}

Colour WithAlpha(Colour c, double alpha) {
    c.a = alpha;
    return c;
}

std::optional<Colour> ParseColour(std::string_view text) {
    if (text.empty()) return std::nullopt;
    if (text.front() != '#') {
        for (const NamedColour& named : style::kPalette) {
            if (named.name == text) return named.colour;
        }
        return std::nullopt;
    }
    text.remove_prefix(1);
    // Insisting on 6 or 8 digits also keeps text[i + 1] in bounds below; with 6, alpha stays at
    // the preset 255, fully opaque.
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    int channels[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < text.size(); i += 2) {
        int hi = HexDigit(text[i]);
        int lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channels[i / 2] = hi * 16 + lo;
    }
    return Colour{channels[0] / 255.0, channels[1] / 255.0, channels[2] / 255.0,
                  channels[3] / 255.0};
}

}  // namespace bake::art
