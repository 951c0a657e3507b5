/*
 * Runs coroutines in slots that are reused by index. Start puts a routine in a slot and runs it to
 * its first wait, Suspend notes on the slot what it waits for, and the frame and fixed passes
 * resume what is due. Stopping makes a routine's ids stale at once, but the frames of a running
 * one go only when control returns from it, and Compact frees slots after a pass. Resumed code,
 * conditions and frame destructors may start routines and so move slots_: re-read a slot by index
 * after them.
 */
#include "engine/sched/routine_table.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/sched/behaviour.h"
#include "due_time.h"
#include "escaped_exception.h"
#include "slot_reuse.h"

namespace engine {

RoutineTable::RoutineTable(Engine& engine) : engine_(engine) {
    detail::ReserveSlots(slots_, order_, free_, 64);
}

RoutineTable::~RoutineTable() {
    // Set first, so that Start refuses whatever the destructors below try to start.
    closing_ = true;
    // By index: a frame's destructors may reach back into the table.
    for (size_t i = 0; i < order_.size(); ++i) StopSlot(order_[i]);
}

uint32_t RoutineTable::AcquireSlot() { return detail::AcquireSlot(slots_, order_, free_); }

RoutineId RoutineTable::Start(Behaviour& owner, Routine routine) {
    if (closing_ || routine.IsEmpty()) return {};
    const uint32_t index = AcquireSlot();
    Slot& s = slots_[index];
    const detail::RoutineFrame frame = routine.Release();
    frame.promise().table = this;
    frame.promise().slot = index;
    s.root = frame;
    s.leaf = frame;
    s.owner = Handle<Behaviour>(&owner);
    s.ownerKey = s.owner.Key();
    s.wait = WaitKind::None;
    s.live = true;
    s.stopped = false;
    s.running = false;
    order_.push_back(index);
    ++liveCount_;
    ++owner.routineCount_;
    // Taken before Resume, since a routine stopped during it gets a new generation. With 5 here
    // and 6 after the stop, the returned id is merely stale; built later, it would match the
    // slot's next routine.
    const RoutineId id{index, s.generation};
    Resume(index);  // up to the first wait
    return id;
}

// Resumes the innermost waiting frame, not the root. While running is set, StopSlot only marks the
// slot, since a coroutine must not be destroyed while it executes; the last line here does it
// instead.
void RoutineTable::Resume(uint32_t index) {
    const std::coroutine_handle<> frame = slots_[index].leaf;
    slots_[index].leaf = {};
    slots_[index].wait = WaitKind::None;
    slots_[index].running = true;
    frame.resume();  // may start routines: slots_ may have moved
    Slot& s = slots_[index];
    s.running = false;
    if (s.stopped) DestroyFrames(index);
}

bool RoutineTable::Suspend(uint32_t index, std::coroutine_handle<> frame, const WaitRequest& wait) {
    Slot& s = slots_[index];
    if (s.stopped) return true;  // suspended for good; its resumer destroys it
    const TimeState& t = engine_.GetTime();
    switch (wait.kind) {
        case WaitKind::Frames:
            // At least one frame, fractions dropped: at frame 100 an amount of 3 is due at 103,
            // 2.9 at 102 and 0 at 101.
            s.frame = t.frameCount + static_cast<uint64_t>(std::max(1.0, wait.amount));
            break;
        case WaitKind::Seconds:
            // RunFrameWaits asks for a later frame than this one, so even zero seconds last until
            // the next frame.
            s.frame = t.frameCount;
            s.until = t.time + std::max(0.0, wait.amount);
            break;
        case WaitKind::Realtime:
            s.frame = t.frameCount;
            s.until = engine_.GetFrameClock().Now() + std::max(0.0, wait.amount);
            break;
        case WaitKind::Condition:
            // Already true: no wait (unless the test itself stopped us). The
            // test may start routines: re-read the slot after it.
            if (wait.test(wait.condition)) return slots_[index].stopped;
            if (slots_[index].stopped) return true;
            slots_[index].frame = t.frameCount;
            slots_[index].condition = wait.condition;
            slots_[index].test = wait.test;
            slots_[index].wait = wait.kind;
            slots_[index].leaf = frame;
            // No break here: the lines after the switch write through s, which the test may have
            // left dangling.
            return true;
        case WaitKind::FixedStep:
            s.fixedStep = fixedSteps_;
            break;
        case WaitKind::None:
            break;
    }
    s.wait = wait.kind;
    s.leaf = frame;
    return true;
}

// False when the owner is gone, has no node or is inactive. The passes then stop the routine for
// good, due or not; activating the owner again does not bring it back.
bool RoutineTable::OwnerActive(const Slot& s) const {
    const Behaviour* b = s.owner.Get();
    return b && b->GetNode() && b->GetNode()->IsActiveInHierarchy();
}

// Guarded like Resume, so a predicate may stop its own routine. That case gives false too, which
// keeps RunFrameWaits from resuming frames just destroyed.
bool RoutineTable::TestCondition(uint32_t index) {
    slots_[index].running = true;  // the predicate lives in the frame
    bool over = false;
    try {
        over = slots_[index].test(slots_[index].condition);
    } catch (...) {
        Log::Error("Routine: a WaitUntil/WaitWhile condition threw; the routine stops: " +
                   detail::EscapedExceptionText());
        StopSlot(index);  // running: only marked, destroyed below
    }
    Slot& s = slots_[index];  // the predicate may have grown slots_
    s.running = false;
    if (s.stopped) {
        DestroyFrames(index);
        return false;
    }
    return over;
}

void RoutineTable::RunFrameWaits() {
    if (depth_ > 0) return;
    ++depth_;
    const TimeState& t = engine_.GetTime();
    const uint64_t frame = t.frameCount;
    const double now = t.time;
    const double real = engine_.GetFrameClock().Now();
    // Routines started during the pass are appended past count and left to the next one. order_
    // cannot shrink meanwhile, as Compact does nothing while depth_ is above zero.
    const size_t count = order_.size();
    for (size_t i = 0; i < count; ++i) {
        const uint32_t index = order_[i];
        const Slot& s = slots_[index];  // not used past the calls below
        if (s.stopped || s.running || s.wait == WaitKind::None || s.wait == WaitKind::FixedStep)
            continue;
        if (!OwnerActive(s)) {
            StopSlot(index);
            continue;
        }
        bool due = false;
        switch (s.wait) {
            case WaitKind::Frames:
                due = frame >= s.frame;
                break;
            case WaitKind::Seconds:
                due = frame > s.frame && IsDue(s.until, now);
                break;
            case WaitKind::Realtime:
                due = frame > s.frame && IsDue(s.until, real);
                break;
            case WaitKind::Condition:
                due = frame > s.frame && TestCondition(index);
                break;
            default:
                break;
        }
        if (due) Resume(index);
    }
    --depth_;
    Compact();
}

void RoutineTable::RunFixedWaits() {
    // Counted before the scan: a routine that waited at step 7 resumes in the call that makes it
    // 8; if it waits again it stores 8 and is skipped until 9.
    ++fixedSteps_;
    if (depth_ > 0) return;
    ++depth_;
    const size_t count = order_.size();
    for (size_t i = 0; i < count; ++i) {
        const uint32_t index = order_[i];
        const Slot& s = slots_[index];
        if (s.stopped || s.running || s.wait != WaitKind::FixedStep || s.fixedStep >= fixedSteps_)
            continue;
        if (!OwnerActive(s)) {
            StopSlot(index);
            continue;
        }
        Resume(index);
    }
    --depth_;
    Compact();
}

bool RoutineTable::Stop(RoutineId id, const Behaviour& owner) {
    if (!IsRunning(id)) return false;
    if (slots_[id.index].ownerKey != Handle<Behaviour>(&owner).Key()) return false;
    StopSlot(id.index);
    return true;
}

void RoutineTable::StopAll(const Behaviour& owner) {
    if (owner.routineCount_ == 0) return;
    const uint64_t key = Handle<Behaviour>(&owner).Key();
    // Those present now; one started by a frame's destructor stays.
    const size_t count = order_.size();
    for (size_t i = 0; i < count && owner.routineCount_ > 0; ++i) {
        const uint32_t index = order_[i];
        if (slots_[index].ownerKey == key) StopSlot(index);
    }
}

bool RoutineTable::IsRunning(RoutineId id) const {
    if (id.IsNone() || id.index >= slots_.size()) return false;
    const Slot& s = slots_[id.index];
    return s.live && !s.stopped && s.generation == id.generation;
}

// The marking and counting come before the destruction, so destructors that call back find the
// routine already stopped, and a second StopSlot returns early. The slot stays in order_ until
// Compact.
void RoutineTable::StopSlot(uint32_t index) {
    Slot& s = slots_[index];
    if (!s.live || s.stopped) return;
    s.stopped = true;
    s.wait = WaitKind::None;
    if (++s.generation == 0) s.generation = 1;  // ids of it go stale
    --liveCount_;
    if (Behaviour* b = s.owner.Get(); b && b->routineCount_ > 0) --b->routineCount_;
    if (!s.running) DestroyFrames(index);
}

void RoutineTable::DestroyFrames(uint32_t index) {
    Slot& s = slots_[index];
    // Taken out of the slot first: destroy may move slots_, leaving s dangling, and a repeated
    // call then finds no root.
    const std::coroutine_handle<> root = s.root;
    s.root = {};
    s.leaf = {};
    s.condition = nullptr;
    s.test = nullptr;
    // Nested frames belong to the root's frame (the Routine it awaits) and
    // go with it. Destructors of the routine's locals run here.
    if (root) root.destroy();
}

void RoutineTable::Compact() {
    if (depth_ > 0) return;
    size_t kept = 0;
    for (size_t i = 0; i < order_.size(); ++i) {
        const uint32_t index = order_[i];
        Slot& s = slots_[index];
        // A stopped slot that is still running stays, because its frames are yet to be destroyed
        // and reuse would overwrite root. With 7 stopped, {4, 7, 2} becomes {4, 2} and 7 goes to
        // free_.
        if (s.stopped && !s.running) {
            s.live = false;
            s.owner = {};
            s.ownerKey = 0;
            free_.push_back(index);
        } else {
            order_[kept++] = index;
        }
    }
    order_.resize(kept);
}

}  // namespace engine
