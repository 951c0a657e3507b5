/*
 * Packs each animatable type into four floats and unpacks it again, so code in between needs no
 * branch per type. TweenValueKindOf picks the matching tag at compile time. The value does not
 * carry that tag, so its holder must keep the kind beside it to know which accessor gives back
 * what went in.
 */
#pragma once
// The values a tween animates: a float, Vec2, Vec3 or Color, carried in one
// four-float form so every kind interpolates, adds and scales alike
// (Vec2 uses x, y; Vec3 x, y, z; Color r, g, b, a as x, y, z, w).
#include <type_traits>

#include "engine/core/math.h"

namespace engine {

// The order counts: ComponentCount adds 1 to the enumerator, so Vec3 (2) gives 3. A kind inserted
// or moved would break that.
enum class TweenValueKind : unsigned char { Float, Vec2, Vec3, Color };

struct TweenValue {
    float x = 0, y = 0, z = 0, w = 0;

    constexpr TweenValue() = default;
    // These constructors are implicit, so a plain float or Vec3 can be passed as a TweenValue.
    // Components the type lacks stay 0.
    constexpr TweenValue(float v) : x(v) {}
    constexpr TweenValue(Vec2 v) : x(v.x), y(v.y) {}
    constexpr TweenValue(Vec3 v) : x(v.x), y(v.y), z(v.z) {}
    constexpr TweenValue(Color c) : x(c.r), y(c.g), z(c.b), w(c.a) {}

    constexpr float AsFloat() const { return x; }
    constexpr Vec2 AsVec2() const { return {x, y}; }
    constexpr Vec3 AsVec3() const { return {x, y, z}; }
    constexpr Color AsColor() const { return {x, y, z, w}; }
    template <typename V>
    constexpr V As() const;

    // The index is not checked: anything but 0, 1 or 2 reaches w.
    constexpr float& operator[](int i) { return i == 0 ? x : i == 1 ? y : i == 2 ? z : w; }
    constexpr float operator[](int i) const { return i == 0 ? x : i == 1 ? y : i == 2 ? z : w; }
    constexpr TweenValue operator+(const TweenValue& o) const {
        return Raw(x + o.x, y + o.y, z + o.z, w + o.w);
    }
    constexpr TweenValue operator-(const TweenValue& o) const {
        return Raw(x - o.x, y - o.y, z - o.z, w - o.w);
    }
    constexpr TweenValue operator*(float s) const { return Raw(x * s, y * s, z * s, w * s); }
    // Exact comparison of all four floats, including those the kind does not use.
    constexpr bool operator==(const TweenValue&) const = default;

    static constexpr TweenValue Raw(float x, float y, float z, float w) {
        TweenValue v;
        v.x = x;
        v.y = y;
        v.z = z;
        v.w = w;
        return v;
    }
};

template <>
constexpr float TweenValue::As<float>() const { return AsFloat(); }
template <>
constexpr Vec2 TweenValue::As<Vec2>() const { return AsVec2(); }
template <>
constexpr Vec3 TweenValue::As<Vec3>() const { return AsVec3(); }
template <>
constexpr Color TweenValue::As<Color>() const { return AsColor(); }

template <typename V>
inline constexpr bool kIsTweenable = std::is_same_v<V, float> || std::is_same_v<V, Vec2> ||
                                     std::is_same_v<V, Vec3> || std::is_same_v<V, Color>;

template <typename V>
constexpr TweenValueKind TweenValueKindOf() {
    // Without this check the last branch would label any other type a Color.
    static_assert(kIsTweenable<V>, "tweens animate float, Vec2, Vec3 or Color");
    if constexpr (std::is_same_v<V, float>) return TweenValueKind::Float;
    else if constexpr (std::is_same_v<V, Vec2>) return TweenValueKind::Vec2;
    else if constexpr (std::is_same_v<V, Vec3>) return TweenValueKind::Vec3;
    else return TweenValueKind::Color;
}

// Components a kind uses (1 to 4).
constexpr int ComponentCount(TweenValueKind kind) { return static_cast<int>(kind) + 1; }
const char* TweenValueKindName(TweenValueKind kind);

}  // namespace engine
