/*
 * Runs a notice page with links to the service terms and the privacy policy. Both links open
 * through OpenWebPage and leave the page up. Next destroys the page and then hands control to
 * onAskPermission, if one is set.
 */
#include "game/pages/ui_tip_page.h"

#include "engine/core/destroy.h"
#include "game/audio/audio_player.h"
#include "game/pages/maker_links.h"
#include "game/pages/open_web_page.h"
#include "game/pages/page_binding.h"

namespace ui {
namespace {
constexpr std::string_view kPage = "UI_TipPage";
}

REGISTER_COMPONENT(UI_TipPage) {}

void UI_TipPage::Start() {
    engine::Node* page = GetNode();
    SetTxtAt(page, "tiptxt", "tipinfo", kPage);
    SetTxtAt(page, "ServiceBtn/txt", "Service Terms", kPage);
    SetTxtAt(page, "PrivacyBtn/txt", "Privacy Policy", kPage);
    BindButton(page, "ServiceBtn", this, [this] { ServiceBtnClick(); }, kPage);
    BindButton(page, "PrivacyBtn", this, [this] { PrivacyBtnClick(); }, kPage);
    BindButton(page, "NextBtn", this, [this] { NextBtnClick(); }, kPage);
}

void UI_TipPage::ServiceBtnClick() {
    AudioPlayer::Instance().PlayUIButtonSound();
    OpenWebPage::instance().OpenPage(MakerLinks::Get().serviceTermsUrl);
}

void UI_TipPage::PrivacyBtnClick() {
    AudioPlayer::Instance().PlayUIButtonSound();
    OpenWebPage::instance().OpenPage(MakerLinks::Get().privacyPolicyUrl);
}

void UI_TipPage::NextBtnClick() {
    AudioPlayer::Instance().PlayUIButtonSound();
    // The callback is a member of the component that is about to be destroyed with its node. The
    // local copy keeps it callable afterwards, and after Destroy no member should be touched.
    std::function<void()> ask = onAskPermission;
    engine::Destroy(GetNode());
    if (ask) ask();
}

}  // namespace ui
