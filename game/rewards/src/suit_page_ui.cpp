/*
 * Shows one suit at a time and lets the player earn its parts through reward adverts until the
 * whole suit can be put on. Progress is kept in the prefs, one number per suit, and is read afresh
 * for each drawing: ShowPage picks the suit, Draw sets pictures and arrows, and DrawMarks sets the
 * part marks and the two main buttons. An advert click only notes the suit and asks for the
 * advert; the progress is written later, when ADReward receives the matching tag.
 */
#include "game/rewards/suit_page_ui.h"

#include <algorithm>
#include <utility>

#include "engine/prefs/prefs.h"
#include "engine/tween/tween_preset.h"
#include "engine/ui/image.h"
#include "game/audio/audio_player.h"
#include "game/doll/suit_table.h"
#include "game/language/language_manager.h"
#include "game/platform/plugin_manager_ad.h"
#include "game/resources/resoureces_searcher.h"

namespace rewards {
namespace {

// Suit 3 is saved under "SuitNum3". The key is part of the save format, so changing it would lose
// the progress players already have.
std::string ProgressKey(int suit) { return "SuitNum" + std::to_string(suit); }

// A missing node or image is skipped. The native size is applied only when a sprite was found, so
// a missing picture leaves the size as it was.
void SetPicture(engine::Node* node, const std::string& name) {
    auto* image = node ? node->GetComponent<engine::Image>() : nullptr;
    if (!image) return;
    image->SetSprite(shell::ResourecesSearcher::Instance().GetSprite(name));
    if (image->GetSprite()) image->SetNativeSize();
}

}  // namespace

REGISTER_COMPONENT(SuitPageUI) {
    t.Field("cChooseSuit", &SuitPageUI::cChooseSuit);
    t.Field("ADStr", &SuitPageUI::ADStr);
    t.Handler("ShowPage", &SuitPageUI::ShowPage);
    t.Handler("ADBtnClick", &SuitPageUI::ADBtnClick);
    t.Handler("DressBtnClick", &SuitPageUI::DressBtnClick);
    t.Handler("RightBtnClick", &SuitPageUI::RightBtnClick);
    t.Handler("LeftBtnClick", &SuitPageUI::LeftBtnClick);
    t.Handler("CloseBtnClick", &SuitPageUI::CloseBtnClick);
    t.Handler("RestartArrows", &SuitPageUI::RestartArrows);
}

int SuitPageUI::Progress(int suit) {
    // Older saves may hold more than a complete suit; it reads as complete.
    return std::clamp(engine::Prefs::GetInt(ProgressKey(suit)), 0, kSuitComplete);
}

void SuitPageUI::Awake() {
    engine::Node* root = GetNode();
    auto find = [root](const char* path) { return engine::Handle<engine::Node>(root->Find(path)); };
    mainPage = find("main");
    partTrans = find("main/allpart");
    mainTrans = find("main/main");
    BtnAD = find("main/ADBtn");
    BtnDress = find("main/DressBtn");
    Btnright = find("main/rightBtn");
    Btnleft = find("main/leftBtn");
}

void SuitPageUI::Start() {
    Subscribe();
    InvokeRepeating("RestartArrows", kArrowFirst, kArrowEvery, [this] { RestartArrows(); });
}

// Called from both Start and ShowPage, so each half guards itself with its own flag. The labels
// are set once; the subscription is tried again on the next call if the advert facade had no
// instance yet.
void SuitPageUI::Subscribe() {
    if (!labelled_) {
        labelled_ = true;
        ui::LanguageManager& texts = ui::LanguageManager::Instance();
        texts.SetTxt(GetNode()->Find("main/DressBtn/txt"), "puton");
        texts.SetTxt(GetNode()->Find("main/txt"), "suitad");
        texts.SetTxt(GetNode()->Find("main/ADBtn/txt"), "Free");
        for (int i = 1; i <= kSuitParts; ++i)
            texts.SetTxt(GetNode()->Find("main/allpart/" + std::to_string(i) + "/have/txt"), "claimed");
    }
    if (subscribed_) return;
    if (platform::PluginManagerAD* ads = platform::PluginManagerAD::Instance()) {
        ads->OnRewardRewarded.Add(this, &SuitPageUI::ADReward);
        subscribed_ = true;
    }
}

// The removal matches the Add in Subscribe, so the facade keeps no callback to a destroyed page.
void SuitPageUI::OnDestroy() {
    if (subscribed_)
        if (platform::PluginManagerAD* ads = platform::PluginManagerAD::Instance())
            ads->OnRewardRewarded.Remove(this, &SuitPageUI::ADReward);
    subscribed_ = false;
    onDressChanged.Clear();
}

void SuitPageUI::ShowPage() {
    GetNode()->SetActive(true);
    Subscribe();
    std::array<int, kSuitCount> progress{};
    for (int n = 1; n <= kSuitCount; ++n) progress[static_cast<size_t>(n - 1)] = Progress(n);
    // The progress array counts from 0 while suits count from 1, so suit 1 sits at index 0. The
    // clamp is needed because cChooseSuit is a registered field and can be set from outside to a
    // number with no suit.
    cChooseSuit = FirstUnfinishedSuit(progress, std::clamp(cChooseSuit, 1, kSuitCount));
    Draw();
}

void SuitPageUI::Draw() {
    const std::map<int, std::vector<int>>& table = doll::SuitTable();
    const auto suit = table.find(cChooseSuit);
    for (int i = 1; i <= kSuitParts; ++i) {
        engine::Node* part = partTrans.Get() ? partTrans.Get()->Find(std::to_string(i) + "/main") : nullptr;
        // A suit absent from the table, or one with fewer ids than slots, leaves the remaining
        // slots' pictures untouched.
        if (suit == table.end() || suit->second.size() < static_cast<size_t>(i)) continue;
        // The picture name is the slot's prefix followed by the part id: with id 7 in slot 2 it is
        // uiName[1] + "7".
        SetPicture(part, uiName[static_cast<size_t>(i - 1)] + std::to_string(suit->second[static_cast<size_t>(i - 1)]));
    }
    SetPicture(mainTrans.Get(), "suit" + std::to_string(cChooseSuit));
    if (engine::Node* right = Btnright.Get()) right->SetActive(cChooseSuit < kSuitCount);
    if (engine::Node* left = Btnleft.Get()) left->SetActive(cChooseSuit > 1);
    DrawMarks();
}

// Kept apart from Draw because a reward changes only the marks and buttons, not the pictures. Both
// buttons depend on the same progress value, so exactly one of them is switched on.
void SuitPageUI::DrawMarks() {
    const int p = Progress(cChooseSuit);
    const int marks = SuitMarks(p);
    for (int i = 1; i <= kSuitParts; ++i)
        if (engine::Node* have = partTrans.Get() ? partTrans.Get()->Find(std::to_string(i) + "/have") : nullptr)
            have->SetActive(i <= marks);
    if (engine::Node* advert = BtnAD.Get()) advert->SetActive(!SuitComplete(p));
    if (engine::Node* dress = BtnDress.Get()) dress->SetActive(SuitComplete(p));
}

void SuitPageUI::ADBtnClick() {
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    if (SuitComplete(Progress(cChooseSuit))) return;
    // Noted before the advert is requested, because the player may page to another suit before the
    // reward arrives.
    pendingSuit_ = cChooseSuit;
    if (platform::PluginManagerAD* ads = platform::PluginManagerAD::Instance()) ads->ShowRewardAD(ADStr);
}

void SuitPageUI::ADReward(std::string tag) {
    // The reward event carries a tag, and a reward asked for under another tag must not advance a
    // suit.
    if (tag != ADStr) return;
    // The suit the advert was asked for, and only while it is unfinished.
    const int suit = std::exchange(pendingSuit_, 0);
    // The exchange above has already reset pendingSuit_ to 0, so a second report for the same
    // request stops here at suit < 1.
    if (suit < 1 || suit > kSuitCount || SuitComplete(Progress(suit))) return;
    ui::AudioPlayer::Instance().PlaySound("claim");
    engine::Prefs::SetInt(ProgressKey(suit), AddSuitProgress(Progress(suit)));
    // If the player has moved to another suit, nothing on screen changes; the new progress is read
    // when that suit is drawn again.
    if (suit == cChooseSuit) DrawMarks();
}

void SuitPageUI::DressBtnClick() {
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    if (!SuitComplete(Progress(cChooseSuit))) return;
    // A listener may destroy this page during Invoke, so the page is reached through the handle
    // afterwards and not through this.
    const engine::Handle<SuitPageUI> self(this);
    onDressChanged.Invoke(cChooseSuit);
    if (SuitPageUI* page = self.Get()) page->GetNode()->SetActive(false);
}

void SuitPageUI::RightBtnClick() {
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    if (cChooseSuit >= kSuitCount) return;
    ++cChooseSuit;
    Draw();
}

void SuitPageUI::LeftBtnClick() {
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    if (cChooseSuit <= 1) return;
    --cChooseSuit;
    Draw();
}

void SuitPageUI::CloseBtnClick() {
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    // The page is only hidden. Its subscription and pendingSuit_ stay, so an advert already asked
    // for can still be credited.
    GetNode()->SetActive(false);
}

// Runs from the repeating timer set up in Start and is also a registered handler. Restarting both
// arrows in one call keeps their animations in step.
void SuitPageUI::RestartArrows() {
    for (const engine::Handle<engine::Node>* arrow : {&Btnright, &Btnleft})
        if (engine::TweenPreset* tween = engine::TweenPreset::Find(arrow->Get(), "")) tween->DORestart();
}

}  // namespace rewards
