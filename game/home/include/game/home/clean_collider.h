#pragma once
// cleanCollider: on the dirt patch ("BG/clean/clean/cleancol"). The first touch of the sponge
// (a trigger contact with a collider on a node named "sponge") plays "sponge", shows the
// sponge's "bubble" and sets isClean, which stays set while the scene lives: from then on any
// dirt counts as wiped when the sponge is let go. The bubble hides when the sponge leaves.
#include "engine/core/type_registry.h"
#include "engine/physics/contact_messages.h"
#include "engine/sched/behaviour.h"

namespace home {

class cleanCollider : public engine::Behaviour, public engine::ITriggerListener2D {
    COMPONENT(cleanCollider, engine::Behaviour)
  public:
    bool isClean = false;

    // Pulses the dirt patch: scale 1.1 over 0.5 s, 4 loops, yoyo.
    void ScaleClean();

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
};

}  // namespace home
