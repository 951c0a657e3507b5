// Texts: glyphs from the atlas in Latin, Cyrillic and CJK, wrapping,
// alignment, and a missing glyph drawn as a box and logged once.
#include <cstdlib>

#include "engine/core/destroy.h"

#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "tests/engine/ui/ui_test_support.h"

namespace engine::test {
namespace {

// Ink inside a canvas rectangle of the last frame: pixels brighter than the
// black background.
struct Ink {
    int count = 0;
    // The bounds start inside out, so the first ink pixel sets both ends; with no ink the minimum
    // stays above the maximum, and checks such as minX < -290 fail.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
};

// Adds labels to the canvas and measures what they draw by scanning the last frame, so the tests
// need no reference pictures.
class TextTest : public UiTest {
  protected:
    // The label sits at the canvas centre. Its lines are counted and drawn by a later frame, so
    // call Frame before LineCount or InkIn.
    Text* AddText(const std::string& s, Vec2 size, const std::string& font = "Font/English",
                  int fontSize = 32) {
        RectTransform* rt = AddRect("Label", nullptr, size);
        auto* t = rt->GetNode()->AddComponent<Text>();
        t->font = font;
        t->fontSize = fontSize;
        // InkIn looks at the red channel alone, which white text fills.
        t->color = Color::White();
        t->text = s;
        return t;
    }
    // Scans the rectangle pixel by pixel, with its right and top edges excluded, and gives bounds
    // in canvas pixels from the centre. Other labels inside the rectangle count too.
    Ink InkIn(Rect canvasRect) const {
        Ink ink;
        for (int y = static_cast<int>(canvasRect.y); y < canvasRect.YMax(); ++y)
            for (int x = static_cast<int>(canvasRect.x); x < canvasRect.XMax(); ++x) {
                const Rgba8 p = AtCanvas(static_cast<float>(x), static_cast<float>(y));
                // The threshold leaves out the faintest pixels of smoothed glyph edges.
                if (p.r > 100) {
                    ++ink.count;
                    ink.minX = std::min(ink.minX, static_cast<float>(x));
                    ink.maxX = std::max(ink.maxX, static_cast<float>(x));
                    ink.minY = std::min(ink.minY, static_cast<float>(y));
                    ink.maxY = std::max(ink.maxY, static_cast<float>(y));
                }
            }
        return ink;
    }
    // Writes the last frame as a PNG for a person to look at, into the directory the environment
    // variable names; without the variable it does nothing, and no check depends on it.
    void SaveIfAsked(const char* name) {
        if (const char* dir = std::getenv("CORAL_UI_PICTURES"))
            frame_->SavePng(std::string(dir) + "/" + name + ".png");
    }
};

TEST_F(TextTest, DrawsLatinCyrillicAndCjkLabels) {
    struct Case {
        const char* text;
        const char* font;
    } cases[] = {{"Coral Cove", "Font/English"},
                 {"Коралловая бухта", "Font/Russian"},
                 {"珊瑚湾", "Font/ChineseSimplified"}};
    for (const Case& c : cases) {
        LogCapture log;
        Text* t = AddText(c.text, {600, 60}, c.font);
        Frame();
        // Skips the five characters of "Font/", whose slash would otherwise end up in the file
        // name.
        SaveIfAsked(c.font + 5);
        const Ink ink = InkIn({-300, -30, 600, 60});
        EXPECT_GT(ink.count, 100) << c.text;
        // Upper-left alignment: the ink starts at the left edge, on the top line.
        EXPECT_LT(ink.minX, -290) << c.text;
        EXPECT_GT(ink.maxY, 10) << c.text;
        EXPECT_FALSE(log.Contains("has no glyph")) << c.text;
        EXPECT_EQ(t->LineCount(), 1);
        // The label must be gone before the next case, which draws in the same place and would
        // count its ink.
        DestroyImmediate(t->GetNode());
    }
}

TEST_F(TextTest, AlignmentPlacesTheBlock) {
    Text* t = AddText("Hi", {400, 200});
    t->alignment = static_cast<int>(TextAnchor::MiddleCenter);
    Frame();
    Ink ink = InkIn({-200, -100, 400, 200});
    ASSERT_GT(ink.count, 0);
    EXPECT_NEAR((ink.minX + ink.maxX) / 2, 0, 4);
    // The vertical margin is wider because the line's box also has room for descenders, which "Hi"
    // lacks, so its ink is not quite in the middle of the box.
    EXPECT_NEAR((ink.minY + ink.maxY) / 2, 0, 8);
    t->alignment = static_cast<int>(TextAnchor::LowerRight);
    Frame();
    ink = InkIn({-200, -100, 400, 200});
    // The rectangle ends at x = 200 and y = -100, so the ink must come within 15 pixels of both
    // edges.
    EXPECT_GT(ink.maxX, 185);
    EXPECT_LT(ink.minY, -85);
}

TEST_F(TextTest, WrapsWordsAndCjkBetweenCharacters) {
    Text* latin = AddText("one two three four five six", {160, 400});
    Text* cjk = AddText("珊瑚湾里的小鱼在游泳", {100, 400}, "Font/ChineseSimplified");
    // Moved aside to cover x from 150 to 250, clear of the Latin label, which ends at 80.
    cjk->GetRectTransform()->anchoredPosition = {200, 0};
    Frame();
    EXPECT_GE(latin->LineCount(), 3);
    // 32-pixel ideographs in a 100-pixel line: three a line, four lines.
    EXPECT_EQ(cjk->LineCount(), 4);
    const Ink ink = InkIn({150, -200, 100, 400});
    EXPECT_LE(ink.maxX, 250);
    // Without wrapping the CJK label is one long line.
    cjk->horizontalOverflow = static_cast<int>(HorizontalWrapMode::Overflow);
    Frame();
    EXPECT_EQ(cjk->LineCount(), 1);
}

TEST_F(TextTest, TruncatesLinesThatDoNotFit) {
    Text* t = AddText("a\nb\nc\nd", {200, 80});
    Frame();
    // Two lines fit into 80 pixels, but a third of 32-pixel text would need at least 96, so it is
    // dropped together with the fourth.
    EXPECT_EQ(t->LineCount(), 2);
    t->verticalOverflow = static_cast<int>(VerticalWrapMode::Overflow);
    Frame();
    EXPECT_EQ(t->LineCount(), 4);
}

TEST_F(TextTest, BestFitShrinksToTheRectangle) {
    Text* t = AddText("A long sentence that needs room", {200, 40});
    t->resizeTextForBestFit = true;
    t->resizeTextMinSize = 8;
    t->resizeTextMaxSize = 60;
    Frame();
    EXPECT_GE(t->ShownFontSize(), 8);
    // The largest size allowed is 60, so a result under 32 comes from the lack of room and not
    // from that limit.
    EXPECT_LT(t->ShownFontSize(), 32);
}

TEST_F(TextTest, MissingGlyphDrawsABoxAndLogsOnce) {
    LogCapture log;
    Text* a = AddText("中", {200, 60});
    Frame();
    SaveIfAsked("tofu");
    const Ink ink = InkIn({-100, -30, 200, 60});
    EXPECT_GT(ink.count, 20);  // the box shows
    EXPECT_EQ(log.Count("Text: font \"Font/English\" has no glyph U+4E2D"), 1);
    // The same code point again, in another label and size, logs nothing more.
    Text* b = AddText("中中", {200, 60}, "Font/English", 20);
    b->GetRectTransform()->anchoredPosition = {0, 100};
    a->text = "中 中";
    Frame();
    EXPECT_EQ(log.Count("has no glyph U+4E2D"), 1);
}

TEST_F(TextTest, PreferredSizeFollowsTheText) {
    Text* t = AddText("Hello", {1000, 100});
    const Vec2 one = t->PreferredSize();
    t->text = "Hello Hello";
    const Vec2 two = t->PreferredSize();
    EXPECT_GT(one.x, 40);
    // The second text is two words and a space, a little over twice as wide; 1.8 leaves some
    // slack.
    EXPECT_GT(two.x, one.x * 1.8f);
    EXPECT_NEAR(one.y, two.y, 0.5f);
}

TEST(TextLayout, BreaksAtSpacesAndBetweenIdeographs) {
    // Every character 10 wide.
    auto ten = [](char32_t, char32_t) { return 10.0f; };
    // At width 55 "aa bb" takes 50 and fits, while at 45 it does not and each word gets a line. A
    // word longer than the line is cut where it is full, a space at the end of a line is left out,
    // and an empty text still gives one empty line.
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    } cases[] = {
        {"aa bb cc", 55, {"aa bb", "cc"}},
        {"aa bb cc", 45, {"aa", "bb", "cc"}},
        {"aaaaaaa", 30, {"aaa", "aaa", "a"}},
        {"一二三四五", 30, {"一二三", "四五"}},
        {"一二三。", 30, {"一二", "三。"}},  // no line starts with a full stop
        {"ab\n\ncd", 100, {"ab", "", "cd"}},
        {"ab ", 100, {"ab"}},
        {"", 100, {""}},
    };
    for (const Case& c : cases) {
        const std::u32string text = DecodeUtf8(c.text);
        std::vector<std::u32string> got, want;
        // Begin and end count code points, not bytes, with the end excluded, which is why the text
        // is decoded first.
        for (const TextLine& l : BreakLines(text, c.width, ten))
            got.push_back(text.substr(l.begin, l.end - l.begin));
        for (const std::string& w : c.lines) want.push_back(DecodeUtf8(w));
        EXPECT_TRUE(got == want) << c.text << " at width " << c.width << ": " << got.size()
                                 << " lines";
    }
}

TEST(TextLayout, DecodesUtf8AndMarksMalformedBytes) {
    // One character each of one, two, three and four bytes.
    EXPECT_EQ(DecodeUtf8("aЖ中😀"), (std::u32string{U'a', U'Ж', U'中', U'😀'}));
    // A lead byte with nothing after it gives a single replacement character.
    EXPECT_EQ(DecodeUtf8("\xC3"), std::u32string(1, 0xFFFD));
    EXPECT_EQ(DecodeUtf8("\xC0\xAF"), (std::u32string{0xFFFD, 0xFFFD}));  // overlong
    // The bytes would spell U+D800; only the first character is checked, so how many marks follow
    // is left open.
    EXPECT_EQ(DecodeUtf8("\xED\xA0\x80").front(), 0xFFFD);              // a surrogate
}

}  // namespace
}  // namespace engine::test
