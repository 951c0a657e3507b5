/*
 * Runs a page of three face-down cards that deals anew when the stored deal stamp is due. One card
 * may be turned per deal: its prize is paid when the turning animation ends, and a rewarded advert
 * pays what is left. The state of a deal lives in the preferences store, so reopening the page
 * rebuilds the same view from the keys instead of from members. A tap runs as a chain of tween
 * callbacks, from wobble to light fill to payout, with turning_ holding the card number until the
 * fill is done. The paid flags are written before the prizes are granted, and each payout path
 * checks them first.
 */
#include "game/rewards/daily_reward_ui.h"

#include "engine/anim/particle_emitter_2d.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/prefs/prefs.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_preset.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/audio/audio_player.h"
#include "game/language/language_manager.h"
#include "game/platform/plugin_manager_ad.h"
#include "game/records/lock_data.h"
#include "game/records/pref_stamps.h"
#include "game/records/reward_str.h"
#include "game/resources/resoureces_searcher.h"
#include "game/rewards/reward_grants.h"

namespace rewards {
namespace {

constexpr const char* kCardTimeKey = "DailyRewardTime";
// Number of the card turned in this deal, 1 to 3, or 0 while all are still face down.
constexpr const char* kCardClickKey = "dailyClickNum";
// Becomes 1 once the turned card's own prize is paid, by the end of the turn, the get button or
// the advert.
constexpr const char* kCardGetKey = "dailyGetBtnClick";
// Becomes 1 once the advert has paid the rest; every card then shows open and claimed.
constexpr const char* kCardAdKey = "dailyADClick";
// Stays 1 after the first deal ever, so the starter cards are dealt a single time. Deal resets the
// other flags but not this one.
constexpr const char* kCardFirstKey = "isFirstDailyReward";

// Slots follow prize order, not card position: "dailyReward1" with "dailyReward1Num" is what the
// turned card pays, whichever card that is.
std::string PrizeKey(int n) { return "dailyReward" + std::to_string(n); }
std::string PrizeNumKey(int n) { return PrizeKey(n) + "Num"; }

// The card a node name stands for: 1 to 3, 0 for anything else.
int CardNumber(const engine::Node* card) {
    if (!card) return 0;
    const std::string& name = card->GetName();
    return name == "1" ? 1 : name == "2" ? 2 : name == "3" ? 3 : 0;
}

void PlaySound(const char* name) { ui::AudioPlayer::Instance().PlaySound(name); }

}  // namespace

// The strings are separate from the C++ names, so renaming a member does not rename its registered
// entry.
REGISTER_COMPONENT(DailyRewardUI) {
    t.Field("BtnGet", &DailyRewardUI::BtnGet);
    t.Field("BtnAD", &DailyRewardUI::BtnAD);
    t.Field("ADStr", &DailyRewardUI::ADStr);
    t.Handler("CardBtnClick", &DailyRewardUI::CardBtnClick);
    t.Handler("GetBtnClick", &DailyRewardUI::GetBtnClick);
    t.Handler("ADBtnClick", &DailyRewardUI::ADBtnClick);
    t.Handler("QuitBtnClick", &DailyRewardUI::QuitBtnClick);
}

// Index 0 is the prize of the turned card, and 1 and 2 are the ones the advert adds.
std::array<Prize, 3> DailyRewardUI::StoredPrizes() {
    std::array<Prize, 3> prizes;
    for (int n = 1; n <= 3; ++n) {
        Prize& prize = prizes[static_cast<size_t>(n - 1)];
        prize.word = engine::Prefs::GetString(PrizeKey(n));
        prize.num = engine::Prefs::GetInt(PrizeNumKey(n));
        // A prize word that went missing from the store pays the card gold instead of nothing.
        if (prize.word.empty()) prize = {kGoldWord, kCardGold};
    }
    return prizes;
}

void DailyRewardUI::Awake() {
    engine::Node* root = GetNode();
    BtnGet = engine::Handle<engine::Node>(root->Find("getBtn"));
    BtnAD = engine::Handle<engine::Node>(root->Find("ADBtn"));
    // Remember the laid-out position now, because PlaceAdvertButton later overwrites x with 0 when
    // the button stands alone.
    if (auto* rt = engine::RectTransform::Of(BtnAD.Get())) adSideX_ = rt->anchoredPosition.x;
    // Card 1's resting height serves all three cards when ResetCards lowers their contents again.
    if (engine::Node* card = Card(1))
        if (auto* rt = engine::RectTransform::Of(card->Find("main"))) mainStartY_ = rt->anchoredPosition.y;
}

void DailyRewardUI::Start() {
    ui::LanguageManager& texts = ui::LanguageManager::Instance();
    engine::Node* root = GetNode();
    texts.SetTxt(root->Find("txt"), "choosecard");
    texts.SetTxt(root->Find("ADBtn/txt"), "claimall");
    texts.SetTxt(root->Find("getBtn/txt"), "claimdaily");
    texts.SetTxt(root->Find("title/txt"), "daily");
    for (int n = 1; n <= 3; ++n)
        if (engine::Node* card = Card(n)) texts.SetTxt(card->Find("main/claim/txt"), "claimed");
    // The subscription lasts until OnDestroy, not until the page is hidden, so an advert that
    // finishes after the page was closed still pays.
    if (platform::PluginManagerAD* ads = platform::PluginManagerAD::Instance()) {
        ads->OnRewardRewarded.Add(this, &DailyRewardUI::ADReward);
        subscribed_ = true;
    }
}

void DailyRewardUI::OnEnable() {
    // A card in flight finishes on its own (tweens run on while the page is hidden).
    if (turning_ == 0) Refresh();
}

// Removes the callback only if Start added it, and looks the manager up again since it may be gone
// by now.
void DailyRewardUI::OnDestroy() {
    if (subscribed_)
        if (platform::PluginManagerAD* ads = platform::PluginManagerAD::Instance())
            ads->OnRewardRewarded.Remove(this, &DailyRewardUI::ADReward);
    subscribed_ = false;
}

engine::Node* DailyRewardUI::Card(int n) const {
    return GetNode()->Find(std::to_string(n));
}

void DailyRewardUI::Show(engine::Node* node, bool shown) const {
    if (node) node->SetActive(shown);
}

void DailyRewardUI::ShowAt(const char* path, bool shown) const {
    Show(GetNode()->Find(path), shown);
}

// Rebuilds the page from the stored keys: first everything face down, then a new deal if one is
// due, then the open state on top if a card was already turned. ResetCards has to come first, as
// the early returns below rely on the buttons being hidden and the cards being tappable.
void DailyRewardUI::Refresh() {
    ResetCards();
    // Deal sets the click key back to 0, so after a new deal the read below leads to the early
    // return and the cards stay face down.
    if (CardsDue(engine::Prefs::GetString(kCardTimeKey), records::LocalNow())) Deal();
    const int turned = engine::Prefs::GetInt(kCardClickKey);
    if (turned < 1 || turned > 3) return;
    // A card was turned in this period: none other can be.
    SetCardsEnabled(false);
    StopIdle();
    ShowAt("txt", false);
    ShowAt("part", false);
    DrawPictures(turned);
    // With everything paid there is nothing left to offer, so both buttons stay hidden as
    // ResetCards left them.
    if (engine::Prefs::GetInt(kCardAdKey) == 1) {
        for (int n = 1; n <= 3; ++n) ShowOpen(n, true);
        return;
    }
    const bool paid = engine::Prefs::GetInt(kCardGetKey) == 1;
    ShowOpen(turned, paid);
    Show(BtnAD.Get(), true);
    // The game ended between the turn and its payout: the prize waits on "getBtn".
    Show(BtnGet.Get(), !paid);
    // Must follow the two Show calls, because the position depends on whether the get button is
    // active.
    PlaceAdvertButton();
}

void DailyRewardUI::PlaceAdvertButton() {
    // Beside the get button while that shows, else in the middle.
    engine::Node* get = BtnGet.Get();
    if (auto* rt = engine::RectTransform::Of(BtnAD.Get()))
        rt->anchoredPosition.x = get && get->IsActiveSelf() ? adSideX_ : 0.0f;
}

// Chooses three prizes and stores them before any card is tapped, so the outcome does not depend
// on which card is picked. Clearing the flags opens the new period, and the fresh stamp keeps the
// next Refresh from dealing again.
void DailyRewardUI::Deal() {
    std::array<Prize, 3> prizes;
    if (engine::Prefs::GetInt(kCardFirstKey) == 0) {
        engine::Prefs::SetInt(kCardFirstKey, 1);
        prizes = StarterCards();
    } else {
        records::LockData& locks = records::LockData::Instance();
        const int b = engine::Random::Range(1, 3);
        // Two statements fix the order of the draws, dress then make; as arguments of one call
        // their order would be up to the compiler.
        const std::string dress = locks.GetDressReward();
        const std::string make = locks.GetMakeReward();
        prizes = LaterCards(b, dress, make);
    }
    for (int n = 1; n <= 3; ++n) {
        engine::Prefs::SetString(PrizeKey(n), prizes[static_cast<size_t>(n - 1)].word);
        engine::Prefs::SetInt(PrizeNumKey(n), prizes[static_cast<size_t>(n - 1)].num);
    }
    engine::Prefs::SetInt(kCardClickKey, 0);
    engine::Prefs::SetInt(kCardAdKey, 0);
    engine::Prefs::SetInt(kCardGetKey, 0);
    engine::Prefs::SetString(kCardTimeKey, records::NowStamp());
}

// Undoes whatever an earlier turn left on the cards: tweens, scale, rotation, light fill, raised
// contents and claim marks. It touches only nodes, never the stored keys.
void DailyRewardUI::ResetCards() {
    for (int n = 1; n <= 3; ++n) {
        engine::Node* card = Card(n);
        if (!card) continue;
        // A tween still running on the card would overwrite the scale and rotation set next.
        engine::DOKill(card);
        card->SetLocalScale(engine::Vec3::One());
        card->SetLocalEulerAngles({});
        if (auto* image = card->GetComponent<engine::Image>()) image->SetEnabled(true);
        if (auto* button = card->GetComponent<engine::Button>()) button->SetInteractable(true);
        Show(card->Find("bg"), false);
        if (engine::Node* light = card->Find("light"))
            if (auto* fill = light->GetComponent<engine::Image>()) fill->SetFillAmount(0);
        if (engine::Node* main = card->Find("main")) {
            main->SetActive(false);
            if (auto* rt = engine::RectTransform::Of(main)) rt->anchoredPosition.y = mainStartY_;
        }
        Show(card->Find("main/claim"), false);
        Show(card->Find("Btnstar"), false);
        if (engine::TweenPreset* idle = engine::TweenPreset::Find(card, "")) idle->DORestart();
    }
    ShowAt("txt", true);
    ShowAt("part", true);
    Show(BtnGet.Get(), false);
    Show(BtnAD.Get(), false);
}

void DailyRewardUI::SetCardsEnabled(bool enabled) {
    for (int n = 1; n <= 3; ++n)
        if (engine::Node* card = Card(n))
            if (auto* button = card->GetComponent<engine::Button>()) button->SetInteractable(enabled);
}

// Pauses the idle motion and levels each card, since a pause alone would leave it at whatever
// angle it had reached.
void DailyRewardUI::StopIdle() {
    for (int n = 1; n <= 3; ++n) {
        engine::Node* card = Card(n);
        if (!card) continue;
        if (engine::TweenPreset* idle = engine::TweenPreset::Find(card, "")) idle->DOPause();
        card->SetLocalEulerAngles({});
    }
}

// Gives the turned card prize 1 and deals the other two out from left over prizes. With card 2
// turned, card 1 shows prize 2, card 2 shows prize 1 and card 3 shows prize 3. Refresh passes the
// stored card number, so a reopened page repeats the same layout.
void DailyRewardUI::DrawPictures(int turned) {
    const std::array<Prize, 3> prizes = StoredPrizes();
    const records::LockData& locks = records::LockData::Instance();
    size_t next = 1;  // the others show prizes 2 and 3 in card order
    for (int n = 1; n <= 3; ++n) {
        engine::Node* card = Card(n);
        if (!card) continue;
        const Prize& prize = n == turned ? prizes[0] : prizes[next++];
        engine::Node* picture = card->Find("main/main");
        engine::Node* amount = card->Find("main/txt");
        auto* image = picture ? picture->GetComponent<engine::Image>() : nullptr;
        const std::string sprite =
            prize.IsGold() ? std::string("gold") : locks.GetRewardUIStr(prize.word, prize.num);
        if (image) {
            image->SetSprite(shell::ResourecesSearcher::Instance().GetSprite(sprite));
            // Without a sprite there is no native size to take, so the picture keeps its present
            // size.
            if (image->GetSprite()) image->SetNativeSize();
        }
        if (amount) {
            amount->SetActive(prize.IsGold());
            if (auto* text = amount->GetComponent<engine::Text>()) text->SetText(std::to_string(prize.num));
        }
    }
}

// Puts a card straight into the state the turning animation ends in, without tweens. The claim
// mark and star appear only if its prize has been paid.
void DailyRewardUI::ShowOpen(int n, bool withClaim) {
    engine::Node* card = Card(n);
    if (!card) return;
    if (auto* image = card->GetComponent<engine::Image>()) image->SetEnabled(false);
    if (auto* button = card->GetComponent<engine::Button>()) button->SetInteractable(false);
    Show(card->Find("bg"), true);
    if (engine::Node* light = card->Find("light"))
        if (auto* fill = light->GetComponent<engine::Image>()) fill->SetFillAmount(1);
    if (engine::Node* main = card->Find("main")) {
        main->SetActive(true);
        if (auto* rt = engine::RectTransform::Of(main)) rt->anchoredPosition.y = kOpenY;
    }
    Show(card->Find("main/claim"), withClaim);
    Show(card->Find("Btnstar"), withClaim);
}

void DailyRewardUI::CardBtnClick(engine::Node* card) {
    const int n = CardNumber(card);
    // One card a period: a tap on another face-down card (or a second tap) does nothing.
    if (n == 0 || turning_ != 0 || engine::Prefs::GetInt(kCardClickKey) != 0) return;
    SetCardsEnabled(false);
    StopIdle();
    ShowAt("part", false);
    ShowAt("txt", false);
    PlaySound("turn");
    // Stored before the animation starts: if the game ends midway, Refresh finds a turned but
    // unpaid card and shows the get button for it.
    engine::Prefs::SetInt(kCardClickKey, n);
    turning_ = n;
    // The page can be destroyed while the tween runs, so the callbacks hold a handle and test it
    // instead of capturing this.
    const engine::Handle<DailyRewardUI> self(this);
    engine::DOScale(card, 0.6f, kWobbleSeconds)
        .SetLoops(kWobbleLoops, engine::LoopType::Yoyo)
        .OnComplete([self, n] {
            if (DailyRewardUI* page = self.Get()) page->OnFlipped(n);
        });
    // The contents are still hidden under the inactive "main" node, so the pictures can be set
    // while the card wobbles.
    DrawPictures(n);
}

// Second step of a turn: swaps the card face for its background and fills the light, then hands
// over to OnFilled.
void DailyRewardUI::OnFlipped(int n) {
    engine::Node* card = Card(n);
    if (!card) return;
    // A yoyo with an odd number of loops would end at 0.6, so full size is set by hand.
    card->SetLocalScale(engine::Vec3::One());
    PlaySound("open");
    if (auto* image = card->GetComponent<engine::Image>()) image->SetEnabled(false);
    Show(card->Find("bg"), true);
    engine::Node* light = card->Find("light");
    auto* fill = light ? light->GetComponent<engine::Image>() : nullptr;
    // With no light to fill there is no tween to wait for; going on directly still clears turning_
    // and pays the prize.
    if (!fill) {
        OnFilled(n);
        return;
    }
    const engine::Handle<DailyRewardUI> self(this);
    engine::DOFillAmount(fill, 1.0f, kFillSeconds).OnComplete([self, n] {
        if (DailyRewardUI* page = self.Get()) page->OnFilled(n);
    });
}

// Last step of a turn: raises the contents, pays the first prize and then offers the advert.
// Clearing turning_ lets OnEnable refresh the page again.
void DailyRewardUI::OnFilled(int n) {
    turning_ = 0;
    engine::Node* card = Card(n);
    if (!card) return;
    if (engine::Node* main = card->Find("main")) {
        main->SetActive(true);
        if (auto* rt = engine::RectTransform::Of(main)) engine::DOAnchorPosY(rt, kOpenY, kRiseSeconds);
    }
    Show(card->Find("Btnstar"), true);
    PayFirst();
    Show(card->Find("main/claim"), true);
    // The advert may have been taken while the card turned: it paid everything already.
    if (engine::Prefs::GetInt(kCardAdKey) == 1) {
        for (int other = 1; other <= 3; ++other)
            if (other != n) ShowOpen(other, true);
        return;
    }
    Show(BtnAD.Get(), true);
    PlaceAdvertButton();
}

// Pays the turned card's prize at most once per deal. The end of the turn and the get button both
// come through here, and whichever is second finds the flag set and does nothing.
void DailyRewardUI::PayFirst() {
    if (engine::Prefs::GetInt(kCardGetKey) == 1) return;
    engine::Prefs::SetInt(kCardGetKey, 1);
    const int turned = engine::Prefs::GetInt(kCardClickKey);
    GrantPrize(GetNode(), StoredPrizes()[0], Card(turned));
}

void DailyRewardUI::GetBtnClick() {
    PlaySound("claim");
    PayFirst();
    const int turned = engine::Prefs::GetInt(kCardClickKey);
    if (engine::Node* card = Card(turned)) {
        Show(card->Find("main/claim"), true);
        Show(card->Find("Btnstar"), true);
    }
    Show(BtnGet.Get(), false);
    // With the get button now hidden, this moves the advert button to the middle.
    PlaceAdvertButton();
}

void DailyRewardUI::ADBtnClick() {
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    if (platform::PluginManagerAD* ads = platform::PluginManagerAD::Instance()) ads->ShowRewardAD(ADStr);
}

// Handles the reward event shared with other pages, so tags other than this page's are ignored.
void DailyRewardUI::ADReward(std::string tag) {
    if (tag != ADStr) return;
    // Only while the offer is open: a card turned in this period and the advert not yet paid.
    const int turned = engine::Prefs::GetInt(kCardClickKey);
    if (turned < 1 || turned > 3 || engine::Prefs::GetInt(kCardAdKey) == 1) return;
    // Set before anything is granted, so a repeated event for the same deal stops at the check
    // above.
    engine::Prefs::SetInt(kCardAdKey, 1);
    const std::array<Prize, 3> prizes = StoredPrizes();
    const bool firstPaid = engine::Prefs::GetInt(kCardGetKey) == 1;
    if (!firstPaid) engine::Prefs::SetInt(kCardGetKey, 1);
    int gold = 0;
    // Skips prize 1 if the turn already paid it. For the starter cards that leaves 15 + 20 = 35
    // gold; if it was unpaid, the "top" item is granted as well.
    for (size_t i = firstPaid ? 1 : 0; i < prizes.size(); ++i) {
        if (prizes[i].IsGold())
            gold += prizes[i].num;
        else
            GrantItem(prizes[i].word, prizes[i].num);
    }
    // Gold is summed and paid in one call, so it is one payment however many gold cards there are.
    // A sum of 0 pays nothing.
    PayGold(GetNode(), gold, Card(turned));
    // While a card is still turning its animation is left alone; OnFilled sees the advert flag and
    // opens the other cards itself.
    if (turning_ == 0) {
        DrawPictures(turned);
        for (int n = 1; n <= 3; ++n) ShowOpen(n, true);
    }
    Show(BtnGet.Get(), false);
    Show(BtnAD.Get(), false);
}

void DailyRewardUI::QuitBtnClick() {
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    GetNode()->SetActive(false);
    ui::AudioPlayer::Instance().PlayBgMusic("choose_bgm");
}

}  // namespace rewards
