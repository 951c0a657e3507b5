// What drawing itself promises: texts a font cannot show are reported, pixels come out with
// straight alpha, and parameters change the picture where they should.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "tools/bake/art/draw.h"
#include "tools/bake/art/font.h"
#include "tools/bake/art/recipe.h"

namespace bake::art {
namespace {

// Fills a recipe without a file. The source "test.json" and the name are what the error checks
// below look for in messages.
Recipe MakeNamed(const std::string& name, const std::string& family, int w, int h,
            nlohmann::json params) {
    Recipe recipe;
    recipe.name = name;
    recipe.family = family;
    recipe.width = w;
    recipe.height = h;
    recipe.params = std::move(params);
    recipe.source = "test.json";
    return recipe;
}

TEST(DrawText, AGlyphTheFontLacksIsReportedWithItsCodePoint) {
    // "珊" (U+73CA) is not in the Latin font; U+1F41F (a fish emoji) is in none of ours.
    const Recipe cases[] = {
        MakeNamed("logo_x", "logo", 320, 140, {{"text", "Coral 珊"}, {"script", "latin"}}),
        MakeNamed("lang_x", "button", 200, 80, {{"colour", "blue"}, {"text", "珊瑚"}}),
        MakeNamed("key_x", "digitkey", 110, 110, {{"label", "珊"}}),
        MakeNamed("logo_y", "logo", 320, 140, {{"text", "\xF0\x9F\x90\x9F"}, {"script", "jp"}}),
    };
    // Paired with the cases by index. The last text is the four UTF-8 bytes of U+1F41F. The button
    // and digitkey cases give no script, so they cover the font used by default.
    const char* codes[] = {"U+73CA", "U+73CA", "U+73CA", "U+1F41F"};
    for (size_t i = 0; i < std::size(cases); ++i) {
        std::string error;
        Image image = Draw(cases[i], &error);
        EXPECT_TRUE(image.Empty()) << cases[i].name;
        EXPECT_NE(error.find("test.json: recipe '" + cases[i].name + "'"), std::string::npos)
            << error;
        EXPECT_NE(error.find(codes[i]), std::string::npos) << error;
    }
}

// Draw is checked first, then the chosen font is asked directly; an empty string from CheckGlyphs
// means it has a glyph for each character.
TEST(DrawText, EveryScriptDrawsItsOwnName) {
    struct Case {
        const char* script;
        const char* text;
    };
    const Case cases[] = {{"latin", "Português"}, {"cyrillic", "Русский"}, {"sc", "简体中文"},
                          {"tc", "繁體中文"},     {"jp", "日本語"},       {"kr", "한국어"}};
    for (const Case& c : cases) {
        std::string error;
        Image image = Draw(MakeNamed("lang", "button", 200, 80,
                                {{"colour", "blue"}, {"text", c.text}, {"script", c.script}}),
                           &error);
        EXPECT_FALSE(image.Empty()) << c.script << ": " << error;
        FontChoice font = FontForScript(c.script);
        EXPECT_EQ(CheckGlyphs(font.path, font.index, c.text), "") << c.script;
    }
}

TEST(DrawText, AFailedDrawWithoutErrorOutLogsOneLine) {
    engine::Log::SetEchoToStderr(false);
    // The capture has to exist before the draw, since the line is logged during it.
    engine::LogCapture capture;
    Image image = Draw(MakeNamed("key_x", "digitkey", 110, 110, {{"label", "珊"}}));
    EXPECT_TRUE(image.Empty());
    EXPECT_EQ(capture.Count("recipe 'key_x'"), 1);
    // The echo switch is static, so later tests in this process would stay quiet without this. The
    // checks above are EXPECT and not ASSERT, so a failure still reaches this line.
    engine::Log::SetEchoToStderr(true);
}

TEST(DrawPixels, AlphaIsStraightNotPremultiplied) {
    // The last two digits are the alpha, 0x80. Premultiplied, the stored red would be about 0x80
    // and the green about 0x20, far outside the tolerance of 1.
    Image image = Draw(MakeNamed("veil", "dimmer", 4, 3, {{"colour", "#ff402080"}}));
    // ASSERT, because the loops below read fixed coordinates and must not run on an image of
    // another size.
    ASSERT_EQ(image.width, 4);
    ASSERT_EQ(image.height, 3);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            const std::uint8_t* p = image.At(x, y);
            EXPECT_EQ(p[3], 0x80);
            // Premultiplied storage would halve the colour; rounding allows one step.
            EXPECT_NEAR(p[0], 0xff, 1);
            EXPECT_NEAR(p[1], 0x40, 1);
            EXPECT_NEAR(p[2], 0x20, 1);
        }
    }
}

// Mean brightness of the opaque pixels of one half of the image.
double HalfBrightness(const Image& image, bool right) {
    double sum = 0;
    int count = 0;
    for (int y = 0; y < image.height; ++y) {
        // At width 140 the left half is columns 0 to 69 and the right half 70 to 139. With an odd
        // width the middle column counts as right.
        for (int x = right ? image.width / 2 : 0; x < (right ? image.width : image.width / 2); ++x) {
            const std::uint8_t* p = image.At(x, y);
            // Leaves out transparent and partly covered edge pixels, whose colour would blur the
            // comparison.
            if (p[3] < 250) continue;
            sum += p[0] + p[1] + p[2];
            ++count;
        }
    }
    // The mean is of red + green + blue, so it runs from 0 to 765; a half without opaque pixels
    // gives 0 and avoids dividing by zero.
    return count ? sum / count : 0;
}

TEST(DrawPixels, TheSwitchKnobSitsOnTheSideOfItsState) {
    // The white knob makes its half the brighter one.
    Image on = Draw(MakeNamed("on", "switch", 140, 76, {{"state", "on"}}));
    Image off = Draw(MakeNamed("off", "switch", 140, 76, {{"state", "off"}}));
    ASSERT_FALSE(on.Empty());
    ASSERT_FALSE(off.Empty());
    // Each image is compared with its own other half, so a difference in colour between the two
    // states does not matter.
    EXPECT_GT(HalfBrightness(on, true), HalfBrightness(on, false));
    EXPECT_GT(HalfBrightness(off, false), HalfBrightness(off, true));
}

TEST(DrawPixels, TheSeedChangesTheScatterAndNothingElseDoes) {
    nlohmann::json params = {{"top", "#8ee6f7"}, {"bottom", "#2a86d6"}, {"bubbles", 20}, {"seed", 3}};
    Image a = Draw(MakeNamed("bg", "background", 96, 128, params));
    // Only the seed changes between a and b, and only the name between b and c, so each comparison
    // below tests one thing.
    params["seed"] = 4;
    Image b = Draw(MakeNamed("bg", "background", 96, 128, params));
    Image c = Draw(MakeNamed("other_name", "background", 96, 128, params));
    ASSERT_FALSE(a.Empty());
    EXPECT_NE(a.pixels, b.pixels);
    EXPECT_EQ(b.pixels, c.pixels) << "the sprite's name must not change its picture";
}

}  // namespace
}  // namespace bake::art
