/*
 * Offers the daily bonus and pays it out once. Start works out from the saved day and time stamp
 * whether a bonus is due; if not, it hides the page, otherwise it marks the days and subscribes to
 * advert rewards. The plain claim and the advert claim both end in Finish, which saves the claim,
 * hands the coins to the ReceiveAction listeners and destroys the page. The page adds no coins to
 * a balance itself, so a listener must be attached before the claim.
 */
#include "game/rewards/ui_dailybonus.h"

#include "engine/core/destroy.h"
#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/audio/audio_player.h"
#include "game/language/language_manager.h"
#include "game/platform/plugin_manager_ad.h"
#include "game/records/pref_stamps.h"

namespace rewards {
namespace {

// These keys are part of the save format: the first two feed the next offer, the third remembers
// that the page has been offered before.
constexpr const char* kBonusTimeKey = "dailybonusTime";
constexpr const char* kBonusDayKey = "dailybonusDay";
constexpr const char* kBonusFirstKey = "firstDailybonus";
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.5f;

void SetActive(engine::Node* node, bool active) {
    if (node) node->SetActive(active);
}

}  // namespace

REGISTER_COMPONENT(UI_dailybonus) {
    t.Field("currentDay", &UI_dailybonus::currentDay);
    t.Field("rewardStr", &UI_dailybonus::rewardStr);
    t.Handler("GetBtnClick", &UI_dailybonus::GetBtnClick);
    t.Handler("ADBtnClick", &UI_dailybonus::ADBtnClick);
}

void UI_dailybonus::Start() {
    engine::Node* root = GetNode();
    ui::LanguageManager& texts = ui::LanguageManager::Instance();
    texts.SetTxt(root->Find("txt_title"), "DailyBonus");
    texts.SetTxt(root->Find("txt"), "rewardmore");
    texts.SetTxt(root->Find("getBtn/txt"), "Claim");
    if (engine::Node* twice = root->Find("ADBtn/txt"))
        if (auto* text = twice->GetComponent<engine::Text>()) text->SetText("x2");
    for (int d = 1; d <= kBonusDays; ++d) {
        const std::string day = std::to_string(d);
        texts.SetTxt(root->Find(day + "/txt"), "Day" + day);
        // The last day's amount stays blank here and is filled in below only when the page opens
        // on that day.
        if (engine::Node* coin = root->Find(day + "/txtcoin"))
            if (auto* text = coin->GetComponent<engine::Text>())
                text->SetText(d == kBonusDays ? std::string() : std::to_string(kBonusCoins[static_cast<size_t>(d - 1)]));
    }

    const BonusOffer offer = DailyBonusOffer(engine::Prefs::GetInt(kBonusDayKey),
                                             engine::Prefs::GetString(kBonusTimeKey), records::LocalNow());
    // Returning here also skips the advert subscription, so a hidden page does not react to
    // rewards.
    if (!offer.show) {
        engine::Log::Info(std::to_string(offer.offsetDays) + "=====");
        root->SetActive(false);
        return;
    }
    currentDay = offer.day;
    engine::Log::Info("============OffsetDay===" + std::to_string(offer.offsetDays));
    // The path names day 7 outright and must agree with kBonusDays.
    if (currentDay == kBonusDays)
        if (engine::Node* coin = root->Find("7/txtcoin"))
            if (auto* text = coin->GetComponent<engine::Text>()) text->SetText(std::to_string(kBonusCoins.back()));
    // With currentDay 3, days 1 and 2 show "right" and lose "2" and "3"; day 3 swaps "2" for "3"
    // and is the one button that can be pressed; later days keep "2" and "3" as the page was
    // built.
    for (int d = 1; d <= kBonusDays; ++d) {
        const std::string day = std::to_string(d);
        SetActive(root->Find(day + "/right"), d < currentDay);
        if (d < currentDay) {
            SetActive(root->Find(day + "/2"), false);
            SetActive(root->Find(day + "/3"), false);
        }
        if (d == currentDay) {
            SetActive(root->Find(day + "/2"), false);
            SetActive(root->Find(day + "/3"), true);
        }
        if (engine::Node* node = root->Find(day))
            if (auto* button = node->GetComponent<engine::Button>()) button->SetInteractable(d == currentDay);
    }
    engine::Node* advert = root->Find("ADBtn");
    // The first page ever offered has no advert button. The flag is set on showing, not on
    // claiming, so closing that page unclaimed still brings the button next time.
    if (engine::Prefs::GetInt(kBonusFirstKey) == 0) {
        engine::Prefs::SetInt(kBonusFirstKey, 1);
        SetActive(advert, false);
    } else if (advert) {
        advert->SetActive(true);
        engine::Node* target = advert;
        // Four yoyo loops of 0.5 seconds last 2 seconds and end at the starting scale, so the
        // endless pulse begun on completion carries on from the same size.
        engine::DOScale(advert, kPulseScale, kPulseSeconds)
            .SetLoops(4, engine::LoopType::Yoyo)
            .OnComplete([target] {
                engine::DOScale(target, kPulseScale, kPulseSeconds).SetLoops(-1, engine::LoopType::Yoyo);
            });
    }
    SetActive(root->Find("getBtn"), true);
    if (platform::PluginManagerAD* ads = platform::PluginManagerAD::Instance()) {
        ads->OnRewardRewarded.Add(this, &UI_dailybonus::ADReward);
        subscribed_ = true;
    }
}

void UI_dailybonus::OnDestroy() {
    if (subscribed_)
        if (platform::PluginManagerAD* ads = platform::PluginManagerAD::Instance())
            ads->OnRewardRewarded.Remove(this, &UI_dailybonus::ADReward);
    subscribed_ = false;
    ReceiveAction.Clear();
}

// Stamp and day are written together because DailyBonusOffer reads both to decide the next offer.
void UI_dailybonus::MarkClaimed() {
    const std::string day = std::to_string(currentDay);
    SetActive(GetNode()->Find(day + "/right"), true);
    SetActive(GetNode()->Find(day + "/2"), false);
    SetActive(GetNode()->Find(day + "/3"), false);
    engine::Prefs::SetString(kBonusTimeKey, records::NowStamp());
    engine::Prefs::SetInt(kBonusDayKey, StoredBonusDay(currentDay));
}

// The order matters: claimed_ is set first so that nothing triggered by a listener can pay twice,
// and the claim is recorded before the coins are handed out. A listener may destroy the page,
// hence the handle before Destroy.
void UI_dailybonus::Finish(int coins, bool flush) {
    claimed_ = true;
    MarkClaimed();
    if (flush) engine::Prefs::Save();
    const engine::Handle<UI_dailybonus> self(this);
    ReceiveAction.Invoke(coins);
    if (UI_dailybonus* page = self.Get()) engine::Destroy(page->GetNode());
}

void UI_dailybonus::GetBtnClick() {
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    // currentDay is a registered field, so its range is checked before it indexes the coin table;
    // day 1 uses entry 0.
    if (claimed_ || currentDay < 1 || currentDay > kBonusDays) return;
    ui::AudioPlayer::Instance().PlaySound("coin2");
    Finish(kBonusCoins[static_cast<size_t>(currentDay - 1)], false);
}

void UI_dailybonus::ADBtnClick() {
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    // Nothing is marked as claimed yet, so if no reward follows the plain claim is still open.
    if (claimed_ || currentDay < 1) return;
    if (platform::PluginManagerAD* ads = platform::PluginManagerAD::Instance()) ads->ShowRewardAD(rewardStr);
}

void UI_dailybonus::ADReward(std::string tag) {
    if (tag != rewardStr || claimed_ || currentDay < 1 || currentDay > kBonusDays) return;
    // Advert claims have their own coin table, and the prefs are flushed at once instead of
    // waiting for a later save.
    Finish(kBonusAdvertCoins[static_cast<size_t>(currentDay - 1)], true);
}

}  // namespace rewards
