// Images: filled, sliced, aspect-kept and native-sized, as drawn pixels show.
#include "tests/engine/ui/ui_test_support.h"

namespace engine::test {
namespace {

// Each test draws a single image at the canvas centre over black and reads pixels back from the
// last frame. A table of fill cases feeds one parameterised test: method, origin, direction and
// amount go into a red 200-pixel square, whose listed points must then come out red or black. The
// later tests change a sprite, a material or a texture between frames in the same way. A changed
// value reaches the pixels with the next Frame call, so that call has to stand between a change
// and the checks on it.
struct FillCase {
    const char* name;
    FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    std::vector<Vec2> filled;  // canvas pixels from the image's centre
    std::vector<Vec2> empty;
};

class FillTest : public UiTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FillTest, ShowsTheFilledPart) {
    const FillCase& c = GetParam();
    Image* img = AddImage("Fill", nullptr, {200, 200});
    // The sprite is one solid red, so a point can only differ in colour because the fill leaves it
    // out, not because of the picture.
    img->sprite = Sprite::FromTexture(SolidTexture(20, 20, kRed), {0.5f, 0.5f}, 100, "red");
    img->type = static_cast<int>(ImageType::Filled);
    img->fillMethod = static_cast<int>(c.method);
    img->fillOrigin = c.origin;
    img->fillClockwise = c.clockwise;
    img->fillAmount = c.amount;
    Frame();
    for (Vec2 p : c.filled) EXPECT_EQ(AtCanvas(p.x, p.y), kRed) << "filled at " << p.x << "," << p.y;
    for (Vec2 p : c.empty) EXPECT_EQ(AtCanvas(p.x, p.y), kBlack) << "empty at " << p.x << "," << p.y;
    // A new amount is drawn in the next frame.
    img->SetFillAmount(1);
    Frame();
    // The points that were black must now be red, which shows that the amount alone had kept them
    // empty and that they lie inside the image.
    for (Vec2 p : c.empty) EXPECT_EQ(AtCanvas(p.x, p.y), kRed) << "full at " << p.x << "," << p.y;
}

// The image spans -100 to 100 both ways. Horizontal 0.25 from the left covers 50 pixels and ends
// at x = -50, so -55 is filled and -40 is not; Vertical 0.3 ends at y = -40. Radial360 starts at
// the bottom for origin 0 and at the top for origin 2: clockwise from the bottom it takes the
// lower left quarter first, counter-clockwise the lower right. Half of Radial90 keeps the upper
// left side of the diagonal, and half of Radial180 the left half.
INSTANTIATE_TEST_SUITE_P(
    Fills, FillTest,
    ::testing::Values(
        FillCase{"leftQuarter", FillMethod::Horizontal, 0, true, 0.25f, {{-90, 0}, {-55, 90}}, {{-40, 0}, {90, 0}}},
        FillCase{"rightHalf", FillMethod::Horizontal, 1, true, 0.5f, {{50, 0}, {5, -90}}, {{-5, 0}, {-90, 0}}},
        FillCase{"bottomThird", FillMethod::Vertical, 0, true, 0.3f, {{0, -90}, {90, -45}}, {{0, -35}, {0, 90}}},
        FillCase{"topHalf", FillMethod::Vertical, 1, true, 0.5f, {{0, 50}}, {{0, -50}}},
        FillCase{"radialQuarterClockwise", FillMethod::Radial360, 0, true, 0.25f, {{-50, -50}, {-10, -80}}, {{50, -50}, {-50, 50}, {50, 50}}},
        FillCase{"radialQuarterCounter", FillMethod::Radial360, 0, false, 0.25f, {{50, -50}}, {{-50, -50}, {-50, 50}}},
        FillCase{"radialHalfFromTop", FillMethod::Radial360, 2, true, 0.5f, {{50, 0}, {20, 80}, {20, -80}}, {{-50, 0}}},
        FillCase{"radialThreeQuarters", FillMethod::Radial360, 0, true, 0.75f, {{50, 50}, {-50, -50}, {-50, 50}}, {{50, -50}}},
        FillCase{"radial90HalfCorner", FillMethod::Radial90, 0, true, 0.5f, {{-80, 80}, {-90, 0}}, {{80, -80}, {0, -90}}},
        FillCase{"radial180HalfBottom", FillMethod::Radial180, 0, true, 0.5f, {{-50, 20}, {-90, -90}}, {{50, 20}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiTest, EmptyFillDrawsNothing) {
    // The image has no sprite, and its red colour would show against the black if an amount of 0
    // still drew something.
    Image* img = AddImage("Fill", nullptr, {200, 200}, {}, kRed.ToColor());
    img->type = static_cast<int>(ImageType::Filled);
    img->fillAmount = 0;
    Frame();
    EXPECT_EQ(AtCanvas(0, 0), kBlack);
    EXPECT_EQ(AtCanvas(-50, -50), kBlack);
}

// A 30 x 30 picture: a 10-pixel green frame around a blue middle.
SpritePtr FramedSprite() {
    auto t = std::make_shared<Texture>(30, 30, "framed");
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            // Columns and rows 0 to 9 and 20 to 29 are frame, 10 to 19 the middle.
            const bool edge = x < 10 || y < 10 || x >= 20 || y >= 20;
            t->SetPixel(x, y, edge ? kGreen : kBlue);
        }
    // The four borders of 10 match the painted frame, so the cuts between slices fall exactly
    // where green meets blue.
    return Sprite::Create(t, {0, 0, 30, 30}, {0.5f, 0.5f}, 100, {10, 10, 10, 10}, "framed");
}

TEST_F(UiTest, SlicedImageKeepsItsBorder) {
    Image* img = AddImage("Panel", nullptr, {200, 100});
    img->sprite = FramedSprite();
    img->type = static_cast<int>(ImageType::Sliced);
    Frame();
    // Borders stay 10 canvas pixels wide while the middle stretches.
    EXPECT_EQ(AtCanvas(-95, 0), kGreen);
    EXPECT_EQ(AtCanvas(95, 0), kGreen);
    EXPECT_EQ(AtCanvas(0, 45), kGreen);
    EXPECT_EQ(AtCanvas(0, -45), kGreen);
    // The panel's left edge is at -100 and its border ends at -90, so -88 is already in the blue
    // middle; likewise 38 lies just under the top border, which starts at 40.
    EXPECT_EQ(AtCanvas(-88, 0), kBlue);
    EXPECT_EQ(AtCanvas(0, 38), kBlue);
    EXPECT_EQ(AtCanvas(0, 0), kBlue);
    // A simple image stretches the frame with the rest.
    img->type = static_cast<int>(ImageType::Simple);
    Frame();
    // Stretched whole, the frame takes 10 of 30 parts of 200 pixels, about 67, and so reaches to
    // about x = -33; the point that was blue when sliced turns green.
    EXPECT_EQ(AtCanvas(-88, 0), kGreen);
    // Without its middle, only the frame draws.
    img->type = static_cast<int>(ImageType::Sliced);
    img->fillCenter = false;
    Frame();
    EXPECT_EQ(AtCanvas(0, 0), kBlack);
    EXPECT_EQ(AtCanvas(-95, 0), kGreen);
}

TEST_F(UiTest, PreserveAspectAndNativeSize) {
    Image* img = AddImage("Pic", nullptr, {200, 200});
    img->sprite = Sprite::FromTexture(SolidTexture(64, 32, kRed), {0.5f, 0.5f}, 100, "wide");
    img->preserveAspect = true;
    Frame();
    // A 64 x 32 picture fitted into 200 x 200 becomes 200 x 100: full width, but only from y = -50
    // to 50.
    EXPECT_EQ(AtCanvas(0, 40), kRed);
    EXPECT_EQ(AtCanvas(0, 60), kBlack);
    EXPECT_EQ(AtCanvas(95, 0), kRed);
    img->SetNativeSize();
    EXPECT_EQ(img->GetRectTransform()->sizeDelta, Vec2(64, 32));
    Frame();
    // At 64 x 32 the image reaches 32 pixels sideways and 16 up and down, so (30, 14) is just
    // inside its corner and x = 34 just outside.
    EXPECT_EQ(AtCanvas(30, 14), kRed);
    EXPECT_EQ(AtCanvas(34, 0), kBlack);
}

TEST_F(UiTest, GreyMaterialAppliesToImages) {
    Image* img = AddImage("Pic", nullptr, {100, 100});
    img->sprite = Sprite::FromTexture(SolidTexture(8, 8, kRed), {0.5f, 0.5f}, 100, "red");
    auto gray = Material::Create(Material::kGrayShader);
    gray->SetFloat("_Gray", 0);
    img->SetSharedMaterial(gray);
    Frame();
    const Rgba8 p = AtCanvas(0, 0);
    // At 0 the three channels come out equal, which pure red could not give without the material.
    EXPECT_EQ(p.r, p.g);
    EXPECT_EQ(p.g, p.b);
    // The material is changed after it was assigned, and the image follows without being given it
    // again.
    gray->SetFloat("_Gray", 1);
    Frame();
    EXPECT_EQ(AtCanvas(0, 0), kRed);
}

TEST_F(UiTest, RawImageShowsARenderTexturePart) {
    auto rt = RenderTexture::Create(20, 20);
    rt->Clear(Rgba8{0, 0, 255, 255});
    for (int y = 10; y < 20; ++y)  // the bottom half red (rows count from the top)
        for (int x = 0; x < 20; ++x) rt->SetPixel(x, y, kRed);
    RectTransform* r = AddRect("Raw", nullptr, {100, 100});
    auto* raw = r->GetNode()->AddComponent<RawImage>();
    raw->texture = rt;
    Frame();
    EXPECT_EQ(AtCanvas(0, -40), kRed);
    EXPECT_EQ(AtCanvas(0, 40), kBlue);
    // The v axis counts from the bottom, unlike the rows of SetPixel, so a height of 0.5 from 0
    // picks the red rows 10 to 19 and stretches them over the whole rectangle.
    raw->uvRect = {0, 0, 1, 0.5f};  // the bottom half only
    Frame();
    EXPECT_EQ(AtCanvas(0, 40), kRed);
    // Painting into the texture shows in the next frame.
    rt->Clear(kGreen);
    Frame();
    EXPECT_EQ(AtCanvas(0, 0), kGreen);
}

}  // namespace
}  // namespace engine::test
