#pragma once
// The arithmetic of a sticker's edits, apart from the nodes so it can be checked on its own.
//
// Scale is counted in whole tenths: a new sticker is 9 tenths (0.9), the buttons step by one
// tenth between 7 (0.7) and 13 (1.3). Counting in tenths keeps the limits exact: adding and
// taking 0.1 in floating point drifts (0.9 - 0.1 - 0.1 is a hair above 0.7), which would leave
// "smaller" enabled at the bottom.
//
// A turn is 30 degrees about the view axis, kept in [0, 360).
//
// A dragged sticker's centre is kept on the photo, so it can never be lost off the picture
// where the photo's mask would hide it and no finger could reach it again.
#include "engine/core/math.h"

namespace photo {

struct StickerScale {
    static constexpr int kStart = 9;
    static constexpr int kMin = 7;
    static constexpr int kMax = 13;

    // The tenths a node scale stands for (rounded, so float noise never shifts a step).
    static int FromScale(float scale);
    static float ToScale(int tenths) { return static_cast<float>(tenths) / 10.0f; }

    // "Larger" and "smaller" are offered while the step stays within the limits.
    static bool CanGrow(int tenths) { return tenths < kMax; }
    static bool CanShrink(int tenths) { return tenths > kMin; }
    // One step, or the same tenths when the limit is reached.
    static int Grow(int tenths);
    static int Shrink(int tenths);
};

struct StickerTurn {
    static constexpr float kStepDegrees = 30.0f;
    // The angle after one more turn, in [0, 360).
    static float Next(float degrees);
};

// The point nearest `position` inside `photo` (world units); `position` itself when inside.
engine::Vec2 KeepOnPhoto(engine::Vec2 position, const engine::Rect& photo);

}  // namespace photo
