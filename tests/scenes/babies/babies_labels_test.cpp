// The baby maker's labels in every language, as the game's window (768 x 1024, canvas pixels are
// screen pixels) draws them: each shows its text at 14 px or more, on lines that fit its box and
// break only at spaces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "game/language/language_table.h"
#include "tests/scenes/babies/babies_probe.h"
#include "tests/scenes/tank_probe.h"

namespace scenes::test {
namespace {

constexpr int kSmallestReadable = 14;

std::vector<std::string> MakerLabels() {
    std::vector<std::string> labels = {
        "demandPage/beginBtn/txt", "step1/txt",          "step1/beginBtn/txt", "step2/txt",
        "step2/stopBtn/txt",       "step2/goBtn/txt",    "step2/backBtn/txt",  "step3/txt",
        "step3/ADBtn/txt",         "step3/timebg/timetxt", "step4/choosetxt",  "step4/chooseBtn/txt",
        "step5/choosetxt",         "step5/ADBtn/txt",    "step6/foodBtn/txt",  "foodgame/GetPage/txt"};
    for (int n = 1; n <= 12; ++n) {
        labels.push_back("step4/alltxt/" + std::to_string(n));
        labels.push_back("step5/alltxt/" + std::to_string(n));
    }
    return labels;
}

// Whether every line break of the shown text falls on a space or a line end.
bool BreaksOnlyAtSpaces(engine::Text& label) {
    const std::u32string text = engine::DecodeUtf8(label.GetText());
    engine::FontFace* font = engine::FontFace::Get(label.font, label.ShownFontSize());
    if (!font) return false;
    const float boxWidth = engine::RectTransform::Of(label.GetNode())->GetRect().w;
    const auto advance = [font](char32_t before, char32_t code) {
        return font->Glyph(code).advance + font->Kerning(before, code);
    };
    const std::vector<engine::TextLine> lines = engine::BreakLines(text, boxWidth, advance);
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        const size_t at = lines[i].end;
        if (at >= text.size()) return false;
        if (!engine::IsSpace(text[at]) && text[at] != U'\n') return false;
    }
    return true;
}

TEST(BabyMakerLabels, EveryLabelIsReadableAndWholeInEveryLanguage) {
    for (const ui::LanguageEntry& language : ui::Languages()) {
        SCOPED_TRACE(std::string(language.name));
        BootSetup setup = ReturningPlayer();
        setup.lang = std::string(language.name);
        SceneHarness h;
        ASSERT_TRUE(h.BootIntoMain(setup));
        ASSERT_TRUE(OpenMakerFromHome(h));
        // Every screen shown at once, so each label is laid out.
        for (const char* page : {"step1", "step2", "step2/goBtn", "step2/backBtn", "step3", "step4", "step5",
                                 "step5/ADBtn", "step6", "foodgame", "foodgame/GetPage"})
            h.Find(Maker(page))->SetActive(true);
        h.Step(0.1);
        for (const std::string& path : MakerLabels()) {
            SCOPED_TRACE(path);
            engine::Node* node = h.Find(Maker(path));
            ASSERT_NE(node, nullptr);
            auto* label = node->GetComponent<engine::Text>();
            ASSERT_NE(label, nullptr);
            EXPECT_FALSE(label->GetText().empty());
            EXPECT_GE(label->ShownFontSize(), kSmallestReadable);
            EXPECT_TRUE(BreaksOnlyAtSpaces(*label)) << label->GetText();
        }
    }
}

}  // namespace
}  // namespace scenes::test
