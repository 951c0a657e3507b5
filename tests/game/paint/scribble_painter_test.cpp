// ScribblePainter's pen-in-mask pen, its two-point strokes and the node-driven
// feeder; the palette picker; the partly redone composite.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/input.h"
#include "game/paint/color_panel.h"
#include "game/paint/paint_effects.h"
#include "game/paint/paint_quad.h"
#include "game/paint/painter_node_pen.h"
#include "game/paint/scribble_painter.h"
#include "paint_test_support.h"

namespace paint::test {
namespace {

using engine::Color;

// Drives painters in the fixture's scene with strokes given in canvas pixels, then reads canvas
// pixels or material values back. Screen turns a canvas pixel into the pointer position the
// painter takes, and At reads a painted pixel, so expectations stay in canvas units. Settings go
// in through the callback given to MakePainter, before the painter is used. The feeder and palette
// tests inject pointer events instead and step the engine so that components see them. The last
// test compares a composite updated in parts with one built in a single pass.
class ScribblePainterTest : public PaintFixture {};

TEST_F(ScribblePainterTest, SetUpGivesThePenTheMaskSourceAndSizes) {
    auto pen = Solid(4, 6, kWhite, "pen");
    auto mask = Solid(32, 16, kWhite, "mask");
    auto source = Gradient(64, 64);
    auto* p = MakePainter<ScribblePainter>(64, 64, [&](ScribblePainter& q) {
        q.penTex = pen;
        q.m_maskTex = mask;
        q.m_sourceTex = source;
    });
    // This is a reference to the live material, so the checks after BrushScale and isErase see the
    // changed values without fetching it again.
    const engine::Material& m = *p->penMat();
    EXPECT_EQ(m.GetFloat("_BlendSrc"), 5);
    EXPECT_EQ(m.GetFloat("_BlendDst"), 10);
    EXPECT_EQ(m.GetFloat("_Cutoff", -1), 0);
    EXPECT_EQ(m.GetTexture("_SourceTex"), source);
    EXPECT_EQ(m.GetTexture("_MaskTex"), mask);
    // Sizes travel to the shader as colours, width in red and height in green: the 32 by 16 mask
    // becomes (32, 16, 0, 0).
    EXPECT_EQ(m.GetColor("_MaskSize"), Color(32, 16, 0, 0));
    EXPECT_EQ(m.GetColor("_PenSize"), Color(4, 6, 0, 0));
    EXPECT_EQ(m.GetFloat("_PenScale"), 1);
    const engine::Material& c = *p->canvasMat();
    EXPECT_EQ(c.GetShaderName(), "Painter/Canvas");
    EXPECT_EQ(c.GetFloat("_BlendSrc"), 1);
    EXPECT_EQ(c.GetTexture("_MainTex"), p->renderTexture());
    EXPECT_EQ(c.GetTexture("_RenderTex"), nullptr);
    p->BrushScale(3);
    EXPECT_EQ(m.GetFloat("_PenScale"), 3);
    p->isErase(true);
    EXPECT_EQ(m.GetFloat("_FactorA"), 0);  // Scribble erases like the line modes
    p->isErase(false);
    EXPECT_EQ(m.GetFloat("_BlendDst"), 10);
    EXPECT_EQ(m.GetFloat("_FactorA"), 1);
    // The start position is stored as a fraction of the canvas with y flipped: 16 / 64 = 0.25, and
    // 1 - 48 / 64 = 0.25.
    p->SetStartPos(Screen(*p, 16, 48));
    EXPECT_EQ(m.GetColor("_StartPosInMask"), Color(0.25f, 0.25f, 0, 1));
}

TEST_F(ScribblePainterTest, PenPaintsTheSourceInsideTheMaskWhereTheStrokeStarted) {
    auto source = Gradient(64, 64);
    auto mask = std::make_shared<engine::Texture>(64, 64, "left half");
    // Only columns 0 to 31 are filled, so column 31 is the last one that may take paint and column
    // 32 the first that must stay empty.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 32; ++x) mask->SetPixel(x, y, kWhite);
    auto pen = Solid(4, 4, kWhite, "pen");
    auto* p = MakePainter<ScribblePainter>(64, 64, [&](ScribblePainter& q) {
        q.penTex = pen;
        q.m_maskTex = mask;
        q.m_sourceTex = source;
        q.drawLerpDamp = 0.25f;
    });
    // The start position has to be set before Drawing, because it decides whether this stroke may
    // paint at all. Here x = 10 lies in the filled half.
    p->SetStartPos(Screen(*p, 10, 20));
    p->Drawing(Screen(*p, 10, 20), Screen(*p, 50, 20));
    EXPECT_EQ(At(*p, 20, 20), source->GetPixel(20, 20));
    EXPECT_EQ(At(*p, 31, 20), source->GetPixel(31, 20));
    // The empty canvas here is white with alpha 0 (its colour is made opaque white).
    EXPECT_EQ(At(*p, 32, 20).a, 0);  // outside the mask
    // The 4 pixel pen reaches 2 pixels to the left of its centre, so a stroke from x = 10 also
    // covers column 8. Row 23 is 3 rows from the centre line at 20 and stays empty.
    EXPECT_EQ(At(*p, 8, 20), source->GetPixel(8, 20));
    EXPECT_EQ(At(*p, 20, 23).a, 0);
    // A stroke that starts outside the mask paints nothing.
    p->ClearCanvas();
    // This stroke ends at x = 10, inside the mask, and passes column 20. Those pixels stay empty
    // all the same, since the start at x = 50 is what counts.
    p->SetStartPos(Screen(*p, 50, 40));
    p->Drawing(Screen(*p, 50, 40), Screen(*p, 10, 40));
    EXPECT_EQ(At(*p, 20, 40).a, 0);
    // No stroke has reached (5, 5), so the blue there can come only from Dyeing.
    p->Dyeing(Color(0, 0, 1, 1));
    EXPECT_EQ(At(*p, 5, 5), (Rgba8{0, 0, 255, 255}));
}

TEST_F(ScribblePainterTest, TwoPointStrokeWithZeroSpacingDrawsNothingAndLogsOnce) {
    engine::LogCapture log;
    auto* p = MakePainter<ScribblePainter>(64, 64, [](ScribblePainter& q) {
        q.penTex = Solid(4, 4, kWhite);
        q.drawLerpDamp = 0;
    });
    // Two separate strokes run into the zero spacing, but the log must hold one line. The message
    // is therefore tied to something longer lived than a single stroke.
    p->Drawing(Screen(*p, 10, 10), Screen(*p, 50, 10));
    p->Drawing(Screen(*p, 10, 20), Screen(*p, 50, 20));
    EXPECT_EQ(At(*p, 30, 10).a, 0);
    EXPECT_EQ(log.Count("stamp spacing is 0"), 1);
}

TEST_F(ScribblePainterTest, FeederDrawsAlongTheDrawPointWhileTheTouchIsDown) {
    // The painter is left without a pen and not initialised; the feeder's Init below has to hand
    // it the first entry of penTexs.
    auto* p = MakePainter<ScribblePainter>(64, 64, [](ScribblePainter& q) {
        q.m_sourceTex = Solid(64, 64, Rgba8{9, 99, 199, 255}, "picture");
        q.useSourceTexSize = true;
        q.m_isEraser = true;
        q.drawLerpDamp = 0.25f;
    }, /*init=*/false);
    engine::Node* point = scene_->CreateRoot("point");
    auto* feeder = scene_->CreateRoot("feeder")->AddComponent<ScribleTexturePartTest>();
    feeder->painter = engine::Handle<ScribblePainter>(p);
    feeder->drawPoint = point->GetHandle();
    feeder->penTexs = {Solid(4, 4, kWhite, "pen")};
    feeder->Init();
    // Init leaves the feeder disabled, so it must be enabled before any step can draw. Its own
    // eraser flag is set while the painter is not erasing, which is why the strokes below add
    // colour.
    EXPECT_FALSE(feeder->IsEnabled());
    EXPECT_TRUE(feeder->m_isEraser);
    EXPECT_FALSE(p->isErase());
    EXPECT_EQ(p->penTex, feeder->penTexs[0]);
    feeder->SetEnabled(true);
    // Input is shared by the whole process, so it is reset before the touch and again at the end
    // to keep a held pointer from reaching another test.
    engine::Input::Reset();
    point->SetLocalPosition({-0.2f, 0, 0});  // canvas (12, 32)
    // The pointer stays at (0, 0) throughout. It only says that a touch is down; the path comes
    // from the draw point.
    engine::Input::InjectPointer(engine::PointerAction::Down, 0, 0);
    engine_.Step(0.1);
    // At 100 pixels a unit around the centre at 32, these positions are canvas x 22, 32 and 42.
    // Each needs its own step, because the feeder looks at the point once a frame.
    for (float x : {-0.1f, 0.0f, 0.1f}) {
        point->SetLocalPosition({x, 0, 0});
        engine_.Step(0.1);
    }
    engine::Input::InjectPointer(engine::PointerAction::Up, 0, 0);
    engine_.Step(0.1);
    EXPECT_EQ(At(*p, 20, 32), (Rgba8{9, 99, 199, 255}));
    // Column 10 is the left edge of the 4 pixel pen at x = 12, so the first touched position is
    // painted too.
    EXPECT_EQ(At(*p, 10, 32), (Rgba8{9, 99, 199, 255}));
    EXPECT_EQ(At(*p, 20, 40), kClear);
    EXPECT_FALSE(p->m_isDrawing);
    engine::Input::Reset();
}

TEST_F(ScribblePainterTest, PaletteReadsUnderTheMarkerAndClampsAtTheRim) {
    auto palette = std::make_shared<engine::Texture>(100, 80, "palette");
    // Each texel holds its own x in red and its row in green, so a wrong colour shows which texel
    // was read.
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 100; ++x)
            palette->SetPixel(x, y, Rgba8{static_cast<uint8_t>(x), static_cast<uint8_t>(y), 7, 255});
    engine::Node* n = scene_->CreateRoot("palette");
    n->AddComponent<engine::SpriteRenderer>()->sprite = engine::Sprite::FromTexture(palette);
    n->SetLocalScale({2, 2, 1});
    auto* panel = n->AddComponent<ColorPanel>();
    engine::Node* tip = n->CreateChild("tip");
    panel->tip = tip->GetHandle();
    EXPECT_FLOAT_EQ(panel->Radius(), 1.0f);  // half of 1 unit, times scale 2
    struct Case {
        engine::Vec2 local;
        int x, rowFromBottom;
    };
    // The local offset is scaled by 2 and taken at 100 pixels a unit from the centre (50, 40): 0.1
    // gives 50 + 20 = 70 and 0.05 gives 40 + 10 = 50. Offsets of 5 overshoot and stop at the last
    // texel, 99 and 79.
    const Case cases[] = {
        {{0, 0}, 50, 40},       {{0.1f, 0.05f}, 70, 50}, {{-0.2f, -0.15f}, 10, 10},
        {{5, 5}, 99, 79},       {{-5, -5}, 0, 0},
    };
    for (const Case& c : cases) {
        tip->SetLocalPosition({c.local.x, c.local.y, 0});
        const Color got = panel->ReadColor();
        // GetPixel counts rows from the top, the table from the bottom: row 50 from the bottom is
        // row 29.
        EXPECT_EQ(engine::Rgba8::FromColor(got), palette->GetPixel(c.x, 79 - c.rowFromBottom))
            << c.local.x << "," << c.local.y;
    }
    // A touch on the palette moves the marker there and hands the colour over.
    Color picked = Color::Clear();
    int calls = 0;
    panel->GetColor = [&](Color c) {
        picked = c;
        ++calls;
    };
    engine::Input::Reset();
    // The touch is 20 and 10 pixels from the screen centre, which is 0.2 and 0.1 units in the
    // world. The parent's scale of 2 halves the second to the local y of 0.05.
    engine::Input::InjectPointer(engine::PointerAction::Down, 384 + 20, 512 + 10);
    engine_.Step(0.1);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(tip->GetPosition().x, 0.2f, 1e-4f);
    EXPECT_NEAR(tip->GetLocalPosition().y, 0.05f, 1e-4f);
    EXPECT_EQ(picked, panel->ReadColor());
    EXPECT_NEAR(picked.r * 255, 70, 1.01f);  // truncated: 69 or 70 by float rounding
    engine::Input::InjectPointer(engine::PointerAction::Move, 384 + 300, 512);  // past the radius
    // 300 pixels are 3 units, beyond the radius of 1, so the callback must not run again.
    engine_.Step(0.1);
    EXPECT_EQ(calls, 1);
    engine::Input::InjectPointer(engine::PointerAction::Up, 384 + 300, 512);
    engine_.Step(0.1);
    engine::Input::Reset();
}

TEST_F(ScribblePainterTest, PartlyRedoneCompositeMatchesAFullOne) {
    auto source = Gradient(128, 96);
    auto pen = Solid(6, 6, kWhite, "pen");
    for (bool vector : {true, false}) {
        auto* p = MakePainter(128, 96, [&](RenderTexturePainter& q) {
            q.m_sourceTex = source;
            q.useVectorGraphic = vector;
            q.penTex = vector ? nullptr : pen;
            q.brushScale = vector ? 4 : 1;
        });
        Stroke(*p, {{10, 10}, {60, 30}});
        // This first composite gives the later call something to update. Without it the second
        // Picture call would have no earlier result to build on.
        p->Quad()->Picture();
        Stroke(*p, {{100, 80}, {40, 70}, {120, 5}});
        p->ClickDraw(Screen(*p, 64, 48));
        const engine::RenderTexture* partial = p->Quad()->Picture();
        // The target starts at 1 by 1, so equal bytes also require ComposeCanvas to bring it to
        // the picture's size.
        auto full = engine::RenderTexture::Create(1, 1);
        ASSERT_TRUE(ComposeCanvas(*p->canvasMat(), *full));
        EXPECT_EQ(Bytes(*partial), Bytes(*full)) << "vector " << vector;
    }
}

}  // namespace
}  // namespace paint::test
