/*
 * Draws small textures pixel by pixel. Each public function creates a texture, works out a colour
 * for each pixel from its position with the mixing helpers, and turns the distance to the shape's
 * edge into alpha for smooth borders. Pixels wholly outside a shape are never written.
 */
#include "demo_art.h"

#include <algorithm>
#include <cmath>

namespace app {
namespace {

using engine::Rgba8;

uint8_t Mix(uint8_t a, uint8_t b, float t) {
    // The bytes are promoted to int, so b - a may be negative: from 200 to 100 at t = 0.25 gives
    // 175.
    return static_cast<uint8_t>(std::lround(a + (b - a) * std::clamp(t, 0.0f, 1.0f)));
}

Rgba8 Mix(Rgba8 a, Rgba8 b, float t) {
    return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)};
}

Rgba8 Shade(Rgba8 c, float f) {
    auto s = [f](uint8_t v) {
        // The clamp lets f exceed 1 without wrapping. Its limits are long because lround returns
        // long.
        return static_cast<uint8_t>(std::clamp(std::lround(v * f), 0L, 255L));
    };
    return {s(c.r), s(c.g), s(c.b), c.a};
}

// White takes the colour's own alpha, so lightening never changes opacity.
Rgba8 Lighter(Rgba8 c, float t) { return Mix(c, Rgba8{255, 255, 255, c.a}, t); }

}  // namespace

engine::TexturePtr VerticalGradient(int width, int height, Rgba8 top, Rgba8 bottom,
                                    const char* name) {
    auto t = std::make_shared<engine::Texture>(width, height, name);
    for (int y = 0; y < height; ++y) {
        // Dividing by height - 1 makes the last row exactly the bottom colour; a single row takes
        // the top colour and avoids dividing by zero.
        const Rgba8 c = Mix(top, bottom, height > 1 ? static_cast<float>(y) / (height - 1) : 0);
        for (int x = 0; x < width; ++x) t->SetPixel(x, y, c);
    }
    return t;
}

engine::TexturePtr ShadedDisc(int diameter, Rgba8 colour, const char* name) {
    auto t = std::make_shared<engine::Texture>(diameter, diameter, name);
    const float r = diameter * 0.5f;
    // 6 pixels at diameter 100, and never thinner than 2.
    const float rim = std::max(2.0f, diameter * 0.06f);
    const Rgba8 rimColour = Shade(colour, 0.7f);
    for (int y = 0; y < diameter; ++y)
        for (int x = 0; x < diameter; ++x) {
            const float dx = x + 0.5f - r, dy = y + 0.5f - r;
            const float d = std::sqrt(dx * dx + dy * dy);
            // The edge fades over one pixel: with r = 50, a pixel centre at distance 49.4 gets
            // 0.6.
            const float coverage = std::clamp(r - d, 0.0f, 1.0f);
            if (coverage <= 0) continue;
            // Light from the top-left.
            const float lx = (x + 0.5f) / diameter - 0.35f, ly = (y + 0.5f) / diameter - 0.3f;
            const float light = std::clamp(1.0f - std::sqrt(lx * lx + ly * ly) * 1.6f, 0.0f, 1.0f);
            Rgba8 c = Lighter(colour, light * 0.45f);
            // The rim blends in over 1.5 pixels to avoid a hard inner line.
            if (d > r - rim) c = Mix(c, rimColour, std::clamp((d - (r - rim)) / 1.5f, 0.0f, 1.0f));
            // A small highlight.
            const float hx = (x + 0.5f) / diameter - 0.32f, hy = (y + 0.5f) / diameter - 0.28f;
            if (hx * hx + hy * hy < 0.006f) c = Lighter(c, 0.8f);
            c.a = static_cast<uint8_t>(std::lround(c.a * coverage));
            t->SetPixel(x, y, c);
        }
    return t;
}

// Needs a radius of at least 1 and no more than half of either side, or clamp would get its limits
// reversed.
engine::TexturePtr GlossyPanel(int width, int height, int radius, Rgba8 colour, const char* name) {
    auto t = std::make_shared<engine::Texture>(width, height, name);
    const Rgba8 top = Lighter(colour, 0.35f), base = Shade(colour, 0.75f);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Distance outside the rounded corners.
            const float cx = std::clamp(x + 0.5f, static_cast<float>(radius),
                                        static_cast<float>(width - radius));
            const float cy = std::clamp(y + 0.5f, static_cast<float>(radius),
                                        static_cast<float>(height - radius));
            const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            const float coverage = std::clamp(radius - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            if (coverage <= 0) continue;
            const float v = static_cast<float>(y) / height;
            // At height 90, rows 0 to 35 fade from the light top, rows 73 to 89 are the flat base,
            // and the rest is the plain colour.
            Rgba8 c = v < 0.4f ? Mix(top, colour, v / 0.4f) : v > 0.8f ? base : colour;
            c.a = static_cast<uint8_t>(std::lround(c.a * coverage));
            t->SetPixel(x, y, c);
        }
    return t;
}

}  // namespace app
