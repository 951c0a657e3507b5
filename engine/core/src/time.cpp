/*
 * Answers time queries from the current engine's TimeState, or from a static one when no engine
 * runs. RealtimeSinceStartup instead reads the frame clock at the moment of the call.
 */
#include "engine/core/time.h"

#include "engine/core/engine.h"

namespace engine {
namespace {
TimeState& State() {
    static TimeState none;  // read when no engine runs: all zero
    Engine* e = Engine::Current();
    return e ? e->GetTime() : none;
}
}  // namespace

float Time::DeltaTime() { return State().deltaTime; }
float Time::UnscaledDeltaTime() { return State().unscaledDeltaTime; }
double Time::GameTime() { return State().time; }
double Time::UnscaledTime() { return State().unscaledTime; }
double Time::RealtimeSinceStartup() {
    Engine* e = Engine::Current();
    return e ? e->GetFrameClock().Now() : 0.0;
}
uint64_t Time::FrameCount() { return State().frameCount; }
float Time::TimeScale() { return State().timeScale; }
// A negative scale is stored as 0.
void Time::SetTimeScale(float scale) { State().timeScale = scale < 0 ? 0 : scale; }

}  // namespace engine
