/*
 * Drives one cast at a time from the swinging holder. A touch pauses the swing and grows the line;
 * then either the line reaches full length and shrinks back empty, or the trigger callback hooks a
 * node and starts its own reel, which ends in Landed, where the page decides whether play goes on.
 * The flags ismove, iscol and still_ keep taps and contacts out of the wrong phase, and line_
 * holds the size tween now in force.
 */
#include "game/fishing/fish_col.h"

#include "engine/core/destroy.h"
#include "engine/core/engine.h"
#include "engine/physics/collider2d.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/input.h"
#include "engine/ui/ui_tweens.h"
#include "game/audio/audio_player.h"
#include "game/fishing/fish_swim.h"
#include "game/fishing/fishing_game.h"
#include "game/fishing/fishing_ui.h"
#include "game/pages/ui_manager.h"

namespace fishing {
namespace {

constexpr float kFlySeconds = 0.5f;
constexpr float kShrunk = 0.01f;

}  // namespace

REGISTER_COMPONENT(fishCol) {
    t.Field("ismove", &fishCol::ismove);
    t.Field("iscol", &fishCol::iscol);
}

void fishCol::Start() {
    engine::Node* line = GetNode()->GetParent();
    rodTrans = engine::Handle<engine::RectTransform>(engine::RectTransform::Of(line));
    netTrans = engine::Handle<engine::Node>(line ? line->GetParent() : nullptr);
    if (engine::Engine* e = engine::Engine::Current()) {
        gameUI = engine::Handle<FishingUI>(e->Scenes().FindObjectOfType<FishingUI>(true));
        gameC = engine::Handle<FishingGame>(e->Scenes().FindObjectOfType<FishingGame>(true));
    }
    SetColliderOn(false);
    // The yoyo runs from the holder's starting angle to 60 degrees in 4 s and back in another 4.
    // It is created once and later only paused and played, so each swing resumes at the angle
    // where the cast was made.
    if (engine::Node* net = netTrans.Get())
        swing_ = engine::DOLocalRotateZ(net, kSwingAngle, kSwingSeconds)
                     .SetEase(engine::Ease::Linear)
                     .SetLoops(-1, engine::LoopType::Yoyo);
}

void fishCol::SetColliderOn(bool on) {
    if (auto* collider = GetNode()->GetComponent<engine::Collider2D>()) collider->SetEnabled(on);
}

void fishCol::Update() {
    if (still_ || ismove) return;
    if (engine::Input::AnyTouchThisFrame()) Cast();
}

void fishCol::Cast() {
    engine::RectTransform* rod = rodTrans.Get();
    if (!rod) return;
    ui::AudioPlayer::Instance().PlaySound("net");
    SetColliderOn(true);
    swing_.Pause();
    ismove = true;
    const engine::Handle<fishCol> self(this);
    line_ = engine::DOSizeDelta(rod, engine::Vec2(kLineWidth, kCastLength), kCastSeconds)
                .OnComplete([self] {
                    fishCol* hook = self.Get();
                    engine::RectTransform* line = hook ? hook->rodTrans.Get() : nullptr;
                    if (!line) return;
                    // The collider goes off before the empty line comes back, so nothing can be
                    // hooked on the way up.
                    hook->SetColliderOn(false);
                    hook->line_ = engine::DOSizeDelta(line, engine::Vec2(kLineWidth, kRestLength),
                                                      kReelSeconds)
                                      .OnComplete([self] {
                                          fishCol* back = self.Get();
                                          if (!back || back->iscol) return;
                                          back->SwingOn();
                                          back->ismove = false;
                                      });
                });
}

void fishCol::OnTriggerEnter2D(engine::Collider2D* other) {
    // The first thing met during a cast is hooked; anything after it is ignored.
    if (!ismove || iscol || still_ || !other) return;
    engine::Node* fish = other->GetNode();
    if (!fish || !fish->CompareTag("fish")) return;
    iscol = true;
    ui::AudioPlayer::Instance().PlaySound("catch");
    SetColliderOn(false);
    // The swim has to end before the reparenting below, since its tween writes a local position,
    // which would then be measured from the hook.
    if (auto* swim = fish->GetComponent<fishswim>()) swim->StopMove();
    // Out of the water, onto the hook; it keeps its place on screen and follows the hook.
    fish->SetParent(GetNode(), true);
    hooked_ = engine::Handle<engine::Node>(fish);
    // Ends the growing tween, which would otherwise fight the reel over the same size and start
    // the empty return on completing. The reel takes 1 s from whatever length the line had
    // reached.
    line_.Kill();
    engine::RectTransform* rod = rodTrans.Get();
    if (!rod) return;
    const engine::Handle<fishCol> self(this);
    line_ = engine::DOSizeDelta(rod, engine::Vec2(kLineWidth, kRestLength), kReelSeconds)
                .OnComplete([self] {
                    if (fishCol* hook = self.Get()) hook->Landed();
                });
}

// Sets the catch on the bait, or on the hook itself without a "bait" child, after the frame's
// Update calls; z is kept so its drawing depth does not change.
void fishCol::LateUpdate() {
    engine::Node* fish = hooked_.Get();
    if (!fish) return;
    engine::Node* bait = GetNode()->FindChild("bait");
    const engine::Vec3 at = (bait ? bait : GetNode())->GetPosition();
    fish->SetPosition(engine::Vec3(at.x, at.y, fish->GetPosition().z));
}

void fishCol::Landed() {
    engine::Node* fish = hooked_.Get();
    // Lets go first, or LateUpdate would keep pulling the fish back from its flight to the bubble.
    // The name is copied below because the node may be destroyed before CheckFish needs it.
    hooked_ = {};
    FishingUI* page = gameUI.Get();
    const std::string name = fish ? fish->GetName() : std::string();
    const CatchKind kind = page ? page->KindOf(name) : CatchKind::Other;
    ui::AudioPlayer& audio = ui::AudioPlayer::Instance();
    if (fish) {
        if (kind == CatchKind::Wanted) {
            audio.PlaySound("right");
            engine::Node* bubble = page ? page->GetNode()->Find("demand") : nullptr;
            // Stops a pulse still running on the fish, which would compete with the shrinking.
            engine::DOKill(fish);
            engine::DOScale(fish, kShrunk, kFlySeconds);
            // Without a bubble the fish shrinks where it is, and the completion still destroys it.
            engine::DOMove(fish, bubble ? bubble->GetPosition() : fish->GetPosition(), kFlySeconds)
                .OnComplete([flown = engine::Handle<engine::Node>(fish)] {
                    ui::UIManager::Instance().ShowParticle3D(engine::Vec3(0, 0, 0));
                    if (engine::Node* done = flown.Get()) engine::Destroy(done);
                });
        } else {
            audio.PlaySound("wrong");
            engine::Destroy(fish);
        }
    }
    // With no page this is false too, and the line then stays still for good.
    const bool goesOn = page && page->CheckFish(name);
    if (!goesOn) {
        // The third wanted fish: the line stays as it is.
        still_ = true;
        return;
    }
    SwingOn();
    ismove = false;
    iscol = false;
}

void fishCol::SwingOn() {
    swing_.Play();
}

}  // namespace fishing
