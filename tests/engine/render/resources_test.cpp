// Textures, sprites, atlases, and the registered fields of the render
// components (layouts set sprites and materials by name).
#include <gtest/gtest.h>

#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "engine/render/atlas.h"
#include "engine/render/material.h"
#include "engine/render/sprite_mask.h"
#include "render_test_support.h"

namespace engine {
namespace {

using test::kGreen;
using test::kRed;

// Each loader reports failure by returning null, and the two that decode an image also name the
// source in the log. The capture has to exist before the calls whose lines it checks.
TEST(TextureTest, BadSourcesAreNoneWithOneLogLine) {
    LogCapture log;
    EXPECT_EQ(Texture::LoadFile("/nonexistent/fish1.png"), nullptr);
    EXPECT_TRUE(log.Contains("/nonexistent/fish1.png"));
    const uint8_t junk[16] = {1, 2, 3};
    EXPECT_EQ(Texture::LoadMemory(junk, sizeof junk, "junk"), nullptr);
    EXPECT_TRUE(log.Contains("junk"));
    // These two calls each break one condition: a zero width with valid pixels, then a valid size
    // with no pixels.
    EXPECT_EQ(Texture::FromPixels(0, 4, junk, "empty"), nullptr);
    EXPECT_EQ(Texture::FromPixels(2, 2, nullptr, "null"), nullptr);
}

// Input is tightly packed, four bytes a pixel, so pixel (x, y) starts at byte (y x 2 + x) x 4: (1,
// 0) at byte 4 and (1, 1) at byte 12.
TEST(TextureTest, PixelsAreRowsFromTheTop) {
    const uint8_t rgba[] = {255, 0, 0,   255, 0, 255, 0, 255,  // top row: red green
                            0,   0, 255, 255, 9, 9,   9, 9};   // bottom row
    TexturePtr t = Texture::FromPixels(2, 2, rgba, "t");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->GetPixel(1, 0), kGreen);
    EXPECT_EQ(t->GetPixel(1, 1), (Rgba8{9, 9, 9, 9}));
    // Taken before the writes, since the test asks that a successful SetPixel raises the version.
    // Whoever remembers the old number can tell that the pixels have changed.
    const uint32_t v = t->ContentVersion();
    t->SetPixel(5, 5, kRed);  // outside: ignored
    t->SetPixel(0, 1, kRed);
    EXPECT_GT(t->ContentVersion(), v);
    EXPECT_EQ(t->GetPixel(0, 1), kRed);
}

// Size is pixels / 100, so 128 x 64 gives 1.28 x 0.64 units. Bounds are relative to the pivot: x =
// -0.25 x 1.28 = -0.32, and y = -1 x 0.64 = -0.64, so a pivot y of 1 is the top edge and the
// sprite hangs below its node.
TEST(SpriteTest, GeometryFollowsRectPivotAndPixelsPerUnit) {
    auto tex = test::SolidTexture(256, 128, kRed);
    SpritePtr s = Sprite::Create(tex, Rect(64, 0, 128, 64), {0.25f, 1}, 100, {}, "s");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetSize(), Vec2(1.28f, 0.64f));
    const Rect b = s->GetLocalBounds();
    EXPECT_FLOAT_EQ(b.x, -0.32f);
    EXPECT_FLOAT_EQ(b.y, -0.64f);
    // The rectangle divided by the texture size: 64/256, 0/128, 128/256 and 64/128.
    EXPECT_EQ(s->GetUvRect(), Rect(0.25f, 0, 0.5f, 0.5f));

    LogCapture log;
    // A rectangle reaching past the texture is cut, not refused: 256 - 200 leaves 56 columns and
    // 128 - 100 leaves 28 rows. The log names the sprite.
    SpritePtr clipped =
        Sprite::Create(tex, Rect(200, 100, 100, 100), {0.5f, 0.5f}, 100, {}, "edge");
    ASSERT_NE(clipped, nullptr);
    EXPECT_EQ(clipped->GetRect(), Rect(200, 100, 56, 28));
    EXPECT_TRUE(log.Contains("edge"));
    EXPECT_EQ(Sprite::Create(nullptr, Rect(0, 0, 1, 1)), nullptr);
}

TEST(AtlasTest, NamedSpritesOnPagesFirstNameStays) {
    Atlas atlas("fish");
    const int page = atlas.AddPage(test::SolidTexture(64, 64, kRed));
    SpritePtr a = atlas.AddSprite("fish1", page, Rect(0, 0, 32, 32));
    ASSERT_NE(a, nullptr);
    LogCapture log;
    // A taken name and a page index that doesn't exist are both refused with null, and together
    // they log two lines. Neither leaves an entry behind, so the count at the end is still 1.
    EXPECT_EQ(atlas.AddSprite("fish1", page, Rect(32, 0, 32, 32)), nullptr);
    EXPECT_EQ(atlas.AddSprite("fish2", 3, Rect(0, 0, 8, 8)), nullptr);
    EXPECT_EQ(log.Lines().size(), 2u);
    // Compares pointers: the first sprite itself must remain, since renderers may already hold it.
    EXPECT_EQ(atlas.Find("fish1"), a);
    EXPECT_EQ(atlas.Find("fish1")->GetTexture(), atlas.GetPage(page));
    EXPECT_EQ(atlas.Find("nope"), nullptr);
    EXPECT_EQ(atlas.Sprites().size(), 1u);
}

// Adds an atlas with two named sprites and a named material to the rendering fixture, and installs
// resolvers so that component fields can be set by those names.
class RegisteredFields : public test::RenderFixture {
  protected:
    void SetUp() override {
        test::RenderFixture::SetUp();
        // The left 32 columns are red and become fish1; the right 32 are green and become fish2.
        atlas_.AddPage(test::SplitTexture(64, 32, kRed, kGreen));
        atlas_.AddSprite("fish1", 0, Rect(0, 0, 32, 32));
        atlas_.AddSprite("fish2", 0, Rect(32, 0, 32, 32));
        // The resolvers are static state shared by the whole process, and these lambdas capture
        // the fixture.
        Sprite::SetResolver([this](std::string_view name) { return atlas_.Find(name); });
        hue_ = Material::Create(Material::kHueShader, "FishHue");
        Material::SetResolver(
            [this](std::string_view name) { return name == "FishHue" ? hue_ : nullptr; });
    }
    void TearDown() override {
        // Must be cleared before the fixture dies, or a lookup in a later test would call into a
        // destroyed atlas.
        Sprite::SetResolver(nullptr);
        Material::SetResolver(nullptr);
        test::RenderFixture::TearDown();
    }
    Atlas atlas_{"tank"};
    MaterialPtr hue_;
};

// Follows the path a layout takes: find the type by name, create the component, hand it to a node,
// then set its fields through type-erased setters that report success as a bool.
TEST_F(RegisteredFields, LayoutsSetSpriteMaterialAndSortingByName) {
    const TypeInfo* info = ComponentRegistry::Find("SpriteRenderer");
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->IsA("Renderable"));
    auto component = ComponentRegistry::Create("SpriteRenderer");
    ASSERT_NE(component, nullptr);
    Node* n = scene_->CreateRoot("fish");
    // The cast is valid because the component was created under the name SpriteRenderer. The node
    // takes ownership, and r merely observes.
    auto* r = static_cast<SpriteRenderer*>(n->AddComponent(std::move(component)));
    EXPECT_TRUE(info->FindField("sprite")->set(*r, std::string("fish2")));
    EXPECT_TRUE(info->FindField("material")->set(*r, std::string("FishHue")));
    EXPECT_TRUE(info->FindField("sortingLayer")->set(*r, std::string("Default")));
    EXPECT_TRUE(info->FindField("sortingOrder")->set(*r, 3));
    EXPECT_TRUE(info->FindField("flipX")->set(*r, true));
    EXPECT_TRUE(info->FindField("color")->set(*r, Color(1, 1, 1, 1)));
    EXPECT_EQ(r->sprite, atlas_.Find("fish2"));
    EXPECT_EQ(r->GetSharedMaterial(), hue_);
    EXPECT_EQ(r->sortingOrder, 3);
    // Reading the field gives back the sprite's name, so a value set by name survives a round
    // trip.
    EXPECT_EQ(FieldValueToString(info->FindField("sprite")->get(*r)),
              FieldValueToString(std::string("fish2")));

    LogCapture log;
    // An unknown name fails without side effects on the component, whereas the empty name further
    // down succeeds and clears the sprite.
    EXPECT_FALSE(info->FindField("sprite")->set(*r, std::string("fish99")));
    EXPECT_TRUE(log.Contains("fish99"));
    EXPECT_EQ(r->sprite, atlas_.Find("fish2")) << "a failed set keeps the sprite";
    EXPECT_TRUE(info->FindField("sprite")->set(*r, std::string()));
    EXPECT_EQ(r->sprite, nullptr);
    EXPECT_NE(ComponentRegistry::Find("SpriteMask"), nullptr);
    EXPECT_NE(ComponentRegistry::Find("Camera"), nullptr);
}

// The copy must take over the pointers themselves. Copying through the by-name fields would lose
// this sprite, because the resolver would return null for it.
TEST_F(RegisteredFields, InstantiateSharesSpriteAndMaterialOfTheTemplate) {
    // A sprite no resolver knows (made from a capture) must survive copying.
    SpritePtr loose =
        Sprite::FromTexture(test::SolidTexture(100, 100, kRed), {0.5f, 0.5f}, 100, "");
    Node* tmpl = scene_->CreateRoot("template");
    auto* r = tmpl->AddComponent<SpriteRenderer>();
    r->sprite = loose;
    r->SetSharedMaterial(hue_);
    r->sortingOrder = 7;
    Node* copy = Instantiate(*tmpl, scene_);
    ASSERT_NE(copy, nullptr);
    auto* c = copy->GetComponent<SpriteRenderer>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->sprite, loose);
    EXPECT_EQ(c->GetSharedMaterial(), hue_);
    EXPECT_EQ(c->sortingOrder, 7);
    // Copying put both nodes in the same place. Each sprite is one unit wide, so at x = 1 and x =
    // -1 they don't overlap, and each pixel check proves that its own renderer drew.
    copy->SetLocalPosition({1, 0, 0});
    tmpl->SetLocalPosition({-1, 0, 0});
    Frame();
    EXPECT_EQ(AtWorld(1, 0), kRed);
    EXPECT_EQ(AtWorld(-1, 0), kRed);
}

}  // namespace
}  // namespace engine
