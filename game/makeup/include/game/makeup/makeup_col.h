#pragma once
// MakeupCol: one zone of the doll's face (child k of the Game root's "alldraw", with a 2D trigger
// area). A trigger contact with a collider on a node named targetStr (the tool of the zone's
// category) counts only while that tool's rub is under way: between BeginRub and EndRub, which
// the studio calls at the tool's begin-drag and end-drag. So a rub that never touched the face,
// or a tool flying back to its place after being let go, changes nothing; BeginRub also forgets
// a touch the last rub left unused (a pair of zones answers the first that was touched).
//
// On a counted contact: isCol is set and the zone reacts by its category: "eyebrow" plays a brush
// sound and makes the brows half transparent, "facedecor" steps its sound and fades the sticker,
// "eyeshadow" and "eyelash" play a brush sound, "blusher" steps its sound; the lipstick's zone
// is silent. The doll is the "model" child of the zone's grandparent (the Game root).
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/physics/contact_messages.h"
#include "engine/sched/behaviour.h"
#include "game/doll/model_controller.h"

namespace makeup {

class MakeupCol : public engine::Behaviour, public engine::ITriggerListener2D {
    COMPONENT(MakeupCol, engine::Behaviour)
  public:
    std::string targetStr;
    bool isCol = false;
    engine::Handle<doll::ModelController> model;
    std::vector<std::string> soundStrs{"mo", "change3", "hair4"};
    int soundNum = 0;

    // Whether the tool touched the zone during the rub; the flag is cleared by asking.
    bool GetCol();
    void BeginRub();
    void EndRub();
    bool Rubbing() const { return rubbing_; }
    // Steps soundNum 0 -> 1 -> 2 -> 0 and plays that sound ("change3", "hair4", "mo", ...).
    void PlaySound();

    void OnTriggerEnter2D(engine::Collider2D* other) override;

    // "shua1" or "shua2", each as likely.
    static void PlayBrushSound();

  protected:
    void Awake() override;

  private:
    bool rubbing_ = false;
};

}  // namespace makeup
