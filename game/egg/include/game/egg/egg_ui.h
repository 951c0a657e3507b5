#pragma once
// EggUI: the capsule machine's page, the UI root of the scene "egg" (with the gold counter of
// CommonUI). One twist costs 30 gold and drops one capsule; the advert "eggAD" drops a run of
// five. Each capsule waits closed on the capsule page; tapped, it pops open on 20 to 29 gold
// (tripled by the advert "threetimesAD") or on a locked dress-up or makeup item, which the claim
// unlocks. The player's first capsule ever holds an item; after that one in four does.
//
// Node tree below the UI root (assets/layouts/egg/UI.json): "Common/gold/{txt,pos/gold}",
// "oneBtn/txt", "tenBtn/txt", "quitBtn", and "getPage": "txt", "bg" (the capsule button; its
// image "bg/bg" the closed capsule), "cover" (the lid that pops off), "diamond" (the gold panel:
// "Text", "getBtn/txt", "ADBtn/txt") and "other" (the item panel: "main", "getBtn/txt").
//
// An advert answer counts only where it belongs: "eggAD" while the machine is idle, and
// "threetimesAD" while the current capsule's gold is shown unclaimed; a late answer changes
// nothing. Going home is asked for once.
#include <string>

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "game/egg/capsule_run.h"
#include "game/pages/common_ui.h"

namespace egg {

class EggGame;

class EggUI : public records::CommonUI {
    COMPONENT(EggUI, records::CommonUI)
  public:
    static constexpr const char* kFirstItemKey = "isFirstDollGame";
    static constexpr const char* kRunAdvert = "eggAD";
    static constexpr const char* kTripleAdvert = "threetimesAD";

    engine::Handle<EggGame> gameC;
    engine::Handle<engine::Node> GetPage;  // "getPage"
    engine::Handle<engine::Node> BtnOne;   // "oneBtn"
    engine::Handle<engine::Node> BtnTen;   // "tenBtn"
    std::string EggRewardStr;              // the item on display, "" for none
    int cGoldNum = 0;                      // the gold in the capsule on display
    CapsuleRun run;                        // TotalRewardTime and where the run stands

    // Dresses the capsule page in colour k (1 to 4).
    void SetBallPage(int tempInt);
    // The dropped capsule waits, closed, on the page.
    void ShowGetPage();
    // After a claim: the next capsule of the run, or the buttons again.
    void CheckRewardOver();
    void ADReward(const std::string& tag);

    // --- handlers bound by the layout --------------------------------------------------
    void OneBtnClick();
    void TenBtnClick();
    void GetPageBallBtnClick();
    void GetPageGetDiamindClick();
    void GetPageADBtnClick();
    void GetPageGetBtnClick();
    void QuitBtnClick();

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Node* At(const std::string& path) const;
    void SetActiveAt(const std::string& path, bool active) const;
    void ShowButtons(bool show) const;
    void StartRun(int capsules);
    // The capsule has popped open: what it holds shows.
    void ShowCapsule();
    void ClaimGold(int multiple);
    void GoHome();

    bool leaving_ = false;
    uint64_t rewardListener_ = 0;
};

}  // namespace egg
