// EggUI: the page's life cycle, the twist and advert buttons, the advert answers and the way
// home. The capsule page is in egg_capsule_page.cpp.
#include "game/egg/egg_ui.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/audio/audio_player.h"
#include "game/egg/egg_game.h"
#include "game/language/language_manager.h"
#include "game/pages/ad_page_ui.h"
#include "game/pages/ui_manager.h"
#include "game/platform/plugin_manager_ad.h"
#include "game/records/game_data.h"
#include "game/resources/resources_manager.h"

namespace egg {
namespace {

// Node path and text id of each fixed label; Start sets them through the LanguageManager.
constexpr std::pair<const char*, const char*> kLabels[] = {
    {"getPage/txt", "Congratulations"},        {"getPage/diamond/ADBtn/txt", "threetimes"},
    {"getPage/diamond/getBtn/txt", "Claim"},   {"getPage/other/getBtn/txt", "Claim"},
    {"oneBtn/txt", "onetwist"},                {"tenBtn/txt", "tentwist"}};

}  // namespace

REGISTER_COMPONENT(EggUI) {
    t.Field("EggRewardStr", &EggUI::EggRewardStr);
    t.Field("cGoldNum", &EggUI::cGoldNum);
    t.Handler("OneBtnClick", &EggUI::OneBtnClick);
    t.Handler("TenBtnClick", &EggUI::TenBtnClick);
    t.Handler("GetPageBallBtnClick", &EggUI::GetPageBallBtnClick);
    t.Handler("GetPageGetDiamindClick", &EggUI::GetPageGetDiamindClick);
    t.Handler("GetPageADBtnClick", &EggUI::GetPageADBtnClick);
    t.Handler("GetPageGetBtnClick", &EggUI::GetPageGetBtnClick);
    t.Handler("QuitBtnClick", &EggUI::QuitBtnClick);
}

void EggUI::Awake() {
    records::CommonUI::Awake();
    GetPage = engine::Handle<engine::Node>(At("getPage"));
    BtnOne = engine::Handle<engine::Node>(At("oneBtn"));
    BtnTen = engine::Handle<engine::Node>(At("tenBtn"));
}

void EggUI::Start() {
    records::CommonUI::Start();
    RefreshTxt();
    // The linked game root is asked first, and the scenes are searched only when it gives no
    // EggGame. EggGame::Start looks for this page in the same way.
    if (engine::Node* game = gameContainer.Get())
        gameC = engine::Handle<EggGame>(game->GetComponent<EggGame>());
    if (!gameC)
        if (engine::Engine* e = engine::Engine::Current())
            gameC = engine::Handle<EggGame>(e->Scenes().FindObjectOfType<EggGame>(true));
    ui::AudioPlayer::Instance().PlayBgMusic("bgm_fishtank");
    ui::LanguageManager& texts = ui::LanguageManager::Instance();
    for (const auto& [path, id] : kLabels) texts.SetTxt(At(path), id);
    if (platform::PluginManagerAD* ads = platform::PluginManagerAD::Instance()) {
        const engine::Handle<EggUI> self(this);
        // The id is kept so that OnDestroy can remove the listener. The callback holds a handle,
        // so an answer that outlives the page is dropped.
        rewardListener_ = ads->OnRewardRewarded.Add(
            [self](std::string tag) {
                if (EggUI* page = self.Get()) page->ADReward(tag);
            },
            this);
    }
}

void EggUI::OnDestroy() {
    // Zero means no listener was added, as when Start found no advert facade.
    if (rewardListener_ != 0) {
        if (platform::PluginManagerAD* ads = platform::PluginManagerAD::Instance())
            ads->OnRewardRewarded.Remove(rewardListener_);
        rewardListener_ = 0;
    }
}

// Finds a node below the UI root. A missing path is logged and gives null, so callers have to test
// the result or pass it to something that takes null.
engine::Node* EggUI::At(const std::string& path) const {
    engine::Node* node = GetNode()->Find(path);
    if (!node) engine::Log::Warning("EggUI: no child path '" + path + "'");
    return node;
}

void EggUI::SetActiveAt(const std::string& path, bool active) const {
    if (engine::Node* node = At(path)) node->SetActive(active);
}

void EggUI::ShowButtons(bool show) const {
    if (engine::Node* one = BtnOne.Get()) one->SetActive(show);
    if (engine::Node* ten = BtnTen.Get()) ten->SetActive(show);
}

// --- twists and adverts -----------------------------------------------------------------

void EggUI::OneBtnClick() {
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    // Tested before the price, so a tap during a run neither costs gold nor opens the gold-short
    // page.
    if (!run.Idle()) return;
    records::GameData& data = records::GameData::Instance();
    if (data.GetGoldNum() < kTwistPrice) {
        // Too little gold: the gold-short page, whose advert pays its coins back here.
        engine::Node* canvas = GetNode()->GetParent() ? GetNode()->GetParent() : GetNode();
        if (ui::ADPageUI* page = ui::UIManager::Instance().showAdPage(canvas)) {
            const engine::Handle<EggUI> self(this);
            page->onADPageClosed = [self](int gold) {
                if (EggUI* owner = self.Get()) owner->GenerateGold(gold);
            };
        }
        // No twist follows from the gold-short page: the coins are added and the player taps
        // again.
        return;
    }
    // The argument is a change to the gold, not a new total, hence the minus sign.
    data.SetGoldNum(-kTwistPrice);
    RefreshTxt();
    StartRun(1);
}

// Takes no gold and starts nothing itself. The run begins in ADReward, when the advert answers
// with kRunAdvert.
void EggUI::TenBtnClick() {
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    if (!run.AcceptsRunAdvert()) return;
    if (platform::PluginManagerAD* ads = platform::PluginManagerAD::Instance())
        ads->ShowRewardAD(kRunAdvert, true);
}

// Common start of paid and advert runs. If run.Begin refuses, the buttons and the machine stay as
// they are; otherwise the buttons remain hidden until CheckRewardOver finds the run finished.
void EggUI::StartRun(int capsules) {
    if (!run.Begin(capsules)) return;
    ShowButtons(false);
    if (EggGame* game = gameC.Get()) game->PlayAnimation();
}

// Answers are told apart by tag, and other tags are ignored. The run is asked again here because
// its stage can change between the request and the answer.
void EggUI::ADReward(const std::string& tag) {
    if (tag == kRunAdvert) {
        // A run only from an idle machine: a late answer during a run starts nothing.
        if (run.AcceptsRunAdvert()) StartRun(kAdvertRun);
    } else if (tag == kTripleAdvert) {
        // Only for the gold on display; after its claim the answer pays nothing.
        if (run.AcceptsTripleAdvert()) ClaimGold(kAdvertMultiple);
    }
}

// Called at the end of both claims. While the run has capsules left, the next one drops without a
// new spin: in a run of three the machine spins once, the first two claims each drop another
// capsule, and the third brings the buttons back.
void EggUI::CheckRewardOver() {
    if (run.CheckRewardOver()) {
        if (EggGame* game = gameC.Get()) game->ShwoMainBall();
        return;
    }
    ShowButtons(true);
}

void EggUI::QuitBtnClick() {
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    GoHome();
}

void EggUI::GoHome() {
    // A second tap on the quit button must not ask for the scene change again.
    if (leaving_) return;
    leaving_ = true;
    if (shell::ResourcesManager* resources = shell::ResourcesManager::Instance())
        resources->ChangeScene("main", true, records::GameData::Instance().isshowADs());
}

}  // namespace egg
