#pragma once
// The engine screen: the letterboxed area of the window (or headless
// surface) the game draws in, in its own pixels, origin at the BOTTOM-LEFT.
// Without a display it is the reference size, 768 x 1024.
#include "engine/core/math.h"

namespace engine {

class Screen {
  public:
    static constexpr int kReferenceWidth = 768;
    static constexpr int kReferenceHeight = 1024;

    static int Width();
    static int Height();
    static Vec2 Size() { return {static_cast<float>(Width()), static_cast<float>(Height())}; }
};

}  // namespace engine
