#pragma once
// GameSettingCon: the settings page. Three switches (music, voice, sound), the language chooser
// with one button per language (named by the language), and the rate-us, service-terms and
// privacy-policy links, which sit behind the parental gate while the game is set for children.
// A language change refreshes the page's texts at once and raises GameSetting::onLanguageChanged.
#include "game/records/game_setting.h"
#include "engine/core/type_registry.h"

namespace ui {

class GameSettingCon : public records::GameSetting {
    COMPONENT(GameSettingCon, records::GameSetting)
  public:
    enum class confirmType { evalute = 0, privacyPolicy = 1, serviceTerms = 2, share = 3, none = 4 };

    confirmType currentType = confirmType::none;
    engine::Handle<engine::Node> parentalGate;

    void LanguageBtnClick();
    void ChooseLanguage(const std::string& languageName);
    void EvaluationBtnClick() { LinkBtnClick(confirmType::evalute); }
    void ServiceTermsBtnClick() { LinkBtnClick(confirmType::serviceTerms); }
    void PrivacyPolicyBtnClick() { LinkBtnClick(confirmType::privacyPolicy); }
    void CloseBtnClick();

  protected:
    void Awake() override;
    void Start() override;

  private:
    void RefreshTexts();
    // The chosen language's button in the chooser carries a tick ("chosen"); the others none.
    void MarkChosenLanguage();
    void LinkBtnClick(confirmType type);
    void GoTo(confirmType type);
    void OnToggle(int which, bool on);
};

}  // namespace ui
