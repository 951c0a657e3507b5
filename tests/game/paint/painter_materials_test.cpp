// The pen and canvas materials by mode and eraser, at set-up and after each
// switch of the eraser; the wipe fraction; the canvas on screen.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/render/display.h"
#include "engine/render/render_system.h"
#include "game/paint/paint_quad.h"
#include "game/paint/wipe_tracker.h"
#include "paint_test_support.h"

namespace paint::test {
namespace {

using engine::Color;
using engine::Material;

// Floats expected on one material at one moment. The blend factors are compared as the raw numbers
// the painter stores, such as 5/10 or 0/10.
struct Props {
    int src, dst;
    float cutoff, alpha;
    std::optional<float> factorA;  // absent until the eraser is switched
};

// A missing property reads as -1, a value no row expects, so an unset float fails the check
// instead of passing as 0.
void ExpectProps(const Material& m, const Props& p, const char* what) {
    SCOPED_TRACE(what);
    EXPECT_EQ(m.GetFloat("_BlendSrc", -1), p.src);
    EXPECT_EQ(m.GetFloat("_BlendDst", -1), p.dst);
    EXPECT_FLOAT_EQ(m.GetFloat("_Cutoff", -1), p.cutoff);
    EXPECT_FLOAT_EQ(m.GetFloat("_Alpha", -1), p.alpha);
    // An empty factorA is a check too: the property must be absent from the material.
    if (p.factorA)
        EXPECT_EQ(m.GetFloat("_FactorA", -1), *p.factorA);
    else
        EXPECT_FALSE(m.HasFloat("_FactorA"));
}

// One painter's course: the state after Init, after the eraser is flipped, and after it is flipped
// back. Set-up and flip-back are separate columns because they differ: a DrawLine pen without the
// eraser has no _FactorA at set-up but 1 after the round trip.
struct TableRow {
    PaintType mode;
    bool eraser;
    Props canvas;
    float canvasAlphaAfter;  // m_canvasColor.a once set up (pen colour alpha 0.8)
    Props pen;
    Props penAfterToggle;      // eraser switched to !eraser
    Props penAfterToggleBack;  // and back
};

class PainterMaterialTest : public PaintFixture {};

// _Alpha of the pen is settled at set-up and survives both switches: DrawLine begun without the
// eraser stays at 0.8, begun with it stays at 1.
TEST_F(PainterMaterialTest, PropertyTableAcrossModeAndEraser) {
    const std::optional<float> no;
    const TableRow rows[] = {
        {PaintType::Scribble, false, {5, 10, 0.02f, 1, no}, 0, {5, 1, 0.01f, 1, no},
         {0, 10, 0, 1, no}, {5, 1, 0, 1, no}},
        {PaintType::Scribble, true, {5, 10, 0.02f, 1, no}, 1, {0, 10, 0.01f, 1, no},
         {5, 1, 0, 1, no}, {0, 10, 0, 1, no}},
        {PaintType::DrawLine, false, {1, 10, 0, 1, no}, 1, {5, 10, 0, 0.8f, no},
         {0, 10, 0, 0.8f, 0.0f}, {5, 10, 0, 0.8f, 1.0f}},
        {PaintType::DrawLine, true, {1, 10, 0, 1, no}, 1, {0, 10, 0.01f, 1, no},
         {5, 10, 0, 1, 1.0f}, {0, 10, 0, 1, 0.0f}},
        {PaintType::DrawColorfulLine, false, {1, 10, 0, 1, no}, 1, {5, 10, 0, 0.8f, no},
         {0, 10, 0, 0.8f, 0.0f}, {5, 10, 0, 0.8f, 1.0f}},
        {PaintType::DrawColorfulLine, true, {1, 10, 0, 1, no}, 1, {0, 10, 0.01f, 1, no},
         {5, 10, 0, 1, 1.0f}, {0, 10, 0, 1, 0.0f}},
        // None paints 5/5 after the eraser is switched off (set-up is 5/10).
        {PaintType::None, false, {5, 10, 0.02f, 1, no}, 0.3f, {5, 10, 0.01f, 1, no},
         {0, 10, 0, 1, no}, {5, 5, 0, 1, no}},
        {PaintType::None, true, {5, 10, 0.02f, 1, no}, 1, {0, 10, 0.01f, 1, no},
         {5, 5, 0, 1, no}, {0, 10, 0, 1, no}},
    };
    for (const TableRow& r : rows) {
        SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(r.mode) << " eraser "
                                        << r.eraser);
        // Mode and eraser must be in place before Init, which gives the materials their first
        // values. Canvas alpha starts at 0.3 in each row; set-up keeps that for None without the
        // eraser, makes it 0 for Scribble without the eraser, and 1 in the other rows.
        auto* p = MakePainter(16, 16, [&](RenderTexturePainter& q) {
            q.paintType = r.mode;
            q.m_isEraser = r.eraser;
            q.m_canvasColor = Color(0.2f, 0.4f, 0.6f, 0.3f);
            q.m_penColor = Color(1, 0, 0, 0.8f);
        });
        ExpectProps(*p->canvasMat(), r.canvas, "canvas");
        ExpectProps(*p->penMat(), r.pen, "pen");
        EXPECT_FLOAT_EQ(p->m_canvasColor.a, r.canvasAlphaAfter);
        EXPECT_EQ(p->penMat()->GetColor("_Color"), Color(1, 0, 0, 0.8f));
        // Line modes show the canvas untinted: its colour is white in spite of the (0.2, 0.4, 0.6)
        // set above. Scribble binds the strokes as _RenderTex for its own shader, the other modes
        // as _MainTex.
        if (IsLineMode(r.mode)) {
            EXPECT_EQ(p->canvasMat()->GetColor("_Color"), Color::White());
            EXPECT_EQ(p->canvasMat()->GetTexture("_MainTex"), p->renderTexture());
        } else if (r.mode == PaintType::Scribble) {
            EXPECT_EQ(p->canvasMat()->GetTexture("_RenderTex"), p->renderTexture());
            EXPECT_EQ(p->canvasMat()->GetShaderName(), p->m_scribbleShader);
        } else {
            EXPECT_EQ(p->canvasMat()->GetTexture("_MainTex"), p->renderTexture());
        }
        // Switching rewrites the blend pair and leaves the cutoff at 0: a Scribble pen goes from
        // 5/1 with 0.01 to 0/10 with 0.
        p->isErase(!r.eraser);
        ExpectProps(*p->penMat(), r.penAfterToggle, "after switching the eraser");
        p->isErase(!r.eraser);  // no change: nothing happens
        ExpectProps(*p->penMat(), r.penAfterToggle, "same value again");
        p->isErase(r.eraser);
        ExpectProps(*p->penMat(), r.penAfterToggleBack, "after switching it back");
    }
}

// After Init the setters write through to the live material and quad, so a change needs no second
// Init.
TEST_F(PainterMaterialTest, CanvasPropertiesReachTheCanvasMaterial) {
    auto* p = MakePainter(16, 16, [](RenderTexturePainter&) {});
    auto mask = Solid(4, 4, kWhite, "mask");
    auto source = Solid(4, 4, kWhite, "source");
    p->maskTexture(mask);
    p->sourceTexture(source);
    p->canvasColor(Color(0.5f, 0.5f, 0.5f, 0.25f));
    // This sets _Alpha and the alpha of canvasColor(), but the material's _Color keeps the 0.25
    // from the call before.
    p->canvasAlpha(0.75f);
    EXPECT_EQ(p->canvasMat()->GetTexture("_MaskTex"), mask);
    EXPECT_EQ(p->canvasMat()->GetTexture("_SourceTex"), source);
    EXPECT_EQ(p->canvasMat()->GetColor("_Color"), Color(0.5f, 0.5f, 0.5f, 0.25f));
    EXPECT_FLOAT_EQ(p->canvasMat()->GetFloat("_Alpha"), 0.75f);
    EXPECT_FLOAT_EQ(p->canvasColor().a, 0.75f);
    p->sortingLayerName("Face");
    p->sortingOrder(7);
    EXPECT_EQ(p->Quad()->sortingLayerName, "Face");
    EXPECT_EQ(p->Quad()->sortingOrder, 7);
}

// Opacity comes from _Alpha and not from the canvas colour, so a colour alpha of 0 still gives an
// opaque picture.
TEST_F(PainterMaterialTest, ScribbleCompositeIgnoresCanvasAlphaAndHonoursTheMask) {
    auto source = Solid(8, 8, Rgba8{200, 100, 50, 255}, "source");
    auto mask = std::make_shared<engine::Texture>(8, 8, "mask");
    // Columns 0 to 3 turn white; the others keep the texture's initial pixels and must hide the
    // picture, which the check at x 6 confirms.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 4; ++x) mask->SetPixel(x, y, kWhite);
    auto* p = MakePainter(8, 8, [&](RenderTexturePainter& q) {
        q.m_sourceTex = source;
        q.m_maskTex = mask;
        q.m_canvasColor = Color(1, 0.5f, 1, 0);  // a stays 0 in Scribble
    });
    p->ShowScribbleComplete();
    const engine::RenderTexture* shown = p->Quad()->Picture();
    // The canvas colour tints by channel: 200 x 1, 100 x 0.5 and 50 x 1.
    EXPECT_EQ(shown->GetPixel(1, 1), (Rgba8{200, 50, 50, 255}));
    EXPECT_EQ(shown->GetPixel(6, 1), kClear);
    p->canvasAlpha(0.5f);
    // 255 x 0.5 is 127.5, stored as 128; the colour channels are not scaled.
    EXPECT_EQ(p->Quad()->Picture()->GetPixel(1, 1), (Rgba8{200, 50, 50, 128}));
}

// The fraction is measured against the dirt in the picture, not the canvas area. The 32 x 64 cloth
// takes half of a full 64 x 64 picture, but all of one whose dirt fills just those columns.
TEST_F(PainterMaterialTest, HalfWipedSquareIsHalfWiped) {
    auto dirt = Solid(64, 64, Rgba8{90, 70, 40, 255}, "dirt");
    auto halfDirt = std::make_shared<engine::Texture>(64, 64, "half dirt");
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 32; ++x) halfDirt->SetPixel(x, y, Rgba8{90, 70, 40, 255});
    struct Case {
        const char* name;
        engine::TexturePtr picture;
        float wiped;
    };
    const Case cases[] = {{"whole square of dirt", dirt, 0.5f},
                          {"dirt only where it was wiped", halfDirt, 1.0f}};
    auto cloth = Solid(32, 64, kWhite, "cloth");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With isShowSource the canvas begins as a copy of the picture, and the eraser then takes
        // alpha away from it.
        auto* p = MakePainter(64, 64, [&](RenderTexturePainter& q) {
            q.paintType = PaintType::None;
            q.m_isEraser = true;
            q.isShowSource = true;
            q.m_sourceTex = c.picture;
            q.penTex = cloth;
        });
        auto* tracker = p->GetNode()->AddComponent<WipeTracker>();
        tracker->painter = engine::Handle<RenderTexturePainter>(p);
        // This holds for the half picture as well: its empty right side must not count as already
        // wiped.
        EXPECT_EQ(tracker->WipedFraction(), 0.0f);
        p->ClickDraw(Screen(*p, 16, 32));  // the cloth covers x 0..31 exactly
        EXPECT_EQ(At(*p, 31, 10).a, 0);
        EXPECT_EQ(At(*p, 32, 10).a, c.picture == dirt ? 255 : 0);
        EXPECT_EQ(tracker->WipedFraction(), c.wiped);
    }
}

// Without the eraser the tracker counts coverage gained instead of dirt lost. The 64 x 16 pen
// centred on (32, 8) fills rows 0 to 15, and 16 of 64 rows is 0.25.
TEST_F(PainterMaterialTest, RevealingCountsWhatTheStrokesUncovered) {
    auto source = Solid(64, 64, kWhite, "picture");
    auto pen = Solid(64, 16, kWhite, "wide");
    auto* p = MakePainter(64, 64, [&](RenderTexturePainter& q) {
        q.m_sourceTex = source;
        q.penTex = pen;
    });
    auto* tracker = p->GetNode()->AddComponent<WipeTracker>();
    tracker->painter = engine::Handle<RenderTexturePainter>(p);
    p->ClickDraw(Screen(*p, 32, 8));
    EXPECT_EQ(tracker->WipedFraction(), 0.25f);
    p->ShowScribbleComplete();
    EXPECT_EQ(tracker->WipedFraction(), 1.0f);
}

// Follows a stroke all the way into a captured frame. It builds its own engine because the fixture
// has no display to render to.
TEST(PainterOnScreen, QuadShowsTheRevealedPictureAtItsSortingPlace) {
    engine::Engine eng(std::make_unique<engine::ManualFrameClock>());
    auto display = engine::Display::Create({.headless = true, .width = 768, .height = 1024});
    ASSERT_NE(display, nullptr);
    {
        engine::RenderSystem render(eng, *display);
        engine::Scene& scene = eng.Scenes().OpenEmptyScene("screen");
        engine::Node* cam = scene.CreateRoot("Main Camera");
        cam->SetTag("MainCamera");
        cam->SetLocalPosition({0, 0, -10});
        cam->AddComponent<engine::Camera>()->backgroundColor = Color::Black();
        engine::Node* n = scene.CreateRoot("canvas");
        auto* p = n->AddComponent<RenderTexturePainter>();
        p->m_sourceTex = Solid(100, 100, Rgba8{0, 200, 0, 255}, "green");
        p->brushScale = 6;
        p->Init();
        // The canvas is 100 pixels wide and centred on 384, so it spans screen x 334 to 434 and
        // the stroke runs from 354 to 414.
        for (float x : {20.0f, 80.0f})
            p->Drawing({384 - 50 + x, 512, 0});  // canvas row 50
        p->EndDraw();
        eng.Step(1.0 / 60);
        auto shot = render.CaptureFullScreen();
        ASSERT_NE(shot, nullptr);
        // Screen y counts up from the bottom and the shot's rows down from the top, hence the
        // flip: y 512 of 1024 is row 511.
        auto at = [&](int sx, int sy) { return shot->GetPixel(sx, shot->Height() - 1 - sy); };
        EXPECT_EQ(at(384, 512), (Rgba8{0, 200, 0, 255}));
        // 18 pixels above the stroke is still on the canvas but beyond the brush, and x 300 is
        // left of the canvas; both show the camera's black.
        EXPECT_EQ(at(384, 530), (Rgba8{0, 0, 0, 255}));
        EXPECT_EQ(at(300, 512), (Rgba8{0, 0, 0, 255}));
    }
}

}  // namespace
}  // namespace paint::test
