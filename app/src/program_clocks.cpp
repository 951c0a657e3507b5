/*
 * Wall clocks built from a base time source plus an offset in seconds, so setting or advancing the
 * time never touches the source.
 */
#include "app/program_clocks.h"

#include <cmath>

namespace app {

using engine::DateTime;

std::unique_ptr<ProgramWallClock> ProgramWallClock::Real() {
    return std::unique_ptr<ProgramWallClock>(
        new ProgramWallClock([] { return engine::SystemWallClock().Now(); }, false));
}

std::unique_ptr<ProgramWallClock> ProgramWallClock::Real(DateTime start) {
    auto clock = Real();
    clock->Set(start);
    return clock;
}

std::unique_ptr<ProgramWallClock> ProgramWallClock::Virtual(DateTime start,
                                                            engine::FrameClock& frames) {
    // Frame time counts from here, so the clock reads start at creation; 90 frames later, 1.5 s
    // floors to start plus 1 s.
    const double origin = frames.Now();
    // Only the pointer is kept, so the frame clock must outlive this one.
    engine::FrameClock* f = &frames;
    // Frames of 1/60 s add up with rounding error: 60 of them are a second.
    return std::unique_ptr<ProgramWallClock>(new ProgramWallClock(
        [start, origin, f] {
            const double run = f->Now() - origin;
            return start.AddSeconds(static_cast<int64_t>(std::floor(run + 1e-6)));
        },
        true));
}

DateTime ProgramWallClock::Now() { return base_().AddSeconds(offset_); }

// Replaces any earlier offset: with the base at 100 s, setting 160 s stores 60.
void ProgramWallClock::Set(DateTime time) {
    offset_ = time.CivilSeconds() - base_().CivilSeconds();
}

void ProgramWallClock::Advance(int64_t seconds) { offset_ += seconds; }

}  // namespace app
