#pragma once
// The started routines of one engine: slots with generations, resumed in
// start order. Engine-internal: game code uses Behaviour.
//
// Safety rules, the reason for most of this code:
// - A frame is never destroyed while it runs (resumed, or its WaitUntil
//   predicate being tested): a stop from inside marks it, and the code that
//   resumed it destroys it once it is back. A marked routine never goes on:
//   its next wait suspends it for good.
// - Slots are reused only when the order list is compacted, after a pass,
//   so an index met during a pass always means the routine it meant when
//   the pass began. The slot vector may grow while game code runs: no
//   reference to a slot is kept across a resume or a predicate.
// - A pass visits the routines present when it began; those started
//   meanwhile (they already ran to their first wait) wait for the next one.
#include <coroutine>
#include <cstdint>
#include <vector>

#include "engine/core/object.h"
#include "engine/sched/routine.h"

namespace engine {

class Behaviour;
class Engine;

class RoutineTable {
  public:
    explicit RoutineTable(Engine& engine);
    // Destroys every frame left, without resuming it.
    ~RoutineTable();
    RoutineTable(const RoutineTable&) = delete;
    RoutineTable& operator=(const RoutineTable&) = delete;

    // Runs `routine` at once up to its first wait. The id is stale at once
    // when the routine ended (or was stopped) before waiting.
    RoutineId Start(Behaviour& owner, Routine routine);
    // False when `id` is stale or names a routine of another owner.
    bool Stop(RoutineId id, const Behaviour& owner);
    void StopAll(const Behaviour& owner);
    bool IsRunning(RoutineId id) const;
    size_t LiveCount() const { return liveCount_; }

    // The Routines phase: everything but fixed-step waits.
    void RunFrameWaits();
    // The FixedAfter phase, once per fixed step.
    void RunFixedWaits();

    // For the awaiters (routine.cpp).
    bool Suspend(uint32_t slot, std::coroutine_handle<> frame, const WaitRequest& wait);
    bool IsStopping(uint32_t slot) const { return slots_[slot].stopped; }
    // The routine's body ended (normally or by an exception).
    void Finish(uint32_t slot) { StopSlot(slot); }

  private:
    struct Slot {
        std::coroutine_handle<> root;  // the started frame; owns the nested ones
        std::coroutine_handle<> leaf;  // the frame that waits, resumed next
        Handle<Behaviour> owner;
        uint64_t ownerKey = 0;
        uint32_t generation = 1;
        WaitKind wait = WaitKind::None;
        bool live = false;     // between Start and the compaction after it ended
        bool stopped = false;  // ended or stopped: never resumed again
        bool running = false;  // its code is on the stack: do not destroy now
        uint64_t frame = 0;    // frame of the suspension (Frames: frame to resume in)
        uint64_t fixedStep = 0;
        double until = 0;  // game or frame-clock seconds
        void* condition = nullptr;
        bool (*test)(void*) = nullptr;
    };

    uint32_t AcquireSlot();
    void Resume(uint32_t slot);
    void StopSlot(uint32_t slot);
    void DestroyFrames(uint32_t slot);
    bool OwnerActive(const Slot& s) const;
    // Tests a condition wait with the frame marked as running.
    bool TestCondition(uint32_t slot);
    void Compact();

    Engine& engine_;
    std::vector<Slot> slots_;
    std::vector<uint32_t> order_;  // live slots in start order; dead ones until compaction
    std::vector<uint32_t> free_;
    size_t liveCount_ = 0;
    uint64_t fixedSteps_ = 0;  // fixed steps seen
    int depth_ = 0;            // passes running (a pass entered again does nothing)
    bool closing_ = false;
};

}  // namespace engine
