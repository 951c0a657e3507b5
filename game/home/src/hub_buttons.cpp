// MainUI's buttons: the scenes and pages of the hub, the tools, the side scroll and decor mode.
// Pages of features that are not in the game yet (and scenes the game has no record of) play
// the button's sound where it has one and log one line; nothing else changes, so the hub never
// hides itself for a page that cannot show.
//
// The shops and the nursery are components of the libraries above the home, on the hub's page
// nodes ("shop", "decorshop", "childPage"); the hub reaches them by message ("ShowShopPage",
// "ShowChildPage", "RefreshCount", "ShowChoose", "HidePage"), so it names no type of theirs.
#include "game/records/game_data.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "game/home/main_game.h"
#include "game/home/main_ui.h"
#include "game/platform/plugin_manager_ad.h"
#include "game/resources/resources_manager.h"
#include "game/audio/audio_player.h"
#include "game/pages/ui_manager.h"
#include "game/rewards/daily_reward_ui.h"
#include "game/rewards/online_gift_page_ui.h"
#include "game/rewards/suit_page_ui.h"

namespace home {
namespace {

// A component on the page node answers the message `method`.
bool Answers(const engine::Handle<engine::Node>& page, std::string_view method) {
    const engine::Node* node = page.Get();
    if (!node) return false;
    for (const auto& component : node->Components())
        if (const engine::TypeInfo* info = engine::ComponentRegistry::TypeOf(*component))
            if (info->FindHandler(method)) return true;
    return false;
}

}  // namespace

void MainUI::OpenScene(const std::string& sceneName, bool withAds) {
    shell::ResourcesManager* resources = shell::ResourcesManager::Instance();
    if (!resources || !resources->sceneMap.contains(sceneName)) {
        LogMissingPage("the scene '" + sceneName + "'");
        return;
    }
    resources->ChangeScene(sceneName, true, withAds);
}

// --- studios and mini-games -----------------------------------------------------

void MainUI::EggBtnClick() {
    PlayClick();
    DismissTip("eggBtn", "eggBtnTip");
    OpenScene("egg", records::GameData::Instance().isshowADs());
}

void MainUI::MakeBtnClick() {
    PlayClick();
    DismissTip("makeBtn", "makeBtnTip");
    OpenScene("makeup", true);
}

void MainUI::DressBtnClick() {
    DismissTip("dressBtn", "dressBtnTip");
    OpenScene("dress", true);
}

void MainUI::PetBtnClick() {
    PlayClick();
    OpenScene("petgame", records::GameData::Instance().isshowADs());
}

void MainUI::PetCollectBtnClick() {
    OpenScene("petcollect", records::GameData::Instance().isshowADs());
}

void MainUI::BabyBtnClick() {
    OpenScene("babygame", records::GameData::Instance().isshowADs());
}

void MainUI::CamBtnClick() {
    ui::AudioPlayer::Instance().PlaySound("photo");
    shell::ResourcesManager* resources = shell::ResourcesManager::Instance();
    // The shot is for the photo scene only: without it there is nothing to hand it to.
    if (resources && resources->sceneMap.contains("photoscene"))
        if (MainGame* game = gameC.Get()) game->SaveTex();
    OpenScene("photoscene", records::GameData::Instance().isshowADs());
}

// --- pages of the hub -------------------------------------------------------------

void MainUI::SuitBtnClick() {
    PlayClick();
    DismissTip("suitBtn", "suitBtnTip");
    if (rewards::SuitPageUI* page = PageOf<rewards::SuitPageUI>(suitPage))
        page->ShowPage();
    else
        LogMissingPage("the suit page");
}

void MainUI::dailyBtnClick() {
    PlayClick();
    OpenDailyCards();
}

void MainUI::OpenDailyCards() {
    if (engine::Node* page = PageOf<rewards::DailyRewardUI>(dailyrewardPage) ? dailyrewardPage.Get() : nullptr)
        page->SetActive(true);
    else
        LogMissingPage("the daily card page");
}

void MainUI::GameBtnClick() {
    PlayClick();
    LogMissingPage("the mini-game chooser");
}

void MainUI::OnlineGiftBtnClick() {
    if (rewards::OnlineGiftPageUI* page = PageOf<rewards::OnlineGiftPageUI>(onlinegiftPage))
        page->ShowOnlinePage();
    else
        LogMissingPage("the online gift page");
}

void MainUI::ShopBtnClick() {
    PlayClick();
    // The interstitial, hiding the buttons and the doll belong to opening the fish shop; with
    // no shop to open none of them happens.
    if (!Answers(shopPage, "ShowShopPage")) {
        LogMissingPage("the fish shop");
        return;
    }
    if (platform::PluginManagerAD* ads = platform::PluginManagerAD::Instance())
        ads->ShowInterstitial();
    shopPage.Get()->SendMessage("ShowShopPage");
    ShowBtn(false);
    if (MainGame* game = gameC.Get()) game->HideModel();
}

void MainUI::ChildBtnClick() {
    PlayClick();
    // The coin icon is hidden while the nursery shows; without the nursery it stays.
    if (!Answers(childPage, "ShowChildPage")) {
        LogMissingPage("the nursery");
        return;
    }
    SetActiveAt("Common/gold/pos", false);
    childPage.Get()->SendMessage("ShowChildPage");
}

void MainUI::RefreshShopCounts() {
    for (const engine::Handle<engine::Node>* page : {&shopPage, &decorShop})
        if (engine::Node* node = page->Get()) node->SendMessage("RefreshCount");
}

void MainUI::SettingBtnClick() {
    PlayClick();
    engine::Node* canvas = GetNode()->GetParent() ? GetNode()->GetParent() : GetNode();
    ui::UIManager::Instance().ShowGameSetting(canvas);
}

void MainUI::ConnectBtnClick() {
    SetActiveAt("connectPage", true);
}

void MainUI::PrivacyCloseBtnClcik() {
    SetActiveAt("connectPage", false);
}

void MainUI::PrivacyBtnCLick() {
    if (engine::Node* page = privacyTxt.Get()) page->SetActive(true);
}

void MainUI::ConfirmBtnClick() {
    HidePage(privacyTxt);
}

// --- decor mode -------------------------------------------------------------------

void MainUI::DecorBtnClick() {
    PlayClick();
    if (platform::PluginManagerAD* ads = platform::PluginManagerAD::Instance())
        ads->ShowInterstitial();
    ShowBtn(false);
    if (MainGame* game = gameC.Get()) {
        game->ShowFish(false);
        game->SetDragDress(true);
    }
    if (engine::Node* bin = BtnDelete.Get()) bin->SetActive(true);
    SetActiveAt("changeBtn", true);
    SetActiveAt("changeBtn/rightBtn", true);
    SetActiveAt("changeBtn/leftBtn", true);
    SetActiveAt("Common/gold/pos", false);
    // Last: the shop's chooser decides whether the bin shows beside it.
    if (Answers(decorShop, "ShowShopPage"))
        decorShop.Get()->SendMessage("ShowShopPage");
    else
        LogMissingPage("the decor shop");
}

void MainUI::CloseShopBtnClick() {
    if (MainGame* game = gameC.Get()) {
        game->ShowFish(true);
        game->SetDragDress(false);
        // Back where the fish swim: the side arrows are gone with decor mode, and the hub's
        // own side buttons hide soon after the home opens.
        game->CentreTank();
    }
    if (engine::Node* bin = BtnDelete.Get()) bin->SetActive(false);
    SetActiveAt("changeBtn", false);
    SetActiveAt("Common/gold/pos", true);
    // Decor mode also ends from its own tick: the decor shop then goes with it.
    if (engine::Node* shop = decorShop.Get()) shop->SendMessage("HidePage");
    ShowBtn(true);
}

void MainUI::ShowBtn(bool show) {
    if (engine::Node* container = BtnContainer.Get()) container->SetActive(show);
}

void MainUI::HideDecorChoose() {
    // A placed item is being moved: the decor shop's chooser drops out of its way.
    if (engine::Node* shop = decorShop.Get()) shop->SendMessage("ShowChoose", false);
}

void MainUI::RecordChooseTrans(engine::Node* item) {
    chooseTrans = engine::Handle<engine::Node>(item);
    if (item) choosePos = item->GetLocalPosition();
}

// --- the tank -----------------------------------------------------------------------

void MainUI::RightBtnClick(engine::Node* button) {
    PlayClick();
    if (MainGame* game = gameC.Get()) game->MoveBGRight(button);
    SetActiveAt("changeBtn/leftBtn", true);
}

void MainUI::LeftBtnClick(engine::Node* button) {
    PlayClick();
    if (MainGame* game = gameC.Get()) game->MoveBGLeft(button);
    SetActiveAt("changeBtn/rightBtn", true);
}

void MainUI::OnFunPointDown(engine::Node* toolButton) {
    SetActiveAt("tiphand1", false);
    SetActiveAt("tiphand2", false);
    if (MainGame* game = gameC.Get()) game->ChooseFun(toolButton);
}

void MainUI::TipHideLeftBtn() {
    Invoke("HideLeftBtn", 2.0f);
    if (MainGame* game = gameC.Get()) game->ShowTipClean();
}

void MainUI::GenerateFishChild(int kind) {
    if (MainGame* game = gameC.Get()) game->GenerateChildFish(kind, true);
}

}  // namespace home
