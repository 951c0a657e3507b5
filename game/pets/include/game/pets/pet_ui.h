#pragma once
// PetUI: the page of the pet corner, the UI root (a CommonUI, so it owns the gold counter).
//
// Nodes below the root (assets/layouts/petgame/UI.json): "choosePage/allbox/1".."9" (a box per
// pet: its button, "bg", "bg/choose" for the home pet, "mask", "Lock" with the price in
// "Lock/txt" and the picture "n" with a PetDress; box 1's "Lock" is the free adoption),
// "getPage" (the welcome reward: "txt", "ADBtn/txt", "GetBtn/txt", "allPet/1".."9"),
// "levelupPage" ("txt", "ADBtn/txt", "GetBtn/txt", "level/txt", "secondgold/txt",
// "diamond/txt", "star/txt"), the level badge "star" ("fill", "txt"), "leftBtn", "rightBtn",
// "saveBtn" (its "bg" marks the home pet), "quitBtn", "photoBtn", and the care menu
// "petchoose" with the tabs "alltoggle/head|food|bath" and the lists "allchoose/head|food|bath".
//
// Adverts: a reward tag counts only while its offer is open ("GetPetAD" while the welcome page
// shows, "levelupAD" while the level-up page shows, "HornAD" while a sticker waits for it) and
// the offer closes when it is granted, so a late or repeated tag pays nothing.
#include <string>

#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "game/pages/common_ui.h"

namespace engine {
class Node;
}
namespace ui {
class ScrollView;
}

namespace pets {

class PetGame;

class PetUI : public records::CommonUI {
    COMPONENT(PetUI, records::CommonUI)
  public:
    engine::Handle<engine::Node> choosePage, getPage, levelupPage;
    engine::Handle<PetGame> gameC;
    int cChoosePet = 0;  // the pet the page works on
    engine::Handle<engine::Node> starTrans, Btnleft, Btnright, Btnsave, petChoose;
    engine::Handle<ui::ScrollView> headScroll, foodScroll, bathScroll;
    int levelGold = 0, levelStar = 0;  // the reward of the level-up page on show
    int levelPet = 0;                  // the pet that reached it
    int lockNum = 0;                   // the sticker whose advert is awaited; 0 = none

    static constexpr int kSweetPrice = 10;
    static constexpr int kWelcomeGold = 10, kWelcomeAdvertGold = 30, kLevelClaimGold = 10;

    // Buttons (bound by the layout; the box or lock button's own node where they take one).
    void PetChooseBtnClick(engine::Node* box);
    void LockPetClick(engine::Node* lock);
    void FreeLockPetBtnClick(engine::Node* lock);
    void GetPageGetClick();
    void GetPageADbtnClick();
    void LevelupGetClick();
    void LevelupADBtnClick();
    void LeftBtnClick();
    void RightBtnClick();
    void SaveBtnClick();
    void QuitBtnClick();
    void PhotoBtnClick();
    void MainToggleChanged(engine::Node* toggle);

    // The badge of pet `pet`: its level and the fill of its level bar.
    void RefreshStar(int pet);
    // Experience for pet `pet` (a treat, a bath, the level-up stars): the level-up page, if it
    // opens, is that pet's.
    void GrantEx(int pet, int ex);
    void LevelUp(int level, float fill, bool levelChanged);
    void ADReward(std::string tag);

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Node* Child(const std::string& path) const;
    void InitLists();
    void RefreshLock();
    void OpenBox(int n);
    // Shows pet n on the page: the badge, the care menu, the arrows and the save button.
    void ShowPet(int n);
    void ShowGetPage(int n);
    void AfterWelcome();
    void RefreshSave();
    void RefreshArrows();
    void MoveCareMenuIn();
    void ShowGoldShortPage();
    void Step(bool right);
    void GoHome();
    void OnHeadClicked(int item, int previous);
    void OnBathClicked(int item, int previous);
    void OnTriggerLock(ui::ScrollView* list, int item, int rule);

    int levelGrantPet_ = 0;  // the pet of the experience being granted
    bool leaving_ = false;
};

}  // namespace pets
