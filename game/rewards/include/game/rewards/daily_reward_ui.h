#pragma once
// DailyRewardUI: the daily card page ("dailyRewardPage" below the hub). Three face-down cards;
// the player turns one and wins prize 1, an advert ("dailyRewardStr") wins the other two. New
// cards are dealt when the page opens more than 7 whole hours after the last deal.
//
// Stored state (the period's, all written at the moment it changes): "DailyRewardTime" (the
// deal), "dailyReward1..3" with "dailyReward1..3Num" (the prizes), "dailyClickNum" (the card
// turned, 0 = none), "dailyGetBtnClick" (prize 1 paid), "dailyADClick" (the advert paid prizes
// 2 and 3, or all three), "isFirstDailyReward" (the starter deal was made).
//
// Once a card is turned in a period no other card can be turned (their buttons are off at every
// opening), a prize is paid at most once whatever the order of taps, adverts and relaunches, and a
// turned card whose prize is still unpaid (the game ended during the flip) offers "getBtn".
//
// Nodes: cards "1", "2", "3" (each: its own Image and Button, "bg", "bg/main", "light" (a filled
// Image), "main" with "main/main", "main/txt", "main/claim/txt", "Btnstar", an idle TweenPreset),
// "txt", "part", "title/txt", "getBtn/txt", "ADBtn/txt", the quit button.
#include <array>
#include <string>

#include "engine/core/node.h"
#include "engine/core/type_registry.h"
#include "engine/sched/behaviour.h"
#include "game/rewards/reward_rules.h"

namespace rewards {

class DailyRewardUI : public engine::Behaviour {
    COMPONENT(DailyRewardUI, engine::Behaviour)
  public:
    static constexpr float kWobbleSeconds = 0.5f;  // each of the four shrink-and-grow loops
    static constexpr int kWobbleLoops = 4;
    static constexpr float kFillSeconds = 0.5f;
    static constexpr float kRiseSeconds = 0.5f;
    static constexpr float kOpenY = 135.0f;        // anchored y of an open card's "main"

    engine::Handle<engine::Node> BtnGet;  // "getBtn"
    engine::Handle<engine::Node> BtnAD;   // "ADBtn"
    std::string ADStr = "dailyRewardStr";

    void CardBtnClick(engine::Node* card);
    void GetBtnClick();
    void ADBtnClick();
    void QuitBtnClick();
    void ADReward(std::string tag);

    // The prizes of the period as stored.
    static std::array<Prize, 3> StoredPrizes();
    // The card being turned right now (0 when none is in flight).
    int Turning() const { return turning_; }

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

  private:
    engine::Node* Card(int n) const;
    void Show(engine::Node* node, bool shown) const;
    void ShowAt(const char* path, bool shown) const;
    // Deals when due, then shows the stored state of the period.
    void Refresh();
    void Deal();
    void ResetCards();
    void DrawPictures(int turned);
    void ShowOpen(int card, bool withClaim);
    void SetCardsEnabled(bool enabled);
    void StopIdle();
    void OnFlipped(int card);
    void OnFilled(int card);
    // Pays prize 1 unless it was paid; pays 2 and 3 with the advert unless it was taken.
    void PayFirst();
    void PlaceAdvertButton();

    int turning_ = 0;
    float mainStartY_ = 0;
    float adSideX_ = 0;
    bool subscribed_ = false;
};

}  // namespace rewards
