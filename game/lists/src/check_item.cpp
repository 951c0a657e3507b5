/*
 * Decides whether a finger on a list item pulls the item out or scrolls the list around it.
 * CheckItemScroll finds the enclosing ScrollRect when enabled and hands CheckItem a test of the
 * pull direction; CheckItem stores the answer when a drag begins. During the drag a pull is
 * reported with the number that the parent node has as its name, and other movement is passed on
 * to the ScrollRect.
 */
#include "game/lists/check_item.h"

#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/node.h"

namespace ui {

REGISTER_COMPONENT(CheckItem) {
    t.Field("isDragging", &CheckItem::isDragging);
}

REGISTER_COMPONENT(CheckItemScroll) {}

void CheckItem::OnBeginDrag(engine::PointerEventData& event) {
    if (DragValidCheckEvent) isDragging = DragValidCheckEvent(event);
}

void CheckItemScroll::OnEnable() {
    engine::Node* parent = GetNode()->GetParent();
    engine::ScrollRect* scroll = parent ? parent->GetComponentInParent<engine::ScrollRect>() : nullptr;
    scroll_ = engine::Handle<engine::ScrollRect>(scroll);
    if (auto* check = GetNode()->GetComponent<CheckItem>()) {
        engine::Handle<CheckItemScroll> self(this);
        // The callback holds a handle, so a call after this component is gone answers false.
        check->DragValidCheckEvent = [self](const engine::PointerEventData& event) {
            CheckItemScroll* me = self.Get();
            return me && me->IsPull(event);
        };
    }
}

void CheckItemScroll::OnDestroy() {
    OnDragChoose.Clear();
    OnClick.Clear();
}

// The vector runs from the finger back to the press point and its angle is negated, so an upward
// move (0, 10) gives 90 degrees. A horizontal list takes 30 to 150, exclusive, as a pull; a
// vertical one needs the latest step to go left, and a straight move left gives 0.
bool CheckItemScroll::IsPull(const engine::PointerEventData& event) const {
    const engine::ScrollRect* scroll = scroll_.Get();
    if (!scroll) return false;
    const engine::Vec2 d = event.pressPosition - event.position;
    const float angle = -std::atan2(d.y, d.x) * 180.0f / 3.14159265358979f;
    if (scroll->horizontal) return angle > 30 && angle < 150;
    return event.delta.x < 0 && angle < 70;
}

bool CheckItemScroll::ParentNumber(int& out) const {
    engine::Node* parent = GetNode()->GetParent();
    const std::string name = parent ? parent->GetName() : std::string();
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), out);
    if (name.empty() || error != std::errc() || end != name.data() + name.size()) {
        engine::Log::Warning("CheckItemScroll: the parent '" + name + "' is not numbered; nothing is chosen");
        return false;
    }
    return true;
}

void CheckItemScroll::OnBeginDrag(engine::PointerEventData& event) {
    if (engine::ScrollRect* scroll = scroll_.Get()) scroll->OnBeginDrag(event);
}

void CheckItemScroll::OnDrag(engine::PointerEventData& event) {
    const auto* check = GetNode()->GetComponent<CheckItem>();
    if (check && IsPull(event)) {
        if (!isDrag) {
            // Set before the number is read, so a touch reports once, or warns once, until
            // OnPointerUp clears it.
            isDrag = true;
            int number = 0;
            if (ParentNumber(number)) {
                if (scroll_.Get() && scroll_.Get()->horizontal)
                    engine::Log::Info("-------------->" + GetNode()->GetParent()->GetName());
                OnDragChoose.Invoke(number);
            }
        }
        return;
    }
    // A drag that began as a pull does not scroll even when it later bends out of the pull range.
    if (check && check->isDragging) return;
    if (engine::ScrollRect* scroll = scroll_.Get()) scroll->OnDrag(event);
}

void CheckItemScroll::OnEndDrag(engine::PointerEventData& event) {
    if (engine::ScrollRect* scroll = scroll_.Get()) scroll->OnEndDrag(event);
}

void CheckItemScroll::OnPointerUp(engine::PointerEventData&) {
    isDrag = false;
}

void CheckItemScroll::OnPointerClick(engine::PointerEventData&) {
    int number = 0;
    if (ParentNumber(number)) OnClick.Invoke(number);
}

}  // namespace ui
