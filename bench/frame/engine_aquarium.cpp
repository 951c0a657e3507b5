/*
 * Turns the shared aquarium description into a live engine scene. The constructor sets layers and
 * fonts, creates the display and render system, then makes one sprite node per picture and hands
 * over to BuildCanvas for the widgets. Both convert top-left pixel positions to centred, y-up
 * ones, the sprites also to world units. After that each Frame steps the engine, and the fish flip
 * through their own component.
 */
#include "bench/frame/engine_aquarium.h"

#include <string>

#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "engine/ui/image.h"
#include "engine/ui/image_mesh.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace bench {

const Aquarium& SharedAquarium() {
    // Built on the first call and kept for the process, so all engine aquariums sample the same
    // page textures rather than painting their own.
    static const Aquarium aquarium = MakeAquarium();
    return aquarium;
}

namespace {

// A fish turns round every frame.
class Swimmer : public engine::Component {
  public:
    // Not owned. Update uses it unchecked, so it must be set before the first engine step; the
    // constructor does so as it adds the component.
    engine::SpriteRenderer* renderer = nullptr;

  protected:
    void Update() override { renderer->flipX = !renderer->flipX; }
};

// Both filled looks share one image type; BuildCanvas tells them apart afterwards through
// fillMethod and fillAmount.
engine::ImageType TypeOf(ImageLook look) {
    switch (look) {
        case ImageLook::Sliced: return engine::ImageType::Sliced;
        case ImageLook::FilledHorizontal:
        case ImageLook::FilledRadial: return engine::ImageType::Filled;
        case ImageLook::Simple: break;
    }
    return engine::ImageType::Simple;
}

// "q12": a letter and a number (GCC 12 warns falsely on "q" + std::to_string).
std::string NumberedName(char letter, int n) {
    std::string name(1, letter);
    name += std::to_string(n);
    return name;
}

engine::RectTransform* AddRect(engine::Node* node, float w, float h) {
    auto* rect = node->AddComponent<engine::RectTransform>();
    rect->sizeDelta = {w, h};
    return rect;
}

}  // namespace

EngineAquarium::EngineAquarium() {
    engine::SortingLayers::Set({"Default", "UI"});
    engine::FontResources::SetOverride(kLatinFont, kLatinFontFile);
    engine::FontResources::SetOverride(kCjkFont, kCjkFontFile);
    display = engine::Display::Create({.headless = true, .width = 768, .height = 1024});
    // Built on the engine and display, and declared after both, so it is destroyed before them.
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
    const Aquarium& a = SharedAquarium();
    // Runs across all pictures: q0 is the background, q1 to q40 the fish, q41 to q60 the decor,
    // q61 to q87 the doll.
    int n = 0;
    for (const Picture& q : a.pictures) {
        engine::Node* parent = q.page == kFish    ? allfish
                               : q.page == kDecor ? decor
                               : q.page == kDoll  ? doll
                                                         : bg;
        engine::Node* node = parent->CreateChild(NumberedName('q', n++));
        // 100 pixels make one world unit, measured from the screen centre with y up: the first
        // fish at (70, 120) lands at (-3.14, 3.92).
        node->SetLocalPosition({(q.cx - 384.0f) / 100.0f, (512.0f - q.cy) / 100.0f, 0});
        auto* r = node->AddComponent<engine::SpriteRenderer>();
        r->sprite = engine::Sprite::Create(a.pages[q.page], q.source);
        r->sortingOrder = q.order;
        if (q.flips) node->AddComponent<Swimmer>()->renderer = r;
    }
    BuildCanvas(scene, a);
}

// A screen-space canvas on the main camera, scaled from 768 x 1024,
// drawn on the "UI" layer over the world.
void EngineAquarium::BuildCanvas(engine::Scene& scene, const Aquarium& a) {
    engine::Node* canvasNode = scene.CreateRoot("Canvas");
    canvasNode->AddComponent<engine::RectTransform>();
    canvasNode->AddComponent<engine::Canvas>()->sortingLayerName = "UI";
    canvasNode->AddComponent<engine::CanvasScaler>();
    int n = 0;
    for (const Widget& w : a.widgets) {
        engine::Node* node = canvasNode->CreateChild(NumberedName('w', n++));
        // Same flip about the centre, but left in reference pixels: the first button at (80, 40)
        // gets (-304, 472).
        AddRect(node, w.w, w.h)->anchoredPosition = {w.cx - 384.0f, 512.0f - w.cy};
        auto* image = node->AddComponent<engine::Image>();
        // Only sliced images get a border, the same on all four sides; the others pass zero.
        const float b = w.look == ImageLook::Sliced ? kSliceBorder : 0;
        image->sprite = engine::Sprite::Create(a.pages[kInterface], w.source,
                                               {0.5f, 0.5f}, 100, {b, b, b, b});
        image->type = static_cast<int>(TypeOf(w.look));
        if (w.look == ImageLook::FilledHorizontal) {
            image->fillMethod = static_cast<int>(engine::FillMethod::Horizontal);
            image->fillAmount = 0.6f;
        } else if (w.look == ImageLook::FilledRadial) {
            image->fillMethod = static_cast<int>(engine::FillMethod::Radial360);
            image->fillAmount = 0.75f;
        }
        // The four bare images end here, so labels holds 26 texts, not one per widget.
        if (w.label.empty()) continue;
        engine::Node* labelNode = node->CreateChild("Text");
        AddRect(labelNode, w.w, w.h);
        auto* text = labelNode->AddComponent<engine::Text>();
        text->text = w.label;
        text->font = w.font;
        text->fontSize = w.fontSize;
        text->alignment = static_cast<int>(engine::TextAnchor::MiddleCenter);
        text->horizontalOverflow = static_cast<int>(engine::HorizontalWrapMode::Overflow);
        text->color = engine::Color::White();
        labels.push_back(text);
    }
}

}  // namespace bench
