#pragma once
// UI_dailybonus: the common page "dailybonus" (UIManager::ShowDaily), a seven-day coin cycle for a
// screen that wants one. It works out the day offered when it starts and shows itself only when
// a day is due; the day and the stamp are stored only when the coins are claimed, so opening it
// twice without claiming offers the same day. The opener pays: ReceiveAction carries the coins
// (the day's, or twice as many by the "Reward" advert, after which the store is written to disk).
// Either way the page then destroys itself; a second claim or a late advert pays nothing.
//
// Keys: "dailybonusTime" (stamp of the last claim), "dailybonusDay" (day of the cycle, 0 after
// day 7), "firstDailybonus" (the first showing is done). Nodes: "txt_title", "txt", "getBtn" with
// "txt", "ADBtn", days "1".."7" each with "txt", "txtcoin", "right", "2", "3" and a button.
#include <string>

#include "engine/core/event.h"
#include "engine/core/type_registry.h"
#include "engine/sched/behaviour.h"
#include "game/rewards/reward_rules.h"

namespace rewards {

class UI_dailybonus : public engine::Behaviour {
    COMPONENT(UI_dailybonus, engine::Behaviour)
  public:
    int currentDay = 0;
    std::string rewardStr = "Reward";
    engine::Event<int> ReceiveAction;

    void GetBtnClick();
    void ADBtnClick();
    void ADReward(std::string tag);

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void MarkClaimed();
    void Finish(int coins, bool flush);

    bool claimed_ = false;
    bool subscribed_ = false;
};

}  // namespace rewards
