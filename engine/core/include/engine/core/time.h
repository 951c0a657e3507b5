#pragma once
// Game time of the running frame, read by game code as Time::DeltaTime() and
// friends. Values come from the Engine's FrameClock; inside FixedUpdate the
// delta is the fixed step.
#include <cstdint>

namespace engine {

struct TimeState {
    double time = 0;              // scaled game seconds since start
    double unscaledTime = 0;      // unscaled seconds since start
    float deltaTime = 0;          // scaled seconds of this frame (or fixed step)
    float unscaledDeltaTime = 0;  // unscaled seconds of this frame
    float timeScale = 1;
    double fixedTime = 0;         // game time of the last fixed step
    uint64_t frameCount = 0;      // frames begun; the first frame is 1
    bool inFixedStep = false;
};

class Time {
public:
    static constexpr float kFixedDeltaTime = 0.02f;
    // A frame longer than this (a stall, a debugger) counts as this long,
    // so a resume does not replay seconds of timers in one frame.
    static constexpr float kMaximumDeltaTime = 0.25f;

    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime() { return kFixedDeltaTime; }
    static double GameTime();  // seconds since start, scaled
    static double UnscaledTime();
    static double RealtimeSinceStartup();  // the frame clock, not clamped
    static uint64_t FrameCount();
    static float TimeScale();
    static void SetTimeScale(float scale);
};

}  // namespace engine
