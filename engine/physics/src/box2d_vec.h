#pragma once
// Conversions between our vectors and Box2D's (both in world units).
#include <box2d/box2d.h>

#include "engine/core/math.h"

namespace engine {

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

}  // namespace engine
