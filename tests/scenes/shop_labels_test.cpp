// The shops' and the nursery's texts in every language, on the game's window: every label of
// the pages (tabs, cell names and tags, the nursery's title, hint, countdown and buttons) is
// drawn at 10 canvas px or more and its lines, broken at its box's width, fit the box's height.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/font.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "game/language/language_table.h"
#include "tests/scenes/scene_harness.h"
#include "tests/scenes/tank_probe.h"

namespace scenes::test {
namespace {

constexpr int kSmallest = 10;

void CollectTexts(engine::Node* node, std::vector<engine::Text*>& out) {
    if (!node->IsActiveInHierarchy()) return;
    if (auto* text = node->GetComponent<engine::Text>(); text && !text->GetText().empty())
        out.push_back(text);
    for (size_t i = 0; i < node->GetChildCount(); ++i) CollectTexts(node->GetChild(i), out);
}

// The text's lines at the size best fit chose, broken at its box's width, fit its height.
bool Fits(engine::Text& text, std::string& why) {
    engine::FontFace* face = engine::FontFace::Get(text.font, text.ShownFontSize());
    if (!face) {
        why = "no font";
        return false;
    }
    const engine::Rect box = engine::RectTransform::Of(text.GetNode())->GetRect();
    const std::u32string codes = engine::DecodeUtf8(text.GetText());
    const std::vector<engine::TextLine> lines = engine::BreakLines(
        codes, box.w,
        [face](char32_t p, char32_t c) { return face->Glyph(c).advance + face->Kerning(p, c); });
    const float height = (lines.size() - 1) * face->LineSkip() * text.lineSpacing + face->Height();
    why = std::to_string(lines.size()) + " lines of " + std::to_string(text.ShownFontSize()) +
          " px, " + std::to_string(height) + " px tall in " + std::to_string(box.h);
    return height <= box.h + 0.5f;
}

TEST(ShopLabels, EveryLabelOfTheShopsAndTheNurseryFitsInEveryLanguage) {
    for (const ui::LanguageEntry& language : ui::Languages()) {
        SCOPED_TRACE(std::string(language.name));
        SceneHarness h;
        BootSetup setup = ReturningPlayer();
        setup.lang = std::string(language.name);
        ASSERT_TRUE(h.BootIntoMain(setup));
        // Shown as the hub shows them (the adverts of the buttons left out), breeding under way.
        h.Find(Hub("shop"))->SendMessage("ShowShopPage");
        h.Find(Hub("decorshop"))->SendMessage("ShowShopPage");
        h.Find(Hub("childPage"))->SendMessage("ShowChildPage");
        h.Step(0.5);
        std::vector<engine::Text*> texts;
        for (const char* page : {"shop", "decorshop", "childPage"}) {
            engine::Node* node = h.Find(Hub(page));
            // Every list and the nursery's countdown and hatch page laid out as well.
            for (const char* path :
                 {"allchoose/creatures", "allchoose/decor", "allchoose/structure", "allchoose/weed",
                  "allchoose/tankbg", "allchoose/tankdi", "Time", "getPage"})
                if (engine::Node* part = node->Find(path)) part->SetActive(true);
            h.Frame();
            CollectTexts(node, texts);
        }
        EXPECT_GT(texts.size(), 150u);
        for (engine::Text* text : texts) {
            const std::string path = text->GetNode()->GetPath();
            std::string why;
            EXPECT_GE(text->ShownFontSize(), kSmallest) << path << ": " << text->GetText();
            EXPECT_TRUE(Fits(*text, why)) << path << " \"" << text->GetText() << "\": " << why;
        }
    }
}

}  // namespace
}  // namespace scenes::test
