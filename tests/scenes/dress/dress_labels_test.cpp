// The studio's button labels in every language, as the game's window (768 x 1024, canvas pixels
// are screen pixels) draws them: each shows its text at 14 px or more, on lines that fit its box
// and end only where the text has a space, so no word is cut in two.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "game/language/language_table.h"
#include "tests/scenes/dress/dress_probe.h"
#include "tests/scenes/tank_probe.h"

namespace scenes::test {
namespace {

constexpr int kReadableSize = 14;

// Shown in showing-off mode or on the picture page; the others while styling.
constexpr const char* kLabels[] = {"makeBtn/txt", "SaveBtn/txt", "CamBtn/txt", "galleryBtn/txt",
                                   "shotPage/downloadBtn/txt", "shotPage/shareBtn/txt"};

// The first line of `text` that ends inside a word, or -1.
int LineCuttingAWord(engine::Text& text) {
    const std::u32string codes = engine::DecodeUtf8(text.GetText());
    engine::FontFace* face = engine::FontFace::Get(text.font, text.ShownFontSize());
    if (!face) return 0;
    const float width = engine::RectTransform::Of(text.GetNode())->GetRect().w;
    const std::vector<engine::TextLine> lines = engine::BreakLines(
        codes, width, [face](char32_t p, char32_t c) { return face->Glyph(c).advance + face->Kerning(p, c); });
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        const size_t end = lines[i].end;
        if (end >= codes.size() || !(engine::IsSpace(codes[end]) || codes[end] == U'\n')) return static_cast<int>(i);
    }
    return -1;
}

TEST(DressLabels, EveryLabelIsReadableAndWholeInEveryLanguage) {
    for (const ui::LanguageEntry& language : ui::Languages()) {
        const std::string lang(language.name);
        SCOPED_TRACE(lang);
        BootSetup setup = ReturningPlayer();
        setup.lang = lang;
        SceneHarness h;
        ASSERT_TRUE(h.BootIntoMain(setup));
        ASSERT_TRUE(OpenStudioFromHome(h));
        // Every label's page shown at once, so each is laid out.
        for (const char* page : {"CamBtn", "galleryBtn", "shotPage"}) h.Find(Studio(page))->SetActive(true);
        h.Step(0.1);
        for (const char* path : kLabels) {
            SCOPED_TRACE(path);
            engine::Node* node = h.Find(Studio(path));
            ASSERT_NE(node, nullptr);
            auto* text = node->GetComponent<engine::Text>();
            ASSERT_NE(text, nullptr);
            EXPECT_FALSE(text->GetText().empty());
            EXPECT_GE(text->ShownFontSize(), kReadableSize);
            EXPECT_EQ(LineCuttingAWord(*text), -1) << text->GetText();
        }
    }
}

}  // namespace
}  // namespace scenes::test
