#pragma once
// FunCol: the drop area of one egg ("allEgg/<k>/eggCol", a 2D trigger shown only while that egg
// is chosen). A care tool ("fun1" watering can, "fun2" music, "fun3" heart) that touches it while
// the player drags it is taken out of the hand: its drag is switched off (which ends the drag
// without an end event, so the tool does not hide), it flies onto the egg with its sound and
// effect, and when it is done OnFunCol(egg, tool) is raised with the egg's number (the name of
// the area's parent). A tool counts once per activation: a touch by a tool whose drag is off
// (already being served) or by anything else is ignored.
#include "engine/core/event.h"
#include "engine/core/type_registry.h"
#include "engine/physics/contact_messages.h"
#include "engine/sched/behaviour.h"

namespace hatchery {

class FunCol : public engine::Behaviour, public engine::ITriggerListener2D {
    COMPONENT(FunCol, engine::Behaviour)
  public:
    static constexpr float kFlightSeconds = 0.5f;
    static constexpr float kEffectSeconds = 1.0f;
    static constexpr float kLockSeconds = 1.5f;
    static constexpr float kCanTilt = 50.0f;  // degrees, local z

    engine::Event<int, int> OnFunCol;  // (egg, tool)

    void OnTriggerEnter2D(engine::Collider2D* other) override;

    // The egg's number from the parent's name; 0 when it is not 1 to 3.
    int EggNumber() const;
    // The tool number of a node named "fun1".."fun3"; 0 otherwise.
    static int ToolNumber(const engine::Node* tool);
};

}  // namespace hatchery
