#pragma once
// DressUI: the page side of the dress-up studio (the UI root of "dress", a CommonUI with the coin
// counter). Eight category tabs, one item list per category, the colour slider of the hair, the
// top and the fish body, buying locked items with gold (or the gold-short page and its advert),
// the login prizes shown once won, the gift box when the maker's switch asks for it, and the
// showing-off mode with its camera, picture page, gallery and the way home.
//
// Node tree below the UI root (assets/layouts/dress/UI.json):
//   Common/gold/{txt,pos/gold}       the coin counter (CommonUI)
//   alltoggle/<category>             eight Toggles of one ToggleGroup, "hair" on at first
//   allchoose/<category>             eight ScrollViews, each with its marker "choose"
//   Slider                           the colour slider, kHueMin to kHueMax
//   SaveBtn{Btnstar}                 a preset tween pulses it, Btnstar sparkles
//   CamBtn, galleryBtn               hidden until the doll is shown off
//   makeBtn, quitBtn
//   shotPage{main, downloadBtn, shareBtn, quitBtn}   the picture just taken, hidden
//
// Everything timed that the page starts (the save button's repeating pulse, the gift check's web
// answer, the gift page's and the gold-short page's callbacks) is bound to the page: once the page
// is gone none of it runs. The lists are built when the page is created and the lock set-up runs
// when it starts, in the same frame, so a scene change never finds it half done.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "game/lists/scroll_view.h"
#include "game/pages/common_ui.h"
#include "game/platform/remote_config.h"

namespace dress {

class DressGame;

class DressUI : public records::CommonUI {
    COMPONENT(DressUI, records::CommonUI)
  public:
    static constexpr float kSavePulseFirst = 5;
    static constexpr float kSavePulsePeriod = 8;
    static constexpr float kPictureWidth = 398;  // the picture page shows the shot this wide
    static constexpr float kTabOnX = 40;
    static constexpr float kTabOffX = 65;
    static constexpr float kScrollSeconds = 1;

    std::vector<std::string> allDress;                  // the category words, in tab order
    std::vector<engine::Handle<ui::ScrollView>> allScroll;  // their lists, in the same order
    engine::Handle<engine::Node> allChoose;             // "allchoose"
    engine::Handle<engine::Node> alltoggle;             // "alltoggle"
    std::string cChoose = "hair";                       // the open category
    engine::Handle<DressGame> gameC;
    engine::Handle<engine::Slider> sliderTrans;         // "Slider"
    engine::TexturePtr saveTex;                         // the last picture taken
    engine::Handle<engine::Node> shotPage;              // "shotPage"
    std::map<std::string, int> LockDiamond;             // category -> price

    void QuitBtnClick();
    void MakeBtnClick();
    void SaveBtnClick();
    void CamBtnClick();
    void GalleryBtnClick();
    void ShotQuitBtnLCick();
    void ShotDownloadBtnClick();
    void ShotShareBtnClick();
    // A tab switched on or off.
    void MainToggleChanged(engine::Toggle* toggle);
    // A free item of list `list` tapped (item number, the list's previous item number).
    void ItemClick(ui::ScrollView* list, int item, int previous);
    // A locked item tapped: rule 1 buys it or opens the gold-short page; other rules do nothing.
    void TriggerLock(ui::ScrollView* list, int item, int rule);
    void SliderValueChanged(float value);
    // Restarts the save button's pulse and shows its sparkle.
    void ScaleSaveBtn();
    // The gift page's gift: "diamond" pays n gold with the coin fly; a category opens item n.
    void onGetDress(const std::string& type, int n);
    // The configuration service's answer (none: no answer): "1" opens the gift page.
    void GiftCheckAnswered(const std::optional<platform::ExtConfig>& config);

    // The list of a category word, the tab of one (none for other words).
    ui::ScrollView* ListOf(const std::string& word) const;
    engine::Toggle* TabOf(const std::string& word) const;
    // The marker of a list, kept from when the page was made.
    engine::Node* MarkerOf(const std::string& word) const;

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Node* At(const char* path) const;
    void SetActiveAt(const char* path, bool active) const;
    void ConfigureList(ui::ScrollView* list, const std::string& word);
    void BindTabs();
    void ApplyTab(engine::Toggle* toggle);
    void SetUpLocks();
    void StartGiftCheck();
    void SetLabels();
    void ResetSlider();

    std::map<std::string, engine::Handle<engine::Node>> markers_;
    engine::SpritePtr shotSprite_;
};

}  // namespace dress
