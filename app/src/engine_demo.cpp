/*
 * Builds a demo scene in code that exercises sprites, particles and the interface. BuildEngineDemo
 * adds the camera and then calls the three builders, which place things from the shared kDemo
 * constants given in reference pixels with a top-left origin; WorldAt and CanvasAt convert those
 * for sprites and for interface elements. Stacking comes from sorting orders: the sea at 0, discs
 * and panel at 1, bubbles at 5, the canvas at 10. Texts and fonts use baked resources first and
 * fall back to source files and system fonts.
 */
#include "app/engine_demo.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "demo_art.h"
#include "source_tree.h"
#include "engine/assets/builtin_resources.h"
#include "engine/core/log.h"
#include "engine/text/json.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/anim/particle_emitter_2d.h"

namespace app {
namespace {

using engine::Vec3;

// Used for both sprite sizes and positions, so one texture pixel covers one reference pixel;
// changing it in one place only would pull the two apart.
constexpr float kPixelsPerUnit = 100.0f;

// Reference pixels (top-left origin) -> world units with the camera at the
// origin.
Vec3 WorldAt(float x, float y, float z = 0) {
    // Y is flipped because reference pixels count downwards and world units upwards. A point 100
    // pixels right of the centre and 100 above it becomes (1, 1).
    return {(x - engine::Screen::kReferenceWidth * 0.5f) / kPixelsPerUnit,
            (engine::Screen::kReferenceHeight * 0.5f - y) / kPixelsPerUnit, z};
}

engine::SpriteRenderer* AddSprite(engine::Node* parent, const char* name,
                                  engine::TexturePtr texture, Vec3 position, int order) {
    engine::Node* n = parent->CreateChild(name);
    n->SetLocalPosition(position);
    auto* r = n->AddComponent<engine::SpriteRenderer>();
    // The pivot is the middle of the texture, so the position given is the sprite's centre.
    r->sprite = engine::Sprite::FromTexture(std::move(texture), {0.5f, 0.5f}, kPixelsPerUnit, name);
    r->sortingOrder = order;
    return r;
}

void BuildSprites(engine::Scene& scene) {
    engine::Node* root = scene.CreateRoot("Sprites");
    AddSprite(root, "sea",
              VerticalGradient(engine::Screen::kReferenceWidth, engine::Screen::kReferenceHeight,
                               kDemoBackgroundTop, kDemoBackgroundBottom, "sea"),
              WorldAt(384, 512), 0);
    // The radius is doubled because ShadedDisc takes a diameter.
    for (const DemoDisc& d : kDemoDiscs)
        AddSprite(root, d.name, ShadedDisc(d.radius * 2, d.colour, d.name), WorldAt(d.x, d.y), 1);
    // A turned panel shows rotation and alpha edges.
    engine::SpriteRenderer* panel =
        AddSprite(root, "panel", GlossyPanel(200, 90, 24, {255, 150, 200, 255}, "panel"),
                  WorldAt(384, 300), 1);
    // 8 degrees around z, which turns the panel within the picture plane.
    panel->GetNode()->SetLocalEulerAngles({0, 0, 8});
}

// Reference pixels (top-left origin) -> canvas pixels of a centred anchor.
engine::Vec2 CanvasAt(float x, float y) {
    // The same flip as WorldAt, but the result stays in pixels.
    return {x - engine::Screen::kReferenceWidth * 0.5f, engine::Screen::kReferenceHeight * 0.5f - y};
}

engine::Node* AddElement(engine::Node* parent, const char* name, engine::Vec2 centre,
                         engine::Vec2 size) {
    engine::Node* n = parent->CreateChild(name);
    auto* rect = n->AddComponent<engine::RectTransform>();
    // The anchors are left at their defaults, which CanvasAt takes to be centred, so the parent
    // has to be centred on the canvas as well.
    rect->anchoredPosition = CanvasAt(centre.x, centre.y);
    rect->sizeDelta = size;
    return n;
}

// The texts of the baked language document, else of the source texts.
std::optional<nlohmann::json> LanguageTexts() {
    // Any miss here, whether no resource, no text or text that does not parse, falls through to
    // the source files.
    if (auto baked = engine::BuiltinResources().Resolve("Language/UI_Language",
                                                        engine::ResourceKind::Text)) {
        if (auto text = engine::BuiltinResources().ReadText("Language/UI_Language"))
            if (auto doc = engine::ParseJson(*text)) return doc;
    }
    nlohmann::json languages = nlohmann::json::object();
    const std::filesystem::path folder = std::filesystem::path(SourceTree()) / "assets/texts";
    for (const DemoLanguage& l : kDemoLanguages) {
        std::ifstream in(folder / (std::string(l.name) + ".json"));
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A file that cannot be opened reads as empty text and fails to parse, so one missing
        // language gives up the whole set.
        auto table = engine::ParseJson(text);
        if (!table) return std::nullopt;
        // Wrapped in a one-element array to give the layout that BuildInterface reads: Language,
        // 0, the language name, 0, then the text id.
        languages[l.name] = nlohmann::json::array({*table});
    }
    return nlohmann::json{{"Language", nlohmann::json::array({languages})}};
}

// Fonts not baked yet come from the system's copies of the same families.
void EnsureDemoFonts() {
    for (const DemoLanguage& l : kDemoLanguages) {
        const std::string path = std::string("Font/") + l.font;
        // A font that already resolves is left alone; an override is set only for the missing
        // ones.
        if (!engine::FontResources::Resolve(path).empty()) continue;
        // Decided by the font's name, not the language: whatever is not English or Russian gets
        // the CJK font.
        const bool cjk = std::string_view(l.font) != "English" && std::string_view(l.font) != "Russian";
        engine::FontResources::SetOverride(
            path, cjk ? "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"
                      : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    }
}

// A clipped list of numbered panels, scrolled to its middle so the edges
// show the clipping.
void BuildScrollView(engine::Node* canvasNode) {
    engine::Node* view = AddElement(canvasNode, "scroll", {kDemoScroll.x, kDemoScroll.y},
                                    {kDemoScrollSize.x, kDemoScrollSize.y});
    // A faint white backing makes the clipped area visible.
    view->AddComponent<engine::Image>()->color = engine::Color::Bytes(255, 255, 255, 60);
    view->AddComponent<engine::RectMask2D>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    engine::Node* content = view->CreateChild("content");
    auto* contentRect = content->AddComponent<engine::RectTransform>();
    // The content hangs from the view's top edge and stretches across its width, so a width delta
    // of 0 below means as wide as the view.
    contentRect->anchorMin = {0, 1};
    contentRect->anchorMax = {1, 1};
    contentRect->pivot = {0.5f, 1};
    const float itemHeight = 70, gap = 10;
    // One gap above each item and one after the last: 5 items give 5 * 80 + 10 = 410.
    contentRect->sizeDelta = {0, kDemoScrollItems * (itemHeight + gap) + gap};
    for (int i = 0; i < kDemoScrollItems; ++i) {
        const std::string name = "Item_" + std::to_string(i + 1);
        engine::Node* item = content->CreateChild(name);
        auto* r = item->AddComponent<engine::RectTransform>();
        r->anchorMin = {0.5f, 1};
        r->anchorMax = {0.5f, 1};
        r->pivot = {0.5f, 1};
        // Negative because y points up and the items run down from the top: tops at -10, -90, -170
        // and so on.
        r->anchoredPosition = {0, -(gap + i * (itemHeight + gap))};
        // 20 narrower than the view, which leaves 10 on either side of the centred item.
        r->sizeDelta = {kDemoScrollSize.x - 20, itemHeight};
        // Cycles through three colours, so the table needs at least three entries.
        const engine::Rgba8 c = kDemoScrollColours[i % 3];
        item->AddComponent<engine::Image>()->sprite = engine::Sprite::FromTexture(
            GlossyPanel(180, 70, 18, c, name.c_str()), {0.5f, 0.5f}, 100, name);
        engine::Node* label = item->CreateChild("num");
        auto* lr = label->AddComponent<engine::RectTransform>();
        // Anchored to all four corners with no size delta, so the label fills its item and the
        // number sits in the middle.
        lr->anchorMin = {0, 0};
        lr->anchorMax = {1, 1};
        lr->sizeDelta = {0, 0};
        auto* text = label->AddComponent<engine::Text>();
        text->text = std::to_string(i + 1);
        text->fontSize = 32;
        text->alignment = static_cast<int>(engine::TextAnchor::MiddleCenter);
    }
    scroll->content = engine::Handle<engine::RectTransform>(contentRect);
    // Comes after the content is sized, filled and attached, because a normalized position has
    // meaning only relative to the content's height.
    scroll->SetVerticalNormalizedPosition(0.5f);
}

void BuildInterface(engine::Scene& scene) {
    engine::Node* canvasNode = scene.CreateRoot("Canvas");
    canvasNode->AddComponent<engine::RectTransform>();
    auto* canvas = canvasNode->AddComponent<engine::Canvas>();
    // Above the bubbles at 5 and the sprites at 0 and 1.
    canvas->sortingOrder = 10;
    canvasNode->AddComponent<engine::CanvasScaler>();

    // A radially filled disc: seven tenths of a turn, clockwise from the top.
    engine::Node* radial = AddElement(canvasNode, "radial", {kDemoRadial.x, kDemoRadial.y},
                                      {kDemoRadial.radius * 2.0f, kDemoRadial.radius * 2.0f});
    auto* image = radial->AddComponent<engine::Image>();
    image->sprite = engine::Sprite::FromTexture(
        ShadedDisc(kDemoRadial.radius * 2, kDemoRadial.colour, "radial"), {0.5f, 0.5f}, 100, "radial");
    image->type = static_cast<int>(engine::ImageType::Filled);
    image->fillMethod = static_cast<int>(engine::FillMethod::Radial360);
    image->fillOrigin = 2;  // top
    image->fillAmount = kDemoRadialFill;

    // One line in each of the twelve languages, each in its own font.
    EnsureDemoFonts();
    // Has to outlive the loop below, since tables, table and value all point into it.
    std::optional<nlohmann::json> texts = LanguageTexts();
    const nlohmann::json* tables = texts ? engine::JsonAt(*texts, "/Language/0") : nullptr;
    // The element is placed by its centre. Six lines below the top is the middle of a block of
    // twelve, so the block starts at kDemoTextTop.
    engine::Node* column = AddElement(canvasNode, "texts", {kDemoTextX, kDemoTextTop + 6 * kDemoTextLine},
                                      {kDemoTextWidth, 12 * kDemoTextLine});
    int row = 0;
    for (const DemoLanguage& l : kDemoLanguages) {
        // Each step of the lookup may come up empty; null is passed along and settled where the
        // text is set.
        const nlohmann::json* table = tables ? engine::JsonMember(*tables, l.name) : nullptr;
        const nlohmann::json* value =
            table && table->is_array() && !table->empty() ? engine::JsonMember((*table)[0], kDemoTextId) : nullptr;
        engine::Node* line = column->CreateChild(l.name);
        auto* rect = line->AddComponent<engine::RectTransform>();
        // Offsets run from the middle of the column: row 0 sits 5.5 lines above it and row 11 sits
        // 5.5 below, so twelve rows fill the block exactly.
        rect->anchoredPosition = {0, (5.5f - row) * kDemoTextLine};
        rect->sizeDelta = {kDemoTextWidth, kDemoTextLine};
        auto* text = line->AddComponent<engine::Text>();
        // Falls back to the language's name, so the row still shows something in its font.
        text->text = value && value->is_string() ? value->get<std::string>() : l.name;
        text->font = std::string("Font/") + l.font;
        text->fontSize = 24;
        text->alignment = static_cast<int>(engine::TextAnchor::MiddleLeft);
        text->color = engine::Color::White();
        ++row;
    }
    // Reported once for a missing document; a single missing text shows its name without a
    // warning.
    if (!tables) engine::Log::Warning("EngineDemo: no language texts found; showing names");

    BuildScrollView(canvasNode);
}

void BuildParticles(engine::Scene& scene) {
    engine::Node* node = scene.CreateRoot("bubbles");
    // The emitter is a scene node, not a canvas element, so its place goes through WorldAt.
    node->SetLocalPosition(WorldAt(kDemoBubbles.x, kDemoBubbles.y));
    auto* emitter = node->AddComponent<engine::ParticleEmitter2D>();
    // Between the sprites and the canvas, so bubbles pass in front of the discs but behind the
    // interface.
    emitter->sortingOrder = 5;
    emitter->maxParticles = 60;
    emitter->lifespan = 2;
    emitter->lifespanVariance = 0.5f;
    emitter->startSize = 24;
    emitter->startSizeVariance = 10;
    emitter->endSize = 8;
    emitter->endSizeVariance = 2;
    emitter->speed = 90;
    emitter->speedVariance = 20;
    emitter->emitterXVariance = 120;
    emitter->emitAngleVariance = 0.3f;
    emitter->startColor = kDemoBubbles.colour.ToColor();
    emitter->endColor = engine::Color::Bytes(220, 240, 255, 60);
    emitter->prewarm = true;
}

}  // namespace

void BuildEngineDemo(engine::Scene& scene) {
    engine::Node* cameraNode = scene.CreateRoot("Main Camera");
    cameraNode->SetTag("MainCamera");
    // Set back from z = 0, where WorldAt puts the sprites by default. X and y must stay 0, because
    // WorldAt assumes a camera at the origin.
    cameraNode->SetLocalPosition({0, 0, -10});
    auto* camera = cameraNode->AddComponent<engine::Camera>();
    camera->backgroundColor = engine::Color::Black();
    BuildSprites(scene);
    BuildParticles(scene);
    BuildInterface(scene);
}

void RegisterEngineDemoScene() {
    // Repeated calls do nothing, and a builder already registered under this name is kept.
    if (!engine::SceneManager::HasBuilder(kEngineDemoScene))
        engine::SceneManager::RegisterBuilder(kEngineDemoScene, BuildEngineDemo);
}

}  // namespace app
