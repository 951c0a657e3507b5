// The interface's own cost per frame: a canvas with 30 images (some sliced,
// some filled), 26 labels in a column layout and a scroll view, through the
// layout pass and the draw list (SDL's rasterising left out), and the heap
// allocations a steady frame makes (the goal is none). Every fourth label is a
// long German word in a narrow box, shrunk and hyphenated when laid out. The
// "animated" variant changes a fill amount and a label's colour every frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/common/alloc_counter.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/render_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "engine/ui/hyphenation.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace {

using namespace engine;

RectTransform* MakeRect(Node* parent, const std::string& name, Vec2 size, Vec2 pos) {
    Node* n = parent->CreateChild(name);
    auto* rt = n->AddComponent<RectTransform>();
    rt->sizeDelta = size;
    rt->anchoredPosition = pos;
    return rt;
}

struct Page {
    Image* fill = nullptr;
    Text* label = nullptr;
    std::vector<Text*> longLabels;  // the hyphenated ones
};

Page Build(Scene& scene) {
    Node* cam = scene.CreateRoot("Main Camera");
    cam->SetTag("MainCamera");
    cam->SetLocalPosition({0, 0, -10});
    cam->AddComponent<Camera>();
    Node* canvasNode = scene.CreateRoot("Canvas");
    canvasNode->AddComponent<RectTransform>();
    canvasNode->AddComponent<Canvas>();
    canvasNode->AddComponent<CanvasScaler>();
    auto tex = std::make_shared<Texture>(64, 64, "ui", Rgba8{200, 120, 40, 255});
    auto sprite = Sprite::Create(tex, {0, 0, 64, 64}, {0.5f, 0.5f}, 100, {16, 16, 16, 16}, "panel");
    Page page;
    for (int i = 0; i < 30; ++i) {
        RectTransform* rt = MakeRect(canvasNode, "img" + std::to_string(i), {120, 80},
                                 {static_cast<float>(i % 5) * 130 - 260, static_cast<float>(i / 5) * 90 - 400});
        auto* img = rt->GetNode()->AddComponent<Image>();
        img->sprite = sprite;
        img->type = static_cast<int>(i % 3 == 0 ? ImageType::Sliced
                                     : i % 3 == 1 ? ImageType::Filled : ImageType::Simple);
        img->fillAmount = 0.6f;
        if (i == 1) page.fill = img;
    }
    RectTransform* view = MakeRect(canvasNode, "Scroll", {300, 400}, {0, 250});
    view->GetNode()->AddComponent<RectMask2D>();
    auto* scroll = view->GetNode()->AddComponent<ScrollRect>();
    RectTransform* content = MakeRect(view->GetNode(), "Content", {300, 26 * 44}, {0, 0});
    scroll->content = Handle<RectTransform>(content);
    auto* column = content->GetNode()->AddComponent<VerticalLayoutGroup>();
    column->spacing = 4;
    column->childForceExpandHeight = false;
    for (int i = 0; i < 26; ++i) {
        RectTransform* rt = MakeRect(content->GetNode(), "label" + std::to_string(i), {280, 40}, {});
        auto* t = rt->GetNode()->AddComponent<Text>();
        t->text = "Label number " + std::to_string(i);
        t->fontSize = 24;
        if (i % 4 == 0) {
            // A long German label in a narrow box: best fit, then hyphenation, laid out once.
            rt->sizeDelta = {110, 40};
            t->text = "Datenschutzerklärung";
            t->resizeTextForBestFit = true;
            t->resizeTextMinSize = 14;
            t->resizeTextMaxSize = 24;
            t->hyphenation = "Hyphen/German";
            page.longLabels.push_back(t);
        }
        if (i == 0) page.label = t;
    }
    return page;
}

void Run(benchmark::State& state, bool animate) {
    Log::SetEchoToStderr(false);
    FontResources::SetOverride("Font/English", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    Hyphenation::SetOverride("Hyphen/German", "/usr/share/hyphen/hyph_de_DE.dic");
    Engine eng(std::make_unique<ManualFrameClock>());
    auto display = Display::Create({.headless = true});
    RenderSystem render(eng, *display);
    render.SetSubmitToSdl(false);
    Scene& scene = eng.Scenes().OpenEmptyScene("bench");
    Page page = Build(scene);
    for (int i = 0; i < 10; ++i) eng.Step(1.0 / 60);  // warm up: glyphs, capacities
    const long long before = bench::Allocations();
    long long frames = 0;
    for (auto _ : state) {
        if (animate) {
            page.fill->fillAmount = 0.3f + 0.001f * static_cast<float>(frames % 500);
            page.label->color.r = static_cast<float>(frames % 2);
        }
        eng.Step(1.0 / 60);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::Allocations() - before) / static_cast<double>(frames);
    state.counters["draw_items"] = render.LastFrame().items;
    int hyphenated = 0;
    for (const Text* t : page.longLabels) hyphenated += t->ShownLongWords() == LongWords::Hyphenate;
    state.counters["hyphenated_labels"] = hyphenated;
}

void BM_UiFrameSteady(benchmark::State& state) { Run(state, false); }
void BM_UiFrameAnimated(benchmark::State& state) { Run(state, true); }
BENCHMARK(BM_UiFrameSteady)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UiFrameAnimated)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
