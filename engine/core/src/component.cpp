/*
 * Switches single components on and off, handing the hooks to Lifecycle.
 */
#include "engine/core/component.h"

#include "lifecycle.h"
#include "engine/core/node.h"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled || !IsAlive()) return;
    // Stored before the call because Activate tests enabled_ before it runs OnEnable.
    enabled_ = enabled;
    if (enabled) {
        Lifecycle::Activate(this);
    } else {
        Lifecycle::Deactivate(this);
    }
}

bool Component::IsActiveAndEnabled() const {
    return IsAlive() && enabled_ && node_ && node_->IsActiveInHierarchy();
}

}  // namespace engine
