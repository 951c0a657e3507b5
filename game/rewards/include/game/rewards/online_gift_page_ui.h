#pragma once
// OnlineGiftPageUI: the online gifts ("onlinegiftPage" below the hub). Eight gifts open after
// 1, 2, 3, 5, 8, 13, 21 and 31 minutes of play in this run (counted from the start page's
// stamp, GameData::onlineTimeStr); each holds gold and maybe an item or a pet (drawn by LockData
// for the run). A closed gift can be claimed early by the "GetAD" advert, and every gift gives
// an advert bonus of 250 gold ("OnlineRewardAD") once per run. Nothing persists: the claimed and
// bonus lists are LockData's, for the run.
//
// Each advert acts on the gift that was on show when it was asked for, and only while that
// offer is open: a late or repeated delivery pays nothing twice. Every claim moves
// LockData::RewardType to the lowest gift still to claim (0 when all are), which the hub's clock
// and tip follow.
//
// Nodes: "haveBtn", "noBtn", "GetBtn", "ADBtn", "GetADBtn" (each with "txt"), "RewardThing/1..8"
// (each "main" with the "main/main" picture and "goldtxt"; gift 5's pets "5/main/2..9"),
// "timetxt", "txt", tabs "alltoggle/Content/1..8" (toggles with "mask"), the close button.
#include <string>

#include "engine/core/node.h"
#include "engine/core/type_registry.h"
#include "engine/sched/behaviour.h"
#include "engine/ui/text.h"
#include "game/rewards/reward_rules.h"

namespace rewards {

class OnlineGiftPageUI : public engine::Behaviour {
    COMPONENT(OnlineGiftPageUI, engine::Behaviour)
  public:
    static constexpr const char* kBonusTag = "OnlineRewardAD";
    static constexpr const char* kEarlyTag = "GetAD";
    static constexpr float kSlideSeconds = 0.5f;

    engine::Handle<engine::Node> BtnHave, BtnNo, BtnGet, BtnAD, BtnGetAD;
    engine::Handle<engine::Node> rewardTrans;  // "RewardThing"
    engine::Handle<engine::Text> timeTxt;      // "timetxt"
    int ChooseReward = 1;                      // the gift on show, 1 to 8

    // Opens the page on gift 1 with its clock running (the hub's online gift button).
    void ShowOnlinePage();
    void MainToggleChanged(engine::Node* toggle);
    void GetBtnClick();
    void ADBtnClick();
    void GetADBtnClick();
    void CloseBtnClick();
    void ADReward(std::string tag);
    // The masks and the played time, once a second while the page is up.
    void RefreshClock();

    // Seconds played in this run; a run without a readable start stamp starts counting now.
    static int64_t Elapsed();

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void Label();
    void SetPictures();
    void ShowGift(int gift);
    void RefreshButtons();
    // Claims and pays `gift`; false when it was claimed already.
    bool Claim(int gift);
    void Show(const engine::Handle<engine::Node>& node, bool shown) const;

    int pendingEarly_ = 0;  // the gift the "GetAD" advert was asked for
    int pendingBonus_ = 0;  // the gift the "OnlineRewardAD" advert was asked for
    bool subscribed_ = false;
    bool labelled_ = false;
};

}  // namespace rewards
