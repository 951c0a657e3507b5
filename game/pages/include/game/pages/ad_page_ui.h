#pragma once
// ADPageUI: the gold-short page ("ADPage"). It offers a rewarded advert tagged ADStr; when the
// advert facade reports a reward with that very tag, the page calls onADPageClosed with
// kRewardGold and goes (callers grant the coins with CommonUI::GenerateGold). Rewards with any
// other tag are ignored. Close leaves without a reward. The page listens only while it exists,
// so a late reward never pays a page that is gone, nor twice.
//
// Child paths: "ADBtn" (pulses), "ADBtn/txt" ("Free"), "txt" ("notenough"), "CloseBtn".
#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/type_registry.h"
#include "engine/sched/behaviour.h"

namespace ui {

class ADPageUI : public engine::Behaviour {
    COMPONENT(ADPageUI, engine::Behaviour)
  public:
    static constexpr int kRewardGold = 30;

    std::string ADStr = "ADGold";
    std::function<void(int)> onADPageClosed;

    void ADBtnClick();
    void CloseBtnClick();
    // The facade's reward notification.
    void OnReward(std::string tag);

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    uint64_t rewardListener_ = 0;
};

}  // namespace ui
