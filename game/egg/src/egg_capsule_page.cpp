// EggUI: the capsule page. A dropped capsule hops on the page; tapped, it rises and pops its lid
// and shows what it holds; the claims pay the gold (or three times it by an advert) or unlock
// the item, then the next capsule of the run drops.
#include "engine/prefs/prefs.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/audio/audio_player.h"
#include "game/egg/egg_ui.h"
#include "game/platform/plugin_manager_ad.h"
#include "game/records/lock_data.h"
#include "game/records/reward_str.h"
#include "game/resources/show_sprite.h"

namespace egg {
namespace {

// ShowGetPage starts the hop from this y and ShowCapsule puts the capsule back on it, so the rise
// begins at the same height for the next capsule.
constexpr float kRestY = -157;   // the closed capsule's place on the page
// Top of the hop, ten units above kRestY.
constexpr float kHopY = -147;
constexpr float kRiseSeconds = 0.5f;

// Takes a null node, so the result of At() can be passed straight in; null also comes back when
// the node has no Image.
engine::Image* ImageOf(engine::Node* node) {
    return node ? node->GetComponent<engine::Image>() : nullptr;
}

}  // namespace

// Dresses the page for a capsule of colour `tempInt`: 3 puts "niudan_3_0" on the capsule and
// "niudan_3_1" on the lid. It also undoes what ShowCapsule left behind, hiding the lid and showing
// the closed capsule again.
void EggUI::SetBallPage(int tempInt) {
    const std::string colour = "niudan_" + std::to_string(tempInt);
    shell::ShowSprite(At("getPage/bg/bg"), colour + "_0");
    shell::ShowSprite(At("getPage/cover"), colour + "_1");
    SetActiveAt("getPage/cover", false);
    SetActiveAt("getPage/bg", true);
}

void EggUI::ShowGetPage() {
    run.Dropped();
    SetActiveAt("getPage/other", false);
    SetActiveAt("getPage/diamond", false);
    SetActiveAt("getPage/bg", true);
    if (engine::Node* page = GetPage.Get()) page->SetActive(true);
    engine::Node* capsule = At("getPage/bg/bg");
    if (auto* rt = engine::RectTransform::Of(capsule)) {
        // A tween still running on the capsule would go on overwriting the y set below.
        engine::DOKill(capsule);
        rt->anchoredPosition.y = kRestY;
        // Two yoyo loops are one way up and one way back, so the hop takes half a second and ends
        // on kRestY.
        engine::DOAnchorPosY(rt, kHopY, 0.25f).SetLoops(2, engine::LoopType::Yoyo);
    }
}

// Starts the opening of the capsule on display. ShowCapsule does the rest once the rise has ended;
// a tap that run.Open() refuses changes nothing.
void EggUI::GetPageBallBtnClick() {
    if (!run.Open()) return;
    engine::Node* button = At("getPage/bg");
    // Off during the rise, so that taps do not reach the button again; ShowCapsule turns it back
    // on for the next capsule.
    if (auto* press = button ? button->GetComponent<engine::Button>() : nullptr)
        press->SetInteractable(false);
    ui::AudioPlayer::Instance().PlaySound("success");
    engine::Node* capsule = At("getPage/bg/bg");
    auto* rt = engine::RectTransform::Of(capsule);
    // Without a RectTransform there is no rise whose end could open the capsule, so it opens at
    // once.
    if (!rt) {
        ShowCapsule();
        return;
    }
    engine::DOKill(capsule);
    // The page may be destroyed during the rise; the handle then yields null and the callback does
    // nothing.
    const engine::Handle<EggUI> self(this);
    engine::DOAnchorPosY(rt, 0, kRiseSeconds).OnComplete([self] {
        if (EggUI* page = self.Get()) page->ShowCapsule();
    });
}

void EggUI::ShowCapsule() {
    ui::AudioPlayer::Instance().PlaySound("open");
    if (engine::Node* button = At("getPage/bg")) {
        if (auto* press = button->GetComponent<engine::Button>()) press->SetInteractable(true);
        button->SetActive(false);
    }
    // The capsule sits under the button just hidden, so this jump back is not seen.
    if (auto* rt = engine::RectTransform::Of(At("getPage/bg/bg"))) rt->anchoredPosition.y = kRestY;
    if (engine::Node* lid = At("getPage/cover")) {
        lid->SetActive(true);
        if (engine::Image* image = ImageOf(lid)) {
            // The fade of an earlier capsule leaves the lid at alpha 0, so it has to be made
            // opaque before it can fade again.
            image->SetAlpha(1);
            engine::DOFade(image, 0, 0.5f);
        }
    }

    records::LockData& locks = records::LockData::Instance();
    // Read before the mark is written below, so the first item capsule is still drawn as the
    // first.
    const bool firstDone = engine::Prefs::GetInt(kFirstItemKey) != 0;
    const Capsule capsule = OpenCapsule(firstDone, RandomInclusive, [&locks](bool makeup) {
        return makeup ? locks.GetMakeReward() : locks.GetDressReward();
    });
    // The first item capsule is marked at its opening, whatever it turns out to hold.
    if (capsule.itemDraw) engine::Prefs::SetInt(kFirstItemKey, 1);
    if (capsule.item) {
        engine::Node* picture = At("getPage/other/main");
        shell::ShowSprite(picture, locks.GetRewardUIStr(capsule.part, capsule.num));
        if (engine::Image* image = ImageOf(picture)) image->SetNativeSize();
        // Nothing is unlocked yet: the string waits here until GetPageGetBtnClick splits it and
        // opens the lock.
        EggRewardStr = capsule.reward;
        SetActiveAt("getPage/other", true);
        run.Opened(false);
        return;
    }
    SetActiveAt("getPage/other", false);
    EggRewardStr.clear();
    // The plain amount is kept and shown; a multiple is applied only in ClaimGold.
    cGoldNum = capsule.gold;
    if (engine::Node* label = At("getPage/diamond/Text"))
        if (auto* text = label->GetComponent<engine::Text>()) text->SetText("+" + std::to_string(cGoldNum));
    SetActiveAt("getPage/diamond", true);
    run.Opened(true);
}

void EggUI::GetPageGetDiamindClick() {
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    ClaimGold(1);
}

// Only asks for the advert. The gold is paid when the answer reaches ADReward, which checks the
// run again because the plain claim may have come first.
void EggUI::GetPageADBtnClick() {
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    if (!run.AcceptsTripleAdvert()) return;
    if (platform::PluginManagerAD* ads = platform::PluginManagerAD::Instance())
        ads->ShowRewardAD(kTripleAdvert, true);
}

// The one payout of a gold capsule, shared by the plain claim and the advert. The stage is tested
// first, so an item capsule is not claimed by this path. With cGoldNum at 20, a multiple of 3 pays
// 60.
void EggUI::ClaimGold(int multiple) {
    if (run.Stage() != CapsuleStage::Gold || !run.Claim()) return;
    GenerateGold(cGoldNum * multiple);
    RefreshTxt();
    if (engine::Node* page = GetPage.Get()) page->SetActive(false);
    // Comes after the page is hidden, since it may drop the next capsule at once and that ball
    // falls with the page closed.
    CheckRewardOver();
}

void EggUI::GetPageGetBtnClick() {
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    if (run.Stage() != CapsuleStage::Item || !run.Claim()) return;
    // A string that does not split unlocks nothing, but the claim is still completed and the run
    // goes on.
    if (const std::optional<records::RewardParts> parts = records::SplitRewardStr(EggRewardStr))
        records::OpenLock(parts->word, parts->num);
    EggRewardStr.clear();
    if (engine::Node* page = GetPage.Get()) page->SetActive(false);
    CheckRewardOver();
}

}  // namespace egg
