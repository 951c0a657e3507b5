#pragma once
// BabygameUI: the page of the baby maker ("babygame", a CommonUI with the coin counter). Making a
// baby goes through six screens (maker_steps.h); the babies made live on the demand page, where
// their wish bubbles lead to the food game (food_game.h) and the dress page (baby_dress_ui.h); the
// five accessory lists serve the dress page, their locked items open by advert or as prizes.
//
// Nodes below the UI root (assets/layouts/babies/UI.json):
//   Common/gold                 the coin counter
//   demandPage                  behind the steps: "beginBtn", "QuitBtn", slots "1".."6" (BabyDress,
//                               DemandScript, bubble "demand")
//   step1 .. step6              the maker's screens, hidden; step4/step5 "alltoggle/1".."12"
//   allchoose/<list>            the five ScrollViews; allToggle/<list> their tabs
//   foodgame, dressgame         the food game panel and the dress page, hidden
//
// The flashing of the princes and the wait clock are one repeating call each, started and
// stopped here only; with the adverts' listener they all end with the page.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/ui/toggle.h"
#include "game/babies/maker_steps.h"
#include "game/lists/scroll_view.h"
#include "game/pages/common_ui.h"

namespace babies {

class FoodGame;
class BabyDressUI;

class BabygameUI : public records::CommonUI {
    COMPONENT(BabygameUI, records::CommonUI)
  public:
    static constexpr float kFlashPeriod = 0.25f;
    static constexpr float kListWidth = 768;
    static constexpr float kListHidden = -900;
    static constexpr float kTabOnY = 5;
    static constexpr float kTabOffY = -15;
    static constexpr const char* kTimeAdvert = "BabyTimeAD";
    static constexpr const char* kBabyAdvert = "GetBabyAD";
    static constexpr const char* kLockAdvert = "chooseAD";

    Screen screen = Screen::Step1;
    int step2TexNum = 1;
    int gameBaby = 0;
    std::string timeStr;
    std::string lockScroll;
    int lockNum = 0;
    std::string chooseStr = "btoushi";
    int soundNum = 1;
    std::vector<engine::Handle<ui::ScrollView>> allScroll;

    // Step handlers.
    void BeginBtnClick();
    void StopBtnClick();
    void goBtnClick();
    void backBtnClick();
    void Step3ADBtnClick();
    void step4ChooseBtnClick();
    void Step4ToggleChanged(engine::Node* toggle);
    void Step5ToggleChanged(engine::Node* toggle);
    void Step5ADBtnClick();
    void Step6FoodBtnClick();
    void StepQuitBtnClick();  // the quit button of steps 1 to 5
    void DemandBeginBtnClick();
    void DemandQuitBtnClick();
    void QuitBtnClick();

    void ShowDemandPage();
    void ShowFoodGame(int babyNum);
    void ShowDressGame(int babyNum);
    void ShowChooseUI(bool isshow);
    void MainToggleChanged(engine::Node* tab);
    void ItemClick(ui::ScrollView* list, int item);
    void TriggerLock(ui::ScrollView* list, int item, int lockType);
    void OnGetReward(std::string part, int number);
    void ADReward(std::string tag);
    // The wait's tick: ends the wait when more than ten minutes have passed since timeStr.
    void RefreshBabyTime();
    void FlashPrince();

    FoodGame* Food() const;
    BabyDressUI* Dress() const;
    ui::ScrollView* ListOf(const std::string& name) const;
    MakerSteps& Steps() { return *steps_; }

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Node* At(const std::string& path) const { return GetNode()->Find(path); }
    void SetActiveAt(const std::string& path, bool active) const;
    void SetLabels();
    void SetUpLists();
    void OpenLocks();
    // Shows `next` (hiding every other step screen) and starts what it runs.
    void Go(Screen next);
    void Apply(MakerInput input);
    void StartFlashing();
    void StopFlashing();
    void StartWaitClock();
    void StopWaitClock();
    void PlaySound();

    std::optional<MakerSteps> steps_;
};

}  // namespace babies
