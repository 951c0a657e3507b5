// Texts: glyphs from the atlas in Latin, Cyrillic and CJK, wrapping,
// alignment, and a missing glyph drawn as a box and logged once.
#include <cstdlib>

#include "engine/core/destroy.h"

#include "engine/text/utf16.h"
#include "engine/ui/hyphenation.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "tests/engine/ui/ui_test_support.h"

namespace engine::test {
namespace {

// Ink inside a canvas rectangle of the last frame: pixels brighter than the
// black background.
struct Ink {
    int count = 0;
    // The limits start inverted, so the first ink pixel sets both ends of each range. Without ink
    // they keep these values, so a count of 0 means they hold no position.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
};

class TextTest : public UiTest {
  protected:
    // Adds a label centred on the canvas and set in white, which InkIn relies on to tell ink from
    // background. Callers may still change its fields before the Frame() that draws it.
    Text* AddText(const std::string& s, Vec2 size, const std::string& font = "Font/English",
                  int fontSize = 32) {
        RectTransform* rt = AddRect("Label", nullptr, size);
        auto* t = rt->GetNode()->AddComponent<Text>();
        t->font = font;
        t->fontSize = fontSize;
        t->color = Color::White();
        t->text = s;
        return t;
    }
    // Scans the rectangle pixel by pixel in the last drawn frame, so Frame() must come after a
    // change to a label and before this call. The results are canvas pixels, y pointing up: maxY
    // is the top of the ink.
    Ink InkIn(Rect canvasRect) const {
        Ink ink;
        for (int y = static_cast<int>(canvasRect.y); y < canvasRect.YMax(); ++y)
            for (int x = static_cast<int>(canvasRect.x); x < canvasRect.XMax(); ++x) {
                const Rgba8 p = AtCanvas(static_cast<float>(x), static_cast<float>(y));
                // The red channel is enough for white text on black; the threshold leaves out the
                // faint pixels at glyph edges.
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
    // Writes the last frame as a PNG into the directory named by CORAL_UI_PICTURES, and does
    // nothing when that variable is not set. The name becomes part of the path, so a slash in it
    // would point into a subdirectory.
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
        // Skips the five characters of "Font/", leaving a plain file name such as "English".
        SaveIfAsked(c.font + 5);
        const Ink ink = InkIn({-300, -30, 600, 60});
        EXPECT_GT(ink.count, 100) << c.text;
        // Upper-left alignment: the ink starts at the left edge, on the top line.
        EXPECT_LT(ink.minX, -290) << c.text;
        // The rectangle runs from y = -30 to 30, so ink above 10 lies in its upper third.
        EXPECT_GT(ink.maxY, 10) << c.text;
        EXPECT_FALSE(log.Contains("has no glyph")) << c.text;
        EXPECT_EQ(t->LineCount(), 1);
        // Each label uses the same place, so this one must be gone before the next is drawn, or
        // its ink would be counted too.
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
    // The vertical tolerance is wider than the horizontal one because "Hi" has no descenders, so
    // its ink is not centred in the height of its line.
    EXPECT_NEAR((ink.minY + ink.maxY) / 2, 0, 8);
    t->alignment = static_cast<int>(TextAnchor::LowerRight);
    Frame();
    ink = InkIn({-200, -100, 400, 200});
    // The right edge is at 200 and the bottom at -100, so the ink must come within 15 pixels of
    // both.
    EXPECT_GT(ink.maxX, 185);
    EXPECT_LT(ink.minY, -85);
}

TEST_F(TextTest, WrapsWordsAndCjkBetweenCharacters) {
    Text* latin = AddText("one two three four five six", {160, 400});
    Text* cjk = AddText("珊瑚湾里的小鱼在游泳", {100, 400}, "Font/ChineseSimplified");
    // Moves the CJK label to x = 150..250, clear of the Latin one at -80..80, so that the ink scan
    // below sees this label alone.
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

// Three lines of 32-pixel text need about 96 pixels or more, over the 80 available, so two of the
// four are kept. LineCount reports the lines left after truncation, and vertical overflow brings
// back the rest.
TEST_F(TextTest, TruncatesLinesThatDoNotFit) {
    Text* t = AddText("a\nb\nc\nd", {200, 80});
    Frame();
    EXPECT_EQ(t->LineCount(), 2);
    t->verticalOverflow = static_cast<int>(VerticalWrapMode::Overflow);
    Frame();
    EXPECT_EQ(t->LineCount(), 4);
}

TEST_F(TextTest, BestFitShrinksToTheRectangle) {
    Text* t = AddText("A long sentence that needs room", {200, 40});
    t->resizeTextForBestFit = true;
    t->resizeTextMinSize = 8;
    // The upper limit is above the label's own size of 32, so a result below 32 shows that the
    // rectangle, not this limit, decided the size.
    t->resizeTextMaxSize = 60;
    Frame();
    EXPECT_GE(t->ShownFontSize(), 8);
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
    // New text makes the first label lay out its glyphs again, so the single log entry has to hold
    // for a changed label as well as for a new one.
    a->text = "中 中";
    Frame();
    EXPECT_EQ(log.Count("has no glyph U+4E2D"), 1);
}

// PreferredSize is read straight after the text changes, with no frame between, so it must measure
// the current text and not the last layout.
TEST_F(TextTest, PreferredSizeFollowsTheText) {
    Text* t = AddText("Hello", {1000, 100});
    const Vec2 one = t->PreferredSize();
    t->text = "Hello Hello";
    const Vec2 two = t->PreferredSize();
    EXPECT_GT(one.x, 40);
    // Two words and a space are more than twice as wide as one word; 1.8 leaves room for rounding.
    // The heights match because both texts take one line.
    EXPECT_GT(two.x, one.x * 1.8f);
    EXPECT_NEAR(one.y, two.y, 0.5f);
}

TEST(TextLayout, BreaksAtSpacesAndBetweenIdeographs) {
    // Every character 10 wide.
    auto ten = [](char32_t, char32_t) { return 10.0f; };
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
        // A line's begin and end count code points, not bytes, so they index the decoded text. The
        // space at which a line breaks lies outside the range.
        for (const TextLine& l : BreakLines(text, c.width, ten))
            got.push_back(text.substr(l.begin, l.end - l.begin));
        for (const std::string& w : c.lines) want.push_back(DecodeUtf8(w));
        EXPECT_TRUE(got == want) << c.text << " at width " << c.width << ": " << got.size()
                                 << " lines";
    }
}

std::string Utf8(const std::u32string& codes) { return CodePointsToUtf8(codes); }

// Lines as strings, a hyphenated line ending in "-".
std::vector<std::string> Broken(const std::string& utf8, float width, const BreakRules& rules) {
    auto ten = [](char32_t, char32_t) { return 10.0f; };
    const std::u32string text = DecodeUtf8(utf8);
    std::vector<std::string> lines;
    for (const TextLine& l : BreakLines(text, width, ten, rules))
        lines.push_back(Utf8(text.substr(l.begin, l.end - l.begin)) + (l.hyphen ? "-" : ""));
    return lines;
}

TEST(TextLayout, LongWordsStayWholeOrHyphenateAtTheirPointsOrAreCutAsTheRulesSay) {
    // "datenschutz" may break as daten-schutz, "erklaerung" as er-klae-rung.
    auto points = [](std::u32string_view word, std::vector<size_t>& at) {
        if (word == U"datenschutz") at = {5};
        if (word == U"erklaerung") at = {2, 6};
        if (word == U"utilisation") at = {1, 3, 5, 7};
    };
    const BreakRules whole{LongWords::KeepWhole, {}};
    const BreakRules hyphen{LongWords::Hyphenate, points};
    const BreakRules cut{LongWords::Cut, {}};
    struct Case {
        const char* text;
        float width;
        const BreakRules* rules;
        std::vector<std::string> lines;
    } cases[] = {
        {"datenschutz", 80, &whole, {"datenschutz"}},               // wider than the line, whole
        {"ab datenschutz cd", 80, &whole, {"ab", "datenschutz", "cd"}},
        {"datenschutz", 80, &hyphen, {"daten-", "schutz"}},
        {"datenschutz", 50, &hyphen, {"datenschutz"}},              // "daten-" needs 60: whole
        {"erklaerung", 80, &hyphen, {"erklae-", "rung"}},           // the last point that fits
        {"erklaerung", 40, &hyphen, {"er-", "klaerung"}},
        {"die erklaerung", 80, &hyphen, {"die", "erklae-", "rung"}},  // a word moves down first
        {"(datenschutz)", 80, &hyphen, {"(daten-", "schutz)"}},     // points of the letters only
        {"d’utilisation", 80, &hyphen, {"d’utili-", "sation"}},     // the letters after an apostrophe
        {"abc defgh", 100, &hyphen, {"abc defgh"}},                 // fits: nothing to do
        {"datenschutz", 80, &cut, {"datensch", "utz"}},
        {"E-Mail-Adresse", 80, &whole, {"E-Mail-", "Adresse"}},     // after a joining hyphen
        {"a - b", 30, &whole, {"a -", "b"}},                         // a dash is no joint
    };
    // "erklaerung" in 40 breaks after "er-", 30 wide; the rest stays whole because "klae-" would
    // need 50. In "die erklaerung" at 80, "die er-" would fit with 70, yet the word moves to a new
    // line before it is hyphenated. Cutting fills the line instead: eight letters of
    // "datenschutz", then three.
    for (const Case& c : cases)
        EXPECT_EQ(Broken(c.text, c.width, *c.rules), c.lines) << c.text << " at width " << c.width;
}

// The system's pattern files, which the bake copies for the game.
class HyphenationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Hyphenation::SetOverride("Hyphen/German", "/usr/share/hyphen/hyph_de_DE.dic");
        Hyphenation::SetOverride("Hyphen/Russian", "/usr/share/hyphen/hyph_ru_RU.dic");
        Hyphenation::SetOverride("Hyphen/French", "/usr/share/hyphen/hyph_fr.dic");
        Hyphenation::SetOverride("Hyphen/English", "/usr/share/hyphen/hyph_en_US.dic");
    }
    // Overrides are held by Hyphenation itself, not by the fixture, so they would carry over into
    // later tests.
    void TearDown() override { Hyphenation::ClearOverrides(); }
};

// The word with "-" at each of its points.
std::string Hyphenated(const char* dictionary, const std::string& word) {
    const Hyphenation* h = Hyphenation::Get(dictionary);
    // A missing dictionary gives a readable mismatch in the failed comparison instead of a null
    // access.
    if (!h) return "(no dictionary)";
    const std::u32string codes = DecodeUtf8(word);
    std::vector<size_t> at;
    h->Points(codes, at);
    std::u32string out;
    for (size_t i = 0; i < codes.size(); ++i) {
        // A point is the index of the code point that follows the break, so the hyphen goes in
        // before that letter: 3 in "Nutzungsbedingungen" gives "Nut-zungs...".
        if (std::find(at.begin(), at.end(), i) != at.end()) out += U'-';
        out += codes[i];
    }
    return Utf8(out);
}

// The words arrive as UTF-8 whatever encoding the pattern file uses, so a letter such as "ä" must
// be matched across the two. Several words also start with a capital and must still get their
// points.
TEST_F(HyphenationTest, FindsTheDictionaryPointsOfWordsInTheirFilesEncodings) {
    struct Case {
        const char* dictionary;
        const char* word;
        const char* hyphenated;
    } cases[] = {
        {"Hyphen/German", "Nutzungsbedingungen", "Nut-zungs-bedin-gun-gen"},      // ISO 8859-1
        {"Hyphen/German", "Datenschutzerklärung", "Da-ten-schutz-er-klä-rung"},
        {"Hyphen/Russian", "конфиденциальности", "конфиденци-аль-но-сти"},       // KOI8-R
        {"Hyphen/Russian", "Бесплатные", "Бес-плат-ные"},
        {"Hyphen/French", "confidentialité", "confi-den-tia-li-té"},              // UTF-8
        {"Hyphen/English", "hyphenation", "hy-phen-ation"},
        {"Hyphen/German", "ab", "ab"},                                              // too short
    };
    for (const Case& c : cases)
        EXPECT_EQ(Hyphenated(c.dictionary, c.word), c.hyphenated) << c.word;
}

TEST_F(HyphenationTest, AMissingDictionaryHyphenatesNothingAndIsToldOnce) {
    LogCapture log;
    Hyphenation::SetOverride("Hyphen/Nowhere", "/nonexistent/hyph_xx.dic");
    EXPECT_EQ(Hyphenation::Get("Hyphen/Nowhere"), nullptr);
    // The second request must return null again without another log entry.
    EXPECT_EQ(Hyphenation::Get("Hyphen/Nowhere"), nullptr);
    EXPECT_EQ(Hyphenation::Get(""), nullptr);
    EXPECT_EQ(log.Count("no hyphenation dictionary \"Hyphen/Nowhere\""), 1);
}

// Labels of the settings page and the hub that once broke inside a word, on boxes of their
// widths, in their languages: drawn whole when a size of the best-fit range fits them, else
// hyphenated at the dictionary's points, never cut.
TEST_F(TextTest, LongLabelsShrinkThenWrapThenHyphenateButNeverCutAWord) {
    // TextTest sets no dictionaries, so this test registers its own and clears them at the end.
    Hyphenation::SetOverride("Hyphen/German", "/usr/share/hyphen/hyph_de_DE.dic");
    Hyphenation::SetOverride("Hyphen/Russian", "/usr/share/hyphen/hyph_ru_RU.dic");
    struct Case {
        const char* text;
        const char* font;
        const char* hyphenation;
        Vec2 box;
        LongWords way;          // how its long words were treated
        int minLines, maxLines;
    } cases[] = {
        {"Nutzungsbedingungen", "Font/English", "Hyphen/German", {300, 60}, LongWords::KeepWhole, 1, 1},
        {"Nutzungsbedingungen", "Font/English", "Hyphen/German", {150, 60}, LongWords::Hyphenate, 2, 3},
        {"Datenschutzerklärung", "Font/English", "Hyphen/German", {150, 60}, LongWords::Hyphenate, 2, 3},
        {"Политика конфиденциальности", "Font/Russian", "Hyphen/Russian", {300, 60}, LongWords::KeepWhole, 1, 2},
        {"Политика конфиденциальности", "Font/Russian", "Hyphen/Russian", {120, 80}, LongWords::Hyphenate, 2, 4},
        {"Бесплатные подарки", "Font/Russian", "Hyphen/Russian", {110, 50}, LongWords::KeepWhole, 1, 2},
        {"Nutzungsbedingungen", "Font/English", "", {150, 60}, LongWords::Cut, 2, 3},  // no dictionary
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.box.x) + " x " + std::to_string(c.box.y));
        Text* t = AddText(c.text, c.box, c.font, 30);
        t->resizeTextForBestFit = true;
        t->resizeTextMinSize = 14;
        // With the range 14 to 30, keeping a word whole at a smaller size comes first; hyphenation
        // follows when no size in the range does it.
        t->resizeTextMaxSize = 30;
        t->hyphenation = c.hyphenation;
        Step();
        Frame();
        // The pointer difference is the case's index, which keeps the file names apart.
        if (c.way == LongWords::Hyphenate) SaveIfAsked(("hyphenated_" + std::to_string(&c - cases)).c_str());
        EXPECT_EQ(t->ShownLongWords(), c.way);
        EXPECT_GE(t->ShownFontSize(), 14);
        EXPECT_GE(t->LineCount(), c.minLines);
        EXPECT_LE(t->LineCount(), c.maxLines);
        // Shown line widths are in scaled pixels while the box is in canvas pixels, so they are
        // divided by the scale before the comparison.
        const float scale = canvas_->ScaleFactor();
        for (const TextLine& line : t->ShownLines()) EXPECT_LE(line.width / scale, c.box.x + 0.01f);
        const auto& lines = t->ShownLines();
        const std::u32string& codes = t->ShownCodes();
        // Checks each line but the last, which ends with the text. A break is good if the line got
        // a hyphen or if the code point at its end is a space; that index is valid because another
        // line follows. The Cut case is left out, as its lines do break inside words.
        for (size_t i = 0; i + 1 < lines.size() && c.way != LongWords::Cut; ++i)
            EXPECT_TRUE(lines[i].hyphen || IsSpace(codes[lines[i].end])) << "line " << i + 1 << " cuts a word";
        Destroy(t->GetNode());
        // Lets the destruction take effect before the next case adds its label in the same place.
        Step();
    }
    Hyphenation::ClearOverrides();
}

TEST(TextLayout, DecodesUtf8AndMarksMalformedBytes) {
    EXPECT_EQ(DecodeUtf8("aЖ中😀"), (std::u32string{U'a', U'Ж', U'中', U'😀'}));
    // A lead byte without its continuation becomes one U+FFFD, while the overlong pair below gives
    // one for each byte.
    EXPECT_EQ(DecodeUtf8("\xC3"), std::u32string(1, 0xFFFD));
    EXPECT_EQ(DecodeUtf8("\xC0\xAF"), (std::u32string{0xFFFD, 0xFFFD}));  // overlong
    EXPECT_EQ(DecodeUtf8("\xED\xA0\x80").front(), 0xFFFD);              // a surrogate
}

}  // namespace
}  // namespace engine::test
