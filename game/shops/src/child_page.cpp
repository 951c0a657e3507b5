/*
 * Runs the nursery page around one stored stamp: the time a breeding began. Tapping a cell picks a
 * pair or buys a fish, the heart writes the stamp and starts a one-second clock, and each tick
 * measures the stamp against the local time until the baby is due. The advert's reward only moves
 * the stamp back, so it ends in the same hatch as the clock. Progress comes from the stamp and not
 * from counted ticks, so closing the page does not pause a breeding.
 */
#include "game/shops/child_page.h"

#include <charconv>

#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "engine/render/material.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/audio/audio_player.h"
#include "game/home/fish_data.h"
#include "game/home/main_game.h"
#include "game/home/main_ui.h"
#include "game/platform/plugin_manager_ad.h"
#include "game/records/game_data.h"
#include "game/records/pref_stamps.h"
#include "game/shops/breeding_clock.h"
#include "game/shops/shop_rules.h"
#include "page_kit.h"

namespace shops {
namespace {

constexpr const char* kStampKey = "PetBabyWaitTime";
constexpr const char* kGoldIcon = "Common/gold/pos";

// One string serves as the key of the owned count, the key of the name label and the name of the
// item sent to the tank, so changing its form would lose stored counts.
std::string FishKey(int kind) {
    return "fish" + std::to_string(kind);
}

void PlayClick() {
    ui::AudioPlayer::Instance().PlaySound("button");
}

}  // namespace

REGISTER_COMPONENT(ChildPage) {
    t.Field("layout", &ChildPage::layout);
    t.Field("ADStr", &ChildPage::ADStr);
    t.Handler("ShowChildPage", &ChildPage::ShowChildPage);
    t.Handler("ChooseBtnClick", &ChildPage::ChooseBtnClick);
    t.Handler("HeartBtnClick", &ChildPage::HeartBtnClick);
    t.Handler("SpeedBtnClick", &ChildPage::SpeedBtnClick);
    t.Handler("QuitBtnClick", &ChildPage::QuitBtnClick);
    t.Handler("GetPageBtnClick", &ChildPage::GetPageBtnClick);
    // StartClock, StopClock and ClockRunning use this same string, so a rename has to reach them
    // all.
    t.Handler("RefreshTime", &ChildPage::RefreshTime);
}

// Fills the page once. A missing template leaves built_ false, so the next show tries again, while
// a template without a list or cell is logged once and still counts as built.
bool ChildPage::EnsureBuilt() {
    if (built_) return true;
    engine::Node* page = GetNode();
    if (!FillFromTemplate(page, layout)) return false;
    built_ = true;
    engine::Node* content = page->Find("choose/Viewport/Content");
    engine::Node* single = page->Find("single");
    if (content && single) {
        for (int n = 1; n <= kKinds; ++n) {
            engine::Node* cell = engine::Instantiate(*single, content);
            cell->SetLocalScale(engine::Vec3::One());
            cell->SetName(std::to_string(n));
            SetLabelAt(cell, "name", FishKey(n));
            SetSpriteAt(cell, "main", "ui_fish" + std::to_string(n));
            SetSpriteAt(cell, "mask", "ui_fish" + std::to_string(n));
            // The cell tells which kind was tapped: its button hands over the cell itself.
            if (auto* button = cell->GetComponent<engine::Button>())
                for (engine::HandlerRef& handler : button->onClick)
                    if (handler.method == "ChooseBtnClick")
                        handler.arg = engine::Handle<engine::Node>(cell);
            // The template cell is kept hidden, so each copy has to be switched on.
            cell->SetActive(true);
        }
        if (auto* rt = engine::RectTransform::Of(content))
            rt->sizeDelta = {kListWidth, kContentHeight};
    } else {
        engine::Log::Error("ChildPage: " + layout + " has no kind list or cell template");
    }
    // A canvas 1600 high gives a list of 800 - 270 = 530, and a frame 748 wide and 550 high.
    const float listHeight = CanvasHeight(page) * 0.5f - kListMargin;
    if (auto* rt = engine::RectTransform::Of(ChildAt(page, "choose")))
        rt->sizeDelta = {kListWidth, listHeight};
    // The list's frame stands a little round it.
    if (auto* rt = engine::RectTransform::Of(ChildAt(page, "Rect")))
        rt->sizeDelta = {kListWidth - 20, listHeight + kFrameMargin};
    SetLabelAt(page, "Time/speedBtn/txt", "speed");
    SetLabelAt(page, "Time/label", "hatching");
    SetLabelAt(page, "title", "nursery");
    SetLabelAt(page, "hint", "choosepair");
    SetLabelAt(page, "getPage/title", "Congratulations");
    SetLabelAt(page, "getPage/okBtn/txt", "Claim");
    // EnsureBuilt gets here once, so there is a single listener. It stays while the page is
    // hidden, because an advert may pay out after the page has closed.
    if (platform::PluginManagerAD* ads = platform::PluginManagerAD::Instance())
        rewardListener_ = ads->OnRewardRewarded.Add(this, &ChildPage::ADReward);
    return true;
}

void ChildPage::OnDestroy() {
    // 0 means that no listener was ever added.
    if (rewardListener_ == 0) return;
    if (platform::PluginManagerAD* ads = platform::PluginManagerAD::Instance())
        ads->OnRewardRewarded.Remove(rewardListener_);
    rewardListener_ = 0;
}

void ChildPage::RefreshList() {
    engine::Node* content = ChildAt(GetNode(), "choose/Viewport/Content");
    if (!content) return;
    for (int n = 1; n <= kKinds; ++n) {
        engine::Node* cell = content->FindChild(std::to_string(n));
        if (!cell) continue;
        const int owned = engine::Prefs::GetInt(FishKey(n), 0);
        // Counts of 0, 1 or 3 are masked alike; only exactly two make a pair.
        SetActiveAt(cell, "mask", owned != 2);
        SetTextAt(cell, "txt", std::to_string(owned));
    }
}

void ChildPage::ShowParents(const std::string& spritePrefix, int kind) {
    for (const char* side : {"leftfish", "rightfish"}) {
        SetSpriteAt(GetNode(), side, spritePrefix + std::to_string(kind), true);
        SetActiveAt(GetNode(), side, true);
    }
}

void ChildPage::ShowChildPage() {
    if (!EnsureBuilt()) return;
    engine::Node* page = GetNode();
    ui::AudioPlayer::Instance().PlayBgMusic("bgm_baby");
    // Read again at each show, since the record can change while the page is closed.
    timeStr = engine::Prefs::GetString(kStampKey, "");
    BreedingState state = ReadBreeding(timeStr, records::LocalNow());
    if (state.unreadable) {
        engine::Log::Warning("ChildPage: the breeding stamp '" + timeStr +
                             "' is not a time; no breeding is under way");
        engine::Prefs::SetString(kStampKey, "");
        timeStr.clear();
    }
    // Hatch leaves these two the other way round, so they are put back before the branches below;
    // an overdue baby flips them again.
    SetActiveAt(page, "heart", true);
    SetActiveAt(page, "getPage", false);
    // With 0, HeartBtnClick does nothing until a pair is picked.
    chooseFish = 0;
    page->SetActive(true);
    if (!state.underWay) {
        StopClock();
        RefreshList();
        SetActiveAt(page, "choose", true);
        SetActiveAt(page, "Rect", true);
        SetActiveAt(page, "hint", true);
        for (const char* path : {"effect", "Time", "leftfish", "rightfish", "heart/heart"})
            SetActiveAt(page, path, false);
        return;
    }
    // The time ran out while the page was closed, so the baby hatches without the clock being
    // started.
    if (state.Due()) {
        Hatch();
        return;
    }
    SetActiveAt(page, "choose", false);
    SetActiveAt(page, "Rect", false);
    SetActiveAt(page, "hint", false);
    SetActiveAt(page, "Time", true);
    SetActiveAt(page, "effect", true);
    // The kind comes from the stored record: chooseFish was just reset and does not outlive the
    // run.
    ShowParents("ui_fish", home::FishData::Instance().cChooseFish);
    SetActiveAt(page, "heart/heart", false);
    StartClock();
}

void ChildPage::ChooseBtnClick(engine::Node* cell) {
    PlayClick();
    if (!cell) return;
    // Cells are named by their kind's number.
    const std::string& name = cell->GetName();
    int kind = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), kind);
    // The whole name must be a number from 1 to 40: "12" passes, while "0", "41" and "3x" are
    // refused.
    if (error != std::errc() || end != name.data() + name.size() || kind < 1 || kind > kKinds)
        return;
    if (engine::Prefs::GetInt(FishKey(kind), 0) == 2) {
        chooseFish = kind;
        ShowParents("fish", kind);
        SetActiveAt(GetNode(), "heart/heart", true);
        return;
    }
    BuyPair(kind);
}

// Sells one fish of a kind that is not at exactly two, under the same rules as a tap in the shop.
// The count goes up before the refreshes, because they read it again.
void ChildPage::BuyPair(int kind) {
    home::MainUI* hub = HubAbove(GetNode());
    const home::FishData& fish = home::FishData::Instance();
    records::GameData& data = records::GameData::Instance();
    const int price = fish.GetFishPrice(kind);
    switch (DecideItemTap(data.GetGoldNum(), price, engine::Prefs::GetInt(FishKey(kind), 0),
                          fish.GetFishLimit(kind))) {
        case ItemTap::Full:
            return;
        case ItemTap::GoldShort:
            OpenGoldShortPage(hub);
            return;
        case ItemTap::Buy:
            break;
    }
    // SetGoldNum plays the one "pay" of the purchase.
    data.SetGoldNum(-price);
    data.ChangeGoodNum(FishKey(kind), 1);
    if (home::MainGame* tank = TankOf(hub)) tank->GenerateGood(FishKey(kind), true);
    if (hub) {
        hub->RefreshTxt();
        // The fish shop's cells show the same counts, so they are told to read them again.
        if (engine::Node* shop = hub->shopPage.Get()) shop->SendMessage("RefreshCount");
    }
    RefreshList();
}

void ChildPage::HeartBtnClick() {
    PlayClick();
    if (chooseFish < 1 || chooseFish > kKinds) return;
    // timeStr has to be set before StartClock, whose first tick reads it and would stop the clock
    // on an empty stamp. Saving the stamp and the kind here lets the breeding outlive the page.
    timeStr = records::NowStamp();
    engine::Prefs::SetString(kStampKey, timeStr);
    home::FishData::Instance().SetCChooseFishChild(chooseFish);
    engine::Node* page = GetNode();
    SetActiveAt(page, "effect", true);
    SetActiveAt(page, "choose", false);
    SetActiveAt(page, "Rect", false);
    SetActiveAt(page, "hint", false);
    SetActiveAt(page, "Time", true);
    SetActiveAt(page, "heart/heart", false);
    StartClock();
}

void ChildPage::StartClock() {
    // One clock: a second start replaces the first. Scheduled before the first tick, so a tick
    // that hatches at once also cancels it.
    CancelInvoke("RefreshTime");
    InvokeRepeating("RefreshTime", 1.0f, 1.0f);
    // Ticks at once, so the label does not show an old time for the first second.
    RefreshTime();
}

void ChildPage::StopClock() {
    CancelInvoke("RefreshTime");
}

void ChildPage::RefreshTime() {
    const BreedingState state = ReadBreeding(timeStr, records::LocalNow());
    // An empty or unreadable stamp ends the clock instead of ticking on for nothing.
    if (!state.underWay) {
        StopClock();
        return;
    }
    if (state.Due()) {
        Hatch();
        return;
    }
    // At exactly 600 seconds this shows "00:00", and the hatch comes once 601 have passed. A clock
    // turned back a minute before the stamp gives -60 elapsed, shown as "11:00".
    SetTextAt(GetNode(), "Time/txt", ClockText(state.Remaining()));
}

// Ends the breeding and shows the baby. The stamp is cleared both in memory and in the record, so
// neither a later tick nor a late reward can hatch it twice.
void ChildPage::Hatch() {
    StopClock();
    timeStr.clear();
    engine::Prefs::SetString(kStampKey, "");
    home::FishData& fish = home::FishData::Instance();
    fish.GenerateFishChild();
    const int kind = fish.cChooseFish;
    engine::Node* page = GetNode();
    for (const char* path : {"effect", "Time", "choose", "Rect", "hint", "leftfish", "rightfish"})
        SetActiveAt(page, path, false);
    RefreshList();
    ui::AudioPlayer::Instance().PlayBgMusic("bgm_fishtank");
    ui::AudioPlayer::Instance().PlaySound("new");
    // The baby: its kind's tank picture in its own hue.
    SetSpriteAt(page, "getPage/main", "fish" + std::to_string(kind), true);
    if (engine::Node* main = ChildAt(page, "getPage/main"))
        if (auto* image = main->GetComponent<engine::Image>()) {
            // The picture gets a newly created material, so the hue is not written into one that
            // other images use.
            engine::MaterialPtr hue = engine::Material::Create(engine::Material::kHueShader);
            hue->SetFloat("_Hue", static_cast<float>(fish.GetChildFish(kind)));
            image->SetSharedMaterial(hue);
        }
    SetActiveAt(page, "getPage", true);
    SetActiveAt(page, "heart", false);
}

void ChildPage::SpeedBtnClick() {
    PlayClick();
    if (platform::PluginManagerAD* ads = platform::PluginManagerAD::Instance())
        ads->ShowRewardAD(ADStr);
}

void ChildPage::ADReward(std::string tag) {
    if (tag != ADStr) return;
    // Only a breeding under way is sped up: a reward delivered late, after the baby hatched or
    // when none is breeding, gives nothing.
    const std::string stored = engine::Prefs::GetString(kStampKey, "");
    // Asks the record and not timeStr, which may be stale if the stamp was cleared outside this
    // page.
    if (!ReadBreeding(stored, records::LocalNow()).underWay) return;
    // At 12:00:00 the stamp becomes 11:40:00: 1200 seconds elapsed, well over 600, so the next
    // reading is due however recently the breeding began.
    timeStr = records::LocalNow().AddSeconds(-kAdvertBackdateSeconds).Format();
    engine::Prefs::SetString(kStampKey, timeStr);
    // Behind a hidden page the baby waits for the next visit (or the aquarium's next opening).
    if (GetNode()->IsActiveInHierarchy()) RefreshTime();
}

// The shared way out for both closing buttons. It leaves the stamp alone, so a breeding under way
// goes on by the wall clock.
void ChildPage::ClosePage() {
    StopClock();
    GetNode()->SetActive(false);
    if (home::MainUI* hub = HubAbove(GetNode()))
        if (engine::Node* icon = hub->GetNode()->Find(kGoldIcon)) icon->SetActive(true);
}

void ChildPage::GetPageBtnClick() {
    PlayClick();
    const int kind = home::FishData::Instance().cChooseFish;
    // The baby is handed to the hub only on this tap; Hatch merely shows it.
    if (home::MainUI* hub = HubAbove(GetNode())) hub->GenerateFishChild(kind);
    SetActiveAt(GetNode(), "getPage", false);
    ClosePage();
}

void ChildPage::QuitBtnClick() {
    PlayClick();
    // Closing through GetPageBtnClick needs no such switch, because Hatch has already changed the
    // music.
    ui::AudioPlayer::Instance().PlayBgMusic("bgm_fishtank");
    ClosePage();
}

}  // namespace shops
