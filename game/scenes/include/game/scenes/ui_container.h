#pragma once
// UIContainer: the base of every scene's UI root component (MainUI, PetUI,
// CommonUI, ...). GameController links it to the scene's Game root.
//
// Its two hooks are the component's own: Awake (when the node is created)
// and Start (when first enabled). Both do nothing here; scene pages override
// them and call the base.
#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/sched/behaviour.h"

namespace shell {

class UIContainer : public engine::Behaviour {
    COMPONENT(UIContainer, engine::Behaviour)
public:
    engine::Handle<engine::Node> gameContainer;  // the scene's Game root

protected:
    void Awake() override {}
    void Start() override {}
};

}  // namespace shell
