#pragma once
// SuitPageUI: the suit page ("suitPage" below the hub). Three complete outfits, each earned by
// two "suitAD" adverts ("SuitNum" + n grows by 2 an advert and stops at 4, complete), then put on
// the doll: DressBtnClick raises onDressChanged with the suit number, which the hub turns into
// the doll's suit and saves. Progress is stored and never goes down.
//
// Nodes: "main" holding "main/allpart/1..8" (each "main" picture and "have" with "have/txt"),
// "main/main" (the suit picture "suit" + n), "main/txt", and the children "ADBtn", "DressBtn"
// (each with "txt"), "rightBtn" and "leftBtn" (each with a TweenPreset) of "main"; the close
// button. The part pictures follow the doll's suit table, the one the doll dresses by.
#include <array>
#include <string>

#include "engine/core/event.h"
#include "engine/core/node.h"
#include "engine/core/type_registry.h"
#include "engine/sched/behaviour.h"
#include "game/rewards/reward_rules.h"

namespace rewards {

class SuitPageUI : public engine::Behaviour {
    COMPONENT(SuitPageUI, engine::Behaviour)
  public:
    static constexpr const char* kAdTag = "suitAD";
    static constexpr float kArrowFirst = 5.0f;
    static constexpr float kArrowEvery = 7.0f;

    engine::Handle<engine::Node> mainPage;   // "main"
    engine::Handle<engine::Node> partTrans;  // "main/allpart"
    engine::Handle<engine::Node> mainTrans;  // "main/main"
    engine::Handle<engine::Node> BtnAD, BtnDress, Btnright, Btnleft;
    int cChooseSuit = 1;
    std::string ADStr = kAdTag;
    engine::Event<int> onDressChanged;
    // The picture words of the eight suit parts, in the suit table's order.
    static constexpr std::array<const char*, kSuitParts> uiName = {
        "ui_earring_", "ui_necklace_", "ui_toushi_", "ui_top_",
        "ui_fish_",    "ui_waist_",    "ui_tail_",   "ui_magic_"};

    // Opens the page on the first unfinished suit (the hub's suit button).
    void ShowPage();
    void ADBtnClick();
    void DressBtnClick();
    void RightBtnClick();
    void LeftBtnClick();
    void CloseBtnClick();
    void ADReward(std::string tag);
    void RestartArrows();

    static int Progress(int suit);  // "SuitNum" + suit as stored, 0 to 4

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void Subscribe();
    void Draw();
    void DrawMarks();

    int pendingSuit_ = 0;  // the suit the advert was asked for
    bool subscribed_ = false;
    bool labelled_ = false;
};

}  // namespace rewards
