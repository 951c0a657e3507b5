#pragma once
// DailyRewardPageUI: the seven-day calendar ("dailyRewardPageSeven" below the hub). One prize a
// calendar day for days 1 to 7, in order; a missed day waits. The hub lets it show itself when
// it starts (ShowPage); it stays shut on the day of a claim and for good once day 7 is claimed.
//
// Keys: "DailyRewardPageTime" (the day stamp of the last claim) and "GetDailyReward1..7" (day
// claimed). A claim, by the button or by the "MoreAD" advert (250 gold more), grants the day's
// prize once: a late or repeated advert pays nothing when the day is claimed or none is offered.
//
// Nodes: "alltxt/1..7" (day labels), "alltick/1..7" (ticks, clear until claimed), "txt",
// "GetBtn" with "txt", "ADBtn", the close button; the day prizes' pictures are the layout's.
#include "engine/core/node.h"
#include "engine/core/type_registry.h"
#include "engine/sched/behaviour.h"
#include "game/rewards/reward_rules.h"

namespace rewards {

class DailyRewardPageUI : public engine::Behaviour {
    COMPONENT(DailyRewardPageUI, engine::Behaviour)
  public:
    static constexpr float kTickFadeSeconds = 1.0f;
    static constexpr const char* kMoreTag = "MoreAD";

    int rewardDay = -1;  // the day offered now; -1 while none is

    // Shows the page when a day is due (the hub calls it as it starts); otherwise nothing.
    void ShowPage();
    void GteBtnClick();
    void ADBtnClick();
    void CloseBtnClick();
    void ADReward(std::string tag);

    // The stored claims of days 1 to 7.
    static std::array<bool, kCalendarDays> Claimed();

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void Subscribe();
    void Label();
    // Grants the day's prize and stores the claim; false when `day` is not open to claim.
    bool Claim(int day);
    engine::Node* Tick(int day) const;

    bool subscribed_ = false;
    bool labelled_ = false;
};

}  // namespace rewards
