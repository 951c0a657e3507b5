/*
 * Hands queued pointer events to the sink in order, keeping the pointer's position and pressed
 * state up to date before each call.
 */
#include "app/pointer_feed.h"

namespace app {

const char* PointerActionName(PointerAction action) {
    switch (action) {
        case PointerAction::Down: return "down";
        case PointerAction::Move: return "move";
        case PointerAction::Up: return "up";
    }
    return "?";
}

void PointerFeed::Deliver() {
    if (pending_.empty()) return;
    // Events added to pending_ while the sink runs wait for the next call, leaving this loop's
    // list unchanged.
    delivering_.swap(pending_);
    for (const PointerEvent& e : delivering_) {
        position_ = e.window;
        if (e.action == PointerAction::Down) down_ = true;
        if (e.action == PointerAction::Up) down_ = false;
        if (sink_) sink_(e);
    }
    delivering_.clear();
}

}  // namespace app
