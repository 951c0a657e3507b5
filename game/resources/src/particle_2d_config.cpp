/*
 * Fills a particle configuration from a JSON description, one member at a time. Read parses the
 * text, then matches each member name against tables that pair a name with a pointer to the
 * configuration field, one table per value type; gradient, sprite and texture have their own
 * branches. The readers for numbers and colours write to their target only on success, so a bad
 * member leaves the earlier value in place. Sprites and textures are looked up by name during the
 * read, so they must be available by then.
 */
#include "game/resources/particle_2d_config.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/core/log.h"
#include "engine/text/json.h"
#include "game/resources/resoureces_searcher.h"

namespace shell {

namespace {

using nlohmann::json;
using engine::Color;

struct FloatField {
    const char* name;
    float Particle2DConfig::*member;
};

// The strings are the keys expected in the JSON, compared exactly; a new float setting needs only
// a row here.
constexpr FloatField kFloatFields[] = {
    {"emitterXVariance", &Particle2DConfig::emitterXVariance},
    {"emitterYVariance", &Particle2DConfig::emitterYVariance},
    {"defaultDuration", &Particle2DConfig::defaultDuration},
    {"lifespan", &Particle2DConfig::lifespan},
    {"lifespanVariance", &Particle2DConfig::lifespanVariance},
    {"startSize", &Particle2DConfig::startSize},
    {"startSizeVariance", &Particle2DConfig::startSizeVariance},
    {"endSize", &Particle2DConfig::endSize},
    {"endSizeVariance", &Particle2DConfig::endSizeVariance},
    {"emitAngle", &Particle2DConfig::emitAngle},
    {"emitAngleVariance", &Particle2DConfig::emitAngleVariance},
    {"startRotation", &Particle2DConfig::startRotation},
    {"startRotationVariance", &Particle2DConfig::startRotationVariance},
    {"endRotation", &Particle2DConfig::endRotation},
    {"endRotationVariance", &Particle2DConfig::endRotationVariance},
    {"speed", &Particle2DConfig::speed},
    {"speedVariance", &Particle2DConfig::speedVariance},
    {"gravityX", &Particle2DConfig::gravityX},
    {"gravityY", &Particle2DConfig::gravityY},
    {"radialAcceleration", &Particle2DConfig::radialAcceleration},
    {"radialAccelerationVariance", &Particle2DConfig::radialAccelerationVariance},
    {"tangentialAcceleration", &Particle2DConfig::tangentialAcceleration},
    {"tangentialAccelerationVariance", &Particle2DConfig::tangentialAccelerationVariance},
    {"maxRadius", &Particle2DConfig::maxRadius},
    {"maxRadiusVariance", &Particle2DConfig::maxRadiusVariance},
    {"minRadius", &Particle2DConfig::minRadius},
    {"minRadiusVariance", &Particle2DConfig::minRadiusVariance},
    {"rotatePerSecond", &Particle2DConfig::rotatePerSecond},
    {"rotatePerSecondVariance", &Particle2DConfig::rotatePerSecondVariance},
};

constexpr std::pair<const char*, int Particle2DConfig::*> kIntFields[] = {
    {"emitterType", &Particle2DConfig::emitterType},
    {"maxParticles", &Particle2DConfig::maxParticles},
};

// The spelling "isLooop" is the key that descriptions must use; "isLoop" would be reported as
// unknown.
constexpr std::pair<const char*, bool Particle2DConfig::*> kBoolFields[] = {
    {"isLooop", &Particle2DConfig::isLooop},
    {"enableEndRotation", &Particle2DConfig::enableEndRotation},
    {"enableLifeColor", &Particle2DConfig::enableLifeColor},
};

constexpr std::pair<const char*, Color Particle2DConfig::*> kColorFields[] = {
    {"startColor", &Particle2DConfig::startColor},
    {"startColorVariance", &Particle2DConfig::startColorVariance},
    {"endColor", &Particle2DConfig::endColor},
    {"endColorVariance", &Particle2DConfig::endColorVariance},
};

bool ReadFloat(const json& v, float& out) {
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    // Refused before the cast, since converting a double outside float range is undefined: 1e39
    // fails here. The negated test also turns away NaN.
    if (!(d >= -3.4e38 && d <= 3.4e38)) return false;
    out = static_cast<float>(d);
    return true;
}

bool ReadColor(const json& v, Color& out) {
    // Collected apart so that a bad fourth channel does not leave a half-written colour in the
    // target.
    float c[4];
    // An array such as [1, 0.5, 0, 1] or an object with r, g, b and a will do; alpha may not be
    // left out.
    if (v.is_array() && v.size() == 4) {
        for (size_t i = 0; i < 4; ++i)
            if (!ReadFloat(v[i], c[i])) return false;
    } else if (v.is_object()) {
        const char* names[4] = {"r", "g", "b", "a"};
        for (size_t i = 0; i < 4; ++i) {
            const json* channel = engine::JsonMember(v, names[i]);
            if (!channel || !ReadFloat(*channel, c[i])) return false;
        }
    } else {
        return false;
    }
    out = Color(c[0], c[1], c[2], c[3]);
    return true;
}

bool ReadGradient(const json& v, engine::ColorGradient& out) {
    if (v.is_string()) return out.Parse(v.get<std::string>());
    if (!v.is_array()) return false;
    // Built aside and moved into place at the end; one bad key refuses the whole array and keeps
    // the old gradient. An empty array gives a gradient without keys.
    engine::ColorGradient g;
    for (const json& key : v) {
        const json* time = engine::JsonMember(key, "time");
        const json* color = engine::JsonMember(key, "color");
        engine::ColorGradient::Key k;
        if (!time || !color || !ReadFloat(*time, k.time) || !ReadColor(*color, k.color)) return false;
        g.keys.push_back(k);
    }
    // Keys may come in any order; two with the same time keep their written order, so a sharp
    // colour step survives sorting.
    std::stable_sort(g.keys.begin(), g.keys.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    out = std::move(g);
    return true;
}

// Finds `name` in a table and lets `read` store the value through the member pointer. The result
// counts only when `matched` was set: an unknown name also returns true, so that the next table
// can be tried.
template <typename Table, typename Read>
bool TryTable(const Table& table, const std::string& name, const json& value, Particle2DConfig& config,
              Read read, bool& matched) {
    for (const auto& [fieldName, member] : table) {
        if (name != fieldName) continue;
        matched = true;
        return read(value, config.*member);
    }
    return true;
}

}  // namespace

// Overwrites only members that the text names, so the caller's values serve as defaults. False
// means the text was no JSON object; a bad or unknown member is reported and skipped, and the
// result is still true.
bool Particle2DDescription::Read(std::string_view text, Particle2DConfig& config,
                                 std::vector<std::string>* problems) {
    auto report = [problems](const std::string& sentence) {
        engine::Log::Warning("Particle description: " + sentence);
        if (problems) problems->push_back(sentence);
    };
    std::string error;
    auto doc = engine::ParseJson(text, &error);
    if (!doc || !doc->is_object()) {
        report(doc ? "the description is not a JSON object" : error);
        return false;
    }
    for (const auto& [name, value] : doc->items()) {
        bool matched = false;
        bool ok = true;
        for (const FloatField& f : kFloatFields) {
            if (name != f.name) continue;
            matched = true;
            ok = ReadFloat(value, config.*(f.member));
        }
        if (!matched)
            ok = TryTable(kIntFields, name, value, config,
                          [](const json& v, int& out) {
                              // A number written with a fraction, even 5.0, is not an integer
                              // here.
                              if (!v.is_number_integer()) return false;
                              const auto i = v.get<int64_t>();
                              // 3000000000 fits int64_t but not int and is refused rather than
                              // cut.
                              if (i < INT32_MIN || i > INT32_MAX) return false;
                              out = static_cast<int>(i);
                              return true;
                          },
                          matched);
        if (!matched)
            ok = TryTable(kBoolFields, name, value, config,
                          [](const json& v, bool& out) {
                              if (!v.is_boolean()) return false;
                              out = v.get<bool>();
                              return true;
                          },
                          matched);
        if (!matched) ok = TryTable(kColorFields, name, value, config, ReadColor, matched);
        if (!matched && name == "lifeColors") {
            matched = true;
            ok = ReadGradient(value, config.lifeColors);
        }
        // A string that finds nothing is reported on the spot and leaves `ok` true, so the
        // wrong-kind report below does not follow; the configuration keeps what it had.
        if (!matched && (name == "sprite" || name == "texture")) {
            matched = true;
            if (!value.is_string()) {
                ok = false;
            } else if (name == "sprite") {
                engine::SpritePtr sprite = ResourecesSearcher::Instance().GetSprite(value.get<std::string>());
                if (sprite) config.sprite = std::move(sprite);
                else report("no sprite named '" + value.get<std::string>() + "'");
            } else {
                engine::TexturePtr texture =
                    ResourecesSearcher::Instance().GetTexture2D(value.get<std::string>());
                if (texture) config.texture = std::move(texture);
                else report("no texture named '" + value.get<std::string>() + "'");
            }
        }
        if (!matched)
            report("unknown member '" + name + "' skipped");
        else if (!ok)
            report("member '" + name + "' has a value of the wrong kind; skipped");
    }
    return true;
}

}  // namespace shell
