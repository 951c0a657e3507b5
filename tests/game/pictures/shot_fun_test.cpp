// Capturing the screen area of a sprite: its size, its pixels, mirrored and half off screen.
#include "game/pictures/shot_fun.h"

#include <gtest/gtest.h>

#include "engine/core/destroy.h"
#include "tests/engine/render/render_test_support.h"

namespace pictures::test {
namespace {

// The fixture shared by both tests; each ShotFun gets a node of its own, so a test can destroy it
// without touching the fixture's scene.
class ShotFunTest : public engine::test::RenderFixture {
  protected:
    // The "Cam" child and its disabled camera exist before ShotFun is added, so the component
    // meets a complete node from its first moment.
    ShotFun* MakeShot() {
        engine::Node* node = scene_->CreateRoot("shotFun");
        auto* cam = node->CreateChild("Cam")->AddComponent<engine::Camera>();
        cam->SetEnabled(false);
        return node->AddComponent<ShotFun>();
    }
};

TEST_F(ShotFunTest, CapturesTheSpritesAreaClampedToTheScreen) {
    struct Case {
        const char* name;
        engine::Vec3 position;  // world units, 100 screen pixels each
        float scaleX;
        int width, height;      // 0: no picture
    };
    // The screen is 768 wide with world zero in its middle. At x = 3.84 the sprite's centre lands
    // on 384 + 384 = 768, the right edge, so 20 of its 40 pixels remain. At x = 9 its left edge is
    // at 384 + 900 - 20 = 1264, and nothing is left to capture.
    const Case cases[] = {
        {"on screen", {1, 1, 0}, 1, 40, 30},
        {"mirrored", {1, 1, 0}, -1, 40, 30},
        {"half off the right edge", {3.84f, 0, 0}, 1, 20, 30},
        {"off screen", {9, 0, 0}, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::SpriteRenderer* red = AddSprite("red", engine::test::SolidTexture(40, 30, engine::test::kRed), c.position);
        red->GetNode()->SetLocalScale({c.scaleX, 1, 1});
        ShotFun* shot = MakeShot();
        shot->shotTrans = red->GetNode()->GetHandle();
        Frame();
        const engine::TexturePtr picture = shot->ShotScreen(SaveType::NotSave);
        if (c.width == 0) {
            EXPECT_EQ(picture, nullptr);
        } else {
            // ASSERT leaves the test at once, because the lines below would dereference a null
            // picture.
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(picture->Width(), c.width);
            EXPECT_EQ(picture->Height(), c.height);
            int notRed = 0;
            for (int y = 0; y < picture->Height(); ++y)
                for (int x = 0; x < picture->Width(); ++x) {
                    const engine::Rgba8 p = picture->GetPixel(x, y);
                    // Counting the wrong pixels gives one failure with a total instead of up to
                    // 1200 separate ones. Alpha is not compared.
                    if (p.r != 255 || p.g != 0 || p.b != 0) ++notRed;
                }
            EXPECT_EQ(notRed, 0);
        }
        // NotSave writes nothing, so the flag stays false even when a picture was made.
        EXPECT_FALSE(shot->lastSaveSucceeded);
        // The scene lives on through all cases, so a sprite left behind could show up in the next
        // capture.
        engine::DestroyImmediate(red->GetNode());
        engine::DestroyImmediate(shot->GetNode());
    }
}

TEST_F(ShotFunTest, NoAreaGivesNoPictureAndTheWholeScreenIsTheScreensSize) {
    ShotFun* shot = MakeShot();
    Frame();
    // Here shotTrans was never set; below it names a node that has no sprite. Both give null, not
    // an empty texture.
    EXPECT_EQ(shot->ShotScreen(SaveType::NotSave), nullptr);
    shot->shotTrans = scene_->CreateRoot("plain")->GetHandle();
    EXPECT_EQ(shot->ShotScreen(SaveType::NotSave), nullptr);
    const engine::TexturePtr whole = shot->ShotFullScreen(SaveType::NotSave);
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->Width(), 768);
    EXPECT_EQ(whole->Height(), 1024);
}

}  // namespace
}  // namespace pictures::test
