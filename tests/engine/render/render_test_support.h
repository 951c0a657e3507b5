#pragma once
// A headless engine with a display, the render system and a camera at the
// origin: 768 x 1024 screen pixels, 100 pixels a world unit, world (0, 0) at
// screen (384, 512).
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"

namespace engine::test {

inline TexturePtr SolidTexture(int w, int h, Rgba8 c, std::string name = "solid") {
    return std::make_shared<Texture>(w, h, std::move(name), c);
}

// Left half one colour, right half another: shows flips.
inline TexturePtr SplitTexture(int w, int h, Rgba8 left, Rgba8 right) {
    auto t = std::make_shared<Texture>(w, h, "split");
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) t->SetPixel(x, y, x < w / 2 ? left : right);
    return t;
}

constexpr Rgba8 kRed{255, 0, 0, 255};
constexpr Rgba8 kGreen{0, 255, 0, 255};
constexpr Rgba8 kBlue{0, 0, 255, 255};
constexpr Rgba8 kWhite{255, 255, 255, 255};
constexpr Rgba8 kBlack{0, 0, 0, 255};

class RenderFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        engine_ = std::make_unique<Engine>(std::make_unique<ManualFrameClock>());
        display_ = Display::Create({.headless = true, .width = width_, .height = height_});
        ASSERT_NE(display_, nullptr);
        render_ = std::make_unique<RenderSystem>(*engine_, *display_);
        scene_ = &engine_->Scenes().OpenEmptyScene("render-test");
        cameraNode_ = scene_->CreateRoot("Main Camera");
        cameraNode_->SetTag("MainCamera");
        cameraNode_->SetLocalPosition({0, 0, -10});
        camera_ = cameraNode_->AddComponent<Camera>();
        camera_->backgroundColor = Color::Black();
    }
    void TearDown() override {
        render_.reset();
        engine_.reset();
        display_.reset();
    }

    // A node with a sprite renderer showing `texture` whole (pivot centre).
    SpriteRenderer* AddSprite(const std::string& name, TexturePtr texture, Vec3 position = {},
                              Node* parent = nullptr) {
        Node* n = parent ? parent->CreateChild(name) : scene_->CreateRoot(name);
        n->SetLocalPosition(position);
        auto* r = n->AddComponent<SpriteRenderer>();
        r->sprite = Sprite::FromTexture(std::move(texture), {0.5f, 0.5f}, 100, name);
        return r;
    }

    // Runs a frame and keeps what it drew.
    void Frame() {
        engine_->Step(1.0 / 60);
        frame_ = display_->ReadPixels(Rect(0, 0, static_cast<float>(display_->ScreenWidth()),
                                           static_cast<float>(display_->ScreenHeight())));
        ASSERT_NE(frame_, nullptr);
    }
    // A pixel of the last frame, in screen coordinates (bottom-left origin).
    Rgba8 At(int sx, int sy) const { return frame_->GetPixel(sx, frame_->Height() - 1 - sy); }
    // The pixel under a world point.
    Rgba8 AtWorld(float x, float y) const {
        const Vec3 s = camera_->WorldToScreenPoint({x, y, 0});
        return At(static_cast<int>(s.x), static_cast<int>(s.y));
    }

    int width_ = 768;
    int height_ = 1024;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<Display> display_;
    std::unique_ptr<RenderSystem> render_;
    Scene* scene_ = nullptr;
    Node* cameraNode_ = nullptr;
    Camera* camera_ = nullptr;
    TexturePtr frame_;
};

}  // namespace engine::test

namespace engine {
inline void PrintTo(const Rgba8& c, std::ostream* os) {
    *os << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
}  // namespace engine
