#pragma once
// FindUI: the find game's page, the UI root of the scene "findgame" (with the gold counter of
// CommonUI). A target picture shows at the top; thirty cells hide one to three copies of it
// among look-alikes. Copies tapped fly to the target; a cleared board deals a new one while a
// single countdown runs across boards (paused while a board is dealt or cleared); a clock card
// adds five seconds. When the time is up the end page drops in, then the reward page pays five
// gold per board (three times that through the "GoldAD" advert) and the game goes home two
// seconds later.
//
// Node tree below the UI root (assets/layouts/findgame/UI.json): "Common/gold/{txt,pos/gold}",
// "Rect" (a grid of the cells "1".."30", each a button bound to ChooseBtnClick with itself),
// "main" (the target: "txt" copies left, "tick" board done, "main" the large copy of the deal,
// "reduce" the flash of a find), "time/{txt,add}", "endPage/txt", "GetPage/{txt,goldtxt,
// getBtn/txt,ADBtn/txt}", "quitBtn".
//
// Once the time is up nothing of the boards counts any more: a copy still flying finishes its
// flight but no board is counted or dealt and the countdown stays stopped, and the reward page
// pays the amount it shows, once. Going home is asked for once, whichever of the claim's timer
// and the quit button comes first.
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/ui/text.h"
#include "game/findgame/find_board.h"
#include "game/findgame/find_run.h"
#include "game/pages/common_ui.h"

namespace findgame {

class FindUI : public records::CommonUI {
    COMPONENT(FindUI, records::CommonUI)
  public:
    static constexpr const char* kFirstGameKey = "isfirstFindGame";
    static constexpr const char* kAdvertTag = "GoldAD";
    static constexpr float kHomeDelay = 2.0f;
    static constexpr float kHiddenScale = 0.01f;  // a cell too small to see, before it grows

    int mainCount = 0;              // copies of the target on this board
    std::vector<int> targetList;    // cells still hiding a copy
    int addTimeNum = 0;             // the clock's cell, 0 = none on this board
    bool gameBegin = false;         // taps count only while a board is in play
    FindRun run;                    // the countdown, the boards finished and the payout

    engine::Handle<engine::Node> RectTrans;  // "Rect"
    engine::Handle<engine::Node> mainTrans;  // "main"
    engine::Handle<engine::Node> getPage;    // "GetPage"
    engine::Handle<engine::Node> endPage;    // "endPage"
    engine::Handle<engine::Text> reduceTxt;  // "main/reduce"
    engine::Handle<engine::Text> timeTxt;    // "time/txt"
    engine::Handle<engine::Text> addTime;    // "time/add"

    // Deals a board and plays its deal.
    void GenerateList();
    // The countdown's tick (every second while a board is in play).
    void RefreshTime();
    void ShowAddTxt();
    void ShowReduceTxt();
    void ShowGetPage();

    // --- handlers bound by the layout -----------------------------------------------
    void ChooseBtnClick(engine::Node* cell);
    void GetPageGetBtnClick();
    void GetPageADBtnClick();
    void QuitBtnClick();
    // The advert facade's reward: "GoldAD" pays three times while the reward page is unpaid.
    void ADReward(const std::string& tag);

    // The cell node "Rect/<n>", nullptr when absent.
    engine::Node* Cell(int n) const;
    // True while the copy in `cell` is flying to the target.
    bool IsCollecting(int cell) const;

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Node* At(const std::string& path) const;
    void SetActiveAt(const std::string& path, bool active) const;
    void SetSpriteAt(const std::string& path, const std::string& sprite) const;
    void SetTextAt(const std::string& path, const std::string& text) const;
    void SetGridLayout(bool on) const;

    // The deal's steps: the large copy has arrived; every cell has grown.
    void DealArrived();
    // Every cell to scale `to` over its number times `step` (in-expo), then `then` once all
    // of them got there.
    void ScaleCells(float to, float step, void (FindUI::*then)());
    void BoardInPlay();
    // A copy's flight has ended at the target.
    void CopyCollected(int cell);
    void ClearBoard();
    void TimeUp();
    void Pay(int gold);
    void GoHome();

    std::vector<int> collecting_;  // cells whose copy is in flight
    int pendingTweens_ = 0;        // cells still growing or shrinking in a deal or a clear
    bool leaving_ = false;         // the change home was asked for
    uint64_t rewardListener_ = 0;
};

}  // namespace findgame
