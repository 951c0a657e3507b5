// A 5 000-node tree with one updating component per node: the cost of a
// frame of the engine core (collecting components, Start/Update/LateUpdate,
// fixed steps, transforms) and the allocations a steady-state frame makes.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/common/alloc_counter.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/node.h"

namespace {

// Moves its node a little every frame, so world transforms go dirty.
class Wobble : public engine::Component {
public:
    float phase = 0;

protected:
    void Update() override {
        phase += 0.01f;
        engine::Node* n = GetNode();
        engine::Vec3 p = n->GetLocalPosition();
        p.x = phase;
        n->SetLocalPosition(p);
    }
};

void BuildTree(engine::Scene& scene, int count) {
    // 50 roots, each a chain of branches 10 wide: 5 000 nodes in all.
    int made = 0;
    while (made < count) {
        engine::Node* root = scene.CreateRoot("root");
        root->AddComponent<Wobble>();
        ++made;
        for (int b = 0; b < 10 && made < count; ++b) {
            engine::Node* branch = root->CreateChild("branch");
            branch->AddComponent<Wobble>();
            ++made;
            for (int l = 0; l < 9 && made < count; ++l) {
                branch->CreateChild("leaf")->AddComponent<Wobble>();
                ++made;
            }
        }
    }
}

void TouchWorldTransforms(engine::Scene& scene, std::vector<const engine::Node*>& stack) {
    for (const auto& r : scene.Roots()) stack.push_back(r.get());
    while (!stack.empty()) {
        const engine::Node* n = stack.back();
        stack.pop_back();
        benchmark::DoNotOptimize(n->GetPosition());
        for (const auto& c : n->Children()) stack.push_back(c.get());
    }
}

void BM_TreeUpdate5000(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    engine::Engine eng(std::make_unique<engine::ManualFrameClock>());
    engine::Scene& scene = eng.Scenes().OpenEmptyScene("bench");
    BuildTree(scene, 5000);
    std::vector<const engine::Node*> stack;
    stack.reserve(64);
    for (int i = 0; i < 10; ++i) {  // warm up: starts, capacities
        eng.Step(1.0 / 60);
        TouchWorldTransforms(scene, stack);
    }
    const long long before = bench::Allocations();
    long long frames = 0;
    for (auto _ : state) {
        eng.Step(1.0 / 60);
        TouchWorldTransforms(scene, stack);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::Allocations() - before) / static_cast<double>(frames);
    state.counters["nodes"] = 5000;
}
BENCHMARK(BM_TreeUpdate5000)->Unit(benchmark::kMicrosecond);

// Shows and hides 100 small subtrees (a bubble of three components with
// four parts under it) every frame, as the interface does with its bubbles
// and tips: the cost of the hook walk and its allocations (the goal is none).
class Counted : public engine::Component {
public:
    long calls = 0;

protected:
    void OnEnable() override { ++calls; }
    void OnDisable() override { ++calls; }
};

void BM_ShowHide100(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    engine::Engine eng(std::make_unique<engine::ManualFrameClock>());
    engine::Scene& scene = eng.Scenes().OpenEmptyScene("bench");
    std::vector<engine::Node*> bubbles;
    for (int i = 0; i < 100; ++i) {
        engine::Node* n = scene.CreateRoot("bubble");
        for (int c = 0; c < 3; ++c) n->AddComponent<Counted>();
        for (int c = 0; c < 4; ++c) n->CreateChild("part")->AddComponent<Counted>();
        bubbles.push_back(n);
    }
    auto frame = [&] {
        for (bool shown : {false, true})
            for (engine::Node* n : bubbles) n->SetActive(shown);
        eng.Step(1.0 / 60);
    };
    for (int i = 0; i < 10; ++i) frame();  // warm up
    const long long before = bench::Allocations();
    long long frames = 0;
    for (auto _ : state) {
        frame();
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::Allocations() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_ShowHide100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
