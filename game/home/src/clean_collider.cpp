/*
 * Reacts to the sponge tool touching a patch: contact sets isClean, plays a sound and shows the
 * bubble under the sponge, and parting hides the bubble again. Nothing here sets isClean back, so
 * it stays true after the sponge leaves. ScaleClean is a separate handler that pulses the patch
 * and does not touch isClean.
 */
#include "game/home/clean_collider.h"

#include "engine/core/node.h"
#include "engine/physics/collider2d.h"
#include "engine/tween/node_tweens.h"
#include "wish_tools.h"
#include "game/audio/audio_player.h"

namespace home {
namespace {

constexpr const char* kSponge = "sponge";
constexpr const char* kSpongeBubble = "bubble";  // child of the sponge tool

constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.5f;
constexpr int kPulseLoops = 4;

engine::Node* SpongeOf(engine::Collider2D* other) {
    engine::Node* node = other ? other->GetNode() : nullptr;
    return node && node->GetName() == kSponge ? node : nullptr;
}

}  // namespace

REGISTER_COMPONENT(cleanCollider) {
    t.Field("isClean", &cleanCollider::isClean);
    t.Handler("ScaleClean", &cleanCollider::ScaleClean);
}

void cleanCollider::ScaleClean() {
    // The patch is this node's parent ("clean"); a collider placed on the patch itself pulses it.
    engine::Node* patch = GetNode()->GetParent() ? GetNode()->GetParent() : GetNode();
    // Four yoyo loops are two swells out and back, 4 x 0.5 = 2 seconds in all; an even count
    // brings the patch back to the scale it began with.
    engine::DOScale(patch, kPulseScale, kPulseSeconds).SetLoops(kPulseLoops, engine::LoopType::Yoyo);
}

void cleanCollider::OnTriggerEnter2D(engine::Collider2D* other) {
    engine::Node* sponge = SpongeOf(other);
    if (!sponge) return;
    ui::AudioPlayer::Instance().PlaySound(kSponge);
    isClean = true;
    SetShown(sponge->FindChild(kSpongeBubble), true);
}

void cleanCollider::OnTriggerExit2D(engine::Collider2D* other) {
    if (engine::Node* sponge = SpongeOf(other)) SetShown(sponge->FindChild(kSpongeBubble), false);
}

}  // namespace home
