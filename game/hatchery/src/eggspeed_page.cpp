/*
 * Shows the countdown of one hatching egg and lets a reward advert cut the wait short. Opening the
 * page copies the egg's stamp and wait, then a repeating call compares them with the clock and
 * closes the page when the time is up. The page does not hatch the egg itself: after a rewarded
 * advert it moves the stored stamp back and asks the game to check its eggs.
 */
#include "game/hatchery/eggspeed_page.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "game/audio/audio_player.h"
#include "game/hatchery/eggfish_data.h"
#include "game/hatchery/hatch_clock.h"
#include "game/hatchery/petcollect_game.h"
#include "game/language/language_manager.h"
#include "game/platform/plugin_manager_ad.h"
#include "game/records/pref_stamps.h"

namespace hatchery {
namespace {
constexpr const char* kSpeedClockCall = "RefreshTime";
// No wait is longer than this, so a stamp this far back hatches at the next check.
constexpr int64_t kSpeedUpSeconds = 3600;
}  // namespace

REGISTER_COMPONENT(EggspeedPage) {
    t.Handler("RefreshTime", &EggspeedPage::RefreshTime);
    t.Handler("ADBtnClick", &EggspeedPage::ADBtnClick);
    t.Handler("QuitBtnClick", &EggspeedPage::QuitBtnClick);
}

void EggspeedPage::Awake() {
    if (engine::Node* time = GetNode()->FindChild("time"))
        timeTxt = engine::Handle<engine::Text>(time->GetComponent<engine::Text>());
}

void EggspeedPage::Start() {
    ui::LanguageManager& texts = ui::LanguageManager::Instance();
    texts.SetTxt(GetNode()->FindChild("txt"), "hatching");
    texts.SetTxt(GetNode()->Find("ADBtn/txt"), "speed");
    if (platform::PluginManagerAD* ads = platform::PluginManagerAD::Instance())
        ads->OnRewardRewarded.Add(this, &EggspeedPage::ADReward);
    if (engine::Engine* e = engine::Engine::Current())
        gameC = engine::Handle<PetcollectGame>(e->Scenes().FindObjectOfType<PetcollectGame>(true));
    // The page may have been opened before this runs; an egg already chosen then keeps it on
    // screen.
    if (eggNum == 0) GetNode()->SetActive(false);
}

void EggspeedPage::ShowSpeedPage(int egg) {
    if (egg < 1 || egg > kEggCount) return;
    eggNum = egg;
    timeStr = EggfishData::HatchStamp(egg);
    WaitTime = WaitSecondsOf(EggfishData::HatchFish(egg));
    awaitingAdvert_ = false;
    GetNode()->SetActive(true);
    // The countdown shows at once, then every second.
    CancelInvoke(kSpeedClockCall);
    InvokeRepeating(kSpeedClockCall, 0, 1);
    RefreshTime();
}

// A stamp that yields no elapsed time counts as finished, like a wait that has run out. With a
// wait of 600 seconds and 125 elapsed, 475 are left and the text reads 07:55.
void EggspeedPage::RefreshTime() {
    const std::optional<int64_t> elapsed =
        records::WholeUnitsSince(timeStr, records::TimeUnit::Seconds, records::LocalNow());
    if (!elapsed || *elapsed >= WaitTime) {
        if (timeTxt) timeTxt.Get()->SetText(CalcuteTime(0));
        timeStr.clear();
        Close();
        return;
    }
    if (timeTxt) timeTxt.Get()->SetText(CalcuteTime(WaitTime - *elapsed));
}

void EggspeedPage::ADBtnClick() {
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    // Set before the advert is asked for, so a reward that comes back during the call is accepted.
    awaitingAdvert_ = true;
    if (platform::PluginManagerAD* ads = platform::PluginManagerAD::Instance()) ads->ShowRewardAD(kAdvertTag);
}

void EggspeedPage::QuitBtnClick() {
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    Close();
}

void EggspeedPage::Close() {
    CancelInvoke(kSpeedClockCall);
    // A reward that arrives after the page has closed finds the flag down and changes nothing.
    awaitingAdvert_ = false;
    GetNode()->SetActive(false);
}

void EggspeedPage::ADReward(std::string tag) {
    // The reward event also reaches the newborn page, so the tag tells the adverts apart, and the
    // flag lets one request pay once.
    if (tag != kAdvertTag || !awaitingAdvert_) return;
    awaitingAdvert_ = false;
    // The egg may have hatched while the advert played: then there is nothing to speed up.
    if (EggfishData::HatchStamp(eggNum).empty()) return;
    const std::string earlier = records::LocalNow().AddSeconds(-kSpeedUpSeconds).Format();
    EggfishData::SetHatchStamp(eggNum, earlier);
    // The page's own copy must follow the stored stamp, or the refresh would go on counting the
    // old wait. The refresh closes the page, and the game then hatches the egg without waiting for
    // its next tick.
    timeStr = earlier;
    RefreshTime();
    if (PetcollectGame* game = gameC.Get()) game->CheckHatches();
}

}  // namespace hatchery
