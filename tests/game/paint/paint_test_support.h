#pragma once
// An engine on a manual clock with one open scene and the main camera at the
// origin: 768 x 1024 screen pixels, 100 a world unit, so world (0, 0) is
// screen (384, 512). Helpers turn canvas pixels into screen points for a
// painter on a node at the origin with scale 1.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "game/paint/render_texture_painter.h"

namespace paint::test {

using engine::Rgba8;
using engine::Vec3;

constexpr Rgba8 kClear{0, 0, 0, 0};
constexpr Rgba8 kWhite{255, 255, 255, 255};

inline engine::TexturePtr Solid(int w, int h, Rgba8 c, std::string name = "solid") {
    return std::make_shared<engine::Texture>(w, h, std::move(name), c);
}

// Each pixel a colour of its own (r = x, g = y): shows where samples come from.
inline engine::TexturePtr Gradient(int w, int h) {
    auto t = std::make_shared<engine::Texture>(w, h, "gradient");
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t->SetPixel(x, y, Rgba8{static_cast<uint8_t>(x), static_cast<uint8_t>(y), 200, 255});
    return t;
}

class PaintFixture : public ::testing::Test {
  protected:
    PaintFixture() : engine_(std::make_unique<engine::ManualFrameClock>()) {
        scene_ = &engine_.Scenes().OpenEmptyScene("paint-test");
        engine::Node* cam = scene_->CreateRoot("Main Camera");
        cam->SetTag("MainCamera");
        cam->SetLocalPosition({0, 0, -10});
        camera_ = cam->AddComponent<engine::Camera>();
    }

    // A painter node at the origin; `setup` fills fields before Init.
    template <typename P = RenderTexturePainter, typename F>
    P* MakePainter(int w, int h, F setup, bool init = true) {
        engine::Node* n = scene_->CreateRoot("canvas");
        P* p = n->AddComponent<P>();
        p->useSourceTexSize = false;
        p->m_canvasWidth = w;
        p->m_canvasHeight = h;
        setup(*p);
        if (init) p->Init();
        return p;
    }

    // Screen point of canvas pixel position (x, y) (top-left origin).
    static Vec3 Screen(const RenderTexturePainter& p, float x, float y) {
        return {384 + x - p.m_canvasWidth / 2.0f, 512 + p.m_canvasHeight / 2.0f - y, 0};
    }
    // A stroke through canvas points: the first step only starts it.
    static void Stroke(RenderTexturePainter& p, std::initializer_list<engine::Vec2> points,
                       bool drawOutside = false) {
        for (engine::Vec2 q : points) p.Drawing(Screen(p, q.x, q.y), nullptr, drawOutside);
        p.EndDraw();
    }
    static Rgba8 At(const RenderTexturePainter& p, int x, int y) {
        return p.renderTexture()->GetPixel(x, y);
    }
    static std::vector<uint8_t> Bytes(const engine::Texture& t) {
        return {t.Pixels(), t.Pixels() + static_cast<size_t>(t.Width()) * t.Height() * 4};
    }

    engine::Engine engine_;
    engine::Scene* scene_ = nullptr;
    engine::Camera* camera_ = nullptr;
};

}  // namespace paint::test

namespace engine {
inline void PrintTo(const Rgba8& c, std::ostream* os) {
    *os << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
}  // namespace engine
