/*
 * Puts the doll on the stage and carries out what the page asks of her. Awake finds or builds the
 * doll and keeps handles to her, the heart and the screenshot component; Start then dresses her
 * from the saved data, and OnDestroy has her save it again. In between, the page's calls change a
 * piece, move her to a pose, tint her hair or take a picture. The handles are read again at each
 * use, so a missing node costs only its own part of the work.
 */
#include "game/dress/dress_game.h"

#include "engine/anim/particle_emitter_2d.h"
#include "engine/core/destroy.h"
#include "engine/core/log.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween.h"
#include "game/audio/audio_player.h"
#include "game/doll/doll_tree.h"
#include "game/doll/dress_data.h"
#include "game/doll/model_controller.h"
#include "game/pages/ui_manager.h"
#include "game/pictures/shot_fun.h"

namespace dress {

namespace {
// The doll draws above the background (0) and the pedestal (1); the page's canvas is above all.
constexpr int kDollBaseOrder = 4;
// Studio effects are shown at the world origin.
constexpr engine::Vec3 kEffectAt{0, 0, 0};
}  // namespace

REGISTER_COMPONENT(DressGame) {
    t.Handler("ShowHeart", &DressGame::ShowHeart);
    t.Handler("MovoModel", &DressGame::MovoModel);
    t.Handler("ChangeHairColor", &DressGame::ChangeHairColor);
}

void DressGame::Awake() {
    engine::Node* root = GetNode();
    engine::Node* stage = root->FindChild("stage");
    if (!stage) {
        engine::Log::Warning("DressGame: the \"stage\" node is missing; the doll stands on the Game root");
        stage = root;
    }
    // A "model" node that already carries a ModelController is used as it is. Otherwise the node
    // only marks a place: its position and x scale are read before it is destroyed, then given to
    // the doll built under the same name.
    engine::Node* doll = stage->FindChild("model");
    doll::ModelController* controller = doll ? doll->GetComponent<doll::ModelController>() : nullptr;
    if (!controller) {
        engine::Vec3 at{};
        float scale = 1;
        if (doll) {
            at = doll->GetLocalPosition();
            scale = doll->GetLocalScale().x;
            engine::DestroyImmediate(doll);
        }
        controller = doll::BuildDoll(stage, {.name = "model", .baseOrder = kDollBaseOrder});
        controller->GetNode()->SetLocalPosition(at);
        controller->GetNode()->SetLocalScale({scale, scale, 1});
    }
    model = engine::Handle<doll::ModelController>(controller);
    // The shell she stands on goes with her from pose to pose.
    if (engine::Node* pedestal = stage->FindChild("pedestal")) pedestal->SetParent(controller->GetNode(), false);
    heartTrans = engine::Handle<engine::Node>(root->FindChild("heart"));
    BGTrans = engine::Handle<engine::Node>(root->FindChild("bg"));
    if (engine::Node* shot = root->FindChild("shotFun"))
        shotCon = engine::Handle<pictures::ShotFun>(shot->GetComponent<pictures::ShotFun>());
    if (!heartTrans) engine::Log::Warning("DressGame: the \"heart\" node is missing");
    if (!shotCon) engine::Log::Warning("DressGame: the \"shotFun\" screenshot component is missing");
}

void DressGame::Start() {
    ui::AudioPlayer::Instance().PlayBgMusic("bgm_dress");
    if (doll::ModelController* doll = model.Get()) doll->DressByData(doll::DressData::Instance().saveDress);
}

void DressGame::OnDestroy() {
    // Parents go first, so the doll below is still there: her dress is saved on every way out.
    if (doll::ModelController* doll = model.Get()) doll->SaveData();
}

doll::ModelController* DressGame::Doll() const {
    return model.Get();
}

// The category word picks the doll's change by name: "hair" with 2 becomes
// ChangeByName("Changehair", 2). Sound, effect and heart count go on even when there is no doll.
void DressGame::ChangeDress(std::string_view ctype, int tempNum) {
    const ChangeEffects effects = changes.Next();
    if (!effects.sound.empty()) ui::AudioPlayer::Instance().PlaySound(effects.sound);
    ui::UIManager::Instance().ShowEffectParticle3D(effects.effect, kEffectAt);
    if (doll::ModelController* doll = model.Get()) doll->ChangeByName("Change" + std::string(ctype), tempNum);
    ShowHeart(false);
}

// With true the heart shows at once and CountHeart is not called, so the count does not move; with
// false the change is counted and the heart shows only when CountHeart says so.
void DressGame::ShowHeart(bool isshow) {
    if (isshow || changes.CountHeart()) RevealHeart();
}

void DressGame::RevealHeart() {
    engine::Node* heart = heartTrans.Get();
    if (!heart) return;
    heart->SetActive(true);
    ui::AudioPlayer::Instance().PlaySound("heart");
    if (auto* emitter = heart->GetComponent<engine::ParticleEmitter2D>()) emitter->Play();
}

void DressGame::ChangeHairColor(float temp) {
    if (doll::ModelController* doll = model.Get()) doll->Changehaircolor(static_cast<int>(temp));
}

void DressGame::MovoModel(int type) {
    const std::optional<Pose> pose = PoseOf(type);
    doll::ModelController* doll = model.Get();
    // A type without a pose leaves her where she is, and a move already running goes on.
    if (!pose || !doll) return;
    engine::Node* node = doll->GetNode();
    // Tabs can change faster than a move ends; without this the old tweens would pull against the
    // new ones.
    engine::DOKill(node);
    engine::DOLocalMove(node, pose->position, kPoseSeconds);
    engine::DOScale(node, pose->scale, kPoseSeconds);
}

// Null when there is no screenshot component, which the caller has to check. NotSave is passed
// because keeping the picture is a separate step on the page.
engine::TexturePtr DressGame::GetSaveTex() {
    pictures::ShotFun* shot = shotCon.Get();
    if (!shot) return nullptr;
    return shot->ShotFullScreen(pictures::SaveType::NotSave);
}

}  // namespace dress
