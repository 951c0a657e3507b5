#pragma once
// The smallest rectangle holding `count` (at least one) vertices of any kind
// with a `position` of x and y.
#include <algorithm>

#include "engine/core/math.h"

namespace engine {

template <typename Vertex>
Rect PointBounds(const Vertex* v, int count) {
    float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
    for (int i = 1; i < count; ++i) {
        x0 = std::min(x0, v[i].position.x);
        x1 = std::max(x1, v[i].position.x);
        y0 = std::min(y0, v[i].position.y);
        y1 = std::max(y1, v[i].position.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
