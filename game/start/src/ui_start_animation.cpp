/*
 * Takes the player from launch to the start scene, by way of the consent page if it is still
 * needed. Start either runs the plain loading tween or shows the consent page and waits. Agreeing
 * records the choice and fills the progress bar, while refusing brings the question back after a
 * short pause. Each path that goes on ends in GoToStart, called by a finished tween or directly
 * when the node to animate is missing.
 */
#include "game/start/ui_start_animation.h"

#include "game/records/game_data.h"
#include "engine/prefs/prefs.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "game/resources/resources_manager.h"
#include "game/audio/audio_player.h"
#include "game/pages/maker_links.h"
#include "game/pages/open_web_page.h"
#include "game/pages/page_binding.h"
#include "game/platform/plugin_manager_ad.h"

namespace ui {
namespace {
constexpr std::string_view kPage = "UI_startAnimation";
}

REGISTER_COMPONENT(UI_startAnimation) {
    t.Field("isshowTip", &UI_startAnimation::isshowTip);
    t.Handler("ShowSplashAD", &UI_startAnimation::ShowSplashAD);
}

// The handle has to be stored here because Start reads it to bind the buttons and to choose its
// path.
void UI_startAnimation::Awake() {
    if (engine::Node* tip = ChildAt(GetNode(), "tipPage", kPage)) tipPage = tip->GetHandle();
}

void UI_startAnimation::ShowSplashAD() {
    if (platform::PluginManagerAD* ads = platform::PluginManagerAD::Instance()) ads->ShowSplashAD();
}

void UI_startAnimation::Start() {
    ShowSplashAD();
    AudioPlayer::Instance().PlayBgMusic("bgm_ui");
    engine::Node* tip = tipPage.Get();
    if (tip) {
        BindButton(tip, "yesBtn", this, [this] { YesBtnClick(); }, kPage);
        BindButton(tip, "noBtn", this, [this] { NoBtnClick(); }, kPage);
        BindButton(tip, "Btnprivacy", this, [this] { PrivacyBtnClick(); }, kPage);
        BindButton(tip, "Btnservice", this, [this] { ServiceBtnClick(); }, kPage);
    }
    // A page without a consent node also takes the loading path; otherwise the launch would wait
    // for a button that does not exist.
    if (records::GameData::Instance().AgreeService == 1 || !isshowTip || !tip) {
        if (tip) tip->SetActive(false);
        engine::Node* loading = ChildAt(GetNode(), "loading", kPage);
        if (!loading) {
            // The scene change normally hangs on the tween's completion, so with nothing to move
            // it must be made directly.
            GoToStart();
            return;
        }
        // The node travels to local x 600 within the three seconds, and its arrival opens the
        // start scene.
        engine::DOLocalMoveX(loading, 600, kLoadingSeconds).OnComplete([this] { GoToStart(); });
        return;
    }
    SetTxtAt(tip, "title", "readtip", kPage);
    SetTxtAt(tip, "txt", "begintip", kPage);
    SetTxtAt(tip, "noBtn/txt", "refuse", kPage);
    SetTxtAt(tip, "yesBtn/txt", "agree", kPage);
    SetTxtAt(tip, "Btnprivacy/Text", "Privacy Policy", kPage);
    SetTxtAt(tip, "Btnservice/Text", "Service Terms", kPage);
    ShowTip();
}

void UI_startAnimation::ShowTip() {
    if (engine::Node* tip = tipPage.Get()) tip->SetActive(true);
}

void UI_startAnimation::YesBtnClick() {
    AudioPlayer::Instance().PlayUIButtonSound();
    // The value is set both in the running game data, which Start checks, and in the preferences.
    records::GameData::Instance().AgreeService = 1;
    engine::Prefs::SetInt("AgreeService", 1);
    // A reappearance still pending from a refusal is dropped, so the consent page cannot come back
    // over the progress bar.
    CancelInvoke("ShowTip");
    if (engine::Node* tip = tipPage.Get()) tip->SetActive(false);
    engine::Node* page = GetNode();
    engine::Node* fill = ChildAt(page, "bg/progress/fill", kPage);
    engine::Node* star = ChildAt(page, "bg/progress/star", kPage);
    auto* fillImage = fill ? fill->GetComponent<engine::Image>() : nullptr;
    auto* starRect = star ? star->GetComponent<engine::RectTransform>() : nullptr;
    // The fill and the star run linearly for the same two seconds, so they keep step: after one
    // second the two are halfway through their ranges.
    if (fillImage) engine::DOFillAmount(fillImage, 1, kBarSeconds).SetEase(engine::Ease::Linear);
    // Only the star's tween carries the completion. Without a star the scene changes at once, even
    // if the fill has just started.
    if (!starRect) {
        GoToStart();
        return;
    }
    engine::DOAnchorPosX(starRect, 250, kBarSeconds).SetEase(engine::Ease::Linear).OnComplete([this] {
        GoToStart();
    });
}

void UI_startAnimation::NoBtnClick() {
    AudioPlayer::Instance().PlayUIButtonSound();
    if (engine::Node* tip = tipPage.Get()) tip->SetActive(false);
    // The name given here is the one YesBtnClick cancels, so the two strings must stay the same.
    Invoke("ShowTip", kRefuseSeconds, [this] { ShowTip(); });
}

void UI_startAnimation::PrivacyBtnClick() {
    AudioPlayer::Instance().PlayUIButtonSound();
    OpenWebPage::instance().OpenPage(MakerLinks::Get().privacyPolicyUrl);
}

void UI_startAnimation::ServiceBtnClick() {
    AudioPlayer::Instance().PlayUIButtonSound();
    OpenWebPage::instance().OpenPage(MakerLinks::Get().serviceTermsUrl);
}

void UI_startAnimation::GoToStart() {
    // A change asked for before the scene records are read is carried out once they are.
    if (shell::ResourcesManager* rm = shell::ResourcesManager::Instance()) rm->ChangeScene("start", false, false);
}

}  // namespace ui
