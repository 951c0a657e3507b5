/*
 * Holds a shader name and its named floats, colours and textures, with a version number that moves
 * when they change. The setters look a property up, skip unchanged floats and colours, and pass
 * the rest to SetIn, which raises the version. Resolve finds materials by name through a
 * replaceable callback.
 */
#include "engine/render/material.h"

#include <cmath>

#include "engine/core/log.h"

namespace engine {

namespace {
// A local static is built on first use, so a resolver can be installed during the start-up of
// other globals.
Material::Resolver& GlobalResolver() {
    static Material::Resolver resolver;
    return resolver;
}
// Each material gets a version range of its own, so a renderer switched from
// one material to another never mistakes the new one for the old.
uint32_t gVersionSeed = 1;
}  // namespace

Material::Material(std::string shaderName, std::string name)
    : shader_(std::move(shaderName)), name_(std::move(name)) {
    // Gives 1,048,576 steps per material before its versions reach the next material's range.
    gVersionSeed += 1u << 20;
    version_ = gVersionSeed;
}

MaterialPtr Material::Create(std::string shaderName, std::string name) {
    return std::make_shared<Material>(std::move(shaderName), std::move(name));
}

// The property lists are copied but the texture pointers still refer to the same textures. The
// clone has its own version range.
MaterialPtr Material::Clone() const {
    auto m = std::make_shared<Material>(shader_, name_);
    m->floats_ = floats_;
    m->colors_ = colors_;
    m->textures_ = textures_;
    return m;
}

// One shared instance, so a property set on it shows up wherever the default is used.
const MaterialPtr& Material::Default() {
    static const MaterialPtr material = Create(kDefaultShader, "Sprites-Default");
    return material;
}

void Material::SetShaderName(std::string shader) {
    if (shader == shader_) return;
    shader_ = std::move(shader);
    ++version_;
}

template <typename T>
const T* Material::FindIn(const Props<T>& props, std::string_view key) {
    for (const auto& p : props)
        if (p.first == key) return &p.second;
    return nullptr;
}

// Replaces the value in place or appends a new pair, so a name occurs once per list.
template <typename T>
void Material::SetIn(Props<T>& props, std::string_view key, T value) {
    for (auto& p : props)
        if (p.first == key) {
            p.second = std::move(value);
            ++version_;
            return;
        }
    props.emplace_back(std::string(key), std::move(value));
    ++version_;
}

void Material::SetFloat(std::string_view property, float value) {
    if (const float* f = FindIn(floats_, property); f && *f == value) return;
    SetIn(floats_, property, value);
}
float Material::GetFloat(std::string_view property, float fallback) const {
    const float* f = FindIn(floats_, property);
    return f ? *f : fallback;
}
bool Material::HasFloat(std::string_view property) const {
    return FindIn(floats_, property) != nullptr;
}

void Material::SetColor(std::string_view property, const Color& value) {
    if (const Color* c = FindIn(colors_, property); c && *c == value) return;
    SetIn(colors_, property, value);
}
Color Material::GetColor(std::string_view property, const Color& fallback) const {
    const Color* c = FindIn(colors_, property);
    return c ? *c : fallback;
}
bool Material::HasColor(std::string_view property) const {
    return FindIn(colors_, property) != nullptr;
}

// Raises the version even when the same texture is set again.
void Material::SetTexture(std::string_view property, TexturePtr texture) {
    SetIn(textures_, property, std::move(texture));
}
TexturePtr Material::GetTexture(std::string_view property) const {
    const TexturePtr* t = FindIn(textures_, property);
    return t ? *t : nullptr;
}

// Both factors must be present; one alone falls back to normal blending. The stored floats are
// rounded to the nearest whole number first.
BlendMode Material::GetBlendMode() const {
    const float* src = FindIn(floats_, "_BlendSrc");
    const float* dst = FindIn(floats_, "_BlendDst");
    if (!src || !dst) return BlendMode::Normal();
    return BlendMode::Factors(BlendFactorFromNumber(static_cast<int>(std::lround(*src))),
                              BlendFactorFromNumber(static_cast<int>(std::lround(*dst))));
}

void Material::SetResolver(Resolver resolver) {
    GlobalResolver() = std::move(resolver);
}

// An empty name quietly gives null, while an unknown name or an absent resolver also logs an
// error.
MaterialPtr Material::Resolve(std::string_view name) {
    if (name.empty()) return nullptr;
    const Resolver& r = GlobalResolver();
    MaterialPtr m = r ? r(name) : nullptr;
    if (!m) Log::Error("Material: no material named '" + std::string(name) + "'");
    return m;
}

}  // namespace engine
