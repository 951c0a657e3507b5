// A finger stroke across a 512 x 512 canvas, one segment a frame:
//   StrokeAndCompose     the painter's CPU per frame: the segment drawn into
//                        the render texture and the canvas picture composed
//                        for display (Scribble: source x strokes);
//   StrokeAndFrame       the same inside a whole headless frame of the
//                        engine with the render system, SDL's software
//                        rasterising and the texture upload included.
// Variants: vector strokes (radius 20) and stamped ones (a 16 x 16 pen at
// the default spacing of 0.02). new_per_frame counts heap allocations in
// steady state (the goal is none).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "bench/common/alloc_counter.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/render_system.h"
#include "game/paint/paint_quad.h"
#include "game/paint/render_texture_painter.h"

namespace {

struct Rig {
    explicit Rig(bool vector) : engine(std::make_unique<engine::ManualFrameClock>()) {
        engine::Log::SetEchoToStderr(false);
        display = engine::Display::Create({.headless = true, .width = 768, .height = 1024});
        render = std::make_unique<engine::RenderSystem>(engine, *display);
        engine::Scene& scene = engine.Scenes().OpenEmptyScene("bench");
        engine::Node* cam = scene.CreateRoot("Main Camera");
        cam->SetTag("MainCamera");
        cam->SetLocalPosition({0, 0, -10});
        cam->AddComponent<engine::Camera>();
        auto source = std::make_shared<engine::Texture>(512, 512, "source");
        for (int y = 0; y < 512; ++y)
            for (int x = 0; x < 512; ++x)
                source->SetPixel(x, y, {static_cast<uint8_t>(x / 2), static_cast<uint8_t>(y / 2),
                                        180, 255});
        painter = scene.CreateRoot("canvas")->AddComponent<paint::RenderTexturePainter>();
        painter->m_sourceTex = source;
        if (vector) {
            painter->brushScale = 20;
        } else {
            painter->useVectorGraphic = false;
            painter->penTex = std::make_shared<engine::Texture>(16, 16, "pen",
                                                                engine::Rgba8{255, 255, 255, 255});
            painter->brushScale = 1;
        }
        painter->Init();
        engine.Step(1.0 / 60);
    }
    ~Rig() {
        render.reset();
        engine::Log::SetEchoToStderr(true);
    }
    // The next touch point: a wave across the canvas, 8 screen pixels a frame.
    engine::Vec3 Next() {
        const float x = static_cast<float>(step % 64) * 8.0f;
        const float y = 256 + 180 * std::sin(static_cast<float>(step) * 0.05f);
        if (step % 64 == 0) painter->EndDraw();
        ++step;
        return {384 - 256 + x, 512 + 256 - y, 0};
    }
    engine::Engine engine;
    std::unique_ptr<engine::Display> display;
    std::unique_ptr<engine::RenderSystem> render;
    paint::RenderTexturePainter* painter = nullptr;
    int step = 0;
};

void StrokeAndCompose(benchmark::State& state) {
    Rig rig(state.range(0) != 0);
    for (int i = 0; i < 8; ++i) rig.painter->Drawing(rig.Next());  // warm the buffers
    const long long before = bench::Allocations();
    for (auto _ : state) {
        rig.painter->Drawing(rig.Next());
        benchmark::DoNotOptimize(rig.painter->Quad()->Picture());
    }
    state.counters["new_per_frame"] = static_cast<double>(bench::Allocations() - before) /
                                      static_cast<double>(state.iterations());
}
BENCHMARK(StrokeAndCompose)->ArgName("vector")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void StrokeAndFrame(benchmark::State& state) {
    Rig rig(state.range(0) != 0);
    for (auto _ : state) {
        rig.painter->Drawing(rig.Next());
        rig.engine.Step(1.0 / 60);
    }
}
BENCHMARK(StrokeAndFrame)->ArgName("vector")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
