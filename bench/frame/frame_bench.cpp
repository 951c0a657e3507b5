// Aquarium frames drawn by the engine and by a bare SDL program that makes
// the engine's SDL calls itself (sdl_recorder.h), both on SDL's software
// renderer at 768 x 1024, in one run. Two aquariums:
//   the synthetic one (aquarium.h, engine_aquarium.h, bare_aquarium.h):
//     world sprites and an interface canvas of images and texts, built by
//     hand, the same every run;
//   the game's own, the scene "main" (real_aquarium.h): opened by the game's
//     loader from the baked tree, with 40 fish, 20 decor items, the doll, the
//     pet and the hub, measured once the fish swim.
// For each:
//   ...FrameNoRaster  the engine's own CPU per frame: components, tweens,
//                     timers, physics, the interface layout pass and canvas
//                     walk, meshes, the draw list, sorting, batching, vertex
//                     transforms, with the SDL calls left out;
//   ...Frame          the full engine frame, SDL rasterising included;
//   ...BareSdlFrame   the hand-written program's frame;
//   ...SideBySide     both, alternating frame by frame, with the ratio, after
//                     comparing their pictures pixel by pixel.
// Allocation counters: operator new calls and SDL's own allocations per
// steady-state frame.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include "bench/common/skip_on_error.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bench/frame/alloc_trace.h"
#include "bench/frame/bare_aquarium.h"
#include "bench/frame/engine_aquarium.h"
#include "bench/frame/real_aquarium.h"
#include "bench/frame/sdl_recorder.h"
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
    const long long news = bench::CountedAllocations();
    const long long sdl = gSdlAllocations.load();
    // CORAL_FRAME_BENCH_TRACE=<n>: where the last n allocations of the
    // counted frames come from, printed after the benchmark.
    const char* trace = std::getenv("CORAL_FRAME_BENCH_TRACE");
    if (trace) bench::TraceAllocations(std::atoi(trace));
    long long frames = 0;
    for (auto _ : state) {
        frame();
        ++frames;
    }
    const long long counted = bench::CountedAllocations() - news;
    const long long sdlCounted = gSdlAllocations.load() - sdl;
    if (trace) bench::ReportTracedAllocations(stderr);
    state.counters["new_per_frame"] = static_cast<double>(counted) / frames;
    state.counters["sdl_alloc_per_frame"] = static_cast<double>(sdlCounted) / frames;
}

using bench::Failed;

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
    if (Failed(state, bench::RecordedEngineDrawing().error)) return;
    bench::BareAquarium bare;
    CountAllocations(state, [&] { bare.Frame(); });
    state.counters["draw_calls"] = static_cast<double>(bare.DrawCalls());
}
BENCHMARK(BM_BareSdlFrame)->Unit(benchmark::kMillisecond);

// The pixels of the engine's screen that differ from the bare program's.
long long DifferingPixels(const engine::TexturePtr& screen, bench::BareReplay& bare,
                          const char* saveAs) {
    if (!screen) return -1;
    // CORAL_FRAME_BENCH_SAVE=<folder> keeps both pictures for a look.
    if (const char* dir = std::getenv("CORAL_FRAME_BENCH_SAVE")) {
        screen->SavePng(std::string(dir) + "/" + saveAs + "_engine.png");
        IMG_SavePNG(bare.Surface(), (std::string(dir) + "/" + saveAs + "_bare.png").c_str());
    }
    return bench::CountDifferingPixels(screen->Pixels(), screen->Width(), screen->Height(),
                                       bare.Surface());
}

// Engine and bare program frame by frame, each timed on its own; the ratio of
// their times.
template <typename F>
void TimeSideBySide(benchmark::State& state, F&& engineFrame, bench::BareReplay& bare) {
    using Clock = std::chrono::steady_clock;
    double engineSeconds = 0, bareSeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        engineFrame();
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
    state.counters["draw_calls"] = static_cast<double>(bare.DrawCalls());
}

void BM_SideBySide(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    if (Failed(state, bench::RecordedEngineDrawing().error)) return;
    bench::EngineAquarium aq;
    bench::BareAquarium bare;
    // The recording holds an even frame, then an odd one: after ten engine
    // frames the bare program's eleventh shows the same (even) frame.
    for (int i = 0; i < 10; ++i) aq.Frame();
    for (int i = 0; i < 11; ++i) bare.Frame();
    if (aq.render->LastFrame().drawCalls != bare.DrawCalls()) {
        state.SkipWithError("the two programs do not make the same draw calls");
        return;
    }
    const long long differing =
        DifferingPixels(aq.display->ReadPixels({0, 0, 768, 1024}), bare, "synthetic");
    TimeSideBySide(state, [&] { aq.Frame(); }, bare);
    state.counters["pixels_differing"] = static_cast<double>(differing);
}
BENCHMARK(BM_SideBySide)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// ---- The game's own aquarium, scene "main" (real_aquarium.h) ----
//
// Opening it takes seconds, so each of these runs a fixed number of frames
// in one go instead of letting the library find a count.
constexpr int kMainFrames = 300;  // five seconds of swimming

void ReportCensus(benchmark::State& state, const bench::RealAquarium& aq) {
    const bench::TankCensus& c = aq.Census();
    state.counters["fish"] = c.fish;
    state.counters["decor"] = c.decor;
    state.counters["doll"] = c.doll;
    state.counters["pet"] = c.pet;
    state.counters["hub"] = c.hub;
    state.counters["log_warnings"] = c.warnings;
    state.counters["log_errors"] = c.errors;
}

void BM_MainFrameNoRaster(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    bench::RealAquarium aq;
    if (Failed(state, aq.Error())) return;
    aq.Render().SetSubmitToSdl(false);
    CountAllocations(state, [&] { aq.Frame(); });
    state.counters["items"] = aq.Render().LastFrame().items;
    state.counters["draw_calls"] = aq.Render().LastFrame().drawCalls;
    ReportCensus(state, aq);
}
// CORAL_FRAME_BENCH_NO_RASTER_FRAMES=<n> runs more frames (for a profiler).
int NoRasterFrames() {
    const char* n = std::getenv("CORAL_FRAME_BENCH_NO_RASTER_FRAMES");
    return n && std::atoi(n) > 0 ? std::atoi(n) : 1200;
}
BENCHMARK(BM_MainFrameNoRaster)->Unit(benchmark::kMicrosecond)->Iterations(NoRasterFrames());

void BM_MainFrame(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    bench::RealAquarium aq;
    if (Failed(state, aq.Error())) return;
    CountAllocations(state, [&] { aq.Frame(); });
    state.counters["draw_calls"] = aq.Render().LastFrame().drawCalls;
    ReportCensus(state, aq);
}
BENCHMARK(BM_MainFrame)->Unit(benchmark::kMillisecond)->Iterations(kMainFrames);

// Every SDL call of `frames` frames in a row of the steady aquarium.
bench::SdlRecording RecordMain(int frames) {
    bench::RealAquarium aq(&bench::SdlRecorder::TrackTextures);
    if (!aq.Error().empty()) {
        bench::SdlRecording failed = bench::SdlRecorder::Finish();
        failed.error = aq.Error();
        return failed;
    }
    bench::SdlRecorder::Record(aq.Renderer());
    for (int i = 0; i < frames; ++i) {
        bench::SdlRecorder::BeginFrame();
        aq.Frame();
        bench::SdlRecorder::EndFrame();
    }
    return bench::SdlRecorder::Finish();
}

// The bare program alone, replaying the recorded frames one after another.
void BM_MainBareSdlFrame(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    const bench::SdlRecording recording = RecordMain(kMainFrames);
    if (Failed(state, recording.error)) return;
    bench::BareReplay bare(recording, bench::RealAquarium::kWidth, bench::RealAquarium::kHeight);
    CountAllocations(state, [&] { bare.Frame(); });
    state.counters["draw_calls"] = static_cast<double>(bare.DrawCalls());
    state.counters["uploads"] = static_cast<double>(recording.Uploads());
}
BENCHMARK(BM_MainBareSdlFrame)->Unit(benchmark::kMillisecond)->Iterations(kMainFrames);

// The engine's frames and the bare program's replay of the very same frames:
// the engine's SDL calls of each frame are written down as it makes them (a
// live recording, its storage reused, so the engine's time includes copying
// its vertices once), and the bare program makes them right after it. The
// pictures are compared at the first and the last frame.
void BM_MainSideBySide(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    bench::RealAquarium aq(&bench::SdlRecorder::TrackTextures);
    if (!aq.Error().empty()) bench::SdlRecorder::Finish();
    if (Failed(state, aq.Error())) return;
    bench::SdlRecorder::Record(aq.Renderer(), /*live=*/true);
    bench::BareReplay bare(bench::SdlRecorder::Current(), bench::RealAquarium::kWidth,
                           bench::RealAquarium::kHeight);
    auto engineFrame = [&] {
        bench::SdlRecorder::BeginFrame();
        aq.Frame();
        bench::SdlRecorder::EndFrame();
    };
    long long differing = 0, drawCallsDiffer = 0;
    auto compare = [&](const char* name) {
        differing = std::max(differing, DifferingPixels(aq.Screen(), bare, name));
        drawCallsDiffer += aq.Render().LastFrame().drawCalls != bare.DrawCalls();
    };
    // Warm: the recording's storage has grown to a frame's calls.
    for (int i = 0; i < 10; ++i) {
        engineFrame();
        bare.Frame();
    }
    compare("main_first");
    TimeSideBySide(state, engineFrame, bare);
    compare("main_last");
    // What the live recording copies out of each engine frame.
    const double recordedBytes = static_cast<double>(bench::SdlRecorder::Current().Bytes(0));
    const bench::SdlRecording recording = bench::SdlRecorder::Finish();
    if (Failed(state, recording.error)) return;
    state.counters["pixels_differing"] = static_cast<double>(differing);
    state.counters["frames_with_other_calls"] = static_cast<double>(drawCallsDiffer);
    state.counters["recorded_bytes"] = recordedBytes;
    ReportCensus(state, aq);
}
BENCHMARK(BM_MainSideBySide)->Unit(benchmark::kMillisecond)->Iterations(kMainFrames);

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
