#pragma once
// Keeps its node across scene changes and, when disabled (the program
// closing, or the node switched off), forgets every listener of the game's
// event messenger.
#include "engine/core/type_registry.h"
#include "engine/sched/behaviour.h"

namespace shell {

class MessengerHelper : public engine::Behaviour {
    COMPONENT(MessengerHelper, engine::Behaviour)
  protected:
    void Awake() override;
    void OnDisable() override;
};

}  // namespace shell
