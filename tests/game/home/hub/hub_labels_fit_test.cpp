// The hub's label plates on the game's window (768 x 1024, the canvas scaler's reference, so
// canvas pixels are screen pixels) and on an upright phone (1080 x 1920): each label's box sits
// inside its plate, and no plate covers another button or another plate. How every label's text
// is drawn on it, in every language, is the label check's (tests/labels).
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/assets/layout_loader.h"
#include "engine/core/destroy.h"
#include "engine/core/instantiate.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/text.h"
#include "game/language/language_manager.h"
#include "tests/engine/ui/screen_ui_test.h"
#include "tests/game/home/hub/hub_fixture.h"

namespace home::test {
namespace {

using engine::test::WorldRect;

bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    return engine::test::Inside(inner, outer, 0.001f);
}

class HubLabelsTest : public engine::test::ScreenUiTest {
  protected:
    void SetUp() override {
        ScreenUiTest::SetUp();
        DropPlayerRecord();
        const char* src = std::getenv("CORAL_SOURCE_DIR");
        layout_ = engine::LoadLayoutFile(std::string(src ? src : CORAL_TEST_SOURCE_DIR) +
                                         "/assets/layouts/main/UI.json");
        for (const std::string& e : layout_.errors) ADD_FAILURE() << e;
    }
    void TearDown() override {
        DropPlayerRecord();
        UseShippedLanguages("English");
        ScreenUiTest::TearDown();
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

// The label check draws the hub's labels with the texts its table lists: the table must say
// what the hub really shows.
TEST_P(HubLabelsTest, TheLabelTableListsTheTextsTheHubShows) {
    ASSERT_TRUE(layout_.IsOk());
    const char* src = std::getenv("CORAL_SOURCE_DIR");
    std::ifstream in(std::string(src ? src : CORAL_TEST_SOURCE_DIR) + "/tests/labels/label_texts.json");
    const nlohmann::json table = nlohmann::json::parse(in, nullptr, false, true);
    ASSERT_FALSE(table.is_discarded());
    const nlohmann::json hubLabels = table["labels"]["layouts/main/UI.json"];
    engine::Node* hub = OpenHub("English");
    for (const auto& [path, id] : kHubLabels) {
        ASSERT_TRUE(hubLabels.contains(path)) << path;
        const auto listed = hubLabels[path].get<std::vector<std::string>>();
        EXPECT_NE(std::find(listed.begin(), listed.end(), id), listed.end())
            << path << " shows \"" << id << "\", which the label table leaves out";
        EXPECT_EQ(hub->Find(path)->GetComponent<engine::Text>()->GetText(),
                  ui::LanguageManager::Instance().GetEnglishStr(id))
            << path;
    }
    CloseHub(hub);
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

CORAL_ON_BOTH_SCREENS(HubLabelsTest);

}  // namespace
}  // namespace home::test
