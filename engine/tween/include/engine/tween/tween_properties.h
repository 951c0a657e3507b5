#pragma once
// The properties a TweenPreset can animate, by the names layouts give them.
// Built in: "position", "positionX", "positionY" (world), "localPosition",
// "localPositionX", "localPositionY", "scale", "scaleX", "scaleY",
// "rotationZ", "localRotation" (local Euler angles, moved as written: a
// preset turning by 360 turns once). Later libraries register theirs
// ("alpha" of an image, "fill") before the first layout is read, usually
// from a static initialiser.
#include <string>
#include <string_view>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/tween/tween_value.h"

namespace engine {

class Node;

struct TweenProperty {
    // Which of the preset's values it takes: float, Vec2 (x, y of the
    // Vec3), Vec3 or Color.
    TweenValueKind kind = TweenValueKind::Vec3;
    // The tween of `node` towards `to`, bound to what it animates (the node
    // or one of its components); an inactive Tween when the node lacks it.
    Tween (*make)(Node& node, const TweenValue& to, float duration) = nullptr;
};

class TweenProperties {
public:
    // False (and a warning) when the name is taken or `make` is missing.
    static bool Register(std::string name, TweenProperty property);
    static const TweenProperty* Find(std::string_view name);
    static std::vector<std::string> Names();
};

}  // namespace engine
