/*
 * Runs every timer as a coroutine on one shared component. The static calls reach it through
 * inst(), which creates it on demand, and go on to the underscore methods; _Schedule starts
 * RunTimer, which waits, fires and then repeats. The schedules map connects a repetition with
 * _UnSchedule: that call only sets the entry to false, and the coroutine erases it at its next
 * tick.
 */
#include "game/timers/schedule_manager.h"

#include "game/context/game_context.h"

#include "engine/core/destroy.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/node.h"

namespace shell {

using engine::Engine;
using engine::Handle;
using engine::Log;
using engine::Routine;
using engine::WaitForSeconds;

REGISTER_COMPONENT(ScheduleManager) {}


ScheduleManager* ScheduleManager::inst() {
    if (ScheduleManager* live = game::Remembered<ScheduleManager>().Get()) return live;
    Engine* engine = Engine::Current();
    if (!engine) {
        Log::Error("[Schedule] no engine runs; timers are not available");
        return nullptr;
    }
    engine::Node* node = engine->Scenes().Persistent().CreateRoot(kNodeName);
    // Awake (at once: the node is active in an open scene) takes the instance.
    node->AddComponent<ScheduleManager>();
    return game::Remembered<ScheduleManager>().Get();
}

void ScheduleManager::Awake() {
    if (ScheduleManager* live = game::Remembered<ScheduleManager>().Get(); live && live != this) {
        // One instance only: a second node removes itself.
        engine::Destroy(GetNode());
        // Leaves before the registration below, so a duplicate cannot replace the live instance.
        return;
    }
    game::Remembered<ScheduleManager>() = Handle<ScheduleManager>(this);
    if (Engine* engine = Engine::Current()) engine->Scenes().DontDestroyOnLoad(GetNode());
}

void ScheduleManager::OnDestroy() {
    game::ForgetRemembered<ScheduleManager>(this);
}

void ScheduleManager::Schedule(ScheduleAction action, float delayTime, bool loop, float loopTime) {
    if (ScheduleManager* m = inst()) m->_Schedule(std::move(action), delayTime, loop, loopTime);
}

void ScheduleManager::UnSchedule(const ScheduleAction& action) {
    if (ScheduleManager* m = inst()) m->_UnSchedule(action);
}

void ScheduleManager::UnScheduleAll() {
    if (ScheduleManager* m = inst()) m->_UnScheduleAll();
}

void ScheduleManager::_Schedule(ScheduleAction action, float delayTime, bool loop,
                                float loopTime) {
    StartCoroutine(RunTimer(std::move(action), delayTime, loop, loopTime));
}

void ScheduleManager::_UnSchedule(const ScheduleAction& action) {
    auto it = schedules.find(action.GetKey());
    // The entry is marked and not erased, since the sleeping routine reads it when it wakes and
    // does the erasing itself.
    if (it != schedules.end() && it->second) it->second = false;
}

void ScheduleManager::_UnScheduleAll() { StopAllCoroutines(); }

bool ScheduleManager::Fire(const ScheduleAction& action) {
    if (action.IsOwnerGone()) {
        Log::Info("[Schedule] skipped " + action.Describe() + ": its owner is gone");
        return false;
    }
    action.Invoke();
    return true;
}

// The action is copied into the routine's frame, so it stays valid for the
// whole timer whatever happens to the caller's copy.
Routine ScheduleManager::RunTimer(ScheduleAction action, float delayTime, bool loop,
                                  float loopTime) {
    co_await WaitForSeconds(delayTime);
    // An empty action ends here after its delay, before it can log or create an entry.
    if (!action) co_return;
    if (!Fire(action)) co_return;
    if (!loop) co_return;
    const ScheduleAction::Key key = action.GetKey();
    // The entry appears only after the first call, so an UnSchedule during the first delay finds
    // nothing to stop. With delay 2 and loopTime 3 the calls come at about 2, 5 and 8 s; an
    // UnSchedule at 6 s lets the routine wake at 8 s, erase the entry and end without a call.
    schedules[key] = true;
    for (;;) {
        co_await WaitForSeconds(loopTime);
        // Looked up again after each wait, because other timers may have changed the map
        // meanwhile. When several routines share a key, the first to see false erases the entry
        // and the others end on finding it missing.
        auto it = schedules.find(key);
        if (it == schedules.end()) co_return;
        if (!it->second) {
            schedules.erase(it);
            co_return;
        }
        if (!Fire(action)) {
            // The owner is gone for every action of this key alike.
            schedules.erase(key);
            co_return;
        }
    }
}

}  // namespace shell
