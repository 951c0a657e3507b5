#pragma once
// UI_startAnimation: the launch page. On a first launch it shows the consent page ("tipPage")
// until the player agrees; refusing hides the page for half a second. Agreeing stores
// "AgreeService" = 1 and fills the loading bar in two seconds; later launches (or with
// isshowTip false) run the three-second "loading" tween instead. Then the logical scene "start"
// opens without the loading screen and without an advert. The page asks for the splash advert
// when it first runs.
#include <string>

#include "engine/core/node.h"
#include "engine/core/type_registry.h"
#include "engine/sched/behaviour.h"

namespace ui {

class UI_startAnimation : public engine::Behaviour {
    COMPONENT(UI_startAnimation, engine::Behaviour)
  public:
    engine::Handle<engine::Node> tipPage;
    bool isshowTip = true;

    void YesBtnClick();
    void NoBtnClick();
    void PrivacyBtnClick();
    void ServiceBtnClick();
    // Asks the advert facade for the splash advert; the launch page asks once
    // when it first runs.
    void ShowSplashAD();

    static constexpr float kLoadingSeconds = 3.0f;
    static constexpr float kBarSeconds = 2.0f;
    static constexpr float kRefuseSeconds = 0.5f;

  protected:
    void Awake() override;
    void Start() override;

  private:
    void ShowTip();
    void GoToStart();
};

}  // namespace ui
