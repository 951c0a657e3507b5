// The frames and memory a player meets beyond the steady tank, measured on
// the game's own program (real_aquarium.h), drawn on SDL's software
// renderer at 768 x 1024:
//   BM_FirstHomeFrameWithTip  a new player's first visit to the home, the
//                             first-run guide mask shown: a drawn frame;
//   BM_StartToMainLoading     the change from the start page to "main":
//                             the worst frame while the loading screen shows
//                             and the time of all its frames;
//   BM_HomeMemory             the process's resident memory in the full home
//                             and its peak since the start (run it alone:
//                             the peak is the whole process's);
//   BM_Tank400Frame...        a stress tank of 400 fish (10 of each kind),
//                             drawn, and the engine's own CPU of it.
// CORAL_FRAME_BENCH_SHOTS=DIR writes the screen of the first home and the
// full home as PNG files there, to compare pixels between two builds.
#include <benchmark/benchmark.h>

#include "bench/common/skip_on_error.h"
#include <malloc.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>

#include "bench/frame/real_aquarium.h"
#include "engine/core/log.h"
#include "engine/render/texture.h"

namespace {

using bench::Failed;

void Shot(bench::RealAquarium& aq, const char* name) {
    const char* dir = std::getenv("CORAL_FRAME_BENCH_SHOTS");
    if (!dir || !*dir) return;
    if (engine::TexturePtr screen = aq.Screen()) screen->SavePng(std::string(dir) + "/" + name);
}

// Wall time of each frame, with the worst one as a counter.
void TimeFrames(benchmark::State& state, bench::RealAquarium& aq) {
    double worst = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        aq.Frame();
        const double s =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(s);
        worst = std::max(worst, s * 1000);
    }
    state.counters["worst_ms"] = worst;
}

void BM_FirstHomeFrameWithTip(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    bench::RealAquarium aq(bench::Player{.firstVisit = true});
    if (Failed(state, aq.Error())) return;
    Shot(aq, "first_home.png");
    TimeFrames(state, aq);
    // The guide mask must still be up when the frames end, or they did not
    // measure it.
    state.counters["mask_shown"] = aq.Shows("guidemask");
}
BENCHMARK(BM_FirstHomeFrameWithTip)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(120);

void BM_StartToMainLoading(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    for (auto _ : state) {
        bench::RealAquarium aq;
        if (Failed(state, aq.Error())) return;
        const bench::OpeningTimes& t = aq.Opening();
        state.SetIterationTime(t.totalMs / 1000);
        state.counters["worst_frame_ms"] = t.worstMs;
        state.counters["frames"] = t.frames;
        // The loading screen stays 3 s (180 frames of the virtual clock):
        // what its frames took beyond a plain frame of 16.7 ms each is work.
        state.counters["over_budget_ms"] = std::max(0.0, t.totalMs - t.frames * 1000.0 / 60);
    }
}
BENCHMARK(BM_StartToMainLoading)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

// VmRSS and VmHWM of /proc/self/status, in MiB.
double StatusMiB(const char* key) {
    std::ifstream in("/proc/self/status");
    std::string word;
    while (in >> word)
        if (word == key) {
            double kb = 0;
            in >> kb;
            return kb / 1024;
        }
    return -1;
}

void BM_HomeMemory(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    bench::RealAquarium aq;
    if (Failed(state, aq.Error())) return;
    Shot(aq, "home.png");
    for (auto _ : state) aq.Frame();
    state.counters["resident_mib"] = StatusMiB("VmRSS:");
    state.counters["peak_mib"] = StatusMiB("VmHWM:");
    // What the heap holds in use; the rest of its share of the resident
    // memory is freed blocks the allocator has not handed back.
    const struct mallinfo2 heap = mallinfo2();
    state.counters["heap_in_use_mib"] = (heap.uordblks + heap.hblkhd) / 1048576.0;
    const engine::Texture::Census textures = engine::Texture::Count();
    state.counters["textures"] = static_cast<double>(textures.textures);
    state.counters["texture_mib"] = textures.pixelBytes / 1048576.0;
    state.counters["texture_cpu_mib"] = textures.cpuBytes / 1048576.0;
    state.counters["texture_encoded_mib"] = textures.encodedBytes / 1048576.0;
}
BENCHMARK(BM_HomeMemory)->Unit(benchmark::kMillisecond)->Iterations(60);

void BM_Tank400Frame(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    bench::RealAquarium aq(bench::Player{.fishPerKind = 10});
    if (Failed(state, aq.Error())) return;
    TimeFrames(state, aq);
    state.counters["fish"] = aq.Census().fish;
}
BENCHMARK(BM_Tank400Frame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(300);

void BM_Tank400FrameNoRaster(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    bench::RealAquarium aq(bench::Player{.fishPerKind = 10});
    if (Failed(state, aq.Error())) return;
    aq.Render().SetSubmitToSdl(false);
    for (auto _ : state) aq.Frame();
    state.counters["fish"] = aq.Census().fish;
}
BENCHMARK(BM_Tank400FrameNoRaster)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace
