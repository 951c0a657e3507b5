#pragma once
// The wall clock the program runs on. Both kinds can be read, set and
// advanced (the automation's "clock" command):
//   real     the system's local time, shifted by an offset (--clock sets the
//            start, so the offset is start minus the time at launch);
//   virtual  a start time plus the whole seconds the frame clock has run,
//            plus what was set or advanced: one timeline with the frame
//            clock, so a "wait" of 60 s also moves the wall clock by a
//            minute, and nothing moves between commands.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/clock.h"

namespace app {

class ProgramWallClock final : public engine::WallClock {
  public:
    static std::unique_ptr<ProgramWallClock> Real(engine::DateTime start);
    static std::unique_ptr<ProgramWallClock> Real();  // no shift
    // `frames` must outlive the clock (the engine owns both).
    static std::unique_ptr<ProgramWallClock> Virtual(engine::DateTime start,
                                                     engine::FrameClock& frames);

    engine::DateTime Now() override;
    void Set(engine::DateTime time);
    void Advance(int64_t seconds);
    bool IsVirtual() const { return virtual_; }

  private:
    ProgramWallClock(std::function<engine::DateTime()> base, bool isVirtual)
        : base_(std::move(base)), virtual_(isVirtual) {}

    std::function<engine::DateTime()> base_;
    int64_t offset_ = 0;  // seconds added to the base
    bool virtual_;
};

}  // namespace app
