/*
 * Plays the machine's side of a twist. PlayAnimation restarts the machine's tweens and, after
 * kSpinSeconds, has ShwoMainBall drop a capsule; its landing opens the page through
 * EggUI::ShowGetPage. For the later capsules of a run EggUI calls ShwoMainBall directly, without a
 * spin. The colour is drawn here and handed to the page before the fall, so ball and page show the
 * same capsule.
 */
#include "game/egg/egg_game.h"

#include "engine/core/engine.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_preset.h"
#include "game/audio/audio_player.h"
#include "game/egg/capsule_run.h"
#include "game/egg/egg_ui.h"
#include "game/resources/show_sprite.h"

namespace egg {
namespace {

constexpr int kPoolCapsules = 12;
constexpr int kColours = 4;

void Restart(engine::Node* node) {
    if (auto* preset = node ? node->GetComponent<engine::TweenPreset>() : nullptr) preset->DORestart();
}

}  // namespace

REGISTER_COMPONENT(EggGame) {
    // PlayAnimation invokes the method by this string, so the two spellings must stay the same.
    t.Handler("ShwoMainBall", &EggGame::ShwoMainBall);
}

void EggGame::Awake() {
    shell::GameContainer::Awake();
    poolTrans = engine::Handle<engine::Node>(GetNode()->Find("machine/pool"));
    circleTrans = engine::Handle<engine::Node>(GetNode()->Find("machine/circle"));
    mainBall = engine::Handle<engine::Node>(GetNode()->FindChild("main"));
}

void EggGame::Start() {
    shell::GameContainer::Start();
    if (engine::Node* root = GetUiContainer())
        gameUI = engine::Handle<EggUI>(root->GetComponent<EggUI>());
    // Falls back to a search of the scenes when the UI root is absent or carries no EggUI.
    if (!gameUI)
        if (engine::Engine* e = engine::Engine::Current())
            gameUI = engine::Handle<EggUI>(e->Scenes().FindObjectOfType<EggUI>(true));
    if (engine::Node* pool = poolTrans.Get())
        for (int n = 1; n <= kPoolCapsules; ++n)
            shell::ShowSprite(pool->FindChild(std::to_string(n)),
                       "niudan_" + std::to_string(RandomInclusive(1, kColours)));
}

void EggGame::PlayAnimation() {
    ui::AudioPlayer::Instance().PlaySound("rotate2");
    Restart(poolTrans.Get());
    Restart(circleTrans.Get());
    Invoke("ShwoMainBall", kSpinSeconds);
}

void EggGame::ShwoMainBall() {
    engine::Node* ball = mainBall.Get();
    EggUI* page = gameUI.Get();
    if (!ball || !page) return;
    const int k = RandomInclusive(1, kColours);
    shell::ShowSprite(ball, "niudan_" + std::to_string(k));
    page->SetBallPage(k);
    ui::AudioPlayer::Instance().PlaySound("drop");
    engine::DOLocalMoveY(ball, kDropY, kDropSeconds);
    // Starts upright, so the turn to 360 below is one full turn.
    ball->SetLocalEulerAngles(engine::Vec3(0, 0, 0));
    const engine::Handle<EggGame> self(this);
    // FastBeyond360 keeps the 360 from being taken as no turn at all. The turn lasts as long as
    // the fall, so its end serves as the landing.
    engine::DOLocalRotateZ(ball, 360, kDropSeconds, engine::RotateMode::FastBeyond360).OnComplete([self] {
        EggGame* game = self.Get();
        engine::Node* landed = game ? game->mainBall.Get() : nullptr;
        if (!landed) return;
        engine::Vec3 at = landed->GetLocalPosition();
        // Only y is reset, which readies the ball for its next drop.
        landed->SetLocalPosition(engine::Vec3(at.x, kRestY, at.z));
        landed->SetLocalEulerAngles(engine::Vec3(0, 0, 0));
        if (EggUI* ui = game->gameUI.Get()) ui->ShowGetPage();
    });
}

}  // namespace egg
