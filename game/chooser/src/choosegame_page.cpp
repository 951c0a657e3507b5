/*
 * Runs the mini-game chooser: it builds the page on first show, keeps the day's free plays in the
 * preferences and starts the chosen scene. Free taps go through FreePlay, while advert taps only
 * ask for an advert and the scene starts later from ADReward. Both ways end at `gate_`, which lets
 * a single scene change through for the life of the page. Each path checks that the scene exists
 * before it takes the gate or spends a play.
 */
#include "game/chooser/choosegame_page.h"

#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/audio/audio_player.h"
#include "game/language/language_manager.h"
#include "game/platform/plugin_manager_ad.h"
#include "game/records/game_data.h"
#include "game/records/pref_stamps.h"
#include "game/resources/resources_manager.h"
#include "page_template.h"

namespace chooser {
namespace {

constexpr const char* kFishingScene = "fishing";
constexpr const char* kFindScene = "findgame";
constexpr const char* kJumpScene = "jumpgame";

void PlayClick() {
    ui::AudioPlayer::Instance().PlaySound("button");
}

}  // namespace

REGISTER_COMPONENT(ChoosegamePage) {
    t.Field("layout", &ChoosegamePage::layout);
    t.Field("Game2ADStr", &ChoosegamePage::Game2ADStr);
    t.Field("Game3ADStr", &ChoosegamePage::Game3ADStr);
    t.Handler("ShowChooseGamePage", &ChoosegamePage::ShowChooseGamePage);
    t.Handler("RefreshGame2Btn", &ChoosegamePage::RefreshGame2Btn);
    t.Handler("RefreshGame3Btn", &ChoosegamePage::RefreshGame3Btn);
    t.Handler("Game1BtnClick", &ChoosegamePage::Game1BtnClick);
    t.Handler("Game2BtnClick", &ChoosegamePage::Game2BtnClick);
    t.Handler("Game3BtnClick", &ChoosegamePage::Game3BtnClick);
    t.Handler("Game2ADBtnClick", &ChoosegamePage::Game2ADBtnClick);
    t.Handler("Game3ADBtnClick", &ChoosegamePage::Game3ADBtnClick);
    t.Handler("QuitBtnClick", &ChoosegamePage::QuitBtnClick);
}

// Builds the page once. If the template can't be filled, built_ stays false and the next show
// tries again.
bool ChoosegamePage::EnsureBuilt() {
    if (built_) return true;
    engine::Node* page = GetNode();
    if (!FillFromTemplate(page, layout, "ChoosegamePage")) return false;
    built_ = true;
    ui::LanguageManager& texts = ui::LanguageManager::Instance();
    texts.SetTxt(page->Find("title"), "choosegame");
    texts.SetTxt(page->Find("game1Btn/txt"), "gamefishing");
    texts.SetTxt(page->Find("game2Btn/txt"), "gamefind");
    texts.SetTxt(page->Find("game3Btn/txt"), "gamejump");
    texts.SetTxt(page->Find("game1Btn/free/txt"), "Free");
    for (const char* button : {"game2Btn", "game3Btn"})
        texts.SetTxt(page->Find(std::string(button) + "/ADBtn/txt"), "Free");
    // Comes before the buttons are first refreshed, since they read the counters this may renew.
    // Being inside the one-time build, it runs once per page object.
    OpenDayPlays();
    if (platform::PluginManagerAD* ads = platform::PluginManagerAD::Instance())
        rewardListener_ = ads->OnRewardRewarded.Add(this, &ChoosegamePage::ADReward);
    return true;
}

// Missing keys read as an empty stamp and counters of 0, which OpenDay treats as a day to renew,
// so a first visit gets its full plays.
void ChoosegamePage::OpenDayPlays() {
    const std::string stored = engine::Prefs::GetString(kDayKey, "");
    const DayOpening day = OpenDay(stored,
                                   {engine::Prefs::GetInt(kFindPlaysKey, 0),
                                    engine::Prefs::GetInt(kJumpPlaysKey, 0)},
                                   records::LocalNow());
    if (day.unreadable)
        engine::Log::Warning("ChoosegamePage: the day stamp '" + stored +
                             "' is not a day; the free plays start afresh");
    // Without a renewal the stored counters are left alone; the stamp is written either way.
    if (day.renewed) {
        engine::Prefs::SetInt(kFindPlaysKey, day.plays.find);
        engine::Prefs::SetInt(kJumpPlaysKey, day.plays.jump);
    }
    engine::Prefs::SetString(kDayKey, day.stamp);
}

void ChoosegamePage::OnDestroy() {
    // 0 means that no listener was ever added, because the page was not built or there was no
    // advert manager.
    if (rewardListener_ == 0) return;
    if (platform::PluginManagerAD* ads = platform::PluginManagerAD::Instance())
        ads->OnRewardRewarded.Remove(rewardListener_);
    rewardListener_ = 0;
}

void ChoosegamePage::ShowChooseGamePage() {
    if (!EnsureBuilt()) return;
    GetNode()->SetActive(true);
    RefreshGame2Btn();
    RefreshGame3Btn();
}

// Shows either the free plays or the advert button, never both. With 2 left the button can be
// pressed and reads "x2"; with 0 or a negative number it is disabled, "ADBtn" appears and the
// count is "x0".
void ChoosegamePage::RefreshButton(const char* button, const char* key) {
    const int left = engine::Prefs::GetInt(key, 0);
    const bool free = HasFreePlay(left);
    engine::Node* node = GetNode()->Find(button);
    if (!node) return;
    if (auto* widget = node->GetComponent<engine::Button>()) widget->interactable = free;
    if (engine::Node* advert = node->Find("ADBtn")) advert->SetActive(!free);
    if (engine::Node* plays = node->Find("free")) plays->SetActive(free);
    if (engine::Node* count = node->Find("free/txt"))
        if (auto* label = count->GetComponent<engine::Text>()) label->SetText("x" + std::to_string(free ? left : 0));
}

void ChoosegamePage::RefreshGame2Btn() {
    RefreshButton("game2Btn", kFindPlaysKey);
}

void ChoosegamePage::RefreshGame3Btn() {
    RefreshButton("game3Btn", kJumpPlaysKey);
}

// A missing resources manager counts as a missing scene, so callers stop before they spend
// anything.
bool ChoosegamePage::SceneExists(const std::string& scene) {
    shell::ResourcesManager* resources = shell::ResourcesManager::Instance();
    if (resources && resources->sceneMap.contains(scene)) return true;
    engine::Log::Info("ChoosegamePage: the scene '" + scene + "' is not in the game yet");
    return false;
}

void ChoosegamePage::StartScene(const std::string& scene) {
    if (shell::ResourcesManager* resources = shell::ResourcesManager::Instance())
        resources->ChangeScene(scene, true, records::GameData::Instance().isshowADs());
}

void ChoosegamePage::Game1BtnClick() {
    if (gate_.Started()) return;
    PlayClick();
    // The order matters: the gate is not opened again once taken, so taking it for a scene that
    // can't start would leave every button on the page dead.
    if (!SceneExists(kFishingScene) || !gate_.TakeOpen()) return;
    StartScene(kFishingScene);
}

// Plays a game from its daily counter. A tap with no play left makes the click sound and changes
// nothing else.
void ChoosegamePage::FreePlay(const char* key, const char* scene) {
    if (gate_.Started()) return;
    PlayClick();
    if (!SceneExists(scene)) return;
    int left = engine::Prefs::GetInt(key, 0);
    // Lowers only the local copy, say from 2 to 1; the next line stores it, before the scene
    // change, so the play is already spent when the new scene begins.
    if (!gate_.TakeFree(left)) return;
    engine::Prefs::SetInt(key, left);
    RefreshGame2Btn();
    RefreshGame3Btn();
    StartScene(scene);
}

void ChoosegamePage::Game2BtnClick() {
    FreePlay(kFindPlaysKey, kFindScene);
}

void ChoosegamePage::Game3BtnClick() {
    FreePlay(kJumpPlaysKey, kJumpScene);
}

// Leaves the gate untaken, so a player who gives up the advert can still pick another game.
// ADReward takes it once the reward comes.
void ChoosegamePage::AskAdvert(const std::string& tag, const char* scene) {
    if (gate_.Started()) return;
    PlayClick();
    // No advert is shown for a game that could not start afterwards.
    if (!SceneExists(scene)) return;
    if (platform::PluginManagerAD* ads = platform::PluginManagerAD::Instance()) ads->ShowRewardAD(tag);
}

void ChoosegamePage::Game2ADBtnClick() {
    AskAdvert(Game2ADStr, kFindScene);
}

void ChoosegamePage::Game3ADBtnClick() {
    AskAdvert(Game3ADStr, kJumpScene);
}

void ChoosegamePage::ADReward(std::string tag) {
    // The tag picks the scene; rewards meant for other pages match neither tag and are ignored.
    const char* scene = tag == Game2ADStr ? kFindScene : tag == Game3ADStr ? kJumpScene : nullptr;
    // The gate is tested again because another game may have been started between the request and
    // the reward.
    if (!scene || gate_.Started() || !SceneExists(scene) || !gate_.TakeOpen()) return;
    StartScene(scene);
}

void ChoosegamePage::QuitBtnClick() {
    // Once a scene change is under way the page stays up until the new scene takes over.
    if (gate_.Started()) return;
    PlayClick();
    GetNode()->SetActive(false);
}

}  // namespace chooser
