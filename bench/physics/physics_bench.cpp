// The cost of one fixed physics step (sync, Box2D step, write-back, trigger
// pass, message delivery) and of a point query, in a scene shaped like the
// game's: trigger zones with hand-moved tools over them, and a few dynamic
// bodies resting on the ground.
//
// Counter: allocs, heap allocations per step (C++ operator new; the goal is 0).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"

namespace {
std::atomic<uint64_t> gAllocations{0};
}  // namespace

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace engine {
namespace {

class Counter : public Component, public ITriggerListener2D {
    COMPONENT(Counter, Component)
  public:
    uint64_t messages = 0;
    void OnTriggerEnter2D(Collider2D*) override { ++messages; }
    void OnTriggerStay2D(Collider2D*) override { ++messages; }
    void OnTriggerExit2D(Collider2D*) override { ++messages; }
};

// `zones` trigger zones in a row, one hand-moved tool per zone (every other
// one over its zone), 20 crates resting on a ground.
struct GameLikeScene {
    explicit GameLikeScene(int zones) {
        scene = &engine.Scenes().OpenEmptyScene("bench");
        Node* ground = scene->CreateRoot("ground");
        ground->AddComponent<BoxCollider2D>()->size = {200, 1};
        for (int i = 0; i < 20; ++i) {
            Node* crate = scene->CreateRoot("crate");
            crate->SetLocalPosition({-50.0f + 5 * i, 1, 0});
            crate->AddComponent<BoxCollider2D>();
            crate->AddComponent<Rigidbody2D>();
        }
        for (int i = 0; i < zones; ++i) {
            Node* zone = scene->CreateRoot("zone" + std::to_string(i));
            zone->SetLocalPosition({1.5f * i, 10, 0});
            auto* box = zone->AddComponent<BoxCollider2D>();
            box->isTrigger = true;
            zone->AddComponent<Counter>();
            Node* tool = scene->CreateRoot("tool" + std::to_string(i));
            tool->SetLocalPosition({1.5f * i, i % 2 ? 10.2f : 12.0f, 0});
            auto* c = tool->AddComponent<CircleCollider2D>();
            c->radius = 0.2f;
            c->isTrigger = true;
            tools.emplace_back(tool);
        }
        world = PhysicsWorld::Find(&engine);
        for (int i = 0; i < 200; ++i) StepOnce(i);  // let the crates settle
    }
    void StepOnce(int frame) {
        // Every tool is moved by hand each step; none leaves its place.
        for (size_t t = 0; t < tools.size(); ++t) {
            Vec3 p = tools[t].Get()->GetLocalPosition();
            p.x = 1.5f * t + ((frame & 1) ? 0.05f : 0.0f);
            tools[t].Get()->SetLocalPosition(p);
        }
        world->Simulate(Time::kFixedDeltaTime);
        world->DispatchMessages();
    }

    Engine engine{std::make_unique<ManualFrameClock>()};
    Scene* scene = nullptr;
    PhysicsWorld* world = nullptr;
    std::vector<Handle<Node>> tools;
};

void BM_FixedStep(benchmark::State& state) {
    GameLikeScene s(static_cast<int>(state.range(0)));
    int frame = 0;
    const uint64_t before = gAllocations.load();
    for (auto _ : state) s.StepOnce(frame++);
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(gAllocations.load() - before),
                                                  benchmark::Counter::kAvgIterations);
    state.counters["pairs"] =
        static_cast<double>(s.world->TriggerPairCount() + s.world->SolidPairCount());
}
BENCHMARK(BM_FixedStep)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMicrosecond);

void BM_OverlapPointAll(benchmark::State& state) {
    GameLikeScene s(static_cast<int>(state.range(0)));
    std::vector<Collider2D*> hits;
    hits.reserve(16);
    float x = 0;
    const uint64_t before = gAllocations.load();
    for (auto _ : state) {
        x = x > 1.5f * state.range(0) ? 0 : x + 0.37f;
        benchmark::DoNotOptimize(Physics2D::OverlapPointAll({x, 10.1f}, hits));
    }
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(gAllocations.load() - before),
                                                  benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OverlapPointAll)->Arg(200)->Arg(800)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine

BENCHMARK_MAIN();
