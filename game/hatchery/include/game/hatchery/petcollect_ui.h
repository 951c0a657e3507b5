#pragma once
// PetcollectUI: the page side of the hatchery (the UI root of "petcollect", a CommonUI with the
// coin counter).
//
// Node tree below the UI root (assets/layouts/hatchery/UI.json):
//   Common/gold/{txt,pos/gold}   the coin counter
//   choose/<t>                   the three tool buttons (pointer-down pulls the tool), tick "right"
//   speedPage                    the EggspeedPage: "time", "txt", "ADBtn/txt", "quitBtn"
//   GetfishPage                  the newborn page: "txt", "main", "gold/txt", "star/1..3",
//                                "getBtn/txt", "ADBtn/txt"
//   swimPage                     the SwimPageUI: the collected fish, opened by "handbookBtn" and
//                                after the last newborn waiting is claimed
//   handbookBtn, quitBtn         the collection, home
//
// Newborns are queued: each hatch adds its fish, the page shows the first, and claiming it (plainly
// or with the "GoldReward" advert, three times the gold) pays that fish's gold and shows the next;
// the last claim opens the swim page.
// The advert pays only while the page that asked for it is still showing the same newborn.
#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "game/hatchery/hatch_clock.h"
#include "game/pages/common_ui.h"

namespace hatchery {

class PetcollectGame;
class EggspeedPage;
class SwimPageUI;

class PetcollectUI : public records::CommonUI {
    COMPONENT(PetcollectUI, records::CommonUI)
  public:
    static constexpr const char* kGoldTag = "GoldReward";
    static constexpr int kAdvertTimes = 3;

    engine::Handle<engine::Node> chooseTrans;   // "choose"
    engine::Handle<EggspeedPage> speedPage;     // "speedPage"
    engine::Handle<engine::Node> getfishPage;   // "GetfishPage"
    engine::Handle<SwimPageUI> swimPage;        // "swimPage"
    engine::Handle<PetcollectGame> gameC;
    int rewardGold = 0;
    NewbornQueue newborns;

    void ShowChooseList(int egg);
    void HideChooseList();
    void ShowSpeedPage(int egg);
    // Queues newborn fishNum; its page shows at once when no other newborn waits.
    void ShowGetFishPage(int fishNum);
    void FunBtnPointDown(engine::Node* button);
    void GetFishGetBtnClick();
    void GetFishADBtnClick();
    // Opens the swim page of the collected fish.
    void HandBookBtnClick();
    void QuitBtnClick();
    void ADReward(std::string tag);

    engine::Node* At(const char* path) const;

  protected:
    void Awake() override;
    void Start() override;

  private:
    void ShowNewborn(int fishNum);
    // Pays `gold` for the newborn on show, then shows the next one or closes the page.
    void ClaimNewborn(int gold);
    bool awaitingGold_ = false;
};

}  // namespace hatchery
