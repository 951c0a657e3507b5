/*
 * Shows a drawn gift and hands it to whoever listens on onGetDress. GenerateReward draws the gift
 * from LockData, shows the closed box and schedules ShowBox, which reveals gold or a picture. The
 * gift goes out through the get button, which also closes the page, or through a rewarded advert,
 * whose tag decides whether a new gift is drawn first. rewardStr and rewardNum hold the current
 * gift between these steps.
 */
#include "game/pages/jump_gift_page_ui.h"

#include <charconv>

#include "engine/core/destroy.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/ui/image.h"
#include "game/audio/audio_player.h"
#include "game/language/language_manager.h"
#include "game/lists/scroll_item.h"
#include "game/platform/plugin_manager_ad.h"
#include "game/records/lock_data.h"

namespace ui {

REGISTER_COMPONENT(JumpGiftPageUI) {
    t.Field("RewardType", &JumpGiftPageUI::RewardType);
    t.Handler("SetRewardType", &JumpGiftPageUI::SetRewardType);
    t.Handler("GetBtnClick", &JumpGiftPageUI::GetBtnClick);
    t.Handler("ADBtnClick", &JumpGiftPageUI::ADBtnClick);
    t.Handler("ChangeBtnClick", &JumpGiftPageUI::ChangeBtnClick);
    t.Handler("CloseBtnClick", &JumpGiftPageUI::CloseBtnClick);
}

namespace {

constexpr const char* kDiamond = "diamond";
constexpr int kDiamondGold = 30;

void PlayButton() {
    AudioPlayer::Instance().PlaySound("button");
}

}  // namespace

// A lookup set before Awake is kept.
void JumpGiftPageUI::Awake() {
    // The gift's picture is an item list's picture, found the same way.
    if (!spriteLookup) spriteLookup = FindItemSprite;
}

void JumpGiftPageUI::Start() {
    LanguageManager::Instance().SetTxt(GetNode()->Find("getBtn/txt"), "claimdaily");
    GenerateReward();
    if (platform::PluginManagerAD* adverts = platform::PluginManagerAD::Instance())
        adverts->OnRewardRewarded.Add(this, &JumpGiftPageUI::ADReward);
}

void JumpGiftPageUI::OnDestroy() {
    // Taken off by the same object and method as in Start, so that the manager does not call a
    // page that is gone.
    if (platform::PluginManagerAD* adverts = platform::PluginManagerAD::Instance())
        adverts->OnRewardRewarded.Remove(this, &JumpGiftPageUI::ADReward);
    onGetDress.Clear();
}

void JumpGiftPageUI::Show(const char* path, bool shown) const {
    if (engine::Node* node = GetNode()->Find(path)) node->SetActive(shown);
}

void JumpGiftPageUI::GenerateReward() {
    Show("heart", false);
    Show("main", false);
    Show("box", true);
    Show("box1", false);
    records::LockData& locks = records::LockData::Instance();
    // RewardType is read at each draw: 1 takes a dress reward, any other value a make reward. A
    // change after Start therefore counts only from the next draw.
    const std::string drawn = RewardType == 1 ? locks.GetDressReward() : locks.GetMakeReward();
    // Part words hold no "_": the first one splits word and number.
    const size_t cut = drawn.find('_');
    // "hat_12" is cut at 3 and gives "hat" and 12. "hat", "_5", "hat_" and "hat_1x" all fall back
    // to gold: no separator, no word, no digits, or characters left after the number.
    int number = 0;
    const char* digits = cut == std::string::npos ? nullptr : drawn.data() + cut + 1;
    const auto parsed = digits ? std::from_chars(digits, drawn.data() + drawn.size(), number) : std::from_chars_result{};
    if (!digits || parsed.ec != std::errc() || parsed.ptr != drawn.data() + drawn.size() || cut == 0) {
        engine::Log::Error("JumpGiftPageUI: the draw '" + drawn + "' is not a gift; 30 gold instead");
        rewardStr = kDiamond;
        rewardNum = kDiamondGold;
    } else {
        rewardStr = drawn.substr(0, cut);
        rewardNum = number;
    }
    if (rewardStr != kDiamond) {
        engine::Node* picture = GetNode()->Find("main/main");
        if (auto* image = picture ? picture->GetComponent<engine::Image>() : nullptr) {
            // An empty lookup clears the picture. The native size is taken only when there is a
            // sprite to measure.
            image->SetSprite(spriteLookup ? spriteLookup(locks.GetRewardUIStr(rewardStr, rewardNum)) : nullptr);
            if (image->GetSprite()) image->SetNativeSize();
        }
    }
    // A new draw restarts the box's opening; the call dies with the page.
    CancelInvoke("ShowBox");
    Invoke("ShowBox", kOpenSeconds, [this] { ShowBox(); });
}

// Swaps the closed box for the open one and shows just one of the two gift views, gold or picture.
void JumpGiftPageUI::ShowBox() {
    Show("box", false);
    Show("box1", true);
    const bool gold = rewardStr == kDiamond;
    Show("heart", gold);
    Show("main", !gold);
}

// Both tags hand out the current gift, but the change tag draws a new one first, so the listeners
// get the new gift without waiting for the box to open. Other tags are ignored. The get button is
// hidden because the gift has now been given.
void JumpGiftPageUI::ADReward(std::string tag) {
    if (tag == kChangeTag)
        GenerateReward();
    else if (tag != kGetTag)
        return;
    Show("getBtn", false);
    onGetDress.Invoke(rewardStr, rewardNum);
}

void JumpGiftPageUI::GetBtnClick() {
    PlayButton();
    // Taken before the call, since `this` may not be usable after it; the handle can still be
    // asked.
    engine::Handle<JumpGiftPageUI> self(this);
    onGetDress.Invoke(rewardStr, rewardNum);
    // The studio's handler may have closed the page already.
    if (JumpGiftPageUI* page = self.Get(); page && !page->IsBeingDestroyed()) page->Close();
}

void JumpGiftPageUI::ADBtnClick() {
    PlayButton();
    if (platform::PluginManagerAD* adverts = platform::PluginManagerAD::Instance()) adverts->ShowRewardAD(kGetTag);
}

void JumpGiftPageUI::ChangeBtnClick() {
    PlayButton();
    if (platform::PluginManagerAD* adverts = platform::PluginManagerAD::Instance()) adverts->ShowRewardAD(kChangeTag);
}

void JumpGiftPageUI::CloseBtnClick() {
    PlayButton();
    Close();
}

void JumpGiftPageUI::Close() {
    engine::Destroy(GetNode());
}

}  // namespace ui
