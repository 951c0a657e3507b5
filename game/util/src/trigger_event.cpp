/*
 * Passes the 2D trigger callbacks on to this component's events, with itself and the other
 * collider as arguments.
 */
#include "game/util/trigger_event.h"

#include "engine/core/log.h"
#include "engine/core/node.h"

namespace shell {

REGISTER_COMPONENT(TriggerEvent) {}

void TriggerEvent::OnTriggerEnter2D(engine::Collider2D* other) {
    // Only the log line needs a collider with a node; the event fires either way.
    if (other && other->GetNode()) engine::Log::Info(other->GetNode()->GetName());
    onTriggerEnter2D.Invoke(this, other);
}

void TriggerEvent::OnTriggerStay2D(engine::Collider2D* other) { onTriggerStay2D.Invoke(this, other); }

void TriggerEvent::OnTriggerExit2D(engine::Collider2D* other) { onTriggerExit2D.Invoke(this, other); }

}  // namespace shell
