/*
 * Runs the seven-day prize calendar from opening to payout. ShowPage asks the reward rules which
 * day is due, keeps it in rewardDay and brings up the page; the claim button and the advert
 * callback then both go through Claim, which checks the day, stores the claim and hands out the
 * prize. A claim sets rewardDay back to -1, so whichever of the two comes second pays nothing. The
 * advert subscription lasts until OnDestroy, so it also covers the time the page is hidden.
 */
#include "game/rewards/daily_reward_page_ui.h"

#include <string>
#include <vector>

#include "engine/prefs/prefs.h"
#include "engine/tween/ease.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/records/lock_data.h"
#include "game/resources/resoureces_searcher.h"
#include "engine/ui/ui_tweens.h"
#include "game/audio/audio_player.h"
#include "game/language/language_manager.h"
#include "game/platform/plugin_manager_ad.h"
#include "game/records/pref_stamps.h"
#include "game/rewards/reward_grants.h"

namespace rewards {
namespace {

constexpr const char* kCalendarDayKey = "DailyRewardPageTime";

std::string ClaimKey(int day) { return "GetDailyReward" + std::to_string(day); }

void SetText(engine::Node* node, const std::string& value) {
    if (auto* text = node ? node->GetComponent<engine::Text>() : nullptr) text->SetText(value);
}

}  // namespace

REGISTER_COMPONENT(DailyRewardPageUI) {
    t.Field("rewardDay", &DailyRewardPageUI::rewardDay);
    t.Handler("ShowPage", &DailyRewardPageUI::ShowPage);
    t.Handler("GteBtnClick", &DailyRewardPageUI::GteBtnClick);
    t.Handler("ADBtnClick", &DailyRewardPageUI::ADBtnClick);
    t.Handler("CloseBtnClick", &DailyRewardPageUI::CloseBtnClick);
}

std::array<bool, kCalendarDays> DailyRewardPageUI::Claimed() {
    std::array<bool, kCalendarDays> claimed{};
    for (int d = 1; d <= kCalendarDays; ++d)
        claimed[static_cast<size_t>(d - 1)] = engine::Prefs::GetInt(ClaimKey(d)) == 1;
    return claimed;
}

engine::Node* DailyRewardPageUI::Tick(int day) const {
    return GetNode()->Find("alltick/" + std::to_string(day));
}

void DailyRewardPageUI::ShowPage() {
    const std::array<bool, kCalendarDays> claimed = Claimed();
    const std::optional<int> day =
        OfferedCalendarDay(engine::Prefs::GetString(kCalendarDayKey), claimed, records::LocalNow());
    // With -1 in rewardDay, Claim refuses the button and the advert alike.
    if (!day) {
        rewardDay = -1;
        return;
    }
    rewardDay = *day;
    for (int d = 1; d <= kCalendarDays; ++d) {
        engine::Node* tick = Tick(d);
        auto* image = tick ? tick->GetComponent<engine::Image>() : nullptr;
        if (!image) continue;
        // Claimed days before the offered one carry a white tick; the others are clear.
        image->SetColor(d < rewardDay && claimed[static_cast<size_t>(d - 1)]
                            ? engine::Color{1, 1, 1, 1}
                            : engine::Color{1, 1, 1, 0});
    }
    // GteBtnClick turns both buttons off, so a later opening of the same page has to bring them
    // back.
    if (engine::Node* get = GetNode()->Find("GetBtn")) get->SetActive(true);
    if (engine::Node* advert = GetNode()->Find("ADBtn")) advert->SetActive(true);
    Label();
    Subscribe();
    GetNode()->SetActive(true);
}

void DailyRewardPageUI::Start() {
    Label();
    Subscribe();
}

// Runs once in the page's life, from ShowPage or Start, whichever comes first. The guard does more
// than save work: the shift of "prize1" below adds to its position, so a second pass would move it
// by 32 instead of 16.
void DailyRewardPageUI::Label() {
    if (labelled_) return;
    labelled_ = true;
    ui::LanguageManager& texts = ui::LanguageManager::Instance();
    for (int d = 1; d <= kCalendarDays; ++d)
        texts.SetTxt(GetNode()->Find("alltxt/" + std::to_string(d)), "Day" + std::to_string(d));
    texts.SetTxt(GetNode()->Find("txt"), "dailyreward");
    texts.SetTxt(GetNode()->Find("GetBtn/txt"), "claimdaily");
    SetText(GetNode()->Find("ADBtn/txt"), "+" + std::to_string(kMoreAdGold));
    // Each day's tile shows its prize from the one prize table.
    const records::LockData& locks = records::LockData::Instance();
    // Pictures are gathered as gold, pet, then items, and fill "prize1" to "prize3" in that order;
    // slots left over are switched off. Day 1 has only gold, so it shows one picture and the
    // amount 200; day 2 has three items, so it fills all three slots and leaves the amount empty.
    for (int d = 1; d <= kCalendarDays; ++d) {
        engine::Node* tile = GetNode()->Find("days/" + std::to_string(d));
        if (!tile) continue;
        const CalendarPrize& prize = CalendarPrizeOf(d);
        std::vector<std::string> pictures;
        if (prize.gold > 0) pictures.emplace_back("gold");
        if (prize.pet != 0) pictures.push_back("pet_" + std::to_string(prize.pet));
        for (const auto& [word, num] : prize.items) pictures.push_back(locks.GetRewardUIStr(word, num));
        for (size_t i = 0; i < 3; ++i) {
            engine::Node* slot = tile->Find("prize" + std::to_string(i + 1));
            if (!slot) continue;
            slot->SetActive(i < pictures.size());
            if (i < pictures.size())
                if (auto* image = slot->GetComponent<engine::Image>())
                    image->SetSprite(shell::ResourecesSearcher::Instance().GetSprite(pictures[i]));
        }
        // Three pictures share the tile: the first moves up beside the other two.
        if (pictures.size() > 1)
            if (engine::Node* first = tile->Find("prize1")) {
                first->SetLocalScale({0.75f, 0.75f, 1});
                if (auto* rt = engine::RectTransform::Of(first)) rt->anchoredPosition.y += 16;
            }
        SetText(tile->Find("amount"), prize.gold > 0 ? std::to_string(prize.gold) : std::string());
    }
}

// The flag is set only when there was a PluginManagerAD to add to, so a call that came too early
// is made good by the next one; after that it stops a second Add.
void DailyRewardPageUI::Subscribe() {
    if (subscribed_) return;
    if (platform::PluginManagerAD* ads = platform::PluginManagerAD::Instance()) {
        ads->OnRewardRewarded.Add(this, &DailyRewardPageUI::ADReward);
        subscribed_ = true;
    }
}

void DailyRewardPageUI::OnDestroy() {
    if (subscribed_)
        if (platform::PluginManagerAD* ads = platform::PluginManagerAD::Instance())
            ads->OnRewardRewarded.Remove(this, &DailyRewardPageUI::ADReward);
    subscribed_ = false;
}

// Refuses days outside 1 to 7, which covers the -1 of no offer, and days already stored as
// claimed. The claim and the stamp are written before the prize goes out, so a repeated call stops
// at the first check; the stamp then keeps the page shut until a later calendar day.
bool DailyRewardPageUI::Claim(int day) {
    if (day < 1 || day > kCalendarDays || engine::Prefs::GetInt(ClaimKey(day)) == 1) return false;
    engine::Prefs::SetInt(ClaimKey(day), 1);
    engine::Prefs::SetString(kCalendarDayKey, records::TodayStamp());
    const CalendarPrize& prize = CalendarPrizeOf(day);
    engine::Node* from = GetNode()->Find("alltxt/" + std::to_string(day));
    PayGold(GetNode(), prize.gold, from);
    for (const auto& [word, num] : prize.items) GrantItem(word, num);
    if (prize.pet != 0) GrantPet(prize.pet);
    return true;
}

void DailyRewardPageUI::GteBtnClick() {
    ui::AudioPlayer::Instance().PlaySound("claim");
    // Kept in a local because rewardDay is cleared before the tick is looked up.
    const int day = rewardDay;
    if (!Claim(day)) return;
    if (engine::Node* get = GetNode()->Find("GetBtn")) get->SetActive(false);
    // The advert's extra belongs to the offer, which ends with the claim.
    if (engine::Node* advert = GetNode()->Find("ADBtn")) advert->SetActive(false);
    rewardDay = -1;
    if (engine::Node* tick = Tick(day))
        if (auto* image = tick->GetComponent<engine::Image>())
            engine::DOFade(image, 1.0f, kTickFadeSeconds).SetEase(engine::Ease::OutExpo);
}

void DailyRewardPageUI::ADBtnClick() {
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    if (rewardDay < 1) return;
    if (platform::PluginManagerAD* ads = platform::PluginManagerAD::Instance()) ads->ShowRewardAD(kMoreTag);
}

// Other adverts' tags are ignored here. The extra comes on top of the day's prize: day 1 gives 200
// + 250 = 450 gold. The page closes at once, so the tick is set without a fade.
void DailyRewardPageUI::ADReward(std::string tag) {
    if (tag != kMoreTag) return;
    // Only for a day on offer and not yet claimed: a late or repeated advert pays nothing.
    const int day = rewardDay;
    if (!Claim(day)) return;
    rewardDay = -1;
    PayGold(GetNode(), kMoreAdGold, GetNode()->Find("ADBtn"));
    if (engine::Node* tick = Tick(day))
        if (auto* image = tick->GetComponent<engine::Image>()) image->SetAlpha(1);
    GetNode()->SetActive(false);
}

// rewardDay stays set, so an advert that pays out after the page is closed can still claim the
// day.
void DailyRewardPageUI::CloseBtnClick() {
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    GetNode()->SetActive(false);
}

}  // namespace rewards
