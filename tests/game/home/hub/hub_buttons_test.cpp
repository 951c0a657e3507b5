// The hub's buttons on its real layout: pages and scenes of features still to come, the daily
// tip markers they dismiss, decor mode, the privacy and contact pages and the side scroll.
#include <gtest/gtest.h>

#include <algorithm>
#include <ranges>

#include "engine/core/destroy.h"
#include "engine/core/type_registry.h"
#include "engine/ui/drag_components.h"
#include "game/resources/resources_manager.h"
#include "tests/game/home/hub/hub_fixture.h"

namespace home::test {
namespace {

using engine::Prefs;

TEST_F(HubTest, PagesAndScenesStillToComeLogOneLineAndOpenNothing) {
    // "None" is an empty string and not a null pointer, because the loop tests the first character
    // with *row.sound and *row.tipKey.
    struct Row {
        const char* handler;
        const char* logged;  // the page or scene named in the line
        const char* sound;   // the sound the handler plays first, "" for none
        const char* tipKey;  // the daily tip the button dismisses, "" for none
    };
    const Row rows[] = {
        {"EggBtnClick", "the scene 'egg'", "button", "eggBtnTip"},
        {"MakeBtnClick", "the scene 'makeup'", "button", "makeBtnTip"},
        {"DressBtnClick", "the scene 'dress'", "", "dressBtnTip"},
        {"PetCollectBtnClick", "the scene 'petcollect'", "", ""},
        {"BabyBtnClick", "the scene 'babygame'", "", ""},
    };
    // Both keys have to be in the store before Open(), which runs the hub's first frame. The
    // stored day is the one the fixture's wall clock starts on, so the hub finds itself on the
    // same day.
    Prefs::SetInt("isShowFirstTip", 1);
    Prefs::SetString("BtntipTime", kToday);
    Open();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.handler);
        // Reading the effects also empties the record. Together with the cleared log this leaves
        // each row only what its own handler causes, without the sounds and lines of the opening
        // or the row before.
        Effects();
        log.Clear();
        // The handler is called by its registered name, so the row does not depend on a button
        // being there to press.
        Call(row.handler);
        engine.Step(0.05);
        int hubLines = 0;
        // Every line the hub writes is counted, whatever it says. The expected line is then looked
        // for by its full text, so a second, different message from the hub would fail the row
        // too.
        for (const engine::LogLine& line : log.Lines())
            hubLines += line.text.starts_with("MainUI: ") ? 1 : 0;
        EXPECT_EQ(hubLines, 1);
        EXPECT_EQ(log.Count(std::string("MainUI: ") + row.logged + " is not in the game yet"), 1);
        // Kept in a variable because the record is empty after one reading.
        const std::vector<std::string> heard = Effects();
        if (*row.sound)
            EXPECT_EQ(heard, std::vector<std::string>{row.sound});
        else
            EXPECT_TRUE(heard.empty());
        if (*row.tipKey) { EXPECT_EQ(Prefs::GetInt(row.tipKey), 1); }
        EXPECT_EQ(shell::ResourcesManager::CurrentSceneName(), "launch") << "no loading screen";
        EXPECT_TRUE(Shown("BtnContainer")) << "the hub stays as it was";
        EXPECT_TRUE(Shown("Common/gold/pos"));
    }
    // These are the buttons of the three rows that have a tip key; the other two rows dismiss
    // nothing.
    for (const char* tip : {"eggBtn", "makeBtn", "dressBtn"})
        EXPECT_FALSE(Shown(std::string("BtnContainer/") + tip + "/tip")) << tip;
    // The fixture's counter runs from the start of the test, so this one check after the loop
    // covers all five handlers.
    EXPECT_EQ(Interstitials(), 0) << "no advert before a page that cannot open";
}

// The game button hands the chooser on the page node its show; a page node without the
// chooser keeps the hub's "not in the game yet" line.
TEST_F(HubTest, TheGameButtonShowsTheChooserOnlyWhereThePageNodeHasOne) {
    Open();
    const std::string missing = "MainUI: the mini-game chooser is not in the game yet";
    // Drops the sounds of the hub's opening, so that the click alone accounts for the one "button"
    // expected below.
    Effects();
    log.Clear();
    Call("GameBtnClick");
    engine.Step(0.05);
    EXPECT_EQ(Effects(), std::vector<std::string>{"button"});
    EXPECT_EQ(log.Count(missing), 0);
    // This fixture loads no page templates, so the chooser answers that it has none.
    EXPECT_EQ(log.Count("ChoosegamePage: the page template 'chooser/gamePage' is not loaded"), 1);

    engine::Node* gamePage = At("gamePage");
    // The chooser is found by the handler it registers, not by its class, so the test needs no
    // header of it. The view turns the owning pointers into plain ones, which is what the destroy
    // call takes.
    for (engine::Component* component : gamePage->Components() | std::views::transform([](auto& c) { return c.get(); }))
        if (engine::ComponentRegistry::TypeOf(*component) &&
            engine::ComponentRegistry::TypeOf(*component)->FindHandler("ShowChooseGamePage")) {
            // Removed at once and not at the end of a frame, so the next click already meets a
            // page without the chooser. The loop must end here, since the list it walks has just
            // changed.
            engine::DestroyImmediate(component);
            break;
        }
    log.Clear();
    Call("GameBtnClick");
    engine.Step(0.05);
    EXPECT_EQ(log.Count(missing), 1);
    EXPECT_FALSE(Shown("gamePage"));
}

TEST_F(HubTest, TheRewardButtonsOpenTheirPages) {
    // Only the suit row has a tip key, which is why the tip's path in the loop can be a fixed one.
    const struct {
        const char* handler;
        const char* page;
        const char* sound;   // "" for none
        const char* tipKey;  // "" for none
    } rows[] = {
        {"SuitBtnClick", "suitPage", "button", "suitBtnTip"},
        {"dailyBtnClick", "dailyRewardPage", "button", ""},
        {"OnlineGiftBtnClick", "onlinegiftPage", "", ""},
    };
    Prefs::SetInt("isShowFirstTip", 1);
    Prefs::SetString("BtntipTime", kToday);
    Open();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.handler);
        // Hidden before the click, so the page being shown afterwards is the handler's doing.
        EXPECT_FALSE(Shown(row.page));
        Effects();
        log.Clear();
        Call(row.handler);
        engine.Step(0.05);
        EXPECT_TRUE(Shown(row.page));
        EXPECT_EQ(log.Count("is not in the game yet"), 0);
        const std::vector<std::string> heard = Effects();
        if (*row.sound) {
            // Only the first sound is compared, which leaves an opening page free to play more.
            // With nothing heard the comparison is with "", which fails against the expected name.
            EXPECT_EQ(heard.empty() ? "" : heard.front(), row.sound);
        }
        if (*row.tipKey) {
            EXPECT_EQ(Prefs::GetInt(row.tipKey), 1);
            EXPECT_FALSE(Shown("BtnContainer/suitBtn/tip"));
        }
        // Put away again so that no page lies open while the next row runs.
        At(row.page)->SetActive(false);
    }
}

TEST_F(HubTest, DecorModeShowsTheBinAndArrowsAndItsTickEndsIt) {
    Open();
    Effects();
    Press("BtnContainer/decorBtn");
    EXPECT_EQ(Effects(), std::vector<std::string>{"button"});
    // Entering decor mode asks for exactly one interstitial, unlike the handlers of pages that
    // cannot open, which ask for none.
    EXPECT_EQ(Interstitials(), 1);
    EXPECT_FALSE(Shown("BtnContainer"));
    EXPECT_TRUE(Shown("DeleteBtn"));
    EXPECT_TRUE(Shown("changeBtn/leftBtn"));
    EXPECT_TRUE(Shown("changeBtn/rightBtn"));
    EXPECT_FALSE(Shown("Common/gold/pos"));
    EXPECT_TRUE(Shown("Common/gold/txt")) << "only the coin icon goes";

    // The tick sits below changeBtn, the node that it hides, so leaving the mode also takes the
    // tick itself and both arrows away.
    Press("changeBtn/doneBtn");
    EXPECT_TRUE(Shown("BtnContainer"));
    EXPECT_FALSE(Shown("DeleteBtn"));
    EXPECT_FALSE(Shown("changeBtn"));
    EXPECT_TRUE(Shown("Common/gold/pos"));
}

TEST_F(HubTest, PrivacyAndContactPagesOpenAndClose) {
    Open();
    Press("BtnContainer/privacyBtn");
    EXPECT_TRUE(Shown("privacyTxt"));
    // The text is not in question here, only that the label was filled; its id is listed in
    // kHubLabels as "privacyContent".
    EXPECT_FALSE(TextAt("privacyTxt/content").empty());
    Press("privacyTxt/closeBtn");
    EXPECT_FALSE(Shown("privacyTxt"));
    Press("BtnContainer/conectBtn");
    EXPECT_TRUE(Shown("connectPage"));
    Press("connectPage/closeBtn");
    EXPECT_FALSE(Shown("connectPage"));
}

TEST_F(HubTest, SideScrollButtonsShowTheOppositeDecorArrow) {
    Open();
    Press("BtnContainer/decorBtn");
    // Hidden by hand, so that only the press on the right arrow can bring it back. The second half
    // does the same the other way round.
    At("changeBtn/leftBtn")->SetActive(false);
    Effects();
    Press("changeBtn/rightBtn");
    EXPECT_TRUE(Shown("changeBtn/leftBtn"));
    EXPECT_EQ(Effects(), std::vector<std::string>{"button"});
    At("changeBtn/rightBtn")->SetActive(false);
    Effects();
    Press("changeBtn/leftBtn");
    EXPECT_EQ(Effects(), std::vector<std::string>{"button"});
    EXPECT_TRUE(Shown("changeBtn/rightBtn"));
}

TEST_F(HubTest, SettingsClickAndAskForThePageOverTheCanvas) {
    Open();
    Effects();
    Press(
        "BtnContainer/settingBtn");  // no common bundle here: the page cannot come, nothing breaks
    EXPECT_EQ(Effects(), std::vector<std::string>{"button"});
    EXPECT_TRUE(Shown("BtnContainer"));
}

TEST_F(HubTest, ToolButtonsReachTheHubOnPointerDown) {
    Open();
    for (const char* tool : {"food", "medicine", "sponge", "fishnet"}) {
        SCOPED_TRACE(tool);
        engine::Node* button = At(std::string("BtnContainer/") + tool);
        // These tools answer to the finger going down, not to a click, so Press() would not fit.
        // The test checks the wiring alone and does not run the handler.
        auto* trigger = button->GetComponent<engine::PointerDownTrigger>();
        ASSERT_NE(trigger, nullptr);
        // An ASSERT, because the next line reads the first entry. One listener exactly also rules
        // out the handler running twice for one touch.
        ASSERT_EQ(trigger->onPointerDown.size(), 1u);
        EXPECT_EQ(trigger->onPointerDown[0].Name(), "MainUI.OnFunPointDown");
    }
}

}  // namespace
}  // namespace home::test
