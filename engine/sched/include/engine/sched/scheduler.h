#pragma once
// The scheduler of one Engine: the timed routines and delayed calls of its
// Behaviours.
//
// It is made the first time a Behaviour of the current engine needs it;
// Scheduler::Of(engine) makes it ahead of that (the program may call it at
// start-up, a benchmark does). It hooks into two phases of its engine:
//   FixedAfter  routines waiting for the fixed step (once per step);
//   Routines    every other wait, then the delayed calls that came due.
// It lives exactly as long as its engine, so engines made one after another
// (every test makes its own) each get a scheduler of their own, even when a
// new engine takes the address of the old one.
//
// How it learns that its engine is gone: it is kept as a service of the
// engine (Engine::SetService), which the engine drops after its scenes are
// destroyed, taking the scheduler along.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/sched/invoke_table.h"
#include "engine/sched/routine.h"
#include "engine/sched/routine_table.h"

namespace engine {

class Behaviour;
class Engine;

class Scheduler {
  public:
    // The scheduler of `engine`, made and hooked in on first use.
    static Scheduler& Of(Engine& engine);
    // The scheduler of `engine` if it has one.
    static Scheduler* Find(const Engine& engine);
    // Of the current engine (made if needed); nullptr when no engine exists.
    static Scheduler* Current();
    // Of the current engine, without making one.
    static Scheduler* FindCurrent();

    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    Engine& GetEngine() const { return engine_; }

    RoutineId StartRoutine(Behaviour& owner, Routine routine);
    bool StopRoutine(RoutineId id, const Behaviour& owner);
    void StopRoutines(const Behaviour& owner);
    bool IsRoutineRunning(RoutineId id) const { return routines_.IsRunning(id); }
    size_t RoutineCount() const { return routines_.LiveCount(); }

    void Schedule(Behaviour& owner, std::string_view name, const HandlerDescriptor* handler,
                  std::function<void()> call, float delay, float period);
    void CancelInvoke(const Behaviour& owner, std::string_view name);
    void CancelInvokes(const Behaviour& owner);
    bool IsInvoking(const Behaviour& owner, std::string_view name) const {
        return invokes_.IsInvoking(owner, name);
    }
    size_t InvokeCount() const { return invokes_.LiveCount(); }

  private:
    // Names a scheduler in the process-wide list: phase callbacks hold this
    // (trivially copyable, so copying a callback allocates nothing), never a
    // pointer that could dangle.
    struct Ref {
        uint32_t index;
        uint32_t generation;
    };
    struct EngineLink;
    class Busy;

    explicit Scheduler(Engine& engine);
    static Scheduler* Resolve(Ref ref);
    static void Release(Ref ref);
    static void Unlink(Ref ref);
    void Hook();
    void RunFixedPhase();
    void RunRoutinesPhase();

    Engine& engine_;
    Ref ref_{};
    int fixedCallback_ = 0;
    int routinesCallback_ = 0;
    int busy_ = 0;         // calls of ours on the stack
    bool doomed_ = false;  // its engine link went while busy: ends when idle
    RoutineTable routines_;
    InvokeTable invokes_;
};

}  // namespace engine
