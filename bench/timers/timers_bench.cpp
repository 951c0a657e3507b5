// Frames with 1 000 delayed/repeating calls and 1 000 running routines, and
// the heap allocations a steady-state frame makes (the goal is none).
//
// Counters, averaged per frame:
//   allocs        every allocation of the frame, the engine core's included
//   sched_allocs  allocations inside the scheduler's phases (Routines and
//                 FixedAfter), i.e. routines, calls and what they run
// BM_EmptyFrame is the same scene without timers: the core's own share.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "bench/common/alloc_counter.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/time.h"
#include "engine/sched/behaviour.h"
#include "engine/sched/routine.h"
#include "engine/sched/scheduler.h"

namespace {
uint64_t Allocations() { return static_cast<uint64_t>(bench::Allocations()); }
}  // namespace

// --- the scene ------------------------------------------------------------
namespace engine {

class BenchFish : public Behaviour {
    COMPONENT(BenchFish, Behaviour)
  public:
    int64_t work = 0;
    float againDelay = 0.3f;
    void Tick() { ++work; }
    // A one-shot call that schedules itself again: slots are reused.
    void Again() {
        ++work;
        Invoke("Again", againDelay);
    }
};

REGISTER_COMPONENT(BenchFish) {
    t.Handler("Tick", &BenchFish::Tick);
    t.Handler("Again", &BenchFish::Again);
}

namespace {

Routine Hop(BenchFish* fish) {
    co_await WaitFrames(1);
    ++fish->work;
}

// Every kind of wait, for ever; the nested Hop takes a frame each lap.
Routine Swim(BenchFish* fish, float seconds) {
    for (;;) {
        co_await WaitForSeconds(seconds);
        co_yield nullptr;
        co_await WaitFrames(3);
        co_await WaitUntil([] { return (Time::FrameCount() & 3) == 0; });
        co_await Hop(fish);
        co_await WaitForFixedUpdate();
        co_await WaitForSecondsRealtime(seconds * 0.5f);
        ++fish->work;
    }
}

// Ends after a short trip and starts itself again: a new frame each trip. Clang 14 takes the
// call that makes the next trip's frame for a call of this one that never returns.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Winfinite-recursion"
#endif
Routine Trip(BenchFish* fish, float seconds) {
    co_await WaitForSeconds(seconds);
    co_await WaitWhile([] { return (Time::FrameCount() & 1) != 0; });
    ++fish->work;
    fish->StartCoroutine(Trip(fish, seconds));
}
#if defined(__clang__)
#pragma clang diagnostic pop
#endif

constexpr int kFish = 100;
constexpr int kTimers = 1000;
constexpr int kRoutines = 1000;
constexpr double kFrame = 1.0 / 60;
constexpr int kWarmUpFrames = 1200;  // 20 s: every timer ran, storage reached its size

struct World {
    World(bool timers, bool routines) : engine(std::make_unique<ManualFrameClock>()) {
        Log::SetEchoToStderr(false);
        Scene& scene = engine.Scenes().OpenEmptyScene("bench");
        // Brackets around the scheduler's phase callbacks count what they
        // allocate; the scheduler is hooked in between.
        engine.AddPhaseCallback(FramePhase::FixedAfter, [this] { mark = Allocations(); });
        engine.AddPhaseCallback(FramePhase::Routines, [this] { mark = Allocations(); });
        Scheduler::Of(engine);
        engine.AddPhaseCallback(FramePhase::FixedAfter, [this] { inside += Allocations() - mark; });
        engine.AddPhaseCallback(FramePhase::Routines, [this] { inside += Allocations() - mark; });
        for (int i = 0; i < kFish; ++i) {
            BenchFish* f = scene.CreateRoot("fish")->AddComponent<BenchFish>();
            f->againDelay = 0.1f + 0.01f * static_cast<float>(i % 40);
            fish.push_back(f);
        }
        if (timers) {
            // Half repeating (periods 0.05 … 1 s), half self-renewing one-shots.
            for (int i = 0; i < kTimers; ++i) {
                BenchFish* f = fish[i % kFish];
                if (i % 2 == 0) {
                    f->InvokeRepeating("Tick", 0.01f * static_cast<float>(i % 50),
                                       0.05f + 0.019f * static_cast<float>(i % 51));
                } else {
                    f->Invoke("Again", 0.01f * static_cast<float>(i % 30));
                }
            }
        }
        if (routines) {
            // One in ten restarts itself; the rest run for ever.
            for (int i = 0; i < kRoutines; ++i) {
                BenchFish* f = fish[i % kFish];
                const float seconds = 0.05f + 0.01f * static_cast<float>(i % 20);
                if (i % 10 == 0) {
                    f->StartCoroutine(Trip(f, seconds));
                } else {
                    f->StartCoroutine(Swim(f, seconds));
                }
            }
        }
        for (int i = 0; i < kWarmUpFrames; ++i) engine.Step(kFrame);
    }

    Engine engine;
    std::vector<BenchFish*> fish;
    uint64_t mark = 0;
    uint64_t inside = 0;
};

void RunFrames(benchmark::State& state, bool timers, bool routines) {
    World world(timers, routines);
    const uint64_t before = Allocations();
    world.inside = 0;
    for (auto _ : state) world.engine.Step(kFrame);
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs"] = static_cast<double>(Allocations() - before) / frames;
    state.counters["sched_allocs"] = static_cast<double>(world.inside) / frames;
    Scheduler& s = Scheduler::Of(world.engine);
    state.counters["timers"] = static_cast<double>(s.InvokeCount());
    state.counters["routines"] = static_cast<double>(s.RoutineCount());
}

void BM_EmptyFrame(benchmark::State& state) {
    RunFrames(state, false, false);
}
void BM_Timers1000(benchmark::State& state) {
    RunFrames(state, true, false);
}
void BM_Routines1000(benchmark::State& state) {
    RunFrames(state, false, true);
}
void BM_TimersAndRoutines(benchmark::State& state) {
    RunFrames(state, true, true);
}

BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Timers1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Routines1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TimersAndRoutines)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine

BENCHMARK_MAIN();
