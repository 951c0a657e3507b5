/*
 * Turns a gradient into the colour at one moment of a life, converts it to and from its layout
 * text, and derives the emission rate. Evaluate relies on ascending key times, which Parse secures
 * by sorting. Keys filled in by code must already be in order.
 */
#include "engine/anim/particle_config.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace engine {

Color ColorGradient::Evaluate(float t) const {
    if (keys.empty()) return Color::White();
    if (t <= keys.front().time) return keys.front().color;
    if (t >= keys.back().time) return keys.back().color;
    for (size_t i = 1; i < keys.size(); ++i) {
        const Key& b = keys[i];
        // Skips to the first key not before t. With keys at 0, 0.5, 0.5 and 1, t = 0.5 gives the
        // first 0.5 key's colour and anything later starts from the second: a hard step.
        if (t > b.time) continue;
        const Key& a = keys[i - 1];
        const float span = b.time - a.time;
        const float s = span > 0 ? (t - a.time) / span : 1.0f;
        return {a.color.r + (b.color.r - a.color.r) * s, a.color.g + (b.color.g - a.color.g) * s,
                a.color.b + (b.color.b - a.color.b) * s, a.color.a + (b.color.a - a.color.a) * s};
    }
    return keys.back().color;
}

std::string ColorGradient::ToText() const {
    std::string out;
    char buf[96];
    for (const Key& k : keys) {
        std::snprintf(buf, sizeof buf, "%s%g %g %g %g %g", out.empty() ? "" : "; ", k.time,
                      k.color.r, k.color.g, k.color.b, k.color.a);
        out += buf;
    }
    return out;
}

bool ColorGradient::Parse(const std::string& text) {
    // Collected apart, so a bad part leaves the present keys alone.
    std::vector<Key> parsed;
    std::stringstream all(text);
    std::string part;
    while (std::getline(all, part, ';')) {
        if (part.find_first_not_of(" \t\r\n") == std::string::npos) continue;
        std::istringstream in(part);
        in.imbue(std::locale::classic());
        Key k;
        if (!(in >> k.time >> k.color.r >> k.color.g >> k.color.b >> k.color.a)) return false;
        std::string rest;
        if (in >> rest) return false;
        parsed.push_back(k);
    }
    // Stable, so keys that share a time keep their written order.
    std::stable_sort(parsed.begin(), parsed.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
    keys = std::move(parsed);
    return true;
}

// The defaults give 500 / 2 = 250 a second; lifespanVariance plays no part.
float Particle2DConfig::EmissionRate() const {
    if (maxParticles <= 0) return 0;
    // A lifespan of (almost) nothing would ask for endless particles a
    // frame; the pool's size caps them anyway.
    return static_cast<float>(maxParticles) / std::max(lifespan, 1e-3f);
}

}  // namespace engine
