#pragma once
// UI_Start: the start page. When first enabled it stamps the start of the online-gift clock,
// hides the advert banner, plays its tune, shows the title sign of the current language and,
// until the player confirmed it once ("PrivacyConfirm"), the privacy page. Its buttons open the
// settings page (the sign follows a language change made there), the store page (behind the
// parental gate while the game is set for children) and the aquarium ("main", with the loading
// screen and an interstitial).
#include "engine/core/type_registry.h"
#include "game/scenes/ui_container.h"

namespace ui {

class UI_Start : public shell::UIContainer {
    COMPONENT(UI_Start, shell::UIContainer)
  public:
    engine::Handle<engine::Node> parentalgate;

    void ChangeSign();
    void SettingBtnClick();
    void EvaluteBtnClick();
    void PlayBtnClick();
    void PrivacyYesBtnClick();
    void PrivacyNoBtnClick();
    void PrivacyTxtBtnClick();
    void PrivacyTxtConfirmBtnClick();

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    uint64_t signListener_ = 0;
};

}  // namespace ui
