/*
 * Recolours texture regions on the CPU and caches the results. EffectOf turns a material into a
 * small whole-number request, ApplyEffect applies that to one pixel, and EffectCache bakes a
 * region into a new texture. The cache keeps a list ordered by last use and an index into it,
 * which must change together with the byte count.
 */
#include "engine/render/effects.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The property runs from 0 to 100 for a full turn, so 50 means 180 degrees.
float HueDegreesFromProperty(float hue) {
    return hue * 3.6f;
}

// Rounding to whole steps lets nearly equal settings share one cache entry. Settings that would
// change nothing yield an empty request, which skips the baking.
EffectRequest EffectOf(const Material* material) {
    if (!material) return {};
    const std::string& shader = material->GetShaderName();
    if (shader == Material::kGrayShader) {
        const float g = Clamp01(material->GetFloat("_Gray", 1.0f));
        const int amount = static_cast<int>(std::lround(g * 255.0f));
        if (amount >= 255) return {};
        return {ColorEffect::Gray, amount};
    }
    if (shader == Material::kHueShader) {
        float deg = std::fmod(HueDegreesFromProperty(material->GetFloat("_Hue", 0.0f)), 360.0f);
        // fmod keeps the sign, so a property of -25 arrives as -90 degrees and becomes 270.
        if (deg < 0) deg += 360.0f;
        // The remainder catches rounding up to a full turn: 359.96 degrees gives 3600 tenths,
        // which wraps to 0.
        const int tenths = static_cast<int>(std::lround(deg * 10.0f)) % 3600;
        if (tenths == 0) return {};
        return {ColorEffect::Hue, tenths};
    }
    return {};
}

Rgba8 ApplyGray(Rgba8 p, int g) {
    g = std::clamp(g, 0, 255);
    // The weights add up to 256, so white stays 255 after the shift.
    const unsigned y = (77u * p.r + 150u * p.g + 29u * p.b + 128u) >> 8;
    auto mix = [&](unsigned c) {
        // Blends from grey at g = 0 to the untouched colour at g = 255; adding 127 rounds to
        // nearest.
        return static_cast<uint8_t>((y * (255u - g) + c * g + 127u) / 255u);
    };
    return {mix(p.r), mix(p.g), mix(p.b), p.a};
}

// Turns the hue while keeping the largest and smallest channel values. Pure red turned by 120
// degrees lands in case 2 with x = 0 and comes out as pure green.
Rgba8 ApplyHue(Rgba8 p, float degrees) {
    const float r = p.r, g = p.g, b = p.b;
    const float maxC = std::max({r, g, b}), minC = std::min({r, g, b});
    const float delta = maxC - minC;
    if (delta <= 0) return p;  // grey: no hue to turn
    float h;
    if (maxC == r) {
        h = 60.0f * std::fmod((g - b) / delta, 6.0f);
    } else if (maxC == g) {
        h = 60.0f * ((b - r) / delta + 2.0f);
    } else {
        h = 60.0f * ((r - g) / delta + 4.0f);
    }
    h = std::fmod(h + degrees, 360.0f);
    if (h < 0) h += 360.0f;
    // Back from HSV: chroma = delta, value = maxC.
    const float hp = h / 60.0f;
    const float x = delta * (1.0f - std::fabs(std::fmod(hp, 2.0f) - 1.0f));
    float r1 = 0, g1 = 0, b1 = 0;
    // Adding 360 to a tiny negative hue can round to exactly 360, making hp 6; the remainder sends
    // that to case 0.
    switch (static_cast<int>(hp) % 6) {
        case 0:
            r1 = delta;
            g1 = x;
            break;
        case 1:
            r1 = x;
            g1 = delta;
            break;
        case 2:
            g1 = delta;
            b1 = x;
            break;
        case 3:
            g1 = x;
            b1 = delta;
            break;
        case 4:
            r1 = x;
            b1 = delta;
            break;
        default:
            r1 = delta;
            b1 = x;
            break;
    }
    auto byte = [&](float v) {
        return static_cast<uint8_t>(std::clamp(std::lround(v + minC), 0L, 255L));
    };
    return {byte(r1), byte(g1), byte(b1), p.a};
}

Rgba8 ApplyEffect(Rgba8 pixel, const EffectRequest& request) {
    switch (request.effect) {
        case ColorEffect::Gray:
            return ApplyGray(pixel, request.value);
        case ColorEffect::Hue:
            return ApplyHue(pixel, static_cast<float>(request.value) / 10.0f);
        case ColorEffect::None:
            break;
    }
    return pixel;
}

EffectCache& EffectCache::Shared() {
    static EffectCache cache;
    return cache;
}

EffectCache::EffectCache(size_t maxEntries, size_t maxBytes)
    : maxEntries_(maxEntries), maxBytes_(maxBytes) {}

size_t EffectCache::KeyHash::operator()(const Key& k) const {
    uint64_t h = k.textureId * 0x9E3779B97F4A7C15ull;
    auto mix = [&h](uint64_t v) { h = (h ^ v) * 0x100000001B3ull; };
    mix(k.contentVersion);
    mix(static_cast<uint32_t>(k.x));
    mix(static_cast<uint32_t>(k.y));
    mix(static_cast<uint32_t>(k.w));
    mix(static_cast<uint32_t>(k.h));
    mix(static_cast<uint64_t>(k.request.effect) << 32 | static_cast<uint32_t>(k.request.value));
    return static_cast<size_t>(h);
}

EffectCache::Image EffectCache::Apply(const TexturePtr& source, const Rect& region,
                                      const Material* material) {
    return Apply(source, region, EffectOf(material));
}

// Returns the texture to draw and the region within it. For x = 10.5 and width 20 the copy covers
// pixels 10 to 31, and the returned region starts at 0.5.
EffectCache::Image EffectCache::Apply(const TexturePtr& source, const Rect& region,
                                      const EffectRequest& request) {
    if (!source || request.effect == ColorEffect::None) return {source, region};
    // Whole pixels around the region.
    const int x0 = std::clamp(static_cast<int>(std::floor(region.x)), 0, source->Width());
    const int y0 = std::clamp(static_cast<int>(std::floor(region.y)), 0, source->Height());
    const int x1 = std::clamp(static_cast<int>(std::ceil(region.XMax())), x0, source->Width());
    const int y1 = std::clamp(static_cast<int>(std::ceil(region.YMax())), y0, source->Height());
    const Rect inner(region.x - static_cast<float>(x0), region.y - static_cast<float>(y0), region.w,
                     region.h);
    if (x1 <= x0 || y1 <= y0) return {source, region};
    // The content version is part of the key, so pixels changed in the source lead to a fresh
    // bake.
    const Key key{source->Id(), source->ContentVersion(), x0, y0, x1 - x0, y1 - y0, request};
    if (auto it = index_.find(key); it != index_.end()) {
        // Splicing moves the entry to the front without invalidating the iterators held by the
        // index.
        entries_.splice(entries_.begin(), entries_, it->second);
        return {it->second->texture, inner};
    }
    ++misses_;
    auto texture = std::make_shared<Texture>(x1 - x0, y1 - y0, source->Name() + "#effect");
    texture->SetFilter(source->Filter());
    uint8_t* out = texture->MutablePixels();
    for (int row = y0; row < y1; ++row)
        for (int x = x0; x < x1; ++x) {
            const Rgba8 p = ApplyEffect(source->GetPixel(x, row), request);
            uint8_t* d = out + ((static_cast<size_t>(row - y0) * (x1 - x0)) + (x - x0)) * 4;
            d[0] = p.r;
            d[1] = p.g;
            d[2] = p.b;
            d[3] = p.a;
        }
    texture->MarkChanged();
    entries_.push_front({key, texture});
    index_[key] = entries_.begin();
    bytes_ += static_cast<size_t>(texture->Width()) * texture->Height() * 4;
    Trim();
    return {texture, inner};
}

void EffectCache::SetLimits(size_t maxEntries, size_t maxBytes) {
    maxEntries_ = maxEntries;
    maxBytes_ = maxBytes;
    Trim();
}

void EffectCache::Trim() {
    // The newest entry always stays, even when it alone is over the limit.
    while (entries_.size() > 1 && (entries_.size() > maxEntries_ || bytes_ > maxBytes_)) {
        const Entry& last = entries_.back();
        // Subtracts what Apply added. The index entry goes before the list entry, because the key
        // is read from the latter.
        bytes_ -= static_cast<size_t>(last.texture->Width()) * last.texture->Height() * 4;
        index_.erase(last.key);
        entries_.pop_back();
    }
}

void EffectCache::Clear() {
    entries_.clear();
    index_.clear();
    bytes_ = 0;
}

}  // namespace engine
