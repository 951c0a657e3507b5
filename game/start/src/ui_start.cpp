/*
 * Sets up the start page and answers its buttons. Start stamps the time, draws the sign, binds the
 * buttons and decides from the stored preferences whether the privacy page and the notice about
 * unsaved progress appear. The buttons then lead to the settings, the store, the main scene or, on
 * refusal, to quitting. The language listener is added only when the settings page opens, and
 * OnDestroy removes it again.
 */
#include "game/start/ui_start.h"

#include "game/records/game_data.h"
#include "game/records/game_setting.h"
#include "game/records/pref_stamps.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/image.h"
#include "game/resources/resources_manager.h"
#include "game/resources/resoureces_searcher.h"
#include "game/audio/audio_player.h"
#include "game/pages/gate_guard.h"
#include "game/language/language_manager.h"
#include "game/pages/open_web_page.h"
#include "game/pages/page_binding.h"
#include "game/pages/startup_services.h"
#include "game/platform/plugin_manager_ad.h"

namespace ui {
namespace {
constexpr std::string_view kPage = "UI_Start";
}

REGISTER_COMPONENT(UI_Start) {}

void UI_Start::Start() {
    UIContainer::Start();
    // The stamp is renewed whenever this page starts, so the online time is measured from the
    // latest visit.
    records::GameData::Instance().onlineTimeStr = records::NowStamp();
    // Start-up hooks can be unset, so this one, like the settings and quit hooks below, is tested
    // before it is called.
    if (const auto& hide = StartupServices::Get().hideBanner) hide();
    AudioPlayer::Instance().PlayBgMusic("bgm_petselect");
    ChangeSign();
    engine::Node* page = GetNode();
    BindButton(page, "SettingBtn", this, [this] { SettingBtnClick(); }, kPage);
    BindButton(page, "EvaluteBtn", this, [this] { EvaluteBtnClick(); }, kPage);
    BindButton(page, "PlayBtn", this, [this] { PlayBtnClick(); }, kPage);
    BindButton(page, "privacyPage/yesBtn", this, [this] { PrivacyYesBtnClick(); }, kPage);
    BindButton(page, "privacyPage/noBtn", this, [this] { PrivacyNoBtnClick(); }, kPage);
    BindButton(page, "privacyPage/privacyBtn", this, [this] { PrivacyTxtBtnClick(); }, kPage);
    BindButton(page, "privacyPage/privacyTxt/confirmBtn", this, [this] { PrivacyTxtConfirmBtnClick(); }, kPage);
    // A missing entry reads as 0, which means not confirmed, so a new player gets the privacy
    // page.
    const bool confirmed = engine::Prefs::GetInt("PrivacyConfirm", 0) != 0;
    if (!confirmed) {
        SetTxtAt(page, "privacyPage/title", "Privacy Policy", kPage);
        SetTxtAt(page, "privacyPage/txt", "begintip", kPage);
        SetTxtAt(page, "privacyPage/privacyBtn/txt", "Privacy Policy", kPage);
        SetTxtAt(page, "privacyPage/yesBtn/txt", "agree", kPage);
        SetTxtAt(page, "privacyPage/noBtn/txt", "refuse", kPage);
        SetTxtAt(page, "privacyPage/privacyTxt/txt", "privacyContent", kPage);
        SetTxtAt(page, "privacyPage/privacyTxt/confirmBtn/txt", "OK", kPage);
    }
    // Visibility is set in both cases, so the result does not depend on how the layout left the
    // page.
    SetActiveAt(page, "privacyPage", !confirmed, kPage);
    // A data folder that cannot be written: the save was read, but nothing will be kept.
    const bool keepsNothing = engine::Prefs::Current().IsReadOnlyCopy();
    // The text is filled in only when the notice will be seen; the next line hides the notice
    // otherwise.
    if (keepsNothing) SetTxtAt(page, "keptNotice", "progressNotKept", kPage);
    SetActiveAt(page, "keptNotice", keepsNothing, kPage);
}

void UI_Start::OnDestroy() {
    // Zero stands for no subscription, which is the case when the settings page was never opened
    // from here. Clearing the id afterwards keeps it from being removed twice.
    if (signListener_) records::GameSetting::onLanguageChanged().Remove(signListener_);
    signListener_ = 0;
    // The splash events are the start-up's: their listeners go with the page.
    if (platform::PluginManagerAD* ads = platform::PluginManagerAD::Instance()) {
        ads->OnSplashBegin.Clear();
        ads->OnSplashEnd.Clear();
    }
    // The base class is taken down last, mirroring Start, where it is set up first.
    UIContainer::OnDestroy();
}

// Runs once from Start and again after each language change once the listener is added, so it must
// be repeatable.
void UI_Start::ChangeSign() {
    engine::Node* page = GetNode();
    SetTxtAt(page, "EvaluteBtn/txt", "Rate Us", kPage);
    engine::Node* sign = ChildAt(page, "sign", kPage);
    auto* image = sign ? sign->GetComponent<engine::Image>() : nullptr;
    if (!image) return;
    // The sprite name ends in the language name, so each language needs its own "logo_" picture.
    // If there is none, the sign keeps the picture it has.
    const std::string name = "logo_" + LanguageManager::Instance().CurrentLanguageName;
    if (engine::SpritePtr sprite = shell::ResourecesSearcher::Instance().GetSprite(name)) {
        image->SetSprite(sprite);
        image->SetNativeSize();
    }
}

void UI_Start::SettingBtnClick() {
    AudioPlayer::Instance().PlayUIButtonSound();
    const auto& show = StartupServices::Get().showGameSetting;
    // Without the hook, or when it reports that no page opened, there is no language change to
    // wait for.
    if (!show || !show(GetNode())) return;
    // The settings can be opened many times, but the listener is added once; a second one would
    // redraw the sign twice per change.
    if (!signListener_) signListener_ = records::GameSetting::onLanguageChanged().Add(this, &UI_Start::ChangeSign);
}

void UI_Start::EvaluteBtnClick() {
    AudioPlayer::Instance().PlayUIButtonSound();
    if (!StartupServices::Get().IsChild()) {
        OpenWebPage::instance().OpenEvaluationAppstore();
        return;
    }
    // For a child the store call is handed to the gate as a callback instead of being made here.
    engine::Node* gate = OpenParentalGate(GetNode(), this, [] { OpenWebPage::instance().OpenEvaluationAppstore(); });
    // The handle is emptied when no gate came up, so it never points to an earlier one.
    parentalgate = gate ? gate->GetHandle() : engine::Handle<engine::Node>();
}

void UI_Start::PlayBtnClick() {
    AudioPlayer::Instance().PlayUIButtonSound();
    if (shell::ResourcesManager* rm = shell::ResourcesManager::Instance()) rm->ChangeScene("main", true, true);
}

void UI_Start::PrivacyYesBtnClick() {
    AudioPlayer::Instance().PlayUIButtonSound();
    SetActiveAt(GetNode(), "privacyPage", false, kPage);
    // This is the value Start tests, so the privacy page stays hidden on later visits.
    engine::Prefs::SetInt("PrivacyConfirm", 1);
}

void UI_Start::PrivacyNoBtnClick() {
    AudioPlayer::Instance().PlayUIButtonSound();
    // Refusing stores nothing, so the question returns at the next start.
    if (const auto& quit = StartupServices::Get().quitGame) quit();
}

void UI_Start::PrivacyTxtBtnClick() {
    AudioPlayer::Instance().PlayUIButtonSound();
    SetActiveAt(GetNode(), "privacyPage/privacyTxt", true, kPage);
}

void UI_Start::PrivacyTxtConfirmBtnClick() {
    AudioPlayer::Instance().PlayUIButtonSound();
    SetActiveAt(GetNode(), "privacyPage/privacyTxt", false, kPage);
}

}  // namespace ui
