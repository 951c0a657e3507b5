#pragma once
// One-shot and repeating timers for scenes and pages ("show the page 2 s
// later", "remove the effect after 1.5 s"). The service lives on its own
// node "[Schedule]" that survives scene changes, so a pending timer outlives
// the scene that made it unless cancelled; the callback's owner handle makes
// such a late timer do nothing once its owner is gone.
//
// Timers follow game time (they pause with Time::SetTimeScale(0)).
//
// Behaviour callers may rely on:
//   - Schedule(action, d): `action` runs once, d seconds later (a delay of 0
//     runs it the next frame).
//   - With `loop`, it runs again every `loopTime` seconds after that first
//     call until UnSchedule. UnSchedule only stops the repetition: it never
//     cancels a first, delayed call still pending.
//   - Actions that compare equal share one repetition entry: unscheduling one
//     stops every repetition of that callback.
//   - UnScheduleAll cancels every pending call at once, first calls included.
//     The repetition entries stay as they are.
//   - A timer whose owner is destroyed makes no call and its repetition ends.
#include <map>

#include "engine/core/type_registry.h"
#include "engine/sched/behaviour.h"
#include "game/timers/schedule_action.h"

namespace shell {

class ScheduleManager : public engine::Behaviour {
    COMPONENT(ScheduleManager, engine::Behaviour)
  public:
    static constexpr const char* kNodeName = "[Schedule]";

    // The instance; the first access makes the node "[Schedule]" with the
    // component, in the scene that survives scene changes. nullptr when no
    // engine runs.
    static ScheduleManager* inst();

    static void Schedule(ScheduleAction action, float delayTime, bool loop = false,
                         float loopTime = 1);
    static void UnSchedule(const ScheduleAction& action);
    static void UnScheduleAll();

    // The same on this instance.
    void _Schedule(ScheduleAction action, float delayTime, bool loop = false, float loopTime = 1);
    void _UnSchedule(const ScheduleAction& action);
    void _UnScheduleAll();

    // Repetition entries: true while the repetition goes on, false once it
    // was unscheduled and has not ticked since.
    const std::map<ScheduleAction::Key, bool>& Schedules() const { return schedules; }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    engine::Routine RunTimer(ScheduleAction action, float delayTime, bool loop, float loopTime);
    // Calls the action; false (with one log line) when its owner is gone.
    static bool Fire(const ScheduleAction& action);

    std::map<ScheduleAction::Key, bool> schedules;
};

}  // namespace shell
