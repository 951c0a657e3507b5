/*
 * Blends one RGBA8 pixel onto another in whole numbers from 0 to 255. Factor turns a blend setting
 * into a weight for one channel, and Channel adds the two weighted values, rounds and caps them.
 * Colour and alpha use separate pairs of factors.
 */
#include "engine/render/blend.h"

#include <algorithm>

namespace engine {

Rgba8 Rgba8::FromColor(const Color& c) {
    auto byte = [](float v) {
        // Clamping first keeps the cast in range, and adding 0.5 rounds to nearest: 0.5 becomes
        // 127.5, then 128.
        return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

BlendFactor BlendFactorFromNumber(int number, bool* ok) {
    const bool valid = number >= 0 && number <= 10;
    if (ok) *ok = valid;
    return valid ? static_cast<BlendFactor>(number) : BlendFactor::One;
}

namespace {

// The factor for one channel, in 0-255. `s` and `d` are that channel of the
// source and destination; `isAlpha` picks the alpha rule of SrcAlphaSaturate.
unsigned Factor(BlendFactor f, unsigned s, unsigned d, unsigned sa, unsigned da, bool isAlpha) {
    switch (f) {
        case BlendFactor::Zero:
            return 0;
        case BlendFactor::One:
            return 255;
        case BlendFactor::DstColor:
            return d;
        case BlendFactor::SrcColor:
            return s;
        case BlendFactor::OneMinusDstColor:
            return 255 - d;
        case BlendFactor::SrcAlpha:
            return sa;
        case BlendFactor::OneMinusSrcColor:
            return 255 - s;
        case BlendFactor::DstAlpha:
            return da;
        case BlendFactor::OneMinusDstAlpha:
            return 255 - da;
        case BlendFactor::SrcAlphaSaturate:
            // Source alpha is limited to the room left in the destination: sa 200 with da 100
            // gives min(200, 155) = 155.
            return isAlpha ? 255 : std::min(sa, 255 - da);
        case BlendFactor::OneMinusSrcAlpha:
            return 255 - sa;
    }
    return 255;
}

uint8_t Channel(unsigned s, unsigned d, unsigned fs, unsigned fd) {
    // Adding 127 before dividing rounds to nearest. The cap matters when the weights add up to
    // more than 255: 200 and 100, both at factor 255, sum to 300 and are stored as 255.
    return static_cast<uint8_t>(std::min(255u, (s * fs + d * fd + 127) / 255));
}

}  // namespace

Rgba8 BlendPixel(Rgba8 src, Rgba8 dst, const BlendMode& m) {
    const unsigned sa = src.a, da = dst.a;
    auto colour = [&](unsigned s, unsigned d) {
        return Channel(s, d, Factor(m.srcColor, s, d, sa, da, false),
                       Factor(m.dstColor, s, d, sa, da, false));
    };
    Rgba8 out;
    out.r = colour(src.r, dst.r);
    out.g = colour(src.g, dst.g);
    out.b = colour(src.b, dst.b);
    out.a = Channel(sa, da, Factor(m.srcAlpha, sa, da, sa, da, true),
                    Factor(m.dstAlpha, sa, da, sa, da, true));
    return out;
}

}  // namespace engine
