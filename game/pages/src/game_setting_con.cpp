/*
 * Runs the settings page: three audio switches, a language chooser and links to the store and the
 * maker's terms. Awake copies the audio state into the switches, and Start then attaches the
 * listeners and buttons. Choosing a language sets it in LanguageManager, rewrites this page's
 * texts and tells the listeners of onLanguageChanged. A link opens directly unless StartupServices
 * reports a child; then it waits behind a parental gate, and GoTo runs once the parent agrees.
 */
#include "game/pages/game_setting_con.h"

#include <string>

#include "engine/core/destroy.h"
#include "engine/core/engine.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "game/audio/audio_player.h"
#include "game/pages/gate_guard.h"
#include "game/language/language_manager.h"
#include "game/language/language_table.h"
#include "game/pages/maker_links.h"
#include "game/pages/open_web_page.h"
#include "game/pages/page_binding.h"
#include "game/pages/startup_services.h"
#include "game/resources/resoureces_searcher.h"

namespace ui {
namespace {

constexpr std::string_view kPage = "GameSettingCon";
constexpr std::string_view kChooser = "setting/setting/chooseLanguage";
constexpr std::string_view kChosenMark = "chosen";  // the tick on the chosen language
// The index is the switch's number: 0 music, 1 voice, 2 sound. The states in Awake and the
// branches of OnToggle follow the same order, so all three must change together.
constexpr const char* kToggles[3] = {"setting/setting/toggle_music", "setting/setting/toggle_voice",
                                     "setting/setting/toggle_sound"};

// Gives none both when the path is missing and when the node has no Toggle; the callers skip such
// a switch.
engine::Toggle* ToggleAt(engine::Node* page, const char* path) {
    engine::Node* node = ChildAt(page, path, kPage);
    return node ? node->GetComponent<engine::Toggle>() : nullptr;
}

}  // namespace

REGISTER_COMPONENT(GameSettingCon) {}

void GameSettingCon::Awake() {
    engine::Node* page = GetNode();
    SetTxtAt(page, "setting/setting/btn_chooselanguage/txt_chooselanguage", "Language", kPage);
    // The switches show the current state without playing a sound or touching the music.
    const AudioPlayer& audio = AudioPlayer::Instance();
    const bool states[3] = {audio.OnBgMusic(), audio.OnVoice(), audio.OnSound()};
    for (int i = 0; i < 3; ++i)
        if (engine::Toggle* t = ToggleAt(page, kToggles[i])) t->SetIsOnWithoutNotify(states[i]);
}

void GameSettingCon::Start() {
    engine::Node* page = GetNode();
    RefreshTexts();
    // Attached after Awake has set the switches. `i` is captured by value, so each listener keeps
    // its own switch number.
    for (int i = 0; i < 3; ++i)
        if (engine::Toggle* t = ToggleAt(page, kToggles[i]))
            t->valueChanged.Add([this, i](bool on) { OnToggle(i, on); }, this);
    BindButton(page, "setting/setting/btn_chooselanguage", this, [this] { LanguageBtnClick(); }, kPage);
    BindButton(page, "setting/setting/btn_evaluation", this, [this] { EvaluationBtnClick(); }, kPage);
    BindButton(page, "setting/setting/btn_serviceTerms", this, [this] { ServiceTermsBtnClick(); }, kPage);
    BindButton(page, "setting/setting/btn_privacypolicy", this, [this] { PrivacyPolicyBtnClick(); }, kPage);
    BindButton(page, "setting/btn_close", this, [this] { CloseBtnClick(); }, kPage);
    if (engine::Node* chooser = ChildAt(page, kChooser, kPage)) {
        for (const LanguageEntry& language : Languages()) {
            // The click handler outlives this loop, so it carries its own copy of the name.
            const std::string name(language.name);
            BindButton(chooser, name, this, [this, name] { ChooseLanguage(name); }, kPage);
        }
    }
}

void GameSettingCon::RefreshTexts() {
    engine::Node* page = GetNode();
    SetTxtAt(page, "setting/setting/btn_chooselanguage/txt_chooselanguage", "Language", kPage);
    SetTxtAt(page, "setting/setting/btn_evaluation/txt_evaluation", "Rate Us", kPage);
    SetTxtAt(page, "setting/setting/btn_serviceTerms/txt_serviceTerms", "Service Terms", kPage);
    SetTxtAt(page, "setting/setting/btn_privacypolicy/txt_privacypolicy", "Privacy Policy", kPage);
}

void GameSettingCon::OnToggle(int which, bool on) {
    AudioPlayer& audio = AudioPlayer::Instance();
    // The click is requested before the setting changes, so switching the sound off asks for it
    // while the sound is still on.
    audio.PlayUIButtonSound();
    if (which == 0) audio.OnBgMusic(on);
    else if (which == 1) audio.OnVoice(on);
    else audio.OnSound(on);
}

void GameSettingCon::LanguageBtnClick() {
    AudioPlayer::Instance().PlayUIButtonSound();
    // Done before the chooser is toggled, because ChooseLanguage does not move the tick itself;
    // the next press of this button does.
    MarkChosenLanguage();
    if (engine::Node* chooser = ChildAt(GetNode(), kChooser, kPage))
        chooser->SetActive(!chooser->IsActiveSelf());
}

// Ticks are made on demand and then reused. If A is chosen at the first opening, only A gets a new
// tick; after B is chosen, the next opening creates B's tick and hides A's. Languages without a
// button are skipped.
void GameSettingCon::MarkChosenLanguage() {
    engine::Node* chooser = GetNode()->Find(kChooser);
    if (!chooser) return;
    const std::string& chosen = LanguageManager::Instance().GetLanguageName();
    for (const LanguageEntry& language : Languages()) {
        engine::Node* button = chooser->FindChild(language.name);
        if (!button) continue;
        engine::Node* tick = button->FindChild(kChosenMark);
        if (!tick) {
            if (language.name != chosen) continue;
            tick = button->CreateChild(std::string(kChosenMark));
            auto* rect = tick->AddComponent<engine::RectTransform>();
            // Both anchors sit on the button's (1, 1) corner, so the tick keeps its distance from
            // that corner whatever the button's size.
            rect->anchorMin = rect->anchorMax = {1, 1};
            rect->anchoredPosition = {-10, -10};
            rect->sizeDelta = {54, 54};
            auto* image = tick->AddComponent<engine::Image>();
            // The tick lies over the button and must not catch the clicks meant for it.
            image->raycastTarget = false;
            image->SetSprite(shell::ResourecesSearcher::Instance().GetSprite("icon_tick"));
        }
        tick->SetActive(language.name == chosen);
    }
}

// The order matters: the language is set first so that RefreshTexts works with the new one, and
// the listeners are told last, when this page is already up to date.
void GameSettingCon::ChooseLanguage(const std::string& languageName) {
    AudioPlayer::Instance().PlayUIButtonSound();
    LanguageManager::Instance().setLangeuage(languageName);
    SetActiveAt(GetNode(), kChooser, false, kPage);
    RefreshTexts();
    onLanguageChanged().Invoke();
}

void GameSettingCon::LinkBtnClick(confirmType type) {
    AudioPlayer::Instance().PlayUIButtonSound();
    if (!StartupServices::Get().IsChild()) {
        GoTo(type);
        return;
    }
    engine::Engine* e = engine::Engine::Current();
    // The gate goes under the scene's "Canvas" node; without an engine or such a node it goes
    // under this page.
    engine::Node* canvas = e ? e->Scenes().Find("Canvas") : nullptr;
    // Stored before the gate opens, because the callback reads currentType at the moment the
    // parent agrees.
    currentType = type;
    engine::Node* gate = OpenParentalGate(canvas ? canvas : GetNode(), this, [this] { GoTo(currentType); });
    // An empty handle records that no gate could be opened; the link then stays closed.
    parentalGate = gate ? gate->GetHandle() : engine::Handle<engine::Node>();
}

// The rating page needs no address from here, while the other two come from MakerLinks. Any other
// type does nothing.
void GameSettingCon::GoTo(confirmType type) {
    const MakerLinks& links = MakerLinks::Get();
    switch (type) {
        case confirmType::evalute: OpenWebPage::instance().OpenEvaluationAppstore(); break;
        case confirmType::serviceTerms: OpenWebPage::instance().OpenPage(links.serviceTermsUrl); break;
        case confirmType::privacyPolicy: OpenWebPage::instance().OpenPage(links.privacyPolicyUrl); break;
        default: break;
    }
}

void GameSettingCon::CloseBtnClick() {
    AudioPlayer::Instance().PlayUIButtonSound();
    engine::Destroy(GetNode());
}

}  // namespace ui
