#pragma once
// ScribbleCheckData: a stored record of check points over a grid, kept for
// data files that carry it; no painter operation reads it.
#include <vector>

#include "engine/core/math.h"

namespace paint {

struct ScribbleCheckData {
    engine::Vec2 gridSize;
    std::vector<engine::Vec2> checkPoints;
};

}  // namespace paint
