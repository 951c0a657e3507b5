#pragma once
// A material: a shader name and named float, colour and texture properties,
// as the game's code sets them ("_Gray", "_Hue", "_Color", "_BlendSrc", ...).
//
// Materials are shared resources (std::shared_ptr<Material>). A renderer
// draws with its shared material; changing a property of a shared material
// changes every renderer that uses it. A renderer's own copy (its
// "instance", Renderable::GetMaterial) is made by Clone on first request and
// is changed alone.
//
// Our renderer has no programmable shaders: a shader name selects one of a
// few effects (effects.h), computed on the CPU and cached:
//   "Sprites/Default"  no effect;
//   "Customer/Gray"    float "_Gray": 1 full colour, 0 grey, blends between;
//   "Customer/Hue"     float "_Hue": hue rotation (see HueDegreesFromProperty).
// Every shader also takes colour "_Color" as a tint (multiplied into the
// vertex colours; white when absent) and "_BlendSrc" / "_BlendDst" as blend
// factor numbers (blend.h; both must be set, else normal alpha blending).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/blend.h"
#include "engine/render/texture.h"

namespace engine {

class Material;
using MaterialPtr = std::shared_ptr<Material>;

class Material {
  public:
    static constexpr const char* kDefaultShader = "Sprites/Default";
    static constexpr const char* kGrayShader = "Customer/Gray";
    static constexpr const char* kHueShader = "Customer/Hue";

    explicit Material(std::string shaderName = kDefaultShader, std::string name = {});
    static MaterialPtr Create(std::string shaderName = kDefaultShader, std::string name = {});
    // A copy with the same shader and properties (named like this one).
    MaterialPtr Clone() const;
    // The shared default sprite material (no effect, no properties).
    static const MaterialPtr& Default();

    const std::string& GetName() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& GetShaderName() const { return shader_; }
    void SetShaderName(std::string shader);

    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property, float fallback = 0) const;
    bool HasFloat(std::string_view property) const;
    void SetColor(std::string_view property, const Color& value);
    Color GetColor(std::string_view property, const Color& fallback = Color::White()) const;
    bool HasColor(std::string_view property) const;
    void SetTexture(std::string_view property, TexturePtr texture);
    TexturePtr GetTexture(std::string_view property) const;

    // "_Color", white when absent.
    Color Tint() const { return GetColor("_Color", Color::White()); }
    // From "_BlendSrc" / "_BlendDst" when both are set, else normal alpha.
    BlendMode GetBlendMode() const;

    // Moves on with every change: renderers rebuild cached draw data when it
    // differs from the version they built with.
    uint32_t Version() const { return version_; }

    // --- lookup by name (installed by the asset layer) ----------------------
    using Resolver = std::function<MaterialPtr(std::string_view name)>;
    static void SetResolver(Resolver resolver);
    // The named material or nullptr (one log line). An empty name is none.
    static MaterialPtr Resolve(std::string_view name);

  private:
    template <typename T>
    using Props = std::vector<std::pair<std::string, T>>;
    template <typename T>
    static const T* FindIn(const Props<T>& props, std::string_view key);
    template <typename T>
    void SetIn(Props<T>& props, std::string_view key, T value);

    std::string shader_;
    std::string name_;
    Props<float> floats_;
    Props<Color> colors_;
    Props<TexturePtr> textures_;
    uint32_t version_ = 1;
};

}  // namespace engine
