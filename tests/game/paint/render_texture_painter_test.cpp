// The painter's strokes, pixel by pixel: canvas mapping, stroke start,
// vector and stamped coverage, eraser, clear and resize, colour drift.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/destroy.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/input.h"
#include "game/paint/paint_quad.h"
#include "game/paint/painter_touch_feed.h"
#include "paint_test_support.h"

namespace paint::test {
namespace {

using engine::Color;
using engine::Vec2;

class PainterTest : public PaintFixture {};

// `scene` is in world units with y up, `canvas` in pixels from the top left with y down.
struct MappingCase {
    const char* name;
    Vec3 nodePosition;
    Vec3 nodeScale;
    Vec2 scene;
    Vec2 canvas;
};

TEST_F(PainterTest, ScenePointsMapToCanvasPixels) {
    // At 100 pixels a unit the 256 x 128 canvas is 2.56 x 1.28 units, so (1.28, 0.64) is its top
    // right corner. A node scaled by 2 halves the pixel distance from the centre: 128 + 64 = 192
    // and 64 - 32 = 32. Points off the canvas are not clamped.
    const MappingCase cases[] = {
        {"centre", {0, 0, 0}, {1, 1, 1}, {0, 0}, {128, 64}},
        {"top right corner", {0, 0, 0}, {1, 1, 1}, {1.28f, 0.64f}, {256, 0}},
        {"bottom left corner", {0, 0, 0}, {1, 1, 1}, {-1.28f, -0.64f}, {0, 128}},
        {"moved node", {1, 0.5f, 0}, {1, 1, 1}, {1, 0.5f}, {128, 64}},
        {"moved node, corner", {1, 0.5f, 0}, {1, 1, 1}, {2.28f, 1.14f}, {256, 0}},
        {"scaled node", {0, 0, 0}, {2, 2, 1}, {1.28f, 0.64f}, {192, 32}},
        {"outside the canvas", {0, 0, 0}, {1, 1, 1}, {2, -1}, {328, 164}},
    };
    for (const MappingCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto* p = MakePainter(256, 128, [](RenderTexturePainter&) {});
        // The node moves after Init, so the mapping has to use the transform as it is at the time
        // of the call.
        p->GetNode()->SetLocalPosition(c.nodePosition);
        p->GetNode()->SetLocalScale(c.nodeScale);
        const Vec3 screen = camera_->WorldToScreenPoint({c.scene.x, c.scene.y, 0});
        const Vec3 got = p->ScreenToCanvas(screen, camera_);
        EXPECT_NEAR(got.x, c.canvas.x, 1e-3f);
        EXPECT_NEAR(got.y, c.canvas.y, 1e-3f);
    }
}

TEST_F(PainterTest, FeederAddsItsOffsetToTheTouch) {
    auto* p = MakePainter(256, 128, [](RenderTexturePainter& q) { q.paintType = PaintType::DrawLine; });
    auto* feeder = p->GetNode()->AddComponent<ScribblePeopleTest>();
    feeder->eyeshadow = engine::Handle<RenderTexturePainter>(p);
    // The offset is in screen pixels with y up. The touch at the canvas centre (128, 64) becomes
    // (128 + 10, 64 + 20) = (138, 84).
    feeder->drawOffset = {10, -20};
    // Input is shared by the whole process; the resets here and at the end keep a pointer from
    // leaking between tests.
    engine::Input::Reset();
    engine::Input::InjectPointer(engine::PointerAction::Down, 384, 512);
    engine_.Step(0.1);
    EXPECT_TRUE(p->m_isDrawing);
    EXPECT_NEAR(p->m_prevMousePosition.x, 138, 1e-3f);
    EXPECT_NEAR(p->m_prevMousePosition.y, 84, 1e-3f);
    engine::Input::InjectPointer(engine::PointerAction::Up, 384, 512);
    engine_.Step(0.1);
    EXPECT_FALSE(p->m_isDrawing);
    engine::Input::Reset();
}

// Goes through the feeder and not through Drawing directly, so press, hold and release are covered
// as a player would cause them.
TEST_F(PainterTest, PressWithoutMoveChangesNothing) {
    for (PaintType mode : {PaintType::Scribble, PaintType::DrawLine, PaintType::None}) {
        auto* p = MakePainter(64, 64, [mode](RenderTexturePainter& q) { q.paintType = mode; });
        auto* feeder = p->GetNode()->AddComponent<ScribblePeopleTest>();
        feeder->eyeshadow = engine::Handle<RenderTexturePainter>(p);
        const auto before = Bytes(*p->renderTexture());
        engine::Input::Reset();
        engine::Input::InjectPointer(engine::PointerAction::Down, 384, 512);
        engine_.Step(0.1);
        engine_.Step(0.1);  // held still: a step to the same point
        engine::Input::InjectPointer(engine::PointerAction::Up, 384, 512);
        engine_.Step(0.1);
        EXPECT_EQ(Bytes(*p->renderTexture()), before) << static_cast<int>(mode);
        // Keeps this pass's feeder from also reacting to the pointer of the next pass.
        engine::Destroy(p->GetNode());
    }
    engine::Input::Reset();
}

// A step draws from the previous point to the new one, and the first step has no previous point.
// The second one fills the segment, so (20, 10), halfway along, turns pen red.
TEST_F(PainterTest, FirstStepOfAStrokeOnlyStartsIt) {
    auto* p = MakePainter(64, 64, [](RenderTexturePainter& q) { q.paintType = PaintType::DrawLine; });
    const auto before = Bytes(*p->renderTexture());
    p->Drawing(Screen(*p, 10, 10));
    EXPECT_EQ(Bytes(*p->renderTexture()), before);
    p->Drawing(Screen(*p, 30, 10));
    EXPECT_EQ(At(*p, 20, 10), (Rgba8{255, 0, 0, 255}));
}

// Distance from pixel centre (x, y) to the segment a-b.
float SegmentDistance(float x, float y, Vec2 a, Vec2 b) {
    // t is where the pixel projects onto the segment, clamped to 0..1 so that points past an end
    // measure to that end, which gives the round caps. For a (50, 50), b (100, 50) and point (40,
    // 50), t is -0.2, clamped to 0, and the distance is 10. The points a and b must differ, or the
    // division is by zero.
    const Vec2 ab = b - a, ap{x - a.x, y - a.y};
    const float t = std::clamp((ap.x * ab.x + ap.y * ab.y) / (ab.x * ab.x + ab.y * ab.y), 0.f, 1.f);
    return Vec2(ap.x - ab.x * t, ap.y - ab.y * t).Length();
}

// brushScale 5 acts as the stroke's radius in pixels. Distances up to 4 must be fully covered and
// those from 6 on untouched; the band between is left unchecked because the edge falls there.
TEST_F(PainterTest, VectorStrokeCoversTheSegmentWithRoundEnds) {
    auto source = Gradient(256, 128);
    auto* p = MakePainter(256, 128, [&](RenderTexturePainter& q) {
        q.m_sourceTex = source;
        q.brushScale = 5;
    });
    const Vec2 a{50, 50}, b{100, 50};
    Stroke(*p, {a, b});
    const engine::RenderTexture* shown = p->Quad()->Picture();
    ASSERT_NE(shown, nullptr);
    int inside = 0;
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 256; ++x) {
            const float d = SegmentDistance(x + 0.5f, y + 0.5f, a, b);
            const Rgba8 rt = At(*p, x, y);
            if (d <= 4) {
                ++inside;
                ASSERT_EQ(rt.a, 255) << x << "," << y;
                // The gradient gives each pixel its own colour, so a shift or flip between strokes
                // and source would show up here.
                ASSERT_EQ(shown->GetPixel(x, y), source->GetPixel(x, y)) << x << "," << y;
            } else if (d >= 6) {
                ASSERT_EQ(rt.a, 0) << x << "," << y;
                ASSERT_EQ(shown->GetPixel(x, y), kClear) << x << "," << y;
            }
        }
    }
    // Guards against a loop that matched hardly any pixels: the straight part alone is 50 long and
    // 8 wide, and the round ends add to it.
    EXPECT_GT(inside, 50 * 8);
}

// The cull test looks at the stroke's points with an allowance on the right and bottom sides but
// none on the left and top. A line at x -1 is dropped although its radius of 5 would reach the
// canvas, while one at x 65 is drawn.
TEST_F(PainterTest, VectorCullRectangleReachesRightAndDownOnly) {
    struct Case {
        const char* name;
        Vec2 from, to;
        bool draws;
    };
    const Case cases[] = {
        {"just left of the canvas", {-1, 40}, {-1, 50}, false},
        {"just above the canvas", {40, -1}, {50, -1}, false},
        {"just right of the canvas", {65, 40}, {65, 50}, true},
        {"just below the canvas", {40, 65}, {50, 65}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* p = MakePainter(64, 64, [](RenderTexturePainter& q) {
            q.paintType = PaintType::DrawLine;
            q.brushScale = 5;
        });
        const auto before = Bytes(*p->renderTexture());
        Stroke(*p, {c.from, c.to});
        EXPECT_EQ(Bytes(*p->renderTexture()) != before, c.draws);
        // Culling aside, the stroke reaches the canvas.
        auto* q = MakePainter(64, 64, [](RenderTexturePainter& r) {
            r.paintType = PaintType::DrawLine;
            r.brushScale = 5;
        });
        // drawOutside skips the culling. `before` from the first painter serves here too, since
        // both are set up alike.
        Stroke(*q, {c.from, c.to}, /*drawOutside=*/true);
        EXPECT_NE(Bytes(*q->renderTexture()), before);
    }
}

// The 4-pixel pen at scale 1 and damp 0.25 puts stamps 4 x 1 x 0.25 = 1 pixel apart.
TEST_F(PainterTest, StampsLandEveryStepAndStopShortOfTheEnd) {
    auto pen = Solid(4, 4, kWhite, "pen4");
    auto* p = MakePainter(64, 64, [&](RenderTexturePainter& q) {
        q.paintType = PaintType::DrawLine;
        q.useVectorGraphic = false;
        q.penTex = pen;
        q.brushScale = 1;
        q.drawLerpDamp = 0.25f;
        q.m_penColor = Color::Bytes(8, 8, 8, 255);
    });
    // Adding blend: each stamp adds 8, so a pixel counts the stamps on it.
    p->m_penMat->SetFloat("_BlendSrc", 1);
    // Both factors have to be set after MakePainter, because Init writes its own blend pair into
    // the pen material.
    p->m_penMat->SetFloat("_BlendDst", 1);
    Stroke(*p, {{20, 20}, {30, 20}});
    // Stamps centred on x = 20 + t, t = 0..9, cover pixels [18 + t, 22 + t).
    for (int x = 14; x < 36; ++x) {
        int stamps = 0;
        // Pixel 20 is under t = 0..2, so three stamps give 24; pixel 25 is under t = 4..7 and gets
        // 32. Pixel 30 gets one stamp and pixel 31 none, which shows that no stamp lands on the
        // end point x = 30.
        for (int t = 0; t <= 9; ++t) stamps += (x >= 18 + t && x < 22 + t);
        EXPECT_EQ(At(*p, x, 20).r, 8 * stamps) << "x " << x;
    }
    EXPECT_EQ(At(*p, 25, 17).r, 0);
    // The pen is 4 high and centred on y 20, so it covers rows 18 to 21.
    EXPECT_EQ(At(*p, 25, 18).r, 32);
    EXPECT_EQ(At(*p, 25, 21).r, 32);
    EXPECT_EQ(At(*p, 25, 22).r, 0);
}

// Pen size, brush scale and lerp damp multiply into the spacing, so a zero in any of them makes it
// 0, and stepping by 0 would never get to the end of the segment.
TEST_F(PainterTest, ZeroStampSpacingDrawsNothingAndLogsOnce) {
    struct Case {
        const char* name;
        bool pen;
        float scale, damp;
    };
    const Case cases[] = {
        {"no pen image", false, 1, 0.25f},
        {"brush scale 0", true, 0, 0.25f},
        {"lerp damp 0", true, 1, 0},
    };
    auto pen = Solid(4, 4, kWhite, "pen4");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh capture for each case, so the count below belongs to one painter.
        engine::LogCapture log;
        auto* p = MakePainter(64, 64, [&](RenderTexturePainter& q) {
            q.paintType = PaintType::DrawLine;
            q.useVectorGraphic = false;
            if (c.pen) q.penTex = pen;
            q.brushScale = c.scale;
            q.drawLerpDamp = c.damp;
        });
        const auto before = Bytes(*p->renderTexture());
        Stroke(*p, {{10, 10}, {40, 10}, {40, 40}});
        Stroke(*p, {{5, 5}, {50, 50}});
        EXPECT_EQ(Bytes(*p->renderTexture()), before);
        // The two strokes contain three drawing steps, yet the message comes once and not per step
        // or per stroke.
        EXPECT_EQ(log.Count("stamp spacing is 0"), 1);
    }
}

// An eraser needs something to remove, so set-up raises the canvas alpha from 0 to 255.
TEST_F(PainterTest, EraserStartsOpaqueAndStrokesClearAlpha) {
    auto* p = MakePainter(64, 64, [](RenderTexturePainter& q) {
        q.paintType = PaintType::None;
        q.m_isEraser = true;
        q.m_canvasColor = Color::Bytes(10, 20, 30, 0);
        q.brushScale = 3;
    });
    EXPECT_EQ(At(*p, 0, 0), (Rgba8{10, 20, 30, 255}));
    Stroke(*p, {{10, 32}, {50, 32}});
    EXPECT_EQ(At(*p, 30, 32).a, 0);
    EXPECT_EQ(At(*p, 30, 32).r, 0);  // 0/10: colour goes with the alpha
    EXPECT_EQ(At(*p, 30, 40), (Rgba8{10, 20, 30, 255}));
    p->ShowScribbleComplete();
    // Completing an erased canvas clears the alpha but keeps the colour, unlike a stroke, which
    // takes both to 0.
    EXPECT_EQ(At(*p, 30, 40), (Rgba8{10, 20, 30, 0}));
}

TEST_F(PainterTest, ClearThenNewSourceRevealsOnlyUnderNewStrokes) {
    auto first = Solid(64, 64, Rgba8{200, 0, 0, 255}, "first");
    auto second = Solid(64, 64, Rgba8{0, 0, 200, 255}, "second");
    auto* p = MakePainter(64, 64, [&](RenderTexturePainter& q) { q.m_sourceTex = first; });
    Stroke(*p, {{10, 10}, {50, 10}});
    EXPECT_EQ(p->Quad()->Picture()->GetPixel(30, 10), (Rgba8{200, 0, 0, 255}));
    // Strokes are kept apart from the source picture. Without this clear, the stroke at row 10
    // would go on to reveal the second picture.
    p->ClearCanvas();
    p->sourceTexture(second);
    Stroke(*p, {{10, 50}, {50, 50}});
    const engine::RenderTexture* shown = p->Quad()->Picture();
    EXPECT_EQ(shown->GetPixel(30, 10), kClear);
    EXPECT_EQ(shown->GetPixel(30, 50), (Rgba8{0, 0, 200, 255}));
    EXPECT_EQ(shown->GetPixel(30, 30), kClear);
}

// A refused size leaves the earlier value and texture in place.
TEST_F(PainterTest, CanvasSizeBelowTwoIsRefusedAndALargerOneResizes) {
    auto* p = MakePainter(64, 32, [](RenderTexturePainter&) {});
    p->canvasWidth(1);
    p->canvasHeight(0);
    EXPECT_EQ(p->canvasWidth(), 64);
    EXPECT_EQ(p->renderTexture()->Width(), 64);
    EXPECT_EQ(p->renderTexture()->Height(), 32);
    p->canvasWidth(300);
    // 2 is the smallest size accepted. Each setter resizes by itself and keeps the other
    // dimension, and the quad's picture follows.
    p->canvasHeight(2);
    EXPECT_EQ(p->renderTexture()->Width(), 300);
    EXPECT_EQ(p->renderTexture()->Height(), 2);
    EXPECT_EQ(p->Quad()->Picture()->Width(), 300);
}

// The source's 40 x 20 overrides the 64 x 64 passed to MakePainter, and isShowSource copies its
// pixels byte for byte.
TEST_F(PainterTest, SetUpTakesTheSourceSizeAndCanStartFromIt) {
    auto source = Gradient(40, 20);
    auto* p = MakePainter(64, 64, [&](RenderTexturePainter& q) {
        q.useSourceTexSize = true;
        q.isShowSource = true;
        q.m_sourceTex = source;
    });
    ASSERT_EQ(p->renderTexture()->Width(), 40);
    EXPECT_EQ(p->renderTexture()->Height(), 20);
    EXPECT_EQ(Bytes(*p->renderTexture()), Bytes(*source));
    // Half of 40 pixels at 100 a world unit is 0.2, and half of 20 is 0.1.
    EXPECT_FLOAT_EQ(p->Quad()->HalfSize().x, 0.2f);
    EXPECT_FLOAT_EQ(p->Quad()->HalfSize().y, 0.1f);
}

// Two Drawing calls are made because the second is the one that would draw on a painter that is
// set up.
TEST_F(PainterTest, EveryOperationBeforeSetUpDoesNothing) {
    auto* p = MakePainter(64, 64, [](RenderTexturePainter&) {}, /*init=*/false);
    p->Drawing(Screen(*p, 1, 1));
    p->Drawing(Screen(*p, 20, 20));
    p->ClickDraw(Screen(*p, 5, 5));
    p->ClearCanvas();
    p->ResetCanvas();
    p->ShowScribbleComplete();
    p->isErase(true);
    p->canvasWidth(100);
    p->sourceTexture(Solid(4, 4, kWhite));
    p->canvasAlpha(0.5f);
    EXPECT_FALSE(p->isInited());
    EXPECT_EQ(p->renderTexture(), nullptr);
    EXPECT_EQ(p->Quad(), nullptr);
    // Setters still store their plain values before Init; what must not appear is a texture or a
    // quad.
    EXPECT_EQ(p->canvasWidth(), 100);
    EXPECT_TRUE(p->isErase());
}

TEST_F(PainterTest, ClickDrawStampsThePenAtThePoint) {
    auto pen = Solid(6, 4, kWhite, "pen");
    auto* p = MakePainter(64, 64, [&](RenderTexturePainter& q) {
        q.paintType = PaintType::DrawLine;
        q.penTex = pen;
        q.m_penColor = Color::Bytes(0, 255, 0, 255);
    });
    // Unlike Drawing, one call is enough to leave a mark. The last argument scales the 6 x 4 pen
    // by 2.
    p->ClickDraw(Screen(*p, 20, 30), nullptr, nullptr, 2);
    // 12 x 8 centred on (20, 30): pixels 14..25 by 26..33.
    EXPECT_EQ(At(*p, 14, 26), (Rgba8{0, 255, 0, 255}));
    EXPECT_EQ(At(*p, 25, 33), (Rgba8{0, 255, 0, 255}));
    EXPECT_EQ(At(*p, 13, 30), kClear);
    EXPECT_EQ(At(*p, 26, 30), kClear);
    EXPECT_EQ(At(*p, 20, 34), kClear);
    // m_uv holds the canvas rectangle in pixels here, not fractions from 0 to 1.
    EXPECT_EQ(p->m_uv, engine::Rect(0, 0, 64, 64));
    // A stamp half off the canvas is clipped to it.
    p->ClickDraw(Screen(*p, 63, 0), nullptr, nullptr, 2);
    // The stamp spans x 57..68 and y -4..3, so the corner pixel lies in the part that remains.
    EXPECT_EQ(At(*p, 63, 0), (Rgba8{0, 255, 0, 255}));
}

// The pen starts red and the index at 1, so the first target is green, the second entry, and not
// blue.
TEST_F(PainterTest, ColourfulPenDriftsThroughTheListAndWraps) {
    const Color colours[3] = {Color(0, 0, 1), Color(0, 1, 0), Color(1, 1, 1)};
    auto* p = MakePainter(256, 64, [&](RenderTexturePainter& q) {
        q.paintType = PaintType::DrawColorfulLine;
        q.paintColorful.assign(std::begin(colours), std::end(colours));
        q.colorChangeRate = 1;
    });
    // Sets the frame time that the drift reads. No further engine step follows, so each Drawing
    // call below drifts by the same 0.1.
    engine_.Step(0.1);
    ASSERT_FLOAT_EQ(engine::Time::DeltaTime(), 0.1f);
    p->Drawing(Screen(*p, 0, 32));  // starts the stroke, no drift
    EXPECT_EQ(p->m_colorfulIndex, 1);
    EXPECT_EQ(p->m_penColor, Color(1, 0, 0, 1));
    std::vector<int> changedAt;
    int index = p->m_colorfulIndex;
    for (int step = 1; step <= 40; ++step) {
        const Color before = p->m_penColor;
        // Taken before the call, since the call may move the index on after mixing with the old
        // target.
        const Color target = colours[p->m_colorfulIndex];
        p->Drawing(Screen(*p, static_cast<float>(step * 5), 32));
        // Each step covers a tenth of what is left, so the pen nears its target without reaching
        // it: green goes 0, 0.1, 0.19.
        const Color expected = engine::Lerp(before, target, 0.1f);
        ASSERT_NEAR(p->m_penColor.g, expected.g, 1e-6f) << step;
        // The index moves on elapsed time and not on how close the colour has come; the timer
        // restarts at 0 with each move.
        if (p->m_colorfulIndex != index) {
            changedAt.push_back(step);
            EXPECT_EQ(p->m_colorfulIndex, (index + 1) % 3);
            EXPECT_EQ(p->m_colorfulTime, 0);
            index = p->m_colorfulIndex;
        }
        if (step == 1) {
            // The first drawn step mixes a tenth of the way to green.
            EXPECT_NEAR(p->m_penColor.r, 0.9f, 1e-6f);
            EXPECT_NEAR(p->m_penColor.g, 0.1f, 1e-6f);
        }
    }
    // About once a second (10 or 11 steps of 0.1 s), 1 -> 2 -> 0 -> 1.
    // Once a second: ten steps of 0.1 s pass 1 (in float sums), 1 -> 2 -> 0 -> 1 -> 2.
    EXPECT_EQ(changedAt, (std::vector<int>{10, 20, 30, 40}));
    EXPECT_EQ(index, 2);
    // The stroke is drawn in the drifting colour.
    const Rgba8 drawn = At(*p, 7, 32);
    // Pixel 7 lies on the second drawn segment, from x 5 to 10, when green has already been mixed
    // into the red.
    EXPECT_EQ(drawn.a, 255);
    EXPECT_GT(drawn.g, 0);
}

// The starting index 1 is past the end of a one-entry list, so it has to wrap to 0 before the list
// is read.
TEST_F(PainterTest, ColourfulIndexPastAShortListWraps) {
    auto* p = MakePainter(64, 64, [](RenderTexturePainter& q) {
        q.paintType = PaintType::DrawColorfulLine;
        q.paintColorful = {Color(0, 0, 1)};
    });
    engine_.Step(0.1);
    Stroke(*p, {{10, 10}, {20, 10}});
    EXPECT_EQ(p->m_colorfulIndex, 0);
    // The first point just starts the stroke, so a single drift step has run: a tenth of the way
    // from 0 to 1 in blue.
    EXPECT_NEAR(p->m_penColor.b, 0.1f, 1e-6f);
}

}  // namespace
}  // namespace paint::test
