// One aquarium frame (aquarium.h: the pictures and the glyph quads of the
// labels on six pages) drawn by the
// engine and by a bare SDL program that issues the same SDL_RenderGeometry
// calls by hand, both on SDL's software renderer at 768 x 1024, in one run:
//   EngineFrameNoRaster  the engine's own CPU per frame: components, the
//                        draw list, sorting, batching, vertex transforms,
//                        with the SDL calls left out;
//   EngineFrame          the full engine frame, SDL rasterising included;
//   BareSdlFrame         the hand-written program's frame;
//   SideBySide           both, alternating frame by frame, with the ratio.
// Allocation counters: operator new calls and SDL's own allocations per
// steady-state frame.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "bench/common/alloc_counter.h"
#include "bench/frame/aquarium.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/render_system.h"
#include "engine/render/renderable.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"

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

const bench::Aquarium& Scene() {
    static const bench::Aquarium aquarium = bench::MakeAquarium();
    return aquarium;
}

// --- the engine's aquarium ----------------------------------------------

// A fish turns round every frame.
class Swimmer : public engine::Component {
  public:
    engine::SpriteRenderer* renderer = nullptr;

  protected:
    void Update() override { renderer->flipX = !renderer->flipX; }
};

// A label as a text draws it: glyph quads from one atlas page, kept in
// world units and rebuilt only when the node moves; one draw item.
class GlyphRun : public engine::Renderable {
  public:
    engine::TexturePtr page;
    std::vector<engine::Rect> sources;  // page pixels
    std::vector<engine::Vec2> centres;  // local units

  protected:
    void Submit(engine::RenderContext& context) override {
        engine::Node* node = GetNode();
        if (builtVersion_ != node->TransformVersion() || vertices_.empty()) {
            vertices_.clear();
            const engine::Mat4& m = node->GetLocalToWorld();
            const float tw = static_cast<float>(page->Width()),
                        th = static_cast<float>(page->Height());
            for (size_t i = 0; i < sources.size(); ++i) {
                const engine::Rect& r = sources[i];
                const float hw = r.w / 200.0f, hh = r.h / 200.0f;
                const float u0 = r.x / tw, u1 = r.XMax() / tw, v0 = r.y / th, v1 = r.YMax() / th;
                const engine::Vec2 c = centres[i];
                const engine::Vec2 corners[4] = {{c.x - hw, c.y - hh},
                                                 {c.x + hw, c.y - hh},
                                                 {c.x + hw, c.y + hh},
                                                 {c.x - hw, c.y + hh}};
                const engine::Vec2 uvs[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
                for (int k = 0; k < 4; ++k) {
                    const engine::Vec3 w = m.MultiplyPoint({corners[k].x, corners[k].y, 0});
                    vertices_.push_back({{w.x, w.y}, uvs[k], {255, 255, 255, 255}});
                }
            }
            builtVersion_ = node->TransformVersion();
        }
        engine::DrawItem item;
        item.texture = page.get();
        item.layer = SortingLayerRank();
        item.order = sortingOrder;
        item.depth = GetNode()->GetLocalToWorld().Translation().z;
        item.hierarchy = context.Hierarchy();
        context.List().AddQuads(item, vertices_);
    }

  private:
    std::vector<engine::DrawVertex> vertices_;
    uint32_t builtVersion_ = 0;
};

struct EngineAquarium {
    engine::Engine engine{std::make_unique<engine::ManualFrameClock>()};
    std::unique_ptr<engine::Display> display;
    std::unique_ptr<engine::RenderSystem> render;

    EngineAquarium() {
        engine::SortingLayers::Set({"Default", "UI"});
        display = engine::Display::Create({.headless = true, .width = 768, .height = 1024});
        render = std::make_unique<engine::RenderSystem>(engine, *display);
        engine::Scene& scene = engine.Scenes().OpenEmptyScene("aquarium");
        engine::Node* cam = scene.CreateRoot("Main Camera");
        cam->SetTag("MainCamera");
        cam->SetLocalPosition({0, 0, -10});
        cam->AddComponent<engine::Camera>();
        engine::Node* game = scene.CreateRoot("Game");
        engine::Node* bg = game->CreateChild("BG");
        engine::Node* allfish = bg->CreateChild("allfish");
        engine::Node* decor = bg->CreateChild("decor");
        engine::Node* doll = game->CreateChild("model");
        engine::Node* canvas = scene.CreateRoot("Canvas");
        const bench::Aquarium& a = Scene();
        int n = 0;
        for (const bench::Quad& q : a.quads) {
            engine::Node* parent = q.interfaceLayer          ? canvas
                                   : q.page == bench::kFish  ? allfish
                                   : q.page == bench::kDecor ? decor
                                   : q.page == bench::kDoll  ? doll
                                                             : bg;
            engine::Node* node = parent->CreateChild("q" + std::to_string(n++));
            node->SetLocalPosition({(q.cx - 384.0f) / 100.0f, (512.0f - q.cy) / 100.0f, 0});
            if (!q.glyphs.empty()) {
                auto* label = node->AddComponent<GlyphRun>();
                label->page = a.pages[q.page];
                label->sources = q.glyphs;
                for (const engine::Vec2& c : bench::GlyphCentres(q))
                    label->centres.push_back({(c.x - q.cx) / 100.0f, (q.cy - c.y) / 100.0f});
                label->sortingLayerName = "UI";
                label->sortingOrder = q.order;
                continue;
            }
            auto* r = node->AddComponent<engine::SpriteRenderer>();
            r->sprite = engine::Sprite::Create(a.pages[q.page], q.source);
            r->sortingLayerName = q.interfaceLayer ? "UI" : "Default";
            r->sortingOrder = q.order;
            if (q.flips) node->AddComponent<Swimmer>()->renderer = r;
        }
    }
    void Frame() { engine.Step(1.0 / 60.0); }
};

// --- the bare SDL program -------------------------------------------------

struct BareAquarium {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* pages[bench::kPageCount] = {};
    struct Batch {
        SDL_Texture* texture;
        int firstVertex, vertexCount, firstIndex, indexCount;
    };
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;
    std::vector<int> fishVertices;  // first vertex of each fish
    bool flipped = false;

    BareAquarium() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 768, 1024, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(surface);
        const bench::Aquarium& a = Scene();
        for (int p = 0; p < bench::kPageCount; ++p) {
            const engine::Texture& t = *a.pages[p];
            pages[p] = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                         t.Width(), t.Height());
            SDL_UpdateTexture(pages[p], nullptr, t.Pixels(), t.Width() * 4);
            SDL_SetTextureBlendMode(pages[p], SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(pages[p], SDL_ScaleModeNearest);
        }
        for (size_t i = 0; i < a.quads.size(); ++i) {
            const bench::Quad& q = a.quads[i];
            if (i == 0 || q.page != a.quads[i - 1].page)
                batches.push_back({pages[q.page], static_cast<int>(vertices.size()), 0,
                                   static_cast<int>(indices.size()), 0});
            if (q.flips) fishVertices.push_back(static_cast<int>(vertices.size()));
            if (q.glyphs.empty()) {
                AddQuad(q.page, q.source, q.cx, q.cy);
            } else {
                const std::vector<engine::Vec2> centres = bench::GlyphCentres(q);
                for (size_t g = 0; g < q.glyphs.size(); ++g)
                    AddQuad(q.page, q.glyphs[g], centres[g].x, centres[g].y);
            }
        }
    }
    void AddQuad(bench::Page page, const engine::Rect& source, float cx, float cy) {
        const bench::Aquarium& a = Scene();
        Batch& b = batches.back();
        const float tw = static_cast<float>(a.pages[page]->Width());
        const float th = static_cast<float>(a.pages[page]->Height());
        const float x0 = cx - source.w / 2, x1 = cx + source.w / 2;
        const float y0 = cy - source.h / 2, y1 = cy + source.h / 2;  // top, bottom
        const float u0 = source.x / tw, u1 = source.XMax() / tw;
        const float v0 = source.y / th, v1 = source.YMax() / th;
        const int base = b.vertexCount;
        // Bottom-left, bottom-right, top-right, top-left.
        vertices.push_back({{x0, y1}, {255, 255, 255, 255}, {u0, v1}});
        vertices.push_back({{x1, y1}, {255, 255, 255, 255}, {u1, v1}});
        vertices.push_back({{x1, y0}, {255, 255, 255, 255}, {u1, v0}});
        vertices.push_back({{x0, y0}, {255, 255, 255, 255}, {u0, v0}});
        // The index pattern SDL's software renderer copies as a rectangle.
        for (int k : {0, 1, 3, 3, 1, 2}) indices.push_back(base + k);
        b.vertexCount += 4;
        b.indexCount += 6;
    }
    ~BareAquarium() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    void Frame() {
        // Each fish mirrors about its centre: swap the u of its corners.
        flipped = !flipped;
        for (int v : fishVertices) {
            std::swap(vertices[v].tex_coord.x, vertices[v + 1].tex_coord.x);
            std::swap(vertices[v + 2].tex_coord.x, vertices[v + 3].tex_coord.x);
        }
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (const Batch& b : batches)
            SDL_RenderGeometry(renderer, b.texture, vertices.data() + b.firstVertex, b.vertexCount,
                               indices.data() + b.firstIndex, b.indexCount);
        SDL_RenderPresent(renderer);
    }
};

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
    EngineAquarium aq;
    aq.render->SetSubmitToSdl(false);
    CountAllocations(state, [&] { aq.Frame(); });
    state.counters["items"] = aq.render->LastFrame().items;
    state.counters["draw_calls"] = aq.render->LastFrame().drawCalls;
}
BENCHMARK(BM_EngineFrameNoRaster)->Unit(benchmark::kMicrosecond);

void BM_EngineFrame(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    EngineAquarium aq;
    CountAllocations(state, [&] { aq.Frame(); });
    state.counters["draw_calls"] = aq.render->LastFrame().drawCalls;
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMillisecond);

void BM_BareSdlFrame(benchmark::State& state) {
    BareAquarium bare;
    CountAllocations(state, [&] { bare.Frame(); });
    state.counters["draw_calls"] = static_cast<double>(bare.batches.size());
}
BENCHMARK(BM_BareSdlFrame)->Unit(benchmark::kMillisecond);

void BM_SideBySide(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    EngineAquarium aq;
    BareAquarium bare;
    for (int i = 0; i < 10; ++i) {
        aq.Frame();
        bare.Frame();
    }
    if (static_cast<int>(aq.render->LastFrame().drawCalls) != Scene().DrawCalls() ||
        bare.batches.size() != static_cast<size_t>(Scene().DrawCalls())) {
        state.SkipWithError("the two programs do not issue the same draw calls");
        return;
    }
    // The same picture: compare the two frames pixel by pixel.
    engine::TexturePtr engineFrame = aq.display->ReadPixels({0, 0, 768, 1024});
    SDL_LockSurface(bare.surface);
    long long differing = 0;
    const auto* barePixels = static_cast<const uint8_t*>(bare.surface->pixels);
    for (int y = 0; y < 1024; ++y)
        for (int x = 0; x < 768; ++x)
            differing += std::memcmp(engineFrame->Pixels() + (y * 768 + x) * 4,
                                     barePixels + y * bare.surface->pitch + x * 4, 4) != 0;
    SDL_UnlockSurface(bare.surface);
    // CORAL_FRAME_BENCH_SAVE=<folder> keeps both pictures for a look.
    if (const char* dir = std::getenv("CORAL_FRAME_BENCH_SAVE")) {
        engineFrame->SavePng(std::string(dir) + "/engine.png");
        IMG_SavePNG(bare.surface, (std::string(dir) + "/bare.png").c_str());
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
    state.counters["draw_calls"] = Scene().DrawCalls();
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
