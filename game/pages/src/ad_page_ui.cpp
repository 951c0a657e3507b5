/*
 * Offers gold for watching a rewarded advert. Start listens to the advert manager's reward event
 * and binds the two buttons; the advert button asks for an advert under the tag ADStr, and
 * OnReward answers when that same tag comes back. The page then destroys itself and hands
 * kRewardGold to onADPageClosed, while the close button destroys it without that call.
 */
#include "game/pages/ad_page_ui.h"

#include "engine/core/destroy.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween.h"
#include "game/platform/plugin_manager_ad.h"
#include "game/audio/audio_player.h"
#include "game/pages/page_binding.h"

namespace ui {
namespace {
constexpr std::string_view kPage = "ADPageUI";
// The advert button swells to 1.1 in half a second and returns in the next half, so one full pulse
// takes a second.
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.5f;
}  // namespace

REGISTER_COMPONENT(ADPageUI) { t.Field("ADStr", &ADPageUI::ADStr); }

void ADPageUI::Start() {
    if (platform::PluginManagerAD* ads = platform::PluginManagerAD::Instance())
        rewardListener_ = ads->OnRewardRewarded.Add(this, &ADPageUI::OnReward);
    engine::Node* page = GetNode();
    if (engine::Node* button = ChildAt(page, "ADBtn", kPage))
        engine::DOScale(button, kPulseScale, kPulseSeconds).SetLoops(-1, engine::LoopType::Yoyo);
    SetTxtAt(page, "ADBtn/txt", "Free", kPage);
    SetTxtAt(page, "txt", "notenough", kPage);
    BindButton(page, "ADBtn", this, [this] { ADBtnClick(); }, kPage);
    BindButton(page, "CloseBtn", this, [this] { CloseBtnClick(); }, kPage);
}

void ADPageUI::OnDestroy() {
    // Zero means that no subscription is held: there was no manager at Start, or OnReward has
    // already given it up.
    if (rewardListener_)
        if (platform::PluginManagerAD* ads = platform::PluginManagerAD::Instance())
            ads->OnRewardRewarded.Remove(rewardListener_);
    rewardListener_ = 0;
    Behaviour::OnDestroy();
}

void ADPageUI::ADBtnClick() {
    AudioPlayer::Instance().PlayUIButtonSound();
    if (platform::PluginManagerAD* ads = platform::PluginManagerAD::Instance())
        ads->ShowRewardAD(ADStr, true);
}

void ADPageUI::CloseBtnClick() {
    AudioPlayer::Instance().PlayUIButtonSound();
    engine::Destroy(GetNode());
}

void ADPageUI::OnReward(std::string tag) {
    // Rewards for other tags are ignored, and a page already queued for destruction must not pay
    // again.
    if (tag != ADStr || GetNode()->IsDestroyQueued()) return;
    // Unsubscribe first: the callback may raise further rewards or destroy the caller.
    if (platform::PluginManagerAD* ads = platform::PluginManagerAD::Instance())
        ads->OnRewardRewarded.Remove(rewardListener_);
    rewardListener_ = 0;
    // Copied out so that the call below does not rely on a member of the destroyed page.
    std::function<void(int)> closed = onADPageClosed;
    engine::Destroy(GetNode());
    if (closed) closed(kRewardGold);
}

}  // namespace ui
