#pragma once
// UI_EvaluteCon: the rate-us page ("Evalute"). Yes opens the store's rating page and the page
// stays; no and close destroy it.
//
// Child paths: "bg/txt_msg", "bg/bg_yes" (with "txt_yes"), "bg/bg_no" (with "txt_no"),
// "bg/CloseBtn".
#include "engine/core/type_registry.h"
#include "engine/sched/behaviour.h"

namespace ui {

class UI_EvaluteCon : public engine::Behaviour {
    COMPONENT(UI_EvaluteCon, engine::Behaviour)
  public:
    void YesBtnClick();
    void NoBtnClick();
    void CloseBtnClick();

  protected:
    void Start() override;
};

}  // namespace ui
