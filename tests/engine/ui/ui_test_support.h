#pragma once
// The interface tests' fixture: the headless render fixture (768 x 1024
// screen, camera at the origin) plus a canvas named "Canvas" whose canvas
// pixels are screen pixels: canvas (0, 0) is the screen's centre, (384, 512).
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/font.h"
#include "engine/ui/image.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/ui/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "tests/engine/render/render_test_support.h"

namespace engine::test {

inline const char* kLatinFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline const char* kCjkFont = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

class UiTest : public RenderFixture {
  protected:
    void SetUp() override {
        RenderFixture::SetUp();
        FontResources::SetOverride("Font/English", kLatinFont);
        FontResources::SetOverride("Font/Russian", kLatinFont);
        FontResources::SetOverride("Font/ChineseSimplified", kCjkFont);
        FontResources::SetOverride("Font/Japanese", kCjkFont);
        canvasNode_ = scene_->CreateRoot("Canvas");
        canvasNode_->AddComponent<RectTransform>();
        canvas_ = canvasNode_->AddComponent<Canvas>();
        canvasNode_->AddComponent<CanvasScaler>();
    }
    void TearDown() override {
        RenderFixture::TearDown();
        FontResources::ClearOverrides();
    }

    // A child element with a RectTransform.
    RectTransform* AddRect(const std::string& name, Node* parent = nullptr, Vec2 size = {100, 100},
                           Vec2 pos = {}) {
        Node* n = (parent ? parent : canvasNode_)->CreateChild(name);
        auto* rt = n->AddComponent<RectTransform>();
        rt->sizeDelta = size;
        rt->anchoredPosition = pos;
        return rt;
    }
    Image* AddImage(const std::string& name, Node* parent = nullptr, Vec2 size = {100, 100},
                    Vec2 pos = {}, Color color = Color::White()) {
        RectTransform* rt = AddRect(name, parent, size, pos);
        auto* img = rt->GetNode()->AddComponent<Image>();
        img->color = color;
        return img;
    }
    // Canvas pixel (x, y) from the centre -> the pixel of the last frame.
    Rgba8 AtCanvas(float x, float y) const {
        return At(static_cast<int>(384 + x), static_cast<int>(512 + y));
    }
    // Pointer actions at canvas pixels, taken in the next frame.
    static void Pointer(PointerAction a, float x, float y) { Input::InjectPointer(a, 384 + x, 512 + y); }
    void Tap(float x, float y) {
        Pointer(PointerAction::Down, x, y);
        Pointer(PointerAction::Up, x, y);
        Step();
    }
    void Step() { engine_->Step(1.0 / 60); }

    Node* canvasNode_ = nullptr;
    Canvas* canvas_ = nullptr;
};

}  // namespace engine::test
