// The hub's labels drawn in every language on the game's window (768 x 1024, the canvas scaler's
// reference, so canvas pixels are screen pixels) and on an upright phone (1080 x 1920: the same
// 768-wide canvas, taller, its glyphs rendered at 1.4 times the size): every label is drawn at
// 14 canvas px or more, its lines fit its box, a line ends only where the text has a space (no
// word is cut in two), the box sits inside the label's plate, and no plate covers another
// button or another plate.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/assets/layout_loader.h"
#include "engine/core/destroy.h"
#include "engine/core/instantiate.h"
#include "engine/prefs/prefs.h"
#include "engine/render/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "tests/engine/ui/ui_test_support.h"
#include "tests/game/home/hub/hub_fixture.h"
#include "game/language/language_table.h"

namespace home::test {
namespace {

// The smallest size a child (or a parent reading over a child's shoulder) reads at arm's length.
constexpr int kReadableSize = 14;

// Long texts of the pages, where Chinese and Japanese lines may end between any two characters.
bool IsParagraph(const std::string& path) {
    return path == "privacyTxt/content" || path == "connectPage/content";
}

// A label's lines as drawn: broken at its box's width, at the size best fit chose.
struct DrawnLabel {
    std::u32string codes;
    std::vector<engine::TextLine> lines;
    float height = 0;  // canvas pixels
};

DrawnLabel Draw(engine::Text& text, float canvasScale) {
    DrawnLabel drawn;
    drawn.codes = engine::DecodeUtf8(text.GetText());
    engine::FontFace* face = engine::FontFace::Get(
        text.font, static_cast<int>(std::lround(text.ShownFontSize() * canvasScale)));
    if (!face) return drawn;
    const float width = text.GetNode()->GetComponent<engine::RectTransform>()->GetRect().w;
    drawn.lines = engine::BreakLines(drawn.codes, width * canvasScale, [face](char32_t p, char32_t c) {
        return face->Glyph(c).advance + face->Kerning(p, c);
    });
    drawn.height = ((drawn.lines.size() - 1) * face->LineSkip() * text.lineSpacing + face->Height()) /
                   canvasScale;
    return drawn;
}

// Where a line ends without a space or line feed after it, it cut a word (for a paragraph, a
// break next to a Chinese or Japanese character is a proper break).
bool CutsAWord(const DrawnLabel& drawn, bool paragraph) {
    for (size_t i = 0; i + 1 < drawn.lines.size(); ++i) {
        const size_t end = drawn.lines[i].end;
        if (end < drawn.codes.size() && (engine::IsSpace(drawn.codes[end]) || drawn.codes[end] == U'\n'))
            continue;
        const size_t next = drawn.lines[i + 1].begin;
        if (paragraph && end > 0 && next < drawn.codes.size() &&
            (engine::IsBreakAnywhere(drawn.codes[end - 1]) || engine::IsBreakAnywhere(drawn.codes[next])))
            continue;
        return true;
    }
    return false;
}

engine::Rect WorldRect(engine::Node* node) {
    return node->GetComponent<engine::RectTransform>()->GetWorldRect();
}

bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    constexpr float kSlack = 0.001f;
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.XMax() <= outer.XMax() + kSlack && inner.YMax() <= outer.YMax() + kSlack;
}

struct Screen {
    int width, height;
};

class HubLabelsTest : public engine::test::UiTest, public ::testing::WithParamInterface<Screen> {
  protected:
    void SetUp() override {
        width_ = GetParam().width;
        height_ = GetParam().height;
        UiTest::SetUp();
        engine::FontResources::SetOverride("Font/Korean", engine::test::kCjkFont);
        // The canvas scaler's defaults are the game's: 768 x 1024 reference, matching the width.
        auto stand =
            engine::Sprite::FromTexture(std::make_shared<engine::Texture>(8, 8, "stand-in"));
        engine::Sprite::SetResolver([stand](std::string_view) { return stand; });
        DropPlayerRecord();
        const char* src = std::getenv("CORAL_SOURCE_DIR");
        layout_ = engine::LoadLayoutFile(std::string(src ? src : CORAL_TEST_SOURCE_DIR) +
                                         "/assets/layouts/main/UI.json");
        for (const std::string& e : layout_.errors) ADD_FAILURE() << e;
    }
    void TearDown() override {
        engine::Sprite::SetResolver(nullptr);
        DropPlayerRecord();
        UseShippedLanguages("English");
        UiTest::TearDown();
    }

    // The hub in `language` with every page shown, so each of its labels is laid out.
    engine::Node* OpenHub(const std::string& language) {
        UseShippedLanguages(language);
        engine::Node* hub = engine::Instantiate(*layout_.root, canvasNode_);
        for (const char* page :
             {"sellPage", "cleanRewardPage", "RewardPage", "privacyTxt", "connectPage"})
            hub->Find(page)->SetActive(true);
        Step();
        Frame();
        return hub;
    }
    void CloseHub(engine::Node* hub) {
        engine::Destroy(hub);
        Step();
    }

    engine::ScopedPrefsStore store;
    engine::LayoutResult layout_;
};

TEST_P(HubLabelsTest, EveryLabelIsReadableAndWholeInEveryLanguage) {
    ASSERT_TRUE(layout_.IsOk());
    engine::Prefs::SetInt("isShowFirstTip", 1);
    const float scale = canvas_->ScaleFactor();
    for (const ui::LanguageEntry& language : ui::Languages()) {
        SCOPED_TRACE(std::string(language.name));
        engine::Node* hub = OpenHub(std::string(language.name));
        for (const auto& [path, id] : kHubLabels) {
            auto* text = hub->Find(path)->GetComponent<engine::Text>();
            ASSERT_NE(text, nullptr) << path;
            const std::string shown = path + std::string(" (") + id + ") \"" + text->GetText() + "\"";
            ASSERT_FALSE(text->GetText().empty()) << shown;
            EXPECT_GE(text->ShownFontSize(), kReadableSize) << shown << " is too small";
            const DrawnLabel drawn = Draw(*text, scale);
            ASSERT_FALSE(drawn.lines.empty()) << shown;
            const engine::Rect box = text->GetNode()->GetComponent<engine::RectTransform>()->GetRect();
            EXPECT_LE(drawn.height, box.h + 0.01f) << shown << " runs out of its box";
            EXPECT_EQ(static_cast<size_t>(text->LineCount()), drawn.lines.size())
                << shown << " loses lines";
            EXPECT_FALSE(CutsAWord(drawn, IsParagraph(path))) << shown << " breaks inside a word";
        }
        CloseHub(hub);
    }
}

TEST_P(HubLabelsTest, PlatesHoldTheirLabelsAndCoverNoNeighbour) {
    ASSERT_TRUE(layout_.IsOk());
    engine::Node* hub = OpenHub("English");
    engine::Node* buttons = hub->Find("BtnContainer");
    std::vector<engine::Node*> plates, owners;
    for (const auto& child : buttons->Children()) {
        engine::Node* button = child.get();
        if (!button->IsActiveSelf() || !button->GetComponent<engine::RectTransform>()) continue;
        for (const auto& piece : button->Children()) {
            engine::Node* part = piece.get();
            const std::string& name = part->GetName();
            if (name != "plate" && name != "clockplate") continue;
            plates.push_back(part);
            owners.push_back(button);
            // The plate's label is the text drawn over it: "txt" (or "txt1" below a button
            // whose "txt" is its clock or counter), centred on it.
            for (const auto& drawn : button->Children()) {
                engine::Node* label = drawn.get();
                if (!label->GetComponent<engine::Text>()) continue;
                const engine::Rect box = WorldRect(label), plate = WorldRect(part);
                if (!plate.Contains(box.Center())) continue;
                EXPECT_TRUE(Inside(box, plate))
                    << button->GetName() << "/" << label->GetName() << " leaves its plate";
            }
        }
    }
    ASSERT_FALSE(plates.empty());
    for (size_t i = 0; i < plates.size(); ++i) {
        const engine::Rect plate = WorldRect(plates[i]);
        for (size_t j = i + 1; j < plates.size(); ++j)
            EXPECT_FALSE(plate.Overlaps(WorldRect(plates[j])))
                << owners[i]->GetName() << "/" << plates[i]->GetName() << " covers "
                << owners[j]->GetName() << "/" << plates[j]->GetName();
        for (const auto& child : buttons->Children()) {
            engine::Node* other = child.get();
            // Buttons hidden in the hub's usual look (the decor mode's arrows) are left out.
            if (other == owners[i] || !other->IsActiveSelf() ||
                !other->GetComponent<engine::RectTransform>())
                continue;
            EXPECT_FALSE(plate.Overlaps(WorldRect(other)))
                << owners[i]->GetName() << "/" << plates[i]->GetName() << " covers "
                << other->GetName();
        }
    }
    CloseHub(hub);
}

INSTANTIATE_TEST_SUITE_P(Screens, HubLabelsTest,
                         ::testing::Values(Screen{768, 1024}, Screen{1080, 1920}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace home::test
