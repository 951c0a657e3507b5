// MainUI: the hub's life cycle (finding its nodes, the start of a visit with its first-run hand,
// daily tips, labels and repeating calls) and the small shared helpers of its handlers. The
// handlers are in hub_buttons.cpp; the coin button and the sell and reward pages in
// hub_pages.cpp.
#include "game/home/main_ui.h"

#include "game/records/game_data.h"
#include "game/records/lock_data.h"
#include "game/records/pref_stamps.h"
#include "engine/anim/particle_emitter_2d.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_preset.h"
#include "engine/ui/input.h"
#include "game/home/guide_mask.h"
#include "hub_clock.h"
#include "game/home/main_game.h"
#include "game/platform/plugin_manager_ad.h"
#include "game/audio/audio_player.h"
#include "game/language/language_manager.h"
#include "game/rewards/daily_reward_page_ui.h"
#include "game/rewards/daily_reward_ui.h"
#include "game/rewards/reward_pages.h"
#include "game/rewards/reward_rules.h"
#include "game/rewards/suit_page_ui.h"

namespace home {
namespace {

// Any value but 0 means the first visit is over. StartFirstVisit writes 1 here, and nothing else
// in this file sets it back.
constexpr const char* kFirstTipKey = "isShowFirstTip";
// Holds the day of the last start, as FormatDay writes it. StartDailyTips compares it with the
// current time to decide whether the tips and cards are due again.
constexpr const char* kTipDayKey = "BtntipTime";
// The buttons whose tip marker is dismissed for the day, with their keys.
constexpr std::pair<const char*, const char*> kDailyTips[] = {{"suitBtn", "suitBtnTip"},
                                                              {"makeBtn", "makeBtnTip"},
                                                              {"dressBtn", "dressBtnTip"},
                                                              {"eggBtn", "eggBtnTip"}};

// Button labels below "BtnContainer", then the pages' labels below the UI root.
constexpr std::pair<const char*, const char*> kButtonLabels[] = {
    {"suitBtn/txt", "suits"},
    {"photoBtn/txt", "camera"},
    {"dailyBtn/txt", "login"},
    {"gameBtn/txt", "minigames"},
    {"eggBtn/txt", "luckydraw"},
    {"sponge/txt", "sponge"},
    {"shopBtn/txt", "store"},
    {"makeBtn/txt", "makeup"},
    {"goldBtn/txt1", "coins"},
    {"babyBtn/txt", "babyfish"},
    {"decorBtn/txt", "decorate"},
    {"petBtn/txt", "secretfish"},
    {"dressBtn/txt", "dressup"},
    {"onlinegiftBtn/txt1", "freegifts"},
    {"babycBtn/txt", "baby"},
    {"conectBtn/txt", "contactus"},
    {"privacyBtn/txt", "Privacy Policy"}};
constexpr std::pair<const char*, const char*> kPageLabels[] = {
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
    {"connectPage/content", "contactContent"}};

// The pages are kept as handles rather than raw pointers, so each user asks Get() at the moment of
// use and tests the result for null.
engine::Handle<engine::Node> HandleOf(engine::Node* node) {
    return engine::Handle<engine::Node>(node);
}

// A null node and a node without the component both end in an empty handle, so Awake can wrap a
// path lookup directly without checking it first.
template <typename T>
engine::Handle<T> ComponentAt(engine::Node* node) {
    return engine::Handle<T>(node ? node->GetComponent<T>() : nullptr);
}

// The daily tips and the gift countdown both read the time here, which keeps them on the same
// local clock.
engine::DateTime Now() {
    return records::LocalNow();
}

}  // namespace

// Members are reached from outside by these strings, so the odd spellings must stay as they are
// wherever something refers to them. Start, OnDestroy and ScaleSpongeBtn also schedule and cancel
// by handler name: renaming an entry means changing those strings too.
REGISTER_COMPONENT(MainUI) {
    t.Field("suitPage", &MainUI::suitPage);
    t.Field("dailyrewardPage", &MainUI::dailyrewardPage);
    t.Field("shopPage", &MainUI::shopPage);
    t.Field("childPage", &MainUI::childPage);
    t.Field("cleanRewardPage", &MainUI::cleanRewardPage);
    t.Field("RewardPage", &MainUI::RewardPage);
    t.Field("decorShop", &MainUI::decorShop);
    t.Field("gamePage", &MainUI::gamePage);
    t.Field("onlinegiftPage", &MainUI::onlinegiftPage);
    t.Field("privacyTxt", &MainUI::privacyTxt);
    t.Field("BtnContainer", &MainUI::BtnContainer);
    t.Field("sellPage", &MainUI::sellPage);
    t.Field("sellPrice", &MainUI::sellPrice);
    t.Field("BtnDelete", &MainUI::BtnDelete);
    t.Field("RewardTimes", &MainUI::RewardTimes);
    t.Field("BtnOnlineGift", &MainUI::BtnOnlineGift);
    t.Field("isShowhand", &MainUI::isShowhand);
    t.Field("totalSeconds", &MainUI::totalSeconds);

    t.Handler("SuitBtnClick", &MainUI::SuitBtnClick);
    t.Handler("dailyBtnClick", &MainUI::dailyBtnClick);
    t.Handler("EggBtnClick", &MainUI::EggBtnClick);
    t.Handler("MakeBtnClick", &MainUI::MakeBtnClick);
    t.Handler("DressBtnClick", &MainUI::DressBtnClick);
    t.Handler("PetBtnClick", &MainUI::PetBtnClick);
    t.Handler("PetCollectBtnClick", &MainUI::PetCollectBtnClick);
    t.Handler("BabyBtnClick", &MainUI::BabyBtnClick);
    t.Handler("CamBtnClick", &MainUI::CamBtnClick);
    t.Handler("GameBtnClick", &MainUI::GameBtnClick);
    t.Handler("ShopBtnClick", &MainUI::ShopBtnClick);
    t.Handler("DecorBtnClick", &MainUI::DecorBtnClick);
    t.Handler("ChildBtnClick", &MainUI::ChildBtnClick);
    t.Handler("GoldBtnClick", &MainUI::GoldBtnClick);
    t.Handler("RightBtnClick", &MainUI::RightBtnClick);
    t.Handler("LeftBtnClick", &MainUI::LeftBtnClick);
    t.Handler("SettingBtnClick", &MainUI::SettingBtnClick);
    t.Handler("OnlineGiftBtnClick", &MainUI::OnlineGiftBtnClick);
    t.Handler("ConnectBtnClick", &MainUI::ConnectBtnClick);
    t.Handler("PrivacyCloseBtnClcik", &MainUI::PrivacyCloseBtnClcik);
    t.Handler("PrivacyBtnCLick", &MainUI::PrivacyBtnCLick);
    t.Handler("ConfirmBtnClick", &MainUI::ConfirmBtnClick);
    t.Handler("YesSellbtnClick", &MainUI::YesSellbtnClick);
    t.Handler("NoBtnClick", &MainUI::NoBtnClick);
    t.Handler("CleanPageGetBtnClick", &MainUI::CleanPageGetBtnClick);
    t.Handler("CleanPageADBtnClick", &MainUI::CleanPageADBtnClick);
    t.Handler("RewardGetBtnClick", &MainUI::RewardGetBtnClick);
    t.Handler("RewardADBtnClick", &MainUI::RewardADBtnClick);
    t.Handler("CloseShopBtnClick", &MainUI::CloseShopBtnClick);
    t.Handler("OnFunPointDown", &MainUI::OnFunPointDown);
    t.Handler("ShowBtn", &MainUI::ShowBtn);
    // Delayed and repeating calls by name.
    t.Handler("RefreshGoldTxt", &MainUI::RefreshGoldTxt);
    t.Handler("RefreshTimeTxt", &MainUI::RefreshTimeTxt);
    t.Handler("RefreshOnlineGiftTime", &MainUI::RefreshOnlineGiftTime);
    t.Handler("ShowCleanTip", &MainUI::ShowCleanTip);
    t.Handler("ShowGameTip", &MainUI::ShowGameTip);
    t.Handler("HideLeftBtn", &MainUI::HideLeftBtn);
    t.Handler("ShowFoodTip", &MainUI::ShowFoodTip);
    t.Handler("ShowMedicineTip", &MainUI::ShowMedicineTip);
    t.Handler("ShowCleanRewardPage", &MainUI::ShowCleanRewardPage);
    t.Handler("TipHideLeftBtn", &MainUI::TipHideLeftBtn);
}

// --- life cycle ---------------------------------------------------------------

void MainUI::Awake() {
    records::CommonUI::Awake();
    // The reward pages take their slots before any handle to them is taken.
    rewards::MountRewardPages(GetNode());
    // The lookups replace whatever the registered fields of the same name held before, even with
    // an empty handle when the path is not found. sellPrice and RewardTimes are not looked up here
    // and keep their values.
    suitPage = HandleOf(At("suitPage"));
    dailyrewardPage = HandleOf(At("dailyRewardPage"));
    shopPage = HandleOf(At("shop"));
    childPage = HandleOf(At("childPage"));
    cleanRewardPage = HandleOf(At("cleanRewardPage"));
    RewardPage = HandleOf(At("RewardPage"));
    decorShop = HandleOf(At("decorshop"));
    gamePage = HandleOf(At("gamePage"));
    onlinegiftPage = HandleOf(At("onlinegiftPage"));
    privacyTxt = HandleOf(At("privacyTxt"));
    // Assigned ahead of the InContainer lookups below, which search from this handle and fall back
    // to a search by name only while it is empty.
    BtnContainer = HandleOf(At("BtnContainer"));
    sellPage = HandleOf(At("sellPage"));
    goldtxt = ComponentAt<engine::Text>(InContainer("goldBtn/txt"));
    fillGold = ComponentAt<engine::Image>(InContainer("goldBtn/fill"));
    BtnDelete = HandleOf(At("DeleteBtn"));
    BtnOnlineGift = HandleOf(InContainer("onlinegiftBtn"));
    mainfood = HandleOf(InContainer("food/main"));
    mainmedicine = HandleOf(InContainer("medicine/main"));
    mainsponge = HandleOf(InContainer("sponge/main"));
    maingold = HandleOf(InContainer("goldBtn/main"));
    tiphand = HandleOf(InContainer("makeBtn/hand"));
    onlineTxt = ComponentAt<engine::Text>(InContainer("onlinegiftBtn/txt"));
    // Init belongs in Awake because StartFirstVisit, which runs from Start, may already call Show
    // on the same mask.
    if (engine::Node* mask = At("guidemask"))
        if (auto* guide = mask->GetComponent<GuideMask>()) guide->Init();
}

// The order matters. The game is found first because the first visit needs it. StartFirstVisit
// then comes before StartDailyTips and the calendar, since both ask TutorialShowing whether the
// mask is up. The tip markers are set after StartDailyTips, which may have reset their keys.
void MainUI::Start() {
    records::CommonUI::Start();
    ui::AudioPlayer::Instance().PlayBgMusic("bgm_fishtank");
    if (engine::Node* game = gameContainer.Get())
        gameC = engine::Handle<MainGame>(game->GetComponent<MainGame>());
    // Reached when there is no container or it lacks the component. If this search fails as well,
    // gameC stays empty and PutOnSuit does nothing.
    if (!gameC)
        if (engine::Engine* e = engine::Engine::Current())
            gameC = engine::Handle<MainGame>(e->Scenes().FindObjectOfType<MainGame>(true));
    SetPageLabels();
    RefreshGoldTxt();

    // A change of dress on the suit page goes through PutOnSuit to MainGame::ChangeSuit, so the
    // page needs no knowledge of the game.
    if (rewards::SuitPageUI* suits = PageOf<rewards::SuitPageUI>(suitPage))
        suits->onDressChanged.Add(this, &MainUI::PutOnSuit);
    if (platform::PluginManagerAD* ads = platform::PluginManagerAD::Instance()) {
        // The callback captures a handle instead of the bare pointer, so a reward that arrives
        // after the hub is gone finds null and is dropped.
        const engine::Handle<MainUI> self(this);
        // The returned id is kept for OnDestroy, which needs it to take the listener off again.
        rewardListener_ = ads->OnRewardRewarded.Add(
            [self](std::string tag) {
                if (MainUI* hub = self.Get()) hub->ADReward(tag);
            },
            this);
    }

    StartFirstVisit();
    // A single call: the side buttons stay as they are for the first two seconds of the visit and
    // are then hidden.
    Invoke("HideLeftBtn", 2.0f);
    StartDailyTips();
    for (const auto& [button, key] : kDailyTips)
        SetActiveAt(std::string("BtnContainer/") + button + "/tip",
                    engine::Prefs::GetInt(key) != 1);
    // The first flip comes after 4 seconds, then one every 5.
    InvokeRepeating("ShowGameTip", 4.0f, 5.0f);
    // The first-run tutorial points at the food button under the pages: the calendar and the
    // cards wait for a later visit (or their buttons) then.
    if (engine::Node* seven = At("dailyRewardPageSeven"); seven && !TutorialShowing())
        if (auto* calendar = seven->GetComponent<rewards::DailyRewardPageUI>()) calendar->ShowPage();
    SetActiveAt("BtnContainer/onlinegiftBtn/tip", records::LockData::Instance().RewardType != 0);
    SetLabels();
    // Called once directly because the repeating call below first fires after a second, and until
    // then the clock would show stale content.
    RefreshTimeTxt();
    InvokeRepeating("RefreshTimeTxt", 1.0f, 1.0f);
}

// The makeup hand stays until the first touch anywhere. Clearing isShowhand makes this a single
// step, after which the tutorial hand may take its place.
void MainUI::Update() {
    if (isShowhand && engine::Input::AnyTouchThisFrame()) {
        isShowhand = false;
        if (engine::Node* hand = tiphand.Get()) hand->SetActive(false);
        ShowTutorialHand();
    }
}

void MainUI::ShowTutorialHand() {
    if (!tutorialHandWaits_) return;
    // Used up before the checks, so when one of them fails the hand is dropped, not postponed to
    // the next call.
    tutorialHandWaits_ = false;
    // Not when the touch that dismissed the makeup hand already took the food out, nor once the
    // tutorial is over.
    engine::Node* mask = At("guidemask");
    if (!mask || !mask->IsActiveSelf()) return;
    engine::Node* game = gameContainer.Get();
    // Same fallback as in StartFirstVisit: the container if it is set, otherwise the node that
    // carries the MainGame component.
    if (!game && gameC.Get()) game = gameC.Get()->GetNode();
    if (engine::Node* food = game ? game->Find("allfun/food") : nullptr)
        if (food->IsActiveSelf()) return;
    SetActiveAt("tiphand1", true);
}

void MainUI::OnDestroy() {
    // Zero stands for no listener, which is the case when there was no ad manager at Start.
    if (rewardListener_ != 0) {
        if (platform::PluginManagerAD* ads = platform::PluginManagerAD::Instance())
            ads->OnRewardRewarded.Remove(rewardListener_);
        rewardListener_ = 0;
    }
    CancelInvoke("ShowCleanTip");
    CancelInvoke("ShowGameTip");
    CancelInvoke("RefreshTimeTxt");
}

void MainUI::StartFirstVisit() {
    if (engine::Prefs::GetInt(kFirstTipKey) != 0) return;
    // Written before anything is shown, so the flag marks the tutorial as started, not as
    // finished.
    engine::Prefs::SetInt(kFirstTipKey, 1);
    if (engine::Node* hand = tiphand.Get()) hand->SetActive(true);
    // Goes together with showing the hand: Update looks only at this flag, and without it a touch
    // would neither hide the hand nor bring on the tutorial hand.
    isShowhand = true;
    // The tutorial: the dimmed mask around the food button, the hand on it (once the makeup
    // hand is gone) and the tutorial fish of the tank (which closes the mask when its wish is
    // served).
    if (engine::Node* mask = At("guidemask"))
        if (auto* guide = mask->GetComponent<GuideMask>()) guide->Show();
    // Only a request. ShowTutorialHand checks the mask and the food itself once the makeup hand
    // has been touched away.
    tutorialHandWaits_ = true;
    engine::Node* game = gameContainer.Get();
    if (!game && gameC.Get()) game = gameC.Get()->GetNode();
    if (engine::Node* tipFish = game ? game->Find("BG/tipfish") : nullptr) tipFish->SetActive(true);
}

// The mask's own active switch is the only record of a running tutorial; a hub without the mask
// counts as having none.
bool MainUI::TutorialShowing() const {
    const engine::Node* mask = At("guidemask");
    return mask && mask->IsActiveSelf();
}

// Three cases. With a stamp from an earlier day, the four tip keys return to 0 and the cards open.
// With no stamp, or one that can't be parsed, the cards open but the keys are left alone. With a
// stamp from today, neither happens.
void MainUI::StartDailyTips() {
    const std::string stamp = engine::Prefs::GetString(kTipDayKey);
    const bool haveStamp = records::ParseStamp(stamp).has_value();
    const engine::DateTime now = Now();
    // Example: suitBtnTip was set to 1 yesterday. Today's first start writes 0, so Start shows the
    // marker again; a second start today finds today's stamp and leaves the key as it is.
    if (haveStamp && IsLaterDay(stamp, now)) {
        for (const auto& [button, key] : kDailyTips) engine::Prefs::SetInt(key, 0);
        // While the tutorial shows, the cards are skipped but the stamp below is still written, so
        // a later start on the same day doesn't open them from here either.
        if (!TutorialShowing()) OpenDailyCards();
    } else if (!haveStamp) {
        if (!TutorialShowing()) OpenDailyCards();
    }
    // Stored on every start, so a stamp in the future (the clock was turned back) is mended.
    engine::Prefs::SetString(kTipDayKey, now.FormatDay());
}

void MainUI::SetLabels() {
    ui::LanguageManager& texts = ui::LanguageManager::Instance();
    // The second string of a pair is an id for the language manager, not the text on screen.
    for (const auto& [path, id] : kButtonLabels) texts.SetTxt(InContainer(path), id);
}

void MainUI::SetPageLabels() {
    ui::LanguageManager& texts = ui::LanguageManager::Instance();
    for (const auto& [path, id] : kPageLabels) texts.SetTxt(At(path), id);
}

// --- timed calls ----------------------------------------------------------------

void MainUI::RefreshGoldTxt() {
    const int fishGold = records::GameData::Instance().FishGetGold;
    if (engine::Text* text = goldtxt.Get()) text->SetText(std::to_string(fishGold));
    // Both numbers are cast because integer division would give 0 for every amount below the cap.
    // A quarter of the cap fills the picture to 0.25.
    if (engine::Image* fill = fillGold.Get())
        fill->SetFillAmount(static_cast<float>(fishGold) / static_cast<float>(kFishGoldCap));
    // Attention is drawn only above half. If the cap were 100, 50 coins would return here and 51
    // would start the pulse, the star and the tip.
    if (fishGold <= kFishGoldCap / 2) return;
    Pulse(maingold.Get(), 4);
    if (engine::Node* star = InContainer("goldBtn/main/Btnstar"))
        if (auto* emitter = star->GetComponent<engine::ParticleEmitter2D>()) emitter->Play();
    SetActiveAt("BtnContainer/goldBtn/tip", true);
}

void MainUI::RefreshTimeTxt() {
    RefreshOnlineGiftTime();
}

void MainUI::RefreshOnlineGiftTime() {
    // The button follows the gift page's own state: the next gift to claim and its wait.
    records::LockData& locks = records::LockData::Instance();
    // The state is worked out afresh from the stored time and the gift list on each call. Nothing
    // is counted down here, so a late or skipped tick can't make the clock drift.
    const rewards::OnlineClock state = rewards::OnlineGiftClock(
        records::GameData::Instance().onlineTimeStr, locks.OnlineRewardList, Now());
    using State = rewards::OnlineClock::State;
    // The full wait belonging to this gift; the time still to go is state.secondsLeft.
    totalSeconds = rewards::OnlineWaitSeconds(state.gift);
    engine::Text* text = onlineTxt.Get();
    if (text) {
        // Counting down to the next gift; blank when one is ready or none is to come.
        text->SetText(state.state == State::Waiting ? FormatOnlineClock(state.secondsLeft) : std::string());
        text->GetNode()->SetActive(state.state == State::Waiting);
    }
    // The plate behind the clock follows the same condition as the text, so an empty plate is not
    // left standing once a gift is ready.
    if (engine::Node* plate = InContainer("onlinegiftBtn/clockplate"))
        plate->SetActive(state.state == State::Waiting);
    // The button's animation runs only while a gift can be claimed. It is paused, not killed, so
    // the same tween can play again for the next gift.
    if (engine::TweenPreset* tween = engine::TweenPreset::Find(BtnOnlineGift.Get(), "")) {
        if (state.state == State::Ready)
            tween->DOPlay();
        else
            tween->DOPause();
    }
    // Depends on RewardType, not on the clock state above. With the repeating call, a change made
    // elsewhere shows here within about a second.
    SetActiveAt("BtnContainer/onlinegiftBtn/tip", locks.RewardType != 0);
}

void MainUI::PutOnSuit(int n) {
    if (MainGame* game = gameC.Get()) game->ChangeSuit(n);
}

void MainUI::ShowGameTip() {
    // Each call flips the marker, so the repeat from Start leaves it in one state for 5 seconds
    // and in the other for the next 5.
    if (engine::Node* tip = InContainer("gameBtn/tip")) tip->SetActive(!tip->IsActiveSelf());
}

// Hides the right button along with the left one.
void MainUI::HideLeftBtn() {
    SetActiveAt("BtnContainer/leftBtn", false);
    SetActiveAt("BtnContainer/rightBtn", false);
}

void MainUI::ShowCleanTip() {
    SetActiveAt("BtnContainer/sponge/tip", true);
    // Six legs of half a second take 3 seconds, which fits inside the 5-second repeat set by
    // ScaleSpongeBtn and leaves a pause of 2 seconds between pulses.
    Pulse(mainsponge.Get(), 6);
}

void MainUI::ShowFoodTip() {
    Pulse(mainfood.Get(), 6);
}

void MainUI::ShowMedicineTip() {
    Pulse(mainmedicine.Get(), 6);
}

// Switches the repeating reminder rather than scaling anything itself. Stopping ends further calls
// only; a tip already visible and a pulse under way are left as they are.
void MainUI::ScaleSpongeBtn(bool show) {
    if (show)
        InvokeRepeating("ShowCleanTip", 0.0f, 5.0f);
    else
        CancelInvoke("ShowCleanTip");
}

// --- helpers --------------------------------------------------------------------

engine::Node* MainUI::At(std::string_view path) const {
    return GetNode()->Find(path);
}

// Paths here start below the button container, those for At below the hub's own node. Without a
// container the result is null, like that of a path that isn't found.
engine::Node* MainUI::InContainer(std::string_view path) const {
    engine::Node* container = BtnContainer.Get();
    if (!container) container = At("BtnContainer");
    return container ? container->Find(path) : nullptr;
}

// A path that leads nowhere is skipped silently, so callers need no check, but a misspelt path
// goes unnoticed too.
void MainUI::SetActiveAt(std::string_view path, bool active) const {
    if (engine::Node* node = At(path)) node->SetActive(active);
}

void MainUI::PlayClick() {
    ui::AudioPlayer::Instance().PlayUIButtonSound();
}

void MainUI::LogMissingPage(std::string_view page) {
    engine::Log::Info("MainUI: " + std::string(page) + " is not in the game yet");
}

// The 1 keeps the marker hidden on later starts until StartDailyTips clears it on a new day. That
// reset covers only the keys in kDailyTips, so a key from outside the table would stay dismissed.
void MainUI::DismissTip(std::string_view button, std::string_view key) {
    if (engine::Node* tip = InContainer(std::string(button) + "/tip")) tip->SetActive(false);
    engine::Prefs::SetInt(key, 1);
}

void MainUI::Pulse(engine::Node* picture, int loops) {
    if (!picture) return;
    // A pulse still running would go on writing the scale and work against both the reset and the
    // new tween.
    engine::DOKill(picture);
    // Reset first, so repeated pulses never leave the picture enlarged.
    picture->SetLocalScale({1, 1, 1});
    // Yoyo makes every second leg run backwards, so loops should be even: 4 goes 1, 1.2, 1, 1.2, 1
    // in two seconds, while an odd count would stop at 1.2.
    engine::DOScale(picture, 1.2f, 0.5f).SetLoops(loops, engine::LoopType::Yoyo);
}

void MainUI::HidePage(const engine::Handle<engine::Node>& page) {
    if (engine::Node* node = page.Get()) node->SetActive(false);
}

}  // namespace home
