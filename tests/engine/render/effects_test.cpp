// Colour effects (grey, hue) on known colours, their cache, shared versus
// own materials, and sprite masks.
#include <gtest/gtest.h>

#include "engine/render/effects.h"
#include "engine/render/material.h"
#include "engine/render/sprite_mask.h"
#include "render_test_support.h"

namespace engine {
namespace {

using test::kBlack;
using test::kBlue;
using test::kGreen;
using test::kRed;
using test::kWhite;

// Checks the grey and hue effects first as plain arithmetic on single colours, then through the
// cache of recoloured textures, and finally on screen, where sprite masks are tested too. In the
// colour tests a material's float property is turned into an effect and a value by EffectOf, and
// ApplyEffect uses that pair on a colour. The screen tests change materials and nodes between
// frames, so each expectation holds for the latest Frame() call.
struct HueCase {
    float hue;  // the material's "_Hue"
    Rgba8 in, out;
};

class HueTable : public ::testing::TestWithParam<HueCase> {};

// The property times 3.6 gives degrees. At 25, red moves 90 degrees, halfway between yellow at 60
// and green at 120, so green is full and red is half, 128. Going back 25 gives 270 degrees,
// halfway between blue and magenta. Alpha is not touched, and equal channels have no hue to turn.
TEST_P(HueTable, RotatesHueInHundredthsOfATurn) {
    const HueCase& c = GetParam();
    auto m = Material::Create(Material::kHueShader);
    m->SetFloat("_Hue", c.hue);
    EXPECT_EQ(ApplyEffect(c.in, EffectOf(m.get())), c.out);
}

INSTANTIATE_TEST_SUITE_P(
    KnownColours, HueTable,
    ::testing::Values(HueCase{50, {255, 0, 0, 255}, {0, 255, 255, 255}},  // half a turn
                      HueCase{50, {0, 255, 0, 200}, {255, 0, 255, 200}},  // alpha kept
                      HueCase{50, {0, 0, 255, 255}, {255, 255, 0, 255}},
                      HueCase{25, {255, 0, 0, 255}, {128, 255, 0, 255}},     // 90 degrees
                      HueCase{-25, {255, 0, 0, 255}, {128, 0, 255, 255}},    // backwards
                      HueCase{100, {200, 60, 30, 255}, {200, 60, 30, 255}},  // a full turn
                      HueCase{0, {200, 60, 30, 255}, {200, 60, 30, 255}},
                      HueCase{37, {128, 128, 128, 255}, {128, 128, 128, 255}}));  // grey has no hue

TEST(HueMapping, IsHundredthsOfAFullTurn) {
    EXPECT_FLOAT_EQ(HueDegreesFromProperty(10), 36.0f);
    EXPECT_FLOAT_EQ(HueDegreesFromProperty(49), 176.4f);
    // The game's 10-49 baby-fish hues give 40 different looks.
    auto m = Material::Create(Material::kHueShader);
    // Starts below zero so that the first value passes the comparison too. Values that rise at
    // every step cannot repeat, which proves all 40 differ even after EffectOf has made whole
    // numbers of them.
    int previous = -1;
    for (int h = 10; h <= 49; ++h) {
        m->SetFloat("_Hue", static_cast<float>(h));
        const EffectRequest r = EffectOf(m.get());
        EXPECT_EQ(r.effect, ColorEffect::Hue);
        EXPECT_GT(r.value, previous);
        previous = r.value;
    }
}

TEST(Gray, ZeroIsGreyOneIsColourAndBetweenBlends) {
    auto m = Material::Create(Material::kGrayShader);
    m->SetFloat("_Gray", 0);
    // The grey level weighs the channels unequally: pure red gives 77, green 149 and blue 29,
    // which add up to 255, so white stays white.
    const Rgba8 red = ApplyEffect(kRed, EffectOf(m.get()));
    EXPECT_EQ(red, (Rgba8{77, 77, 77, 255})) << "luma of pure red";
    EXPECT_EQ(ApplyEffect(kWhite, EffectOf(m.get())), kWhite);
    EXPECT_EQ(ApplyEffect(Rgba8{0, 255, 0, 90}, EffectOf(m.get())), (Rgba8{149, 149, 149, 90}));
    m->SetFloat("_Gray", 0.5f);
    // Halfway between the grey 77 and the original: red is (77 + 255) / 2 = 166, and the other two
    // are 77 / 2, cut to 38.
    EXPECT_EQ(ApplyEffect(kRed, EffectOf(m.get())), (Rgba8{166, 38, 38, 255}));
    m->SetFloat("_Gray", 1);
    EXPECT_EQ(EffectOf(m.get()).effect, ColorEffect::None) << "full colour needs no work";
    EXPECT_EQ(EffectOf(Material::Default().get()).effect, ColorEffect::None);
}

TEST(EffectCacheTest, ComputesOncePerRegionEffectAndValueAndStaysBounded) {
    // The first argument limits the number of entries to two, so a third value forces one out.
    EffectCache cache(2, 1u << 20);
    auto tex = test::SplitTexture(4, 2, kRed, kGreen);
    auto gray = Material::Create(Material::kGrayShader);
    gray->SetFloat("_Gray", 0);
    // The right half of the 4 x 2 texture, which is green.
    const Rect right(2, 0, 2, 2);
    EffectCache::Image a = cache.Apply(tex, right, gray.get());
    EffectCache::Image again = cache.Apply(tex, right, gray.get());
    EXPECT_EQ(cache.Misses(), 1u);
    EXPECT_EQ(a.texture, again.texture);
    ASSERT_EQ(a.texture->Width(), 2);
    EXPECT_EQ(a.texture->GetPixel(0, 0), (Rgba8{149, 149, 149, 255})) << "only the green half";
    // The result holds just the asked region, so its rectangle starts at zero and not at the
    // region's place in the source.
    EXPECT_EQ(a.rect, Rect(0, 0, 2, 2));

    // No effect: the source itself.
    EXPECT_EQ(cache.Apply(tex, right, Material::Default().get()).texture, tex);

    // Two more values: the least recently used entry goes, its texture
    // lives on while someone holds it.
    gray->SetFloat("_Gray", 0.25f);
    cache.Apply(tex, right, gray.get());
    gray->SetFloat("_Gray", 0.75f);
    cache.Apply(tex, right, gray.get());
    EXPECT_EQ(cache.EntryCount(), 2u);
    // The entry for 0 has been evicted, but the image held here shares ownership of its texture,
    // so the pixels are still valid.
    EXPECT_EQ(a.texture->GetPixel(1, 1), (Rgba8{149, 149, 149, 255}));
    gray->SetFloat("_Gray", 0);
    cache.Apply(tex, right, gray.get());
    // The misses are 0, 0.25, 0.75 and 0 again. The repeated lookup and the one without an effect
    // do not count.
    EXPECT_EQ(cache.Misses(), 4u) << "the evicted entry was computed again";

    // New pixels in the source make a new entry.
    tex->SetPixel(3, 1, kBlue);
    // Column 3 of the source is column 1 of the region. The grey level of blue is 29; a stale
    // entry would still give 149.
    EffectCache::Image fresh = cache.Apply(tex, right, gray.get());
    EXPECT_EQ(fresh.texture->GetPixel(1, 1), (Rgba8{29, 29, 29, 255}));
}

class MaterialsOnScreen : public test::RenderFixture {};

TEST_F(MaterialsOnScreen, SharedMaterialTintsEveryUserAndOwnCopiesStandAlone) {
    auto hue = Material::Create(Material::kHueShader, "hue");
    SpriteRenderer* hairBack = AddSprite("back", test::SolidTexture(100, 100, kRed), {-1, 0, 0});
    SpriteRenderer* hairFront = AddSprite("front", test::SolidTexture(100, 100, kRed), {1, 0, 0});
    hairBack->SetSharedMaterial(hue);
    hairFront->SetSharedMaterial(hue);
    Frame();
    EXPECT_EQ(AtWorld(-1, 0), kRed);
    hue->SetFloat("_Hue", 50);
    Frame();
    EXPECT_EQ(AtWorld(-1, 0), (Rgba8{0, 255, 255, 255}));
    EXPECT_EQ(AtWorld(1, 0), (Rgba8{0, 255, 255, 255})) << "the shared material reaches both";

    // Asking for the renderer's own material makes a copy and puts it in place of the shared one.
    // From then on, changes to the shared material no longer reach this renderer.
    const MaterialPtr& own = hairFront->GetMaterial();
    EXPECT_NE(own, hue);
    EXPECT_EQ(hairFront->GetMaterial(), own) << "one copy per renderer";
    own->SetFloat("_Hue", 0);
    Frame();
    EXPECT_EQ(AtWorld(-1, 0), (Rgba8{0, 255, 255, 255}));
    EXPECT_EQ(AtWorld(1, 0), kRed);
    // Changed after the copy was made, to show that the split holds in this direction too: the
    // back sprite follows and the front one does not.
    hue->SetFloat("_Hue", 25);
    Frame();
    EXPECT_EQ(AtWorld(-1, 0), (Rgba8{128, 255, 0, 255}));
    EXPECT_EQ(AtWorld(1, 0), kRed) << "its own copy no longer follows the shared one";
}

TEST_F(MaterialsOnScreen, GreyMaterialDrawsGrey) {
    SpriteRenderer* r = AddSprite("item", test::SolidTexture(100, 100, kRed));
    auto gray = Material::Create(Material::kGrayShader);
    gray->SetFloat("_Gray", 1);
    r->SetSharedMaterial(gray);
    Frame();
    EXPECT_EQ(AtWorld(0, 0), kRed);
    // Set on the material after it was assigned and drawn; the renderer has to pick up the new
    // value without being touched itself.
    gray->SetFloat("_Gray", 0);
    Frame();
    EXPECT_EQ(AtWorld(0, 0), (Rgba8{77, 77, 77, 255}));
}

class Masks : public test::RenderFixture {};

TEST_F(Masks, MaskedRenderersShowOnlyInsideTheMaskRectangle) {
    Node* photo = scene_->CreateRoot("photo");
    photo->SetLocalPosition({1, 1, 0});
    auto* mask = photo->AddComponent<SpriteMask>();
    mask->sprite = Sprite::FromTexture(test::SolidTexture(200, 100, kWhite));  // 2 x 1 units
    // Five units wide around the origin, so it reaches 2.5 and covers the whole mask. Black near
    // the mask's edges is therefore clipping, not the end of the sprite.
    SpriteRenderer* sticker = AddSprite("sticker", test::SolidTexture(500, 500, kRed));
    sticker->maskInteraction = static_cast<int>(SpriteMaskInteraction::VisibleInsideMask);
    SpriteRenderer* free = AddSprite("free", test::SolidTexture(100, 100, kGreen), {-2, -2, 0});
    Frame();
    // The mask is 2 x 1 units around (1, 1), so it spans x from 0 to 2 and y from 0.5 to 1.5. The
    // samples lie 0.05 inside or outside those edges.
    EXPECT_EQ(AtWorld(0.05f, 0.55f), kRed);
    EXPECT_EQ(AtWorld(1.95f, 1.45f), kRed);
    EXPECT_EQ(AtWorld(-0.05f, 1), kBlack) << "left of the mask";
    EXPECT_EQ(AtWorld(1, 0.45f), kBlack) << "below the mask";
    EXPECT_EQ(AtWorld(1, 1.55f), kBlack) << "above the mask (sticker reaches 2.5)";
    EXPECT_EQ(AtWorld(-2, -2), kGreen) << "unmasked renderers are not clipped";
    EXPECT_EQ(mask->GetWorldBounds(), Rect(0, 0.5f, 2, 1));

    // The mask follows its node; without a mask, masked renderers vanish.
    photo->SetLocalPosition({-1, 1, 0});
    Frame();
    // The mask now spans x from -2 to 0, so the spot at x = 1 that it showed before is hidden.
    EXPECT_EQ(AtWorld(-1, 1), kRed);
    EXPECT_EQ(AtWorld(1, 1), kBlack);
    photo->SetActive(false);
    Frame();
    EXPECT_EQ(AtWorld(0, 0), kBlack);
    EXPECT_EQ(AtWorld(-2, -2), kGreen);
    (void)free;
}

}  // namespace
}  // namespace engine
