// 10 000 running tweens (a mix of position, scale and colour-free float
// tweens, looping so they never finish) and the allocations a steady-state
// frame makes (the goal is none). BM_EmptyFrame is the same 10 000 nodes
// without tweens: the core's own share of the frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/common/alloc_counter.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_manager.h"

namespace {

constexpr int kTweens = 10000;

struct Bench {
    Bench() : eng(std::make_unique<engine::ManualFrameClock>()) {
        engine::Log::SetEchoToStderr(false);
        scene = &eng.Scenes().OpenEmptyScene("bench");
        for (int i = 0; i < kTweens; ++i) nodes.push_back(scene->CreateRoot("n"));
    }
    void StartTweens() {
        using engine::Ease;
        using engine::LoopType;
        for (int i = 0; i < kTweens; ++i) {
            engine::Node* n = nodes[static_cast<size_t>(i)];
            const float d = 0.5f + 0.001f * static_cast<float>(i % 500);
            switch (i % 4) {
                case 0:
                    engine::DOLocalMove(n, {1, 2, 0}, d).SetLoops(-1, LoopType::Yoyo);
                    break;
                case 1:
                    engine::DOScale(n, 1.2f, d).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
                    break;
                case 2:
                    engine::DOLocalMoveY(n, 3, d).SetEase(Ease::OutBounce).SetLoops(-1, LoopType::Restart);
                    break;
                default:
                    engine::DOLocalRotateZ(n, 90, d).SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental);
                    break;
            }
        }
    }
    engine::Engine eng;
    engine::Scene* scene;
    std::vector<engine::Node*> nodes;
};

void RunFrames(benchmark::State& state, Bench& b) {
    for (int i = 0; i < 30; ++i) b.eng.Step(1.0 / 60);  // warm up: capacities settle
    const long long before = bench::Allocations();
    long long frames = 0;
    for (auto _ : state) {
        b.eng.Step(1.0 / 60);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::Allocations() - before) / static_cast<double>(frames);
}

void BM_Tweens10000(benchmark::State& state) {
    Bench b;
    b.StartTweens();
    RunFrames(state, b);
    engine::TweenManager* m = engine::TweenManager::Current();
    state.counters["tweens"] = m ? static_cast<double>(m->LiveCount()) : 0;
}
BENCHMARK(BM_Tweens10000)->Unit(benchmark::kMicrosecond);

void BM_EmptyFrame(benchmark::State& state) {
    Bench b;
    RunFrames(state, b);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

// 1 000 swimmers, each on a stream of short sequences (turn, move, then a
// callback that starts the next leg): a new sequence every frame or so for
// many of them, and the allocations that costs (the goal is none).
struct Swimmer {
    engine::Node* node = nullptr;
    float seconds = 1;
    int legs = 0;
    void StartLeg() {
        ++legs;
        const float x = legs % 2 ? 3.0f : -3.0f;
        engine::Sequence leg = engine::Sequence::Create(node);
        leg.Append(engine::DOScaleX(node, x < 0 ? -1.0f : 1.0f, 0.05f));
        leg.Append(engine::DOLocalMove(node, {x, 0, 0}, seconds));
        leg.AppendCallback([this] { StartLeg(); });
    }
};

void BM_SequenceLegs1000(benchmark::State& state) {
    Bench b;
    std::vector<Swimmer> swimmers(1000);
    for (size_t i = 0; i < swimmers.size(); ++i) {
        swimmers[i].node = b.nodes[i];
        swimmers[i].seconds = 0.1f + 0.01f * static_cast<float>(i % 40);
        swimmers[i].StartLeg();
    }
    // 50 s of legs before counting: until the most sequences alive at once
    // (a leg that ends and the one its callback starts are both alive until
    // the end of that step) have been reached, a new leg may still take a
    // slot whose item list was never used.
    for (int i = 0; i < 3000; ++i) b.eng.Step(1.0 / 60);
    RunFrames(state, b);
    long long legs = 0;
    for (const Swimmer& s : swimmers) legs += s.legs;
    state.counters["legs"] = static_cast<double>(legs);
}
BENCHMARK(BM_SequenceLegs1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
