/*
 * Shows a row of timed gifts that open one after another as the time since a stored stamp grows. A
 * clock tick each second compares that time with each gift's wait, moves the masks and refreshes
 * the buttons when the gift on show opens. An open gift is claimed directly, a closed one by
 * watching an advert, and a second advert adds bonus gold once per gift. Claims and bonuses are
 * kept as lists of gift numbers in LockData, and the buttons are derived from those lists and the
 * clock. ChooseReward is the gift on show, while the pending members remember which gift an advert
 * was started for.
 */
#include "game/rewards/online_gift_page_ui.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_tweens.h"
#include "game/audio/audio_player.h"
#include "game/language/language_manager.h"
#include "game/platform/plugin_manager_ad.h"
#include "game/records/game_data.h"
#include "game/records/lock_data.h"
#include "game/records/pref_stamps.h"
#include "game/resources/resoureces_searcher.h"
#include "game/rewards/reward_grants.h"

namespace rewards {
namespace {

// The item drawn for a gift this run, with whether its picture follows the dress rule; gifts
// without an item give an empty word.
struct GiftItem {
    std::string word;
    int num = 0;
    bool dress = false;
};

// Gifts 2 and 4 fall to the default and carry gold alone. Gift 5 does too, because its pet is
// handled apart from items.
GiftItem ItemOf(int gift) {
    const records::LockData& locks = records::LockData::Instance();
    switch (gift) {
        case 1: return {locks.reward1Str, locks.reward1Num, true};
        case 3: return {locks.reward3Str, locks.reward3Num, false};
        case 6: return {locks.reward6Str, locks.reward6Num, true};
        case 7: return {locks.reward7Str, locks.reward7Num, false};
        case 8: return {locks.reward8Str, locks.reward8Num, true};
        default: return {};
    }
}

constexpr int kPetGift = 5;

// Builds a path below rewardTrans, such as "3/goldtxt" for gift 3.
std::string Child(int gift, const char* path) {
    return std::to_string(gift) + "/" + path;
}

}  // namespace

REGISTER_COMPONENT(OnlineGiftPageUI) {
    t.Field("BtnHave", &OnlineGiftPageUI::BtnHave);
    t.Field("BtnNo", &OnlineGiftPageUI::BtnNo);
    t.Field("BtnGet", &OnlineGiftPageUI::BtnGet);
    t.Field("BtnAD", &OnlineGiftPageUI::BtnAD);
    t.Field("BtnGetAD", &OnlineGiftPageUI::BtnGetAD);
    t.Field("rewardTrans", &OnlineGiftPageUI::rewardTrans);
    t.Field("ChooseReward", &OnlineGiftPageUI::ChooseReward);
    t.Handler("ShowOnlinePage", &OnlineGiftPageUI::ShowOnlinePage);
    t.Handler("MainToggleChanged", &OnlineGiftPageUI::MainToggleChanged);
    t.Handler("GetBtnClick", &OnlineGiftPageUI::GetBtnClick);
    t.Handler("ADBtnClick", &OnlineGiftPageUI::ADBtnClick);
    t.Handler("GetADBtnClick", &OnlineGiftPageUI::GetADBtnClick);
    t.Handler("CloseBtnClick", &OnlineGiftPageUI::CloseBtnClick);
    t.Handler("RefreshClock", &OnlineGiftPageUI::RefreshClock);
}

// Seconds since the stored stamp. A stamp that cannot be read is replaced by the present time, so
// counting starts from 0 instead of staying stuck.
int64_t OnlineGiftPageUI::Elapsed() {
    records::GameData& data = records::GameData::Instance();
    const engine::DateTime now = records::LocalNow();
    if (!records::ParseStamp(data.onlineTimeStr)) data.onlineTimeStr = now.Format();
    return OnlineElapsed(data.onlineTimeStr, now).value_or(0);
}

// Looks up by path the nodes the other methods use. A missing node leaves an empty handle, which
// the users check before touching it.
void OnlineGiftPageUI::Awake() {
    engine::Node* root = GetNode();
    auto find = [root](const char* path) { return engine::Handle<engine::Node>(root->Find(path)); };
    BtnHave = find("haveBtn");
    BtnNo = find("noBtn");
    BtnGet = find("GetBtn");
    BtnAD = find("ADBtn");
    BtnGetAD = find("GetADBtn");
    rewardTrans = find("RewardThing");
    engine::Node* clock = root->Find("timetxt");
    timeTxt = engine::Handle<engine::Text>(clock ? clock->GetComponent<engine::Text>() : nullptr);
}

void OnlineGiftPageUI::Start() {
    Label();
}

// Called from both Start and ShowOnlinePage, so it has to bear being run more than once. Texts and
// pictures are set on the first call only.
void OnlineGiftPageUI::Label() {
    if (!labelled_) {
        labelled_ = true;
        ui::LanguageManager& texts = ui::LanguageManager::Instance();
        engine::Node* root = GetNode();
        texts.SetTxt(root->Find("txt"), "freegift");
        texts.SetTxt(root->Find("GetBtn/txt"), "freecollect");
        texts.SetTxt(root->Find("haveBtn/txt"), "collect");
        texts.SetTxt(root->Find("noBtn/txt"), "cominggift");
        texts.SetTxt(root->Find("GetADBtn/txt"), "Free");
        if (engine::Node* bonus = root->Find("ADBtn/txt"))
            if (auto* text = bonus->GetComponent<engine::Text>()) text->SetText("+" + std::to_string(kOnlineBonusGold));
        SetPictures();
    }
    // Kept outside the labelled_ block: if there was no advert manager at the first call, each
    // later call tries again, and once subscribed it is not added twice.
    if (!subscribed_)
        if (platform::PluginManagerAD* ads = platform::PluginManagerAD::Instance()) {
            ads->OnRewardRewarded.Add(this, &OnlineGiftPageUI::ADReward);
            subscribed_ = true;
        }
}

void OnlineGiftPageUI::OnDestroy() {
    if (subscribed_)
        if (platform::PluginManagerAD* ads = platform::PluginManagerAD::Instance())
            ads->OnRewardRewarded.Remove(this, &OnlineGiftPageUI::ADReward);
    subscribed_ = false;
}

// Fills in the gold amount and the item picture of each gift from the rewards held in LockData. It
// needs rewardTrans from Awake and does nothing without it.
void OnlineGiftPageUI::SetPictures() {
    engine::Node* things = rewardTrans.Get();
    if (!things) return;
    const records::LockData& locks = records::LockData::Instance();
    for (int gift = 1; gift <= kOnlineGifts; ++gift) {
        if (engine::Node* gold = things->Find(Child(gift, "goldtxt")))
            if (auto* text = gold->GetComponent<engine::Text>()) text->SetText("+" + std::to_string(OnlineGold(gift)));
        const GiftItem item = ItemOf(gift);
        // No item word means there is no picture to choose; the gold text above has been set by
        // then.
        if (item.word.empty()) continue;
        engine::Node* main = things->Find(Child(gift, "main"));
        if (!main) continue;
        // A drawn "diamond" is no item: the gift is its gold alone.
        main->SetActive(item.word != kGoldWord);
        if (item.word == kGoldWord) continue;
        engine::Node* picture = main->Find("main");
        if (auto* image = picture ? picture->GetComponent<engine::Image>() : nullptr) {
            // Dress gifts and the others take their sprite names from different lookups, chosen by
            // the flag ItemOf set.
            const std::string name = item.dress ? locks.GetdressUI(item.word, item.num)
                                                : locks.GetmakeUI(item.word, item.num);
            image->SetSprite(shell::ResourecesSearcher::Instance().GetSprite(name));
            if (image->GetSprite()) image->SetNativeSize();
        }
    }
    // Gift 5 shows the pet on offer, or nothing beside its gold.
    engine::Node* pets = things->Find(Child(kPetGift, "main"));
    if (!pets) return;
    const int pet = locks.reward5Num;
    pets->SetActive(pet >= 1);
    for (size_t i = 0; i < pets->GetChildCount(); ++i) {
        engine::Node* child = pets->GetChild(i);
        // Children are named by pet number, so exactly the one matching the offer stays visible;
        // with 2 on offer, child "2" is on and its siblings are off.
        child->SetActive(child->GetName() == std::to_string(pet));
    }
}

// Opens the page on gift 1 and starts the clock. The closing button stops the clock again.
void OnlineGiftPageUI::ShowOnlinePage() {
    // Opening the page twice without closing it would otherwise leave two repeating ticks running.
    CancelInvoke("RefreshClock");
    GetNode()->SetActive(true);
    Label();
    if (engine::Node* content = GetNode()->Find("alltoggle/Content"))
        if (auto* rt = engine::RectTransform::Of(content)) engine::DOAnchorPosX(rt, 0, kSlideSeconds);
    InvokeRepeating("RefreshClock", 0.0f, 1.0f, [this] { RefreshClock(); });
    // Called directly as well, so the masks and the clock text are right before the first gift is
    // shown.
    RefreshClock();
    // Tab 1 on; shown at once even when it was on already (no change event comes then).
    if (engine::Node* first = GetNode()->Find("alltoggle/Content/1"))
        if (auto* toggle = first->GetComponent<engine::Toggle>()) toggle->SetIsOnWithoutNotify(true);
    ShowGift(1);
}

// One clock tick. It sets each mask only when its state differs, and uses that change to know when
// the buttons need updating.
void OnlineGiftPageUI::RefreshClock() {
    const int64_t elapsed = Elapsed();
    bool changed = false;
    for (int gift = 1; gift <= kOnlineGifts; ++gift) {
        engine::Node* mask = GetNode()->Find("alltoggle/Content/" + std::to_string(gift) + "/mask");
        if (!mask) continue;
        const bool masked = OnlineGiftMasked(gift, elapsed);
        if (mask->IsActiveSelf() != masked) {
            mask->SetActive(masked);
            // Only a change on the gift in view matters, since the buttons describe no other gift.
            changed = changed || gift == ChooseReward;
        }
    }
    if (engine::Text* text = timeTxt.Get()) {
        const int64_t minutes = elapsed / 60, seconds = elapsed % 60;
        // Minutes run on past 60 and seconds are padded to two digits: 125 seconds gives "2:05"
        // and 3700 gives "61:40".
        text->SetText(std::to_string(minutes) + (seconds < 10 ? ":0" : ":") + std::to_string(seconds));
    }
    // The gift on show just opened: its buttons follow at once.
    if (changed) RefreshButtons();
}

// Runs for the tab that goes off as well as the one that goes on. The first only hides its gift,
// the second becomes the gift on show.
void OnlineGiftPageUI::MainToggleChanged(engine::Node* toggleNode) {
    auto* toggle = toggleNode ? toggleNode->GetComponent<engine::Toggle>() : nullptr;
    if (!toggle) return;
    // The tab's node name is its gift number. A name that is no number gives 0, which the range
    // check turns away.
    const int gift = std::atoi(toggleNode->GetName().c_str());
    if (gift < 1 || gift > kOnlineGifts) return;
    if (engine::Node* thing = rewardTrans.Get() ? rewardTrans.Get()->Find(std::to_string(gift)) : nullptr)
        thing->SetActive(toggle->GetIsOn());
    if (toggle->GetIsOn()) ShowGift(gift);
}

// Makes one gift current and hides all others, so the result is right even if no toggle event came
// for the previous tab.
void OnlineGiftPageUI::ShowGift(int gift) {
    ChooseReward = gift;
    if (engine::Node* things = rewardTrans.Get())
        for (int g = 1; g <= kOnlineGifts; ++g)
            if (engine::Node* thing = things->Find(std::to_string(g))) thing->SetActive(g == gift);
    RefreshButtons();
}

// Derives every button from three facts: claimed, bonus taken and still masked. An open unclaimed
// gift shows the get button, a closed one shows the early advert, and a claimed one shows the
// "have" button.
void OnlineGiftPageUI::RefreshButtons() {
    const records::LockData& locks = records::LockData::Instance();
    const int gift = ChooseReward;
    const bool claimed = Contains(locks.OnlineRewardList, gift);
    const bool bonusTaken = Contains(locks.MoreRewardList, gift);
    const bool masked = OnlineGiftMasked(gift, Elapsed());
    Show(BtnHave, claimed);
    Show(BtnGet, !claimed && !masked);
    Show(BtnGetAD, !claimed && masked);
    // The bonus is offered once the gift is open or claimed. A gift claimed early is still masked
    // by the clock, yet its bonus becomes available through the claimed half of the test.
    Show(BtnAD, !bonusTaken && (claimed || !masked));
    Show(BtnNo, false);
}

void OnlineGiftPageUI::Show(const engine::Handle<engine::Node>& node, bool shown) const {
    if (engine::Node* n = node.Get()) n->SetActive(shown);
}

// The one way a gift is paid, used by the plain button and the early advert alike. It refuses a
// number out of range or a gift already claimed and returns false. It does not look at the clock;
// the caller decides whether the wait matters.
bool OnlineGiftPageUI::Claim(int gift) {
    records::LockData& locks = records::LockData::Instance();
    if (gift < 1 || gift > kOnlineGifts || Contains(locks.OnlineRewardList, gift)) return false;
    // Recorded before paying, so a second call for the same gift is refused by the check above.
    locks.OnlineRewardList.push_back(gift);
    // Holds the lowest gift not yet claimed, or 0 when none is left: after claiming 1 and 3 it is
    // 2.
    locks.RewardType = NextOnlineGift(locks.OnlineRewardList);
    engine::Node* from = rewardTrans.Get() ? rewardTrans.Get()->Find(std::to_string(gift)) : nullptr;
    PayGold(GetNode(), OnlineGold(gift), from);
    const GiftItem item = ItemOf(gift);
    // A gold word drawn as the item adds nothing here, as the gift's gold was already paid above.
    if (!item.word.empty() && item.word != kGoldWord) GrantItem(item.word, item.num);
    if (gift == kPetGift && locks.reward5Num >= 1) GrantPet(locks.reward5Num);
    // An advert can end after the player moved to another tab, and that tab's buttons do not
    // depend on this gift.
    if (gift == ChooseReward) RefreshButtons();
    return true;
}

void OnlineGiftPageUI::GetBtnClick() {
    ui::AudioPlayer::Instance().PlaySound("claim");
    // The plain claim is for an open gift; a closed one goes by the advert.
    if (OnlineGiftMasked(ChooseReward, Elapsed())) return;
    Claim(ChooseReward);
}

void OnlineGiftPageUI::GetADBtnClick() {
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    // The gift is noted now because the reward event brings back only a tag, and ChooseReward may
    // have changed by then.
    pendingEarly_ = ChooseReward;
    if (platform::PluginManagerAD* ads = platform::PluginManagerAD::Instance()) ads->ShowRewardAD(kEarlyTag);
}

void OnlineGiftPageUI::ADBtnClick() {
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    pendingBonus_ = ChooseReward;
    if (platform::PluginManagerAD* ads = platform::PluginManagerAD::Instance()) ads->ShowRewardAD(kBonusTag);
}

// Receives the event for every rewarded advert and acts only on this page's two tags. The early
// tag claims the noted gift whatever the clock says, and the bonus tag pays extra gold for it.
void OnlineGiftPageUI::ADReward(std::string tag) {
    records::LockData& locks = records::LockData::Instance();
    if (tag == kEarlyTag) {
        // Taking the number and leaving 0 behind makes a second event without a new button press
        // do nothing.
        const int gift = std::exchange(pendingEarly_, 0);
        if (gift != 0) Claim(gift);
    } else if (tag == kBonusTag) {
        const int gift = std::exchange(pendingBonus_, 0);
        // The range check also covers 0, meaning no bonus was asked for. The list check allows one
        // bonus per gift.
        if (gift < 1 || gift > kOnlineGifts || Contains(locks.MoreRewardList, gift)) return;
        locks.MoreRewardList.push_back(gift);
        PayGold(GetNode(), kOnlineBonusGold, BtnAD.Get());
        if (gift == ChooseReward) RefreshButtons();
    }
}

void OnlineGiftPageUI::CloseBtnClick() {
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    // Stops the ticking while hidden. Time still counts, because Elapsed works from the stamp and
    // not from the ticks.
    CancelInvoke("RefreshClock");
    GetNode()->SetActive(false);
}

}  // namespace rewards
