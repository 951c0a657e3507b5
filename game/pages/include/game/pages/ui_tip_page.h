#pragma once
// UI_TipPage: the terms tip page ("TipPage"): a short note with links to the maker's service
// terms and privacy policy (the addresses of MakerLinks) and a next button, which calls
// onAskPermission and closes the page.
//
// Child paths: "tiptxt", "ServiceBtn" (with "txt"), "PrivacyBtn" (with "txt"), "NextBtn".
#include <functional>

#include "engine/core/type_registry.h"
#include "engine/sched/behaviour.h"

namespace ui {

class UI_TipPage : public engine::Behaviour {
    COMPONENT(UI_TipPage, engine::Behaviour)
  public:
    std::function<void()> onAskPermission;

    void ServiceBtnClick();
    void PrivacyBtnClick();
    void NextBtnClick();

  protected:
    void Start() override;
};

}  // namespace ui
