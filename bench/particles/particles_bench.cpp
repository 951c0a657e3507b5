// A busy emitter in steady state: its simulation and its part of building
// the frame's draw list, with the SDL calls left out, on a headless display.
//   EmitterFrame   500 particles (the record's defaults, looping): CPU per
//                  frame and heap allocations per frame (the goal is none).
//   EmitterDrawn   the same with SDL's software renderer drawing them.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/common/alloc_counter.h"
#include "engine/anim/particle_emitter_2d.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/render_system.h"

namespace {

struct Sparkles {
    engine::Engine engine{std::make_unique<engine::ManualFrameClock>()};
    std::unique_ptr<engine::Display> display;
    std::unique_ptr<engine::RenderSystem> render;
    engine::ParticleEmitter2D* emitter = nullptr;

    Sparkles() {
        engine::Random::Seed(1);
        display = engine::Display::Create({.headless = true, .width = 768, .height = 1024});
        render = std::make_unique<engine::RenderSystem>(engine, *display);
        engine::Scene& scene = engine.Scenes().OpenEmptyScene("sparkles");
        engine::Node* cam = scene.CreateRoot("Main Camera");
        cam->SetTag("MainCamera");
        cam->SetLocalPosition({0, 0, -10});
        cam->AddComponent<engine::Camera>();
        emitter =
            scene.CreateRoot("SparkleyellowFullScreen")->AddComponent<engine::ParticleEmitter2D>();
        // Let the pool fill: the record's defaults keep about 500 alive.
        for (int i = 0; i < 300; ++i) Frame();
    }
    void Frame() { engine.Step(1.0 / 60.0); }
};

void Run(benchmark::State& state, bool draw) {
    engine::Log::SetEchoToStderr(false);
    Sparkles s;
    s.render->SetSubmitToSdl(draw);
    for (int i = 0; i < 30; ++i) s.Frame();
    const long long before = bench::Allocations();
    long long frames = 0;
    for (auto _ : state) {
        s.Frame();
        ++frames;
    }
    state.counters["new_per_frame"] =
        static_cast<double>(bench::Allocations() - before) / static_cast<double>(frames);
    state.counters["particles"] = s.emitter->ParticleCount();
    state.counters["draw_calls"] = s.render->LastFrame().drawCalls;
}

void BM_EmitterFrame(benchmark::State& state) {
    Run(state, false);
}
BENCHMARK(BM_EmitterFrame)->Unit(benchmark::kMicrosecond);

void BM_EmitterDrawn(benchmark::State& state) {
    Run(state, true);
}
BENCHMARK(BM_EmitterDrawn)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
