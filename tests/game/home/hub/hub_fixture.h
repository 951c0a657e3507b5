#pragma once
// The home hub on its real layout (assets/layouts/main/UI.json, every sprite answered by one
// stand-in) under a "Canvas", beside a bare "Game" root holding the tutorial fish's node. A
// manual frame clock and wall clock (2026/03/10 10:00), an in-memory store with a fresh player
// record, the game's own texts of assets/texts, short sounds on a silent device (the audio log
// tells what was played), no scene records, and an advert class that writes down what it is
// asked. The hub starts when Open() runs its first frame, so a test can
// prepare the store first.
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio_device.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/prefs/prefs.h"
#include "game/home/main_ui.h"
#include "game/platform/plugin_manager_ad.h"
#include "tests/engine/audio/audio_test_support.h"

namespace home::test {

class HubTest : public ::testing::Test {
  protected:
    HubTest();
    ~HubTest() override;

    // Builds the hub from the layout and runs its first frame (Awake, Start).
    MainUI& Open();
    // Frames of 1/20 s until `seconds` have passed; the wall clock moves a second before every
    // twentieth frame.
    void Run(double seconds);
    // Calls the hub's handler by its registered name, as a button of the layout does.
    void Call(const std::string& handler);
    // Presses the Button at `path` below the UI root.
    void Press(const std::string& path);

    engine::Node* At(const std::string& path) const;
    bool Shown(const std::string& path) const;
    std::string TextAt(const std::string& path) const;
    // Bare names of the effects played since the last call ("button", "coin2", ...).
    std::vector<std::string> Effects();
    // Every audio record since the last call, "kind clip".
    std::vector<std::string> Heard();
    int Gold() const;
    int FishGold() const;
    void SetFishGold(int amount);
    // Coins flying under "Common/gold/pos" (the hidden template not counted).
    int FlyingCoins() const;
    int RewardAdverts() const { return rewardCalls_; }
    int Interstitials() const { return interstitialCalls_; }
    // The advert host's answer: the rewarded video was watched.
    void GrantReward();

    engine::ScopedPrefsStore store;
    engine::test::TempDir sounds;
    engine::ManualFrameClock* clock = nullptr;
    engine::ManualWallClock* wall = nullptr;
    engine::Engine engine;
    std::unique_ptr<engine::AudioDevice> device;
    engine::Scene* scene = nullptr;
    engine::Node* canvas = nullptr;
    engine::Node* game = nullptr;
    engine::Node* ui = nullptr;
    MainUI* hub = nullptr;
    platform::PluginManagerAD* adverts = nullptr;
    engine::LogCapture log;

  private:
    void InstallAdvertClass();
    std::vector<std::unique_ptr<engine::Node>> pageTemplates_;
    int rewardCalls_ = 0;
    int interstitialCalls_ = 0;
};

// The game's own language tables (assets/texts) in the language manager's slot, set to `language`.
void UseShippedLanguages(const std::string& language);
// The player record is read anew from the current store at its next use.
void DropPlayerRecord();

// Every label the hub sets when it starts, with its text id (paths below the UI root).
inline constexpr std::pair<const char*, const char*> kHubLabels[] = {
    {"BtnContainer/suitBtn/txt", "suits"},
    {"BtnContainer/photoBtn/txt", "camera"},
    {"BtnContainer/dailyBtn/txt", "login"},
    {"BtnContainer/gameBtn/txt", "minigames"},
    {"BtnContainer/eggBtn/txt", "luckydraw"},
    {"BtnContainer/sponge/txt", "sponge"},
    {"BtnContainer/shopBtn/txt", "store"},
    {"BtnContainer/makeBtn/txt", "makeup"},
    {"BtnContainer/goldBtn/txt1", "coins"},
    {"BtnContainer/babyBtn/txt", "babyfish"},
    {"BtnContainer/decorBtn/txt", "decorate"},
    {"BtnContainer/petBtn/txt", "secretfish"},
    {"BtnContainer/dressBtn/txt", "dressup"},
    {"BtnContainer/onlinegiftBtn/txt1", "freegifts"},
    {"BtnContainer/babycBtn/txt", "baby"},
    {"BtnContainer/conectBtn/txt", "contactus"},
    {"BtnContainer/privacyBtn/txt", "Privacy Policy"},
    {"sellPage/yesBtn/txt", "yes"},
    {"sellPage/noBtn/txt", "noreset"},
    {"sellPage/txt", "sell"},
    {"cleanRewardPage/txt", "cleanreward"},
    {"cleanRewardPage/ADBtn/txt", "threetimes"},
    {"cleanRewardPage/getBtn/txt", "claimdaily"},
    {"RewardPage/txt", "Congratulations"},
    {"RewardPage/ADBtn/txt", "threetimes"},
    {"RewardPage/getBtn/txt", "claimdaily"},
    {"privacyTxt/title", "Privacy Policy"},
    {"privacyTxt/content", "privacyContent"},
    {"connectPage/title", "contactus"},
    {"connectPage/content", "contactContent"},
};

// The day every hub test starts on.
inline constexpr const char* kToday = "2026/03/10";

}  // namespace home::test
