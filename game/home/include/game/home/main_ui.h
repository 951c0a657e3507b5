#pragma once
// MainUI: the home hub, the UI root of the aquarium ("main"). It carries the gold counter
// (CommonUI) and every button of the home: studios, mini-games, shops, nursery, suits, daily
// cards, online gifts, settings, privacy and contact; the tool buttons (food, medicine, sponge,
// fishnet) whose pointer-down pulls the tool into the tank; the coin button that collects the
// gold the fish produce (capped at 100; the first three collections of a visit pay at once, the
// later ones through a reward page that an advert triples); the sell page (a fifth of the
// price); the clean-reward page (30, or 90 by an advert); the tip pulses, the first-run hand,
// the daily reset of the button tips and the online clock.
//
// Node tree below the UI root (assets/layouts/main/UI.json): "Common/gold/{txt,pos/gold}",
// "BtnContainer/..." (every hub button, the tool buttons and the side buttons), "DeleteBtn"
// (a trigger collider the decor items meet), "changeBtn/{leftBtn,rightBtn}", "sellPage",
// "cleanRewardPage", "RewardPage", the page nodes of later features, "privacyTxt",
// "connectPage", "guidemask", "tiphand1", "tiphand2".
//
// Pages that belong to features not in the game yet play the button sound and log one line;
// no loading screen opens for a scene the game has no record of.
#include <cstdint>
#include <string>
#include <string_view>

#include "game/pages/common_ui.h"
#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace home {

class MainGame;

class MainUI : public records::CommonUI {
    COMPONENT(MainUI, records::CommonUI)
  public:
    // Found when the page is made (paths below the UI root; "BtnContainer/..." where noted).
    engine::Handle<engine::Node> suitPage;         // "suitPage"
    engine::Handle<engine::Node> dailyrewardPage;  // "dailyRewardPage"
    engine::Handle<engine::Node> shopPage;         // "shop"
    engine::Handle<engine::Node> childPage;        // "childPage"
    engine::Handle<engine::Node> cleanRewardPage;  // "cleanRewardPage"
    engine::Handle<engine::Node> RewardPage;       // "RewardPage"
    engine::Handle<engine::Node> decorShop;        // "decorshop"
    engine::Handle<engine::Node> gamePage;         // "gamePage"
    engine::Handle<engine::Node> onlinegiftPage;   // "onlinegiftPage"
    engine::Handle<engine::Node> privacyTxt;       // "privacyTxt"
    engine::Handle<engine::Node> BtnContainer;     // "BtnContainer"
    engine::Handle<engine::Node> sellTrans;        // the item offered on the sell page
    engine::Handle<engine::Node> sellPage;         // "sellPage"
    int sellPrice = 0;                             // full price of the offered item
    engine::Handle<MainGame> gameC;
    engine::Handle<engine::Text> goldtxt;          // "BtnContainer/goldBtn/txt"
    engine::Handle<engine::Image> fillGold;        // "BtnContainer/goldBtn/fill"
    engine::Handle<engine::Node> BtnDelete;        // "DeleteBtn"
    int RewardTimes = 0;                           // coin collections in this visit
    engine::Handle<engine::Node> chooseTrans;      // decor item last picked up
    engine::Handle<engine::Node> BtnOnlineGift;    // "BtnContainer/onlinegiftBtn"
    engine::Vec3 choosePos{};                      // local position of chooseTrans when picked
    engine::Handle<engine::Node> mainfood;         // "BtnContainer/food/main"
    engine::Handle<engine::Node> mainmedicine;     // "BtnContainer/medicine/main"
    engine::Handle<engine::Node> mainsponge;       // "BtnContainer/sponge/main"
    engine::Handle<engine::Node> maingold;         // "BtnContainer/goldBtn/main"
    engine::Handle<engine::Node> tiphand;          // "BtnContainer/makeBtn/hand"
    bool isShowhand = false;
    engine::Handle<engine::Text> onlineTxt;        // "BtnContainer/onlinegiftBtn/txt"
    int totalSeconds = 0;

    static constexpr int kFishGoldCap = 100;
    static constexpr int kPaidCollections = 3;
    static constexpr int kCleanReward = 30;
    static constexpr int kAdvertReward = 90;

    // --- calls from the tank, the fish and the shops -------------------------
    void ShowSellPage(engine::Node* item, int price);
    void GenerateFishGold(int amount, engine::Vec3 from);
    void ShowFoodTip();
    void ShowMedicineTip();
    void ShowCleanRewardPage();
    void ScaleSpongeBtn(bool show);
    void TipHideLeftBtn();
    void HideDecorChoose();
    void RecordChooseTrans(engine::Node* item);
    void GenerateFishChild(int kind);
    void ShowBtn(bool show);
    void CloseShopBtnClick();
    void OnFunPointDown(engine::Node* toolButton);

    // --- button handlers (bound by name from the layout) ---------------------
    void SuitBtnClick();
    void dailyBtnClick();
    void EggBtnClick();
    void MakeBtnClick();
    void DressBtnClick();
    void PetBtnClick();
    void PetCollectBtnClick();
    void BabyBtnClick();
    void CamBtnClick();
    void GameBtnClick();
    void ShopBtnClick();
    void DecorBtnClick();
    void ChildBtnClick();
    void GoldBtnClick();
    void RightBtnClick(engine::Node* button);
    void LeftBtnClick(engine::Node* button);
    void SettingBtnClick();
    void OnlineGiftBtnClick();
    void ConnectBtnClick();
    void PrivacyCloseBtnClcik();
    void PrivacyBtnCLick();
    void ConfirmBtnClick();
    void YesSellbtnClick();
    void NoBtnClick();
    void CleanPageGetBtnClick();
    void CleanPageADBtnClick();
    void RewardGetBtnClick();
    void RewardADBtnClick();

    // --- timed calls and helpers ---------------------------------------------
    void RefreshGoldTxt();
    void RefreshTimeTxt();
    void RefreshOnlineGiftTime();
    void ShowCleanTip();
    void ShowGameTip();
    void HideLeftBtn();
    // The rewarded-advert answers: "fishAD" 90, "CleanAD" 90 and close, "GetGoldAD" 3x.
    void ADReward(const std::string& tag);
    // The suit page's choice: the doll puts suit n on and it is saved.
    void PutOnSuit(int n);

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    // The node at `path` below the UI root / below "BtnContainer" (nullptr when absent).
    engine::Node* At(std::string_view path) const;
    engine::Node* InContainer(std::string_view path) const;
    void SetActiveAt(std::string_view path, bool active) const;
    // The interface click every listed handler plays first.
    static void PlayClick();
    // Opens a logical scene with the loading screen; a scene the game has no record of is
    // logged once and nothing else happens.
    void OpenScene(const std::string& sceneName, bool withAds);
    // The one log line of a page whose feature is not in the game yet.
    static void LogMissingPage(std::string_view page);
    // Hides the button's "tip" below "BtnContainer" and stores `key` = 1.
    void DismissTip(std::string_view button, std::string_view key);
    // The pulse of a tool or coin picture: its tweens killed, scale 1, then up to 1.2 and back.
    static void Pulse(engine::Node* picture, int loops);
    void StartDailyTips();
    void StartFirstVisit();
    void SetLabels();
    void SetPageLabels();
    void PayFishGold(int multiple);
    static void HidePage(const engine::Handle<engine::Node>& page);
    // The fish shop's and the decor shop's owned counts, re-read after a sale.
    void RefreshShopCounts();
    void PutSellPicture(engine::Node* item);

    // The tutorial's first hand ("tiphand1") waits until the makeup hand is gone, so that a
    // first visit shows one pointing hand at a time.
    void ShowTutorialHand();

    // The reward pages below the root (nullptr when one is not mounted).
    template <typename Page>
    Page* PageOf(const engine::Handle<engine::Node>& page) const;
    void OpenDailyCards();
    // The first-run tutorial's mask is up.
    bool TutorialShowing() const;

    uint64_t rewardListener_ = 0;
    bool tutorialHandWaits_ = false;
};

template <typename Page>
Page* MainUI::PageOf(const engine::Handle<engine::Node>& page) const {
    engine::Node* node = page.Get();
    return node ? node->GetComponent<Page>() : nullptr;
}

}  // namespace home
