#pragma once
// MakeupUI: the makeup studio's page, the UI root of "makeup" (a CommonUI with the gold counter).
//
// Node tree below the root (assets/layouts/makeup/UI.json): "allchoose/<category>" (the eight
// item lists, each with its selection marker "choose"), "allfun" (the tool strip, six pages of
// 768 pixels: a button per category named by it, with "main" the tool, whose first child -
// named by the category - carries the tool's collider, and "main/effect" its glow; the five rub
// tools carry UGUIDrag on "main"; the lipstick lists "lipstick" and "lipstick2"), "leftBtn",
// "rightBtn", "shelf" (under the strip), "CamBtn" and "GalleryBtn" (shown while showing off),
// "SaveBtn" (star "Btnstar"), "dressBtn" (star "star"), "PhotoBtn", "QuitBtn", "shotPage" (the
// picture page: image "main" and its buttons), "Common/gold"; buttons' labels are their "txt".
//
// Opening a category raises its tool 30 pixels in half a second (the button does not take taps
// meanwhile); only when the rise ends, and only if that category is still the open one, does a
// rub tool become draggable and glow. Closing a category or paging the strip stops the tool's
// tweens and puts it back, so a tool closed in its rise never becomes draggable.
//
// Locked colours cost gold (the category's price); locked lipsticks cost one rewarded advert
// ("UnLockADStr"): the locked item is remembered until that reward arrives and forgotten once
// used; a reward with nothing remembered does nothing.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/render/texture.h"
#include "engine/sched/routine.h"
#include "engine/ui/drag_components.h"
#include "game/lists/scroll_view.h"
#include "game/makeup/makeup_categories.h"
#include "game/pages/common_ui.h"

namespace makeup {

class MakeupGame;

class MakeupUI : public records::CommonUI {
    COMPONENT(MakeupUI, records::CommonUI)
  public:
    std::vector<std::string> allDress;
    std::vector<engine::Handle<ui::ScrollView>> allScroll;  // in allDress order
    engine::Handle<engine::Node> allChoose;                 // "allchoose"
    std::string cChoose = "eye";
    int listNum = 0;
    int ChooseNum = 1;
    engine::Handle<engine::Node> BtnLeft, BtnRight;  // "leftBtn", "rightBtn"
    engine::Handle<engine::Node> funTrans;           // "allfun"
    std::vector<engine::Handle<engine::UGUIDrag>> allDrag;  // the rub tools, kRubTools order
    engine::Handle<MakeupGame> gameC;
    int soundNum = 1;
    engine::Handle<ui::ScrollView> lipstick1Scroll, lipstick2Scroll;
    std::string ADStr = "UnLockADStr";
    engine::TexturePtr saveTex;
    engine::Handle<engine::Node> shotPage;
    // The locked lipstick waiting for its advert (none / 0 when nothing waits).
    engine::Handle<ui::ScrollView> lockScroll;
    int LockNum = 0;
    bool lockSetUpDone = false;

    static constexpr float kListOpenX = 0;
    static constexpr float kListClosedX = 235;
    static constexpr float kToolRaisedY = 30;
    static constexpr float kToolHopY = 60;
    static constexpr float kRiseSeconds = 0.5f;
    static constexpr float kShotWidth = 398;

    // --- buttons ------------------------------------------------------------------------------
    void ChooseBtnClick(engine::Node* button);
    void LeftBtnClick();
    void RightBtnClick();
    void QuitBtnClick();
    void DressBtnClick();
    void PhotoBtnClick();
    void SaveBtnClick();
    void CamBtnClick();
    void ShotQuitBtnLCick();
    void ShotDownloadBtnClick();
    void ShotShareBtnClick();
    void DragBtnClick(engine::Node* button);
    void GalleryBtnClick();

    // --- list callbacks ------------------------------------------------------------------------
    void ItemClick(const std::string& category, int item, int previous);
    void TriggerLock(ui::ScrollView* list, int item, int rule);
    void ItemBeginDrag(int item, engine::Vec3 screenPos, int previous);
    void lipstcikBeginDrag(int item, engine::Vec3 screenPos, int previous);
    void lipTriggerLock(ui::ScrollView* list, int item, int rule);
    void ADReward(std::string tag);

    // --- helpers ---------------------------------------------------------------------------------
    void PlayChooseSound();
    void CheckBtn();
    void ResetChoose();
    void ScaleDressBtn();
    // A gift from the gift page: "diamond" pays gold, a category's item is unlocked.
    void onGetDress(const std::string& type, int num);

    ui::ScrollView* ListOf(std::string_view category) const;
    engine::Node* ToolButton(std::string_view category) const;  // "allfun/<category>"
    engine::UGUIDrag* DragOf(std::string_view category) const;

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void BuildLists();
    engine::Routine LockSetUp();
    void StartGiftCheck();
    void CloseCategory(const std::string& category);
    void OpenList(const std::string& category, bool open);
    void SlideStrip(bool right);
    // What the end of a slide to `page` opens and lights.
    void SlideEnded(int page, bool right);
    void ChangeScene(const std::string& scene, bool withAds);
    void SetAt(const char* path, bool shown);
    engine::Node* Canvas() const;

    uint64_t rewardListener_ = 0;
};

}  // namespace makeup
