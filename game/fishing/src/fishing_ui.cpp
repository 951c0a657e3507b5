/*
 * Runs the page around one fishing round: it brings the boat in, judges the catches reported to it
 * and leads back to the main scene. Start looks up the play side and keeps it in gameC; the net
 * and the demand bubble wait until the boat's slide ends. CheckFish turns a fish name into a kind,
 * lets the tally decide the outcome, then acts on it with sound, fill, gold or a new fish. Coin
 * taps and the quit button both end in GoHome.
 */
#include "game/fishing/fishing_ui.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_preset.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "game/audio/audio_player.h"
#include "game/fishing/fishing_game.h"
#include "game/language/language_manager.h"
#include "game/records/game_data.h"
#include "game/resources/resources_manager.h"
#include "game/resources/show_sprite.h"

namespace fishing {

REGISTER_COMPONENT(FishingUI) {
    t.Field("goldClickNum", &FishingUI::goldClickNum);
    t.Field("targetfish", &FishingUI::targetfish);
    t.Handler("GoldBtnClick", &FishingUI::GoldBtnClick);
    t.Handler("QuitBtnClick", &FishingUI::QuitBtnClick);
}

void FishingUI::Awake() {
    records::CommonUI::Awake();
    ui::LanguageManager::Instance().SetTxt(At("finishPage/txt"), "Congratulations");
}

void FishingUI::Start() {
    records::CommonUI::Start();
    RefreshTxt();
    ui::AudioPlayer::Instance().PlayBgMusic("bgm_game1");
    // The container is asked first, and the scene search runs only when that gave no game. gameC
    // may still be empty afterwards, so the methods here test it before use.
    if (engine::Node* game = gameContainer.Get())
        gameC = engine::Handle<FishingGame>(game->GetComponent<FishingGame>());
    if (!gameC)
        if (engine::Engine* e = engine::Engine::Current())
            gameC = engine::Handle<FishingGame>(e->Scenes().FindObjectOfType<FishingGame>(true));
    FishingGame* game = gameC.Get();
    engine::Node* boat = game ? game->GetNode()->FindChild("shell") : nullptr;
    // Without a boat no slide starts, so OnBoatArrived is not called from here and the net and the
    // bubble stay as they were.
    if (!boat) {
        engine::Log::Warning("FishingUI: no child path 'shell' on the play side");
        return;
    }
    // The slide may outlast the page, so its callback holds a handle and looks the page up again
    // instead of keeping a bare pointer.
    const engine::Handle<FishingUI> self(this);
    engine::DOLocalMoveX(boat, 0.0f, kBoatSeconds).OnComplete([self] {
        if (FishingUI* page = self.Get()) page->OnBoatArrived();
    });
}

engine::Node* FishingUI::At(const std::string& path) const {
    engine::Node* node = GetNode()->Find(path);
    if (!node) engine::Log::Warning("FishingUI: no child path '" + path + "'");
    return node;
}

void FishingUI::OnBoatArrived() {
    FishingGame* game = gameC.Get();
    if (!game) return;
    arrived_ = true;
    if (engine::Node* net = At("net")) net->SetActive(true);
    // This copy names the bubble's picture now and the finish page's pictures later; KindOf asks
    // the play side again instead of using it.
    targetfish = game->GettargetFish();
    shell::ShowSprite(At("demand/bubble/main"), "ui_" + targetfish);
    if (engine::Node* demand = At("demand")) demand->SetActive(true);
    // Four half-second legs, there and back twice: the bubble pulses for two seconds and, the
    // count being even, ends at the scale it began with.
    if (engine::Node* bubble = At("demand/bubble"))
        engine::DOScale(bubble, 1.1f, 0.5f).SetLoops(4, engine::LoopType::Yoyo);
    if (engine::Node* boat = game->GetNode()->FindChild("shell"))
        if (auto* bob = boat->GetComponent<engine::TweenPreset>()) bob->DORestart();
}

CatchKind FishingUI::KindOf(const std::string& fishName) const {
    const FishingGame* game = gameC.Get();
    return KindOfCatch(fishName, game ? game->GettargetFish() : std::string());
}

bool FishingUI::CheckFish(const std::string& fishName) {
    FishingGame* game = gameC.Get();
    // Kind and outcome are settled before the switch, so a new target fish generated below cannot
    // change how this catch was judged.
    const CatchKind kind = KindOf(fishName);
    const CatchOutcome outcome = tally.Catch(kind);
    ui::AudioPlayer& audio = ui::AudioPlayer::Instance();
    switch (kind) {
        case CatchKind::Wanted:
            audio.PlaySound("right");
            if (engine::Node* fill = At("demand/bubble/fill"))
                if (auto* image = fill->GetComponent<engine::Image>())
                    engine::DOFillAmount(image, outcome.fill, 0.5f);
            if (outcome.newWanted && game) game->GenerateTargetFish();
            if (outcome.finished) ShowFinishPage();
            break;
        case CatchKind::Pearl:
            // GenerateGold plays the coin sound with the coin fly.
            if (outcome.gold > 0) GenerateGold(outcome.gold);
            if (game) game->GetPearl();
            break;
        case CatchKind::Other:
            audio.PlaySound("wrong");
            if (outcome.newOther && game) game->GenerateOtherFish();
            break;
    }
    return outcome.goesOn;
}

void FishingUI::ShowFinishPage() {
    // The three fish caught, then the coins.
    for (int n = 1; n <= kWantedToFinish; ++n)
        shell::ShowSprite(At("finishPage/caught/" + std::to_string(n)), "ui_" + targetfish);
    if (engine::Node* page = At("finishPage")) page->SetActive(true);
}

void FishingUI::GoldBtnClick(engine::Node* coin) {
    if (!coin || !coin->IsActiveSelf() || leaving_) return;
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    // Hiding the coin marks it as taken: a second tap on it stops at the guard above and pays
    // nothing.
    coin->SetActive(false);
    GenerateGold(1, coin);
    goldClickNum += 1;
    if (goldClickNum >= kCoinsToLeave) GoHome();
}

void FishingUI::QuitBtnClick() {
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    GoHome();
}

void FishingUI::GoHome() {
    // The fifth coin and the home button may both ask; the every-third-change advert count
    // steps once.
    if (leaving_) return;
    leaving_ = true;
    if (shell::ResourcesManager* resources = shell::ResourcesManager::Instance())
        resources->ChangeScene("main", true, records::GameData::Instance().isshowADs());
}

}  // namespace fishing
