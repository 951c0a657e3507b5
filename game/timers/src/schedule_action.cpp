/*
 * Pairs a callback with a comparison key, so that actions made from the same owner and name, or
 * from the same free function, can be recognised as equal. A refused constructor argument leaves
 * the action empty, which Invoke and Describe both test before anything else.
 */
#include "game/timers/schedule_action.h"

#include "engine/core/component.h"
#include "engine/core/node.h"

namespace shell {

ScheduleAction::ScheduleAction(const engine::Object* owner, std::string name,
                               std::function<void()> call) {
    if (!owner || !call) return;
    SetOwner(owner);
    // Copied first, because the next line moves name away.
    label_ = name;
    key_.method = "callable:" + std::move(name);
    call_ = std::move(call);
}

ScheduleAction::ScheduleAction(void (*function)()) {
    if (!function) return;
    key_.method = "function:" + MethodBytes(function);
    label_ = "a free function";
    call_ = function;
}

void ScheduleAction::SetOwner(const engine::Object* owner) {
    owner_ = engine::Handle<engine::Object>(owner);
    hasOwner_ = true;
    key_.owner = owner_.Key();
    // The owner's name is stored as text now, because ScheduleManager::Fire calls Describe after
    // the owner is gone.
    if (const auto* node = dynamic_cast<const engine::Node*>(owner)) {
        ownerName_ = "'" + node->GetName() + "'";
    } else if (const auto* component = dynamic_cast<const engine::Component*>(owner)) {
        ownerName_ = component->TypeName();
        if (const engine::Node* n = component->GetNode()) ownerName_ += " on '" + n->GetName() + "'";
    }
}

bool ScheduleAction::Invoke() const {
    if (!call_ || IsOwnerGone()) return false;
    call_();
    return true;
}

std::string ScheduleAction::Describe() const {
    if (!call_) return "an empty callback";
    std::string s = label_.empty() ? "a method" : label_;
    if (hasOwner_) s += " of " + ownerName_;
    return s;
}

}  // namespace shell
