#pragma once
// Behaviour: the base of game components, with timed routines and delayed
// calls owned by the component.
//
//   class Fish : public Behaviour {
//       COMPONENT(Fish, Behaviour)
//   public:
//       void Feed();              // registered: t.Handler("Feed", &Fish::Feed)
//   protected:
//       void Start() override {
//           StartCoroutine(Swim());
//           InvokeRepeating("Feed", 1.0f, 5.0f);
//       }
//       Routine Swim();
//   };
//
// Routines (routine.h) stop - frames destroyed, never resumed - when the
// node stops being active in the hierarchy (they do not come back when it is
// active again) and when the component is destroyed. Disabling the
// component does not stop them. StartCoroutine on a node that is not active
// logs a warning and starts nothing.
//
// Delayed calls run a handler registered by name for the component's type
// (TypeBuilder::Handler, no parameter), or a callable given with the name.
// They go on while the node is inactive or the component disabled, and die
// with the component. Both follow game time (Time::TimeScale).
//
// When calls come due (all in the Routines phase, after the routines):
// - In order of their due time; a call made during frame F runs in frame
//   F+1 at the earliest, whatever its delay.
// - A repeating call runs at most once per frame. Its next time is its
//   previous due time plus the period (no drift): when a frame is longer
//   than the period, the missed runs follow one per frame until it has
//   caught up. A frame counts at most Time::kMaximumDeltaTime, so a stall
//   costs a few extra runs, not a burst.
// - A call cancelled from inside a callback (its own or another's) does
//   not run again, not even later in the same frame.
// - A repeating call needs a period above kMinimumPeriod: a smaller one
//   logs an error and schedules nothing (a zero period would fire every
//   frame for ever).
// - A call whose component is destroyed never runs; destroying the node
//   from inside its own call stops the rest of its calls and routines.
// Game code that throws is logged as an error and goes no further: a
// routine ends (its WaitUntil predicate's too), a repeating call stays
// scheduled (as an Update that throws runs again next frame).
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "engine/sched/routine.h"

namespace engine {

class Behaviour : public Component {
    COMPONENT(Behaviour, Component)
  public:
    static constexpr float kMinimumPeriod = 0.00001f;

    Behaviour() = default;
    ~Behaviour() override;

    // --- timed routines ------------------------------------------------------
    // Runs the routine at once up to its first wait. Returns its id, or none
    // when it could not start (node inactive, component destroyed, no
    // engine). The id goes stale when the routine ends.
    RoutineId StartCoroutine(Routine routine);
    // False when the id is stale or names a routine of another component.
    // Stopping the routine that is running ends it at its next wait.
    bool StopCoroutine(RoutineId id);
    void StopAllCoroutines();
    bool IsCoroutineRunning(RoutineId id) const;

    // --- delayed and repeating calls ---------------------------------------
    // By handler name. False (and one error line) when the type has no such
    // handler or it takes a parameter.
    bool Invoke(std::string_view name, float delaySeconds);
    bool InvokeRepeating(std::string_view name, float firstDelay, float period);
    // With an explicit callable, known by `name` to CancelInvoke/IsInvoking.
    bool Invoke(std::string_view name, float delaySeconds, std::function<void()> call);
    bool InvokeRepeating(std::string_view name, float firstDelay, float period,
                         std::function<void()> call);
    // Cancels every pending call of that name of this component.
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;
    bool IsInvoking() const;

  protected:
    // Final: derived types cannot forget to stop their routines.
    void OnNodeDeactivated() final;
    void OnComponentDestroyed() final;

  private:
    friend class RoutineTable;
    friend class InvokeTable;

    const HandlerDescriptor* FindCallHandler(std::string_view name, const char* what) const;
    bool Schedule(const char* what, std::string_view name, const HandlerDescriptor* handler,
                  std::function<void()> call, float delay, float period);

    // Work this component has in the scheduler; lets the hooks skip a scan.
    uint32_t routineCount_ = 0;
    uint32_t invokeCount_ = 0;
};

}  // namespace engine
