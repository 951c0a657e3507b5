#pragma once
// The Engine runs frames. One Engine is current at a time (the program's,
// or a test's); nodes, components and services reach it through Current().
//
// The phases of a frame, in this order, and nowhere else:
//   1. Input        platform events, pointer dispatch, messages from the
//                   platform side (phase callbacks)
//   2. Starts       Start of every component due to start (made before
//                   this frame, enabled, active)
//   3. Fixed steps  zero or more steps of 0.02 s of game time; each runs
//                   FixedPhysics callbacks (bodies step), FixedMessages
//                   callbacks (trigger messages from the step's contacts),
//                   FixedUpdate of components, then FixedAfter callbacks
//                   (routines waiting for the fixed step)
//   4. Update       Update of components
//   5. Routines     timed routines and delayed calls (phase callbacks)
//   6. Tweens       (phase callbacks)
//   7. LateUpdate   LateUpdate of components
//   8. Flush        delayed destroys that came due, deferred destroys, then
//                   a pending scene load (which destroys the old scene and
//                   builds the new), then destroys made by that
//   9. Transforms   layout and transform passes (phase callbacks)
//  10. Render       building and drawing the frame (phase callbacks)
//  11. Present      (phase callbacks)
// Components visited in phases 2-7 are those present when phase 2 began,
// in tree order; one destroyed or deactivated meanwhile is skipped.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"

namespace engine {

class Node;
class Component;

enum class FramePhase {
    Input,
    FixedPhysics,
    FixedMessages,
    FixedAfter,
    Routines,
    Tweens,
    Transforms,
    Render,
    Present,
    kCount
};

class Engine {
public:
    // Uses the given clocks; null ones are replaced by the system clocks.
    Engine(std::unique_ptr<FrameClock> frameClock = nullptr,
           std::unique_ptr<WallClock> wallClock = nullptr);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine of this run; nullptr when none exists.
    static Engine* Current() { return current_; }

    // Runs one frame with the time the frame clock advanced since the last.
    void RunFrame();
    // For manual clocks: advances the frame clock by `seconds`, runs a frame.
    void Step(double seconds);
    // Runs frames of 1/60 s until `seconds` of frame time have passed.
    void StepSeconds(double seconds, double frameSeconds = 1.0 / 60.0);

    FrameClock& GetFrameClock() { return *frameClock_; }
    WallClock& GetWallClock() { return *wallClock_; }
    // Replaces a clock (the program's --virtual-clock, a test).
    void SetWallClock(std::unique_ptr<WallClock> clock) { wallClock_ = std::move(clock); }
    SceneManager& Scenes() { return scenes_; }
    TimeState& GetTime() { return time_; }

    using PhaseCallback = std::function<void()>;
    // Services hook into their phase; they run in the order added.
    int AddPhaseCallback(FramePhase phase, PhaseCallback callback);
    void RemovePhaseCallback(int id);

    // Deferred deletion (Destroy): exit logic has already run.
    void QueueDelete(Node* node);
    void QueueDelete(Component* component);
    void QueueDelayedDestroy(Handle<Object> target, double atGameTime);
    // Deletes at once what is queued (the end of a frame, shut-down).
    void FlushDeletes();

    // Sends OnApplicationPause / Focus / Quit to every component.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    // Quit: OnApplicationQuit, then every scene is destroyed (OnDisable,
    // OnDestroy run) so what components save on destroy is saved before
    // the program flushes its store.
    void Shutdown();
    bool IsShutDown() const { return shutDown_; }

    // Services that live as long as this engine (a scheduler, a tween
    // manager), found by a key of their choosing; destroyed after Shutdown,
    // newest first. Get returns nullptr when none was set.
    void SetService(const void* key, std::shared_ptr<void> service);
    void* GetService(const void* key) const;

    // Quit requested by game code (the program's loop reads it).
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

private:
    friend void DestroyImmediate(Node* node);
    friend void DestroyImmediate(Component* component);
    void RunPhase(FramePhase phase);
    void CollectComponents();
    static void ReturnFreedMemory();
    void RunStarts();
    void RunFixedSteps();
    void RunUpdates(int which);
    void FlushEndOfFrame();
    template <typename F>
    void ForEachComponent(F&& f);

    static Engine* current_;

    std::unique_ptr<FrameClock> frameClock_;
    std::unique_ptr<WallClock> wallClock_;
    double lastClock_ = 0;
    double fixedAccumulator_ = 0;
    TimeState time_;
    SceneManager scenes_;

    struct PhaseEntry {
        int id;
        PhaseCallback callback;
        bool removed = false;
    };
    // Entries are boxed so a callback runs in place even when it adds
    // others (the vector may move; the box does not).
    std::vector<std::unique_ptr<PhaseEntry>> phases_[static_cast<int>(FramePhase::kCount)];
    std::vector<std::pair<const void*, std::shared_ptr<void>>> services_;
    int nextPhaseId_ = 1;

    std::vector<Handle<Component>> frameComponents_;  // reused every frame
    uint64_t collectedVersion_ = 0;  // TreeVersion that frameComponents_ was collected at
    // Frames a scene stays open before the memory freed is handed back
    // (4 s at 60 frames a second; see ReturnFreedMemory).
    static constexpr uint64_t kReturnMemoryFrames = 240;
    uint64_t returnMemoryAtFrame_ = 0;
    std::vector<Scene*> openScenes_;
    std::vector<Node*> deleteNodes_;
    std::vector<Component*> deleteComponents_;
    struct DelayedDestroy {
        Handle<Object> target;
        double at;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    bool shutDown_ = false;
    bool quitRequested_ = false;
};

}  // namespace engine
