// Draws two painted canvases headless and saves what the screen shows:
//   painter_canvas.png    line strokes (plain and colour-drifting) on a canvas;
//   painter_scribble.png  a scribble canvas whose strokes reveal a picture
//                         inside a round mask.
// Usage: painter_shots <folder>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/paint/render_texture_painter.h"

namespace {

using engine::Color;
using engine::Rgba8;
using engine::Vec3;

// Edge of the square canvas in pixels, also used for the picture and the mask. The strokes' centre
// (160, 160), the mask radius of 140 and the 400-pixel capture are plain numbers chosen for 320,
// so they must change with it.
constexpr int kSize = 320;

// Screen point of canvas pixel (x, y) for a canvas centred on the screen.
Vec3 Screen(float x, float y) { return {384 - kSize / 2.0f + x, 512 + kSize / 2.0f - y, 0}; }

// One headless scene per picture. Members are declared in the order they depend on each other:
// render is built from engine and display, so it comes after both.
struct Stage {
    Stage() : engine(std::make_unique<engine::ManualFrameClock>()) {
        // Screen and Save rely on this size: their 384 and 512 are half of 768 and 1024.
        display = engine::Display::Create({.headless = true, .width = 768, .height = 1024});
        render = std::make_unique<engine::RenderSystem>(engine, *display);
        scene = &engine.Scenes().OpenEmptyScene("shots");
        engine::Node* cam = scene->CreateRoot("Main Camera");
        cam->SetTag("MainCamera");
        cam->SetLocalPosition({0, 0, -10});
        cam->AddComponent<engine::Camera>()->backgroundColor = Color::Bytes(30, 80, 120);
        // A paper card under the canvas.
        auto paper = std::make_shared<engine::Texture>(kSize + 24, kSize + 24, "paper",
                                                       Rgba8{250, 244, 230, 255});
        auto* card = scene->CreateRoot("card")->AddComponent<engine::SpriteRenderer>();
        card->sprite = engine::Sprite::FromTexture(paper);
        card->sortingOrder = -1;
    }
    // render refers to the engine and the display, so it goes first; the members then go in
    // reverse order, display before engine.
    ~Stage() { render.reset(); }
    // Steps one more frame so that the last change is drawn before the capture. The 400 x 400 cut
    // around the screen's middle leaves 40 pixels on each side of the 320 canvas. A null capture
    // counts as failure.
    bool Save(const std::string& path) {
        engine.Step(1.0 / 60);
        auto shot = render->Capture({384 - 200, 512 - 200, 400, 400});
        return shot && shot->SavePng(path);
    }
    // Feeds the painter 121 points, one per frame, as a slow drag of about two seconds would. The
    // angle for y runs 1.5 times as fast as for x, so one turn closes the path only for some
    // phases: phase 0 starts and ends at (cx + rx, cy), while phase 1.5 with ry = 60 starts near y
    // = 207 and ends near 113.
    void Stroke(paint::RenderTexturePainter& p, float cx, float cy, float rx, float ry, float turns,
                float phase = 0) {
        for (int i = 0; i <= 120; ++i) {
            const float a = phase + turns * 6.28318f * static_cast<float>(i) / 120.0f;
            p.Drawing(Screen(cx + rx * std::cos(a), cy + ry * std::sin(a * 1.5f)));
            engine.Step(1.0 / 60);
        }
        p.EndDraw();
    }
    engine::Engine engine;
    std::unique_ptr<engine::Display> display;
    std::unique_ptr<engine::RenderSystem> render;
    engine::Scene* scene = nullptr;
};

bool Canvas(const std::string& path) {
    Stage stage;
    auto* p = stage.scene->CreateRoot("canvas")->AddComponent<paint::RenderTexturePainter>();
    // No source texture is set in this picture, so the size is given by hand.
    p->useSourceTexSize = false;
    p->m_canvasWidth = p->m_canvasHeight = kSize;
    p->paintType = paint::PaintType::DrawColorfulLine;
    p->paintColorful = {Color::Bytes(255, 120, 40), Color::Bytes(250, 210, 40),
                        Color::Bytes(60, 190, 90), Color::Bytes(50, 140, 240),
                        Color::Bytes(190, 80, 220)};
    p->colorChangeRate = 3;
    p->brushScale = 9;
    p->Init();
    stage.Stroke(*p, 160, 160, 120, 110, 1.0f);
    stage.Stroke(*p, 160, 160, 70, 60, 1.0f, 1.5f);
    // Changed after Init and between strokes, with no second Init, so the dark line goes onto the
    // canvas that already holds the two coloured ones.
    p->paintType = paint::PaintType::DrawLine;
    p->m_penColor = Color::Bytes(40, 40, 60);
    p->brushScale = 4;
    p->penColor(p->m_penColor);
    // Half a turn takes x from 300 to 20, while y goes 160, 180, 160 and ends at 140: a shallow
    // wave across the canvas.
    stage.Stroke(*p, 160, 160, 140, 20, 0.5f);
    return stage.Save(path);
}

bool Scribble(const std::string& path) {
    Stage stage;
    // The picture to reveal: a blush of warm rings on a pink ground.
    auto picture = std::make_shared<engine::Texture>(kSize, kSize, "blush");
    auto mask = std::make_shared<engine::Texture>(kSize, kSize, "round mask");
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float dx = x - kSize / 2.0f, dy = y - kSize / 2.0f;
            const float d = std::sqrt(dx * dx + dy * dy);
            // Swings between 0 and 1 about every 52 pixels of distance. The centre (ring 1) gets
            // 195, 160, 200 and the first trough, near d = 26, gets 235, 90, 140, so the channels
            // stay within a byte.
            const float ring = 0.5f + 0.5f * std::cos(d * 0.12f);
            picture->SetPixel(x, y, Rgba8{static_cast<uint8_t>(235 - 40 * ring),
                                          static_cast<uint8_t>(90 + 70 * ring),
                                          static_cast<uint8_t>(140 + 60 * ring), 255});
            // A soft rim four pixels wide: full up to d = 136, half at 138, nothing from 140 on.
            // Only the mask's alpha carries the shape; its colour is white throughout.
            const float edge = std::clamp(140.0f - d, 0.0f, 4.0f) / 4.0f;
            mask->SetPixel(x, y, Rgba8{255, 255, 255, static_cast<uint8_t>(edge * 255)});
        }
    }
    auto* p = stage.scene->CreateRoot("canvas")->AddComponent<paint::RenderTexturePainter>();
    p->m_sourceTex = picture;
    p->m_maskTex = mask;
    p->brushScale = 22;
    p->Init();
    // This loop starts and ends at x = 310, 150 pixels from the centre and so outside the mask's
    // radius of 140, which puts the mask's cut into the picture.
    stage.Stroke(*p, 160, 160, 150, 90, 1.0f);
    stage.Stroke(*p, 120, 150, 40, 80, 1.0f, 0.7f);
    return stage.Save(path);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: painter_shots <folder>\n");
        return 2;
    }
    const std::string folder = argv[1];
    // Stops at the first failure: if the canvas picture can't be saved, the scribble is not drawn,
    // and the one message below covers both cases.
    const bool ok = Canvas(folder + "/painter_canvas.png") && Scribble(folder + "/painter_scribble.png");
    if (!ok) std::fprintf(stderr, "painter_shots: could not write the screenshots\n");
    return ok ? 0 : 1;
}
