// Nine pets on the shipped pet rig, each with its three slots' sprites, playing at once in steady
// state on a headless display, with the SDL calls left out:
//   NinePetsFrame   engine CPU per frame (the players, the transforms they move and building
//                   the draw list) and heap allocations per frame. Goals: at most 20 us, none.
//   NinePetsSwitch  the same while one pet switches animation every frame (the cross-fade
//                   path); switching allocates nothing either.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "bench/common/alloc_counter.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"

namespace {

// Reads the whole rig file into memory and parses it. A file that can't be opened is not caught
// here: it reaches the parser as empty text. When parsing fails, the parser's message is logged
// and the result is null.
std::shared_ptr<const engine::SkeletonData> PetRig() {
    std::ifstream in(CORAL_PET_RIG);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto data = engine::ParseSkeletonData(text.str(), &error);
    if (!data) {
        engine::Log::Error("bench_skeleton: " + error);
        return nullptr;
    }
    // Moved into one shared, constant object, so the nine players can be given the same rig
    // instead of a parsed copy each.
    return std::make_shared<const engine::SkeletonData>(std::move(*data));
}

// The nine-pet scene. The order of the members matters: render is built from engine and display
// and, being declared after them, is destroyed before them. players holds plain pointers to
// components that belong to the scene's nodes, so they are good only while engine lives.
struct Pets {
    engine::Engine engine{std::make_unique<engine::ManualFrameClock>()};
    std::unique_ptr<engine::Display> display;
    std::unique_ptr<engine::RenderSystem> render;
    std::vector<engine::SkeletonAnimation*> players;

    Pets() {
        display = engine::Display::Create({.headless = true, .width = 768, .height = 1024});
        render = std::make_unique<engine::RenderSystem>(engine, *display);
        engine::Scene& scene = engine.Scenes().OpenEmptyScene("pets");
        engine::Node* cam = scene.CreateRoot("Main Camera");
        cam->SetTag("MainCamera");
        cam->SetLocalPosition({0, 0, -10});
        cam->AddComponent<engine::Camera>();
        auto page = std::make_shared<engine::Texture>(256, 256, "pets");
        // One sprite serves all 27 renderers, nine pets with three slots each.
        const engine::SpritePtr picture = engine::Sprite::Create(page, {0, 0, 220, 220});
        const auto rig = PetRig();
        // The two arrays run in parallel: s = 2 builds the branch slots/Horn/sticker. Keep them
        // the same length and in the same order.
        const char* names[] = {"shadow", "body", "sticker"};
        const char* slotNames[] = {"Shadow", "Body", "Horn"};
        for (int i = 0; i < 9; ++i) {
            engine::Node* pet = scene.CreateRoot(std::to_string(i + 1));
            pet->SetLocalPosition({-3.0f + 0.75f * i, -1.0f + 0.2f * i, 0});
            engine::Node* slots = pet->CreateChild("slots");
            for (int s = 0; s < 3; ++s) {
                engine::Node* a = slots->CreateChild(slotNames[s])->CreateChild(names[s]);
                a->SetLocalPosition({0, 0.5f, 0});
                a->AddComponent<engine::SpriteRenderer>()->sprite = picture;
            }
            auto* player = pet->AddComponent<engine::SkeletonAnimation>();
            // Spreads the three animations evenly: pets 1, 4 and 7 stand by, 2, 5 and 8 eat, 3, 6
            // and 9 are happy. It is set, and the slot nodes are built, before SetData hands over
            // the rig.
            player->animationName = i % 3 == 0 ? "standby" : i % 3 == 1 ? "eat" : "happy";
            player->SetData(rig);
            players.push_back(player);
        }
        for (int i = 0; i < 120; ++i) Frame();
    }
    void Frame() { engine.Step(1.0 / 60.0); }
};

void Run(benchmark::State& state, bool switching) {
    engine::Log::SetEchoToStderr(false);
    Pets pets;
    pets.render->SetSubmitToSdl(false);
    const char* states[] = {"standby", "eat", "happy"};
    long long frames = 0;
    // Runs after SDL drawing is switched off, so the frames that warm things up take the same path
    // as the measured ones. The count below is read only after this, which keeps building and
    // warming up out of the result.
    for (int i = 0; i < 30; ++i) pets.Frame();
    const long long before = bench::Allocations();
    for (auto _ : state) {
        // One pet per frame in turn, so each pet is called again after nine frames, 0.15 s of
        // scene time. The call comes before Frame, so its effect is part of the same measured
        // frame.
        if (switching) pets.players[frames % 9]->SetAnimation(states[frames % 3], true);
        pets.Frame();
        ++frames;
    }
    // An average over the timed frames: 3 allocations in 600 frames show as 0.005, so even a rare
    // one keeps the figure above zero.
    state.counters["new_per_frame"] =
        static_cast<double>(bench::Allocations() - before) / static_cast<double>(frames);
    state.counters["draw_items"] = pets.render->LastFrame().drawCalls;
}

void BM_NinePetsFrame(benchmark::State& state) {
    Run(state, false);
}
BENCHMARK(BM_NinePetsFrame)->Unit(benchmark::kMicrosecond);

// Shares its scene and loop with BM_NinePetsFrame, so the gap between the two times is the cost of
// SetAnimation and of what it sets off in the frame.
void BM_NinePetsSwitch(benchmark::State& state) {
    Run(state, true);
}
BENCHMARK(BM_NinePetsSwitch)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
