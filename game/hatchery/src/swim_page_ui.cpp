/*
 * Runs the page of collected fish, where the player feeds fish, takes the gold they hold and
 * claims milestone gifts. Opening the page rebuilds its view from the stored collection. Tapping a
 * fish's demand remembers that fish, the food button charges for the meal and starts the food
 * animation, and FinishFeeding ends the meal. feedingFish_ holds the fish being served, or 0, and
 * ties these steps together. Gold is paid out through PetcollectUI.
 */
#include "node_shown.h"
#include "game/hatchery/swim_page_ui.h"

#include <cstdlib>
#include <string>

#include "engine/core/engine.h"
#include "engine/prefs/prefs.h"
#include "engine/tween/tween_preset.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/audio/audio_player.h"
#include "game/hatchery/egg_fish.h"
#include "game/hatchery/eggfish_data.h"
#include "game/hatchery/petcollect_ui.h"
#include "game/pages/ad_page_ui.h"
#include "game/pages/ui_manager.h"
#include "game/records/game_data.h"

namespace hatchery {
namespace {

// The value 1 saved under this key means the gift has been taken. Numbers count from 1, as in
// "EGGGoldReward1".
std::string MilestoneKey(int i) { return "EGGGoldReward" + std::to_string(i); }

// A milestone gift not yet earned is greyed and takes no taps.
constexpr engine::Color kLockedTint{0.62f, 0.66f, 0.72f, 1};

}  // namespace

REGISTER_COMPONENT(SwimPageUI) {
    t.Handler("DemandBtnClick", &SwimPageUI::DemandBtnClick);
    t.Handler("FoodBtnClick", &SwimPageUI::FoodBtnClick);
    t.Handler("DemandCloseBtnClick", &SwimPageUI::DemandCloseBtnClick);
    t.Handler("FishGoldBtnClick", &SwimPageUI::FishGoldBtnClick);
    t.Handler("TimeBtnClick", &SwimPageUI::TimeBtnClick);
    t.Handler("Gold1BtnClick", &SwimPageUI::Gold1BtnClick);
    t.Handler("Gold2BtnClick", &SwimPageUI::Gold2BtnClick);
    t.Handler("Gold3BtnClick", &SwimPageUI::Gold3BtnClick);
    t.Handler("QuitBtnClick", &SwimPageUI::QuitBtnClick);
}

// Climbs from a tapped node to the direct child of "allfish" and reads that child's name, so a
// button nested anywhere inside "allfish/3" gives 3. A null node, a node outside the list or a
// number out of range gives 0.
int SwimFishNumberOf(const engine::Node* node) {
    for (; node && node->GetParent(); node = node->GetParent())
        if (node->GetParent()->GetName() == "allfish") {
            const int n = std::atoi(node->GetName().c_str());
            return n >= 1 && n <= kCollectable ? n : 0;
        }
    return 0;
}

void SwimPageUI::Awake() {
    engine::Node* page = GetNode();
    demandPage = engine::Handle<engine::Node>(page->FindChild("demandPage"));
    allfish = engine::Handle<engine::Node>(page->FindChild("allfish"));
    progress = engine::Handle<engine::Node>(page->FindChild("progress"));
    foodTrans = engine::Handle<engine::Node>(page->FindChild("food"));
}

void SwimPageUI::Start() {
    if (engine::Engine* e = engine::Engine::Current())
        gameUI = engine::Handle<PetcollectUI>(e->Scenes().FindObjectOfType<PetcollectUI>(true));
    SetShown(demandPage.Get(), false);
    SetShown(foodTrans.Get(), false);
    // ShowFishPage may have run before this; shown_ then keeps the page open.
    if (!shown_) GetNode()->SetActive(false);
}

EggFish* SwimPageUI::FishOf(int fishNum) const {
    engine::Node* list = allfish.Get();
    engine::Node* node = list && fishNum >= 1 && fishNum <= kCollectable ? list->FindChild(std::to_string(fishNum)) : nullptr;
    return node ? node->GetComponent<EggFish>() : nullptr;
}

void SwimPageUI::ShowFishPage() {
    shown_ = true;
    const std::vector<int>& collected = EggfishData::Instance().getFishList;
    // The whole list is hidden first, so that just the fish named in the collection are on screen
    // afterwards.
    if (engine::Node* list = allfish.Get())
        for (const auto& fish : list->Children()) SetShown(fish.get(), false);
    for (int n : collected)
        if (EggFish* fish = FishOf(n)) fish->GetNode()->SetActive(true);
    const int count = static_cast<int>(collected.size());
    if (engine::Node* bar = progress.Get()) {
        if (engine::Node* txt = bar->Find("fish/txt"))
            if (auto* text = txt->GetComponent<engine::Text>()) text->SetText(std::to_string(count));
        if (engine::Node* fill = bar->FindChild("fill"))
            if (auto* image = fill->GetComponent<engine::Image>())
                image->SetFillAmount(static_cast<float>(count) / kCollectable);
        for (int i = 1; i <= 3; ++i) {
            engine::Node* gift = bar->FindChild("reward" + std::to_string(i));
            if (!gift) continue;
            if (engine::Prefs::GetInt(MilestoneKey(i)) == 1) {
                gift->SetActive(false);
                continue;
            }
            // The count must exceed the threshold: if it were 5, five fish would leave the gift
            // locked and six would open it. TakeMilestone applies the same test.
            const bool earned = count > kMilestones[i - 1][0];
            if (auto* button = gift->GetComponent<engine::Button>()) button->interactable = earned;
            if (auto* image = gift->GetComponent<engine::Image>()) image->color = earned ? engine::Color{1, 1, 1, 1} : kLockedTint;
            if (earned)
                if (auto* preset = gift->GetComponent<engine::TweenPreset>()) preset->DORestart();
        }
    }
    GetNode()->SetActive(true);
}

void SwimPageUI::DemandBtnClick(engine::Node* button) {
    const int n = SwimFishNumberOf(button);
    if (n == 0) return;
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    // Remembered for FoodBtnClick, which gets no button and feeds this fish.
    chooseFishNum = n;
    SetShown(demandPage.Get(), true);
}

// Ends the meal under way, whether the animation is over, another meal begins, the player leaves
// or the food cannot be shown. The fish moves again and its time is shown.
void SwimPageUI::FinishFeeding() {
    const int fed = feedingFish_;
    // Reset before the animation is killed, so a completion callback run by the kill would find no
    // matching meal and do nothing.
    feedingFish_ = 0;
    foodBob_.Kill();
    SetShown(foodTrans.Get(), false);
    if (EggFish* fish = FishOf(fed)) {
        fish->Move();
        fish->ShowTime();
    }
}

void SwimPageUI::FoodBtnClick() {
    EggFish* fish = FishOf(chooseFishNum);
    if (!fish) return;
    records::GameData& data = records::GameData::Instance();
    // With too little gold nothing is charged; the advert page opens, and what it yields is paid
    // when it closes.
    if (data.GetGoldNum() < kMealPrice) {
        SetShown(demandPage.Get(), false);
        engine::Node* canvas = gameUI ? gameUI.Get()->GetNode() : GetNode();
        if (ui::ADPageUI* page = ui::UIManager::Instance().showAdPage(canvas)) {
            // The callback may run after this page is gone, so it holds a handle to the gold's
            // owner and not a pointer to this object.
            const engine::Handle<PetcollectUI> owner = gameUI;
            page->onADPageClosed = [owner](int gold) {
                if (PetcollectUI* ui = owner.Get()) ui->GenerateGold(gold);
            };
        }
        return;
    }
    // The food serves one fish at a time: a meal still being served ends now, paid and started.
    if (feedingFish_ != 0) FinishFeeding();
    data.SetGoldNum(-kMealPrice);
    if (PetcollectUI* ui = gameUI.Get()) ui->RefreshTxt();
    SetShown(demandPage.Get(), false);
    fish->StopMove();
    // Set before the checks below, because FinishFeeding needs it to know which fish to set moving
    // again.
    feedingFish_ = chooseFishNum;
    engine::Node* food = foodTrans.Get();
    auto* foodRect = food ? engine::RectTransform::Of(food) : nullptr;
    auto* fishRect = engine::RectTransform::Of(fish->GetNode());
    if (!food || !foodRect || !fishRect) {
        // The price is already taken, so when the animation has no node to work on the meal is
        // finished at once.
        FinishFeeding();
        return;
    }
    foodRect->anchoredPosition = fishRect->anchoredPosition;
    const engine::Node* picture = fish->Child("fish");
    const bool facesRight = picture && picture->GetLocalScale().x > 0;
    // The two angles are half a turn apart, so the food points the opposite way for a fish facing
    // left.
    food->SetLocalEulerAngles({0, 0, facesRight ? 70.0f : 250.0f});
    ui::UIManager::Instance().ShowLockPage(gameUI ? gameUI.Get()->GetNode() : GetNode(), kLockSeconds);
    food->SetActive(true);
    const engine::Handle<SwimPageUI> self(this);
    // Copied for the callback: a completion left over from another fish's meal does not match
    // feedingFish_ and is ignored.
    const int fed = feedingFish_;
    foodBob_ = engine::DOAnchorPosY(foodRect, foodRect->anchoredPosition.y + kFoodRise, kFoodStepSeconds)
                   .SetLoops(kFoodSteps, engine::LoopType::Yoyo)
                   .OnComplete([self, fed] {
                       SwimPageUI* page = self.Get();
                       if (page && page->feedingFish_ == fed) page->FinishFeeding();
                   });
}

void SwimPageUI::DemandCloseBtnClick() {
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    SetShown(demandPage.Get(), false);
}

void SwimPageUI::FishGoldBtnClick(engine::Node* button) {
    EggFish* fish = FishOf(SwimFishNumberOf(button));
    // Pays only while the fish reports gold waiting. A button outside the list gives 0, for which
    // FishOf finds no fish.
    if (!fish || !fish->GoldWaiting()) return;
    fish->TakeGold();
    if (PetcollectUI* ui = gameUI.Get()) ui->GenerateGold(GoldOf(fish->fishNum), button);
}

void SwimPageUI::TimeBtnClick() {
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    isshowTime = !isshowTime;
    // Fish that are hidden are switched too, so their labels already agree when they are shown
    // later.
    if (engine::Node* list = allfish.Get())
        for (const auto& fish : list->Children()) SetShown(fish->FindChild("time"), isshowTime);
}

// Numbers count from 1, while kMilestones is read at i - 1: its first column is the fish count to
// exceed, its second the gold to pay.
void SwimPageUI::TakeMilestone(int i) {
    engine::Node* bar = progress.Get();
    engine::Node* gift = bar ? bar->FindChild("reward" + std::to_string(i)) : nullptr;
    const int count = static_cast<int>(EggfishData::Instance().getFishList.size());
    if (!gift || engine::Prefs::GetInt(MilestoneKey(i)) == 1 || count <= kMilestones[i - 1][0]) return;
    // Stored before the gold is paid, so a second tap fails the check above, and the gift stays
    // hidden when the page is next opened.
    engine::Prefs::SetInt(MilestoneKey(i), 1);
    gift->SetActive(false);
    if (PetcollectUI* ui = gameUI.Get()) ui->GenerateGold(kMilestones[i - 1][1], gift);
}

void SwimPageUI::QuitBtnClick() {
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    // A meal already paid for is completed before the page goes, and no food is left showing when
    // it opens again.
    if (feedingFish_ != 0) FinishFeeding();
    SetShown(demandPage.Get(), false);
    shown_ = false;
    GetNode()->SetActive(false);
}

}  // namespace hatchery
