#pragma once
// The punch: a shake that swings from the start value towards `punch`,
// back past the start, and so on with a decaying strength, ending exactly
// at the start. n = max(2, int(vibrato * duration)) segments, each longer
// than the one before (segment i lasts in proportion to i + 1); the first
// reaches start + punch, later ones alternate between +punch and -punch
// clamped to the decaying strength (the backward swings scaled by the
// elasticity, 0 to 1), the last returns to the start. The tween's ease
// shapes every segment.
#include "engine/core/math.h"

namespace engine {

struct PunchSegment {
    Vec3 from;  // offsets from the start value
    Vec3 to;
    float t = 0;  // progress within the segment, 0 to 1
};

int PunchSegmentCount(float duration, int vibrato);
// The segment under `time` (seconds from the start of the punch).
PunchSegment PunchSegmentAt(Vec3 punch, float duration, int vibrato, float elasticity,
                            float time);

}  // namespace engine
