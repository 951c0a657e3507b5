// One aquarium frame (aquarium.h: world sprites and an interface canvas of
// images and texts) drawn by the engine (engine_aquarium.h) and by a bare
// SDL program replaying the engine's SDL calls (bare_aquarium.h), both on
// SDL's software renderer at 768 x 1024, in one run:
//   EngineFrameNoRaster  the engine's own CPU per frame: components, the
//                        interface layout pass and canvas walk, text and
//                        image meshes, the draw list, sorting, batching,
//                        vertex transforms, with the SDL calls left out;
//   EngineFrame          the full engine frame, SDL rasterising included;
//   BareSdlFrame         the hand-written program's frame;
//   SideBySide           both, alternating frame by frame, with the ratio,
//                        after comparing their pictures pixel by pixel.
// Allocation counters: operator new calls and SDL's own allocations per
// steady-state frame.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bench/common/alloc_counter.h"
#include "bench/frame/bare_aquarium.h"
#include "bench/frame/engine_aquarium.h"
#include "engine/core/log.h"

namespace {

std::atomic<long long> gSdlAllocations{0};
void* SDLCALL CountMalloc(size_t n) {
    gSdlAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(n);
}
void* SDLCALL CountCalloc(size_t n, size_t size) {
    gSdlAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::calloc(n, size);
}
void* SDLCALL CountRealloc(void* p, size_t n) {
    gSdlAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::realloc(p, n);
}
void SDLCALL PlainFree(void* p) {
    std::free(p);
}

template <typename F>
void CountAllocations(benchmark::State& state, F&& frame) {
    for (int i = 0; i < 30; ++i) frame();  // warm up: capacities, caches, SDL's command pool
    const long long news = bench::Allocations();
    const long long sdl = gSdlAllocations.load();
    long long frames = 0;
    for (auto _ : state) {
        frame();
        ++frames;
    }
    state.counters["new_per_frame"] = static_cast<double>(bench::Allocations() - news) / frames;
    state.counters["sdl_alloc_per_frame"] =
        static_cast<double>(gSdlAllocations.load() - sdl) / frames;
}

void BM_EngineFrameNoRaster(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    bench::EngineAquarium aq;
    aq.render->SetSubmitToSdl(false);
    CountAllocations(state, [&] { aq.Frame(); });
    state.counters["items"] = aq.render->LastFrame().items;
    state.counters["draw_calls"] = aq.render->LastFrame().drawCalls;
}
BENCHMARK(BM_EngineFrameNoRaster)->Unit(benchmark::kMicrosecond);

void BM_EngineFrame(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    bench::EngineAquarium aq;
    CountAllocations(state, [&] { aq.Frame(); });
    state.counters["draw_calls"] = aq.render->LastFrame().drawCalls;
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMillisecond);

void BM_BareSdlFrame(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    if (!bench::RecordedEngineDrawing().error.empty()) {
        state.SkipWithError(bench::RecordedEngineDrawing().error.c_str());
        return;
    }
    bench::BareAquarium bare;
    CountAllocations(state, [&] { bare.Frame(); });
    state.counters["draw_calls"] = static_cast<double>(bare.DrawCalls());
}
BENCHMARK(BM_BareSdlFrame)->Unit(benchmark::kMillisecond);

void BM_SideBySide(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    if (!bench::RecordedEngineDrawing().error.empty()) {
        state.SkipWithError(bench::RecordedEngineDrawing().error.c_str());
        return;
    }
    bench::EngineAquarium aq;
    bench::BareAquarium bare;
    for (int i = 0; i < 10; ++i) {
        aq.Frame();
        bare.Frame();
    }
    if (aq.render->LastFrame().drawCalls != bare.DrawCalls()) {
        state.SkipWithError("the two programs do not make the same draw calls");
        return;
    }
    // The same picture: compare the two frames pixel by pixel.
    engine::TexturePtr engineFrame = aq.display->ReadPixels({0, 0, 768, 1024});
    SDL_LockSurface(bare.Surface());
    long long differing = 0;
    const auto* barePixels = static_cast<const uint8_t*>(bare.Surface()->pixels);
    for (int y = 0; y < 1024; ++y)
        for (int x = 0; x < 768; ++x)
            differing += std::memcmp(engineFrame->Pixels() + (y * 768 + x) * 4,
                                     barePixels + y * bare.Surface()->pitch + x * 4, 4) != 0;
    SDL_UnlockSurface(bare.Surface());
    // CORAL_FRAME_BENCH_SAVE=<folder> keeps both pictures for a look.
    if (const char* dir = std::getenv("CORAL_FRAME_BENCH_SAVE")) {
        engineFrame->SavePng(std::string(dir) + "/engine.png");
        IMG_SavePNG(bare.Surface(), (std::string(dir) + "/bare.png").c_str());
    }
    using Clock = std::chrono::steady_clock;
    double engineSeconds = 0, bareSeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        aq.Frame();
        const auto t1 = Clock::now();
        bare.Frame();
        const auto t2 = Clock::now();
        engineSeconds += std::chrono::duration<double>(t1 - t0).count();
        bareSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["engine_ms"] = engineSeconds / frames * 1e3;
    state.counters["bare_ms"] = bareSeconds / frames * 1e3;
    state.counters["ratio"] = engineSeconds / bareSeconds;
    state.counters["pixels_differing"] = static_cast<double>(differing);
    state.counters["draw_calls"] = static_cast<double>(bare.DrawCalls());
}
BENCHMARK(BM_SideBySide)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

int main(int argc, char** argv) {
    // Before SDL allocates anything, so every SDL allocation is counted.
    SDL_SetMemoryFunctions(CountMalloc, CountCalloc, CountRealloc, PlainFree);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
