#pragma once
// Pixel colours as bytes and the blend equation of our renderer.
//
// Blending follows the usual GPU equation, per channel:
//     out = src * srcFactor + dst * dstFactor
// with colour and alpha factors chosen separately. Factor numbers match the
// ones materials carry in "_BlendSrc" / "_BlendDst" (0 zero, 1 one,
// 5 source alpha, 10 one minus source alpha, ...).
//
// CPU raster code (render textures) evaluates it in exact integer maths on
// 0-255 channels, a factor f standing for f / 255:
//     out = min(255, (src * fs + dst * fd + 127) / 255)      (integer division)
// so tests can predict every pixel.
#include <cstdint>

#include "engine/core/math.h"

namespace engine {

// An RGBA pixel, 8 bits a channel, straight (not premultiplied) alpha. In
// memory a pixel is the bytes r, g, b, a in that order.
struct Rgba8 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba8&) const = default;
    // Channels of a float colour, clamped and rounded.
    static Rgba8 FromColor(const Color& c);
    Color ToColor() const { return Color::Bytes(r, g, b, a); }
};

// (a * b + 127) / 255 for bytes: the product of two 0-1 values in bytes.
constexpr uint8_t MulBytes(unsigned a, unsigned b) {
    return static_cast<uint8_t>((a * b + 127) / 255);
}

enum class BlendFactor : uint8_t {
    Zero = 0,
    One = 1,
    DstColor = 2,
    SrcColor = 3,
    OneMinusDstColor = 4,
    SrcAlpha = 5,
    OneMinusSrcColor = 6,
    DstAlpha = 7,
    OneMinusDstAlpha = 8,
    SrcAlphaSaturate = 9,
    OneMinusSrcAlpha = 10,
};

// A factor from its material number; numbers outside 0-10 give One and
// `ok` false.
BlendFactor BlendFactorFromNumber(int number, bool* ok = nullptr);

struct BlendMode {
    BlendFactor srcColor = BlendFactor::SrcAlpha;
    BlendFactor dstColor = BlendFactor::OneMinusSrcAlpha;
    BlendFactor srcAlpha = BlendFactor::One;
    BlendFactor dstAlpha = BlendFactor::OneMinusSrcAlpha;
    constexpr bool operator==(const BlendMode&) const = default;

    // Straight-alpha "over": rgb = s*a + d*(1-a), alpha = a + d*(1-a).
    static constexpr BlendMode Normal() { return {}; }
    // rgb = s*a + d, alpha kept.
    static constexpr BlendMode Additive() {
        return {BlendFactor::SrcAlpha, BlendFactor::One, BlendFactor::Zero, BlendFactor::One};
    }
    // rgb = s*d + d*(1-a), alpha kept.
    static constexpr BlendMode Multiply() {
        return {BlendFactor::DstColor, BlendFactor::OneMinusSrcAlpha, BlendFactor::Zero,
                BlendFactor::One};
    }
    // Writes the source as it is.
    static constexpr BlendMode Copy() { return Factors(BlendFactor::One, BlendFactor::Zero); }
    // One pair for colour and alpha, as a shader's "Blend Src Dst" line does.
    static constexpr BlendMode Factors(BlendFactor src, BlendFactor dst) {
        return {src, dst, src, dst};
    }
};

// The blend equation on one pixel, in the exact integer form above.
Rgba8 BlendPixel(Rgba8 src, Rgba8 dst, const BlendMode& mode);

}  // namespace engine
