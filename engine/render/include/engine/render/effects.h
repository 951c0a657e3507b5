#pragma once
// Colour effects of our renderer, computed on the CPU once per
// (texture region, effect, value) and kept in a bounded cache (least recently
// used entries go first). A drawer asks the cache for the image to draw and
// keeps the returned texture while it draws it, so eviction never frees a
// texture in use.
//
// Grey ("Customer/Gray", float "_Gray"): 1 full colour, 0 grey, linear in
// between. Grey is the luma Y = (77 R + 150 G + 29 B + 128) >> 8, and a
// channel becomes (Y (255 - g) + C g + 127) / 255 with g = round(_Gray * 255).
//
// Hue ("Customer/Hue", float "_Hue"): rotates each pixel's hue in HSV,
// keeping saturation, value and alpha. The game stores hue values as small
// integers (10-49 for a baby fish, the studio slider's value for the doll),
// 0 leaving the sprite's own colours. We read `_Hue` as hundredths of a full
// turn: 25 is a quarter turn (90 degrees), 50 turns red into cyan, 100 is a
// full turn (the original colours again). HueDegreesFromProperty is the one
// place that says so.
#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>

#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace engine {

enum class ColorEffect : uint8_t { None, Gray, Hue };

// The mapping of the material's "_Hue" value to degrees of hue rotation.
float HueDegreesFromProperty(float hue);

// The effect a material asks for, with its value quantised for caching
// (grey amount 0-255, hue in tenths of a degree 0-3599). An effect that
// changes nothing (grey 255, hue 0) reads as None.
struct EffectRequest {
    ColorEffect effect = ColorEffect::None;
    int value = 0;
    constexpr bool operator==(const EffectRequest&) const = default;
};
EffectRequest EffectOf(const Material* material);

Rgba8 ApplyGray(Rgba8 pixel, int amount255);
Rgba8 ApplyHue(Rgba8 pixel, float degrees);
// Applies the request to `pixel` (tests, tools).
Rgba8 ApplyEffect(Rgba8 pixel, const EffectRequest& request);

class EffectCache {
  public:
    struct Image {
        TexturePtr texture;  // what to sample
        Rect rect;           // the region in it, pixels, rows from the top
    };

    // The process-wide cache used by the renderers.
    static EffectCache& Shared();

    explicit EffectCache(size_t maxEntries = 256, size_t maxBytes = 64u << 20);

    // `region` of `source` as `material` draws it: the source itself when the
    // material has no colour effect, else a cached texture of the region.
    Image Apply(const TexturePtr& source, const Rect& region, const Material* material);
    Image Apply(const TexturePtr& source, const Rect& region, const EffectRequest& request);

    size_t EntryCount() const { return entries_.size(); }
    size_t ByteCount() const { return bytes_; }
    uint64_t Misses() const { return misses_; }
    void SetLimits(size_t maxEntries, size_t maxBytes);
    void Clear();

  private:
    struct Key {
        uint64_t textureId;
        uint32_t contentVersion;
        int x, y, w, h;
        EffectRequest request;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Entry {
        Key key;
        TexturePtr texture;
    };
    void Trim();

    size_t maxEntries_;
    size_t maxBytes_;
    size_t bytes_ = 0;
    uint64_t misses_ = 0;
    std::list<Entry> entries_;  // most recently used first
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index_;
};

}  // namespace engine
