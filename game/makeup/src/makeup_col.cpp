/*
 * Detects whether a dragged tool reached its face zone. Between BeginRub and EndRub, a trigger
 * from a node named targetStr sets isCol, plays the tool's sound and, for eyebrow and facedecor,
 * updates the doll. EndRub leaves isCol alone, so the result can still be fetched with GetCol,
 * which clears it.
 */
#include "game/makeup/makeup_col.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/type_registry.h"
#include "engine/physics/collider2d.h"
#include "game/audio/audio_player.h"

namespace makeup {

REGISTER_COMPONENT(MakeupCol) {
    t.Field("targetStr", &MakeupCol::targetStr);
    t.Field("isCol", &MakeupCol::isCol);
    t.Field("soundNum", &MakeupCol::soundNum);
    t.Handler("PlaySound", &MakeupCol::PlaySound);
}

void MakeupCol::Awake() {
    engine::Node* zones = GetNode()->GetParent();
    engine::Node* root = zones ? zones->GetParent() : nullptr;
    engine::Node* doll = root ? root->FindChild("model") : nullptr;
    // The handle stays empty if there is no doll yet; MakeupGame::FindZones sets it again once the
    // doll is placed.
    model = engine::Handle<doll::ModelController>(doll ? doll->GetComponent<doll::ModelController>() : nullptr);
}

bool MakeupCol::GetCol() {
    const bool touched = isCol;
    isCol = false;
    return touched;
}

void MakeupCol::BeginRub() {
    // Drops a touch left over from an earlier rub.
    isCol = false;
    rubbing_ = true;
}

void MakeupCol::EndRub() { rubbing_ = false; }

void MakeupCol::PlaySound() {
    if (soundStrs.empty()) return;
    // Anything below -1 counts as -1, so the index can't go negative; with three sounds, -1 gives
    // 0 and 2 wraps to 0.
    soundNum = (std::max(soundNum, -1) + 1) % int(soundStrs.size());
    ui::AudioPlayer::Instance().PlaySound(soundStrs[size_t(soundNum)]);
}

void MakeupCol::PlayBrushSound() {
    ui::AudioPlayer::Instance().PlaySound("shua" + std::to_string(engine::Random::Range(1, 3)));
}

void MakeupCol::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!rubbing_ || !other || !other->GetNode() || other->GetNode()->GetName() != targetStr) return;
    isCol = true;
    doll::ModelController* doll = model.Get();
    if (targetStr == "eyebrow") {
        PlayBrushSound();
        if (doll) doll->ShowEyebrow(0);
        engine::Log::Info("--------->");
    } else if (targetStr == "facedecor") {
        PlaySound();
        if (doll) doll->ShowFacedecor(0);
    } else if (targetStr == "eyeshadow" || targetStr == "eyelash") {
        PlayBrushSound();
    } else if (targetStr == "blusher") {
        PlaySound();
    }
}

}  // namespace makeup
