/*
 * Empties the listener lists in Messenger on disable; Awake marks the node to outlive scene loads
 * if an engine runs.
 */
#include "game/util/messenger_helper.h"

#include "engine/core/engine.h"
#include "game/util/messenger.h"

namespace shell {

REGISTER_COMPONENT(MessengerHelper) {}

void MessengerHelper::Awake() {
    if (engine::Engine* e = engine::Engine::Current()) e->Scenes().DontDestroyOnLoad(GetNode());
}

void MessengerHelper::OnDisable() { Messenger::Cleanup(); }

}  // namespace shell
