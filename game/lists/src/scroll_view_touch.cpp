// The touch rules of the item lists: what a touch hits, when it stops being a tap, and whether
// it then scrolls the list or pulls an item out of it.
#include <cmath>

#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"
#include "game/lists/loop_view_helper.h"
#include "game/lists/scroll_view.h"
#include "list_geometry.h"

namespace ui {

// Scales deltaPixel from a 1024-pixel-high screen to the real one: a deltaPixel of 10 gives 20
// pixels on a screen 2048 high.
float ScrollView::DeadZone() const {
    return static_cast<float>(deltaPixel) * static_cast<float>(engine::Screen::Height()) / 1024.0f;
}

// Returns the item's number counted from 1, or -1 when nothing is hit or the viewport or camera is
// missing. Where items overlap, the earliest in itemList wins.
int ScrollView::ItemAt(engine::Vec2 screen) const {
    engine::RectTransform* view = GetViewport();
    if (!view || itemList.empty()) return -1;
    const engine::Camera* camera = CameraOf(GetNode());
    if (!camera) return -1;
    const engine::Rect clip = ScreenRectOf(*view, *camera);
    for (size_t i = 0; i < itemList.size(); ++i) {
        ScrollItem* item = itemList[i].Get();
        if (!item || !item->GetNode()->IsActiveInHierarchy()) continue;
        auto* rt = engine::RectTransform::Of(item->GetNode());
        if (!rt) continue;
        // Clipping to the viewport keeps the part of an item that is scrolled out of view from
        // taking touches.
        const engine::Rect shown = Intersect(ScreenRectOf(*rt, *camera), clip);
        if (StrictlyInside(shown, screen)) return static_cast<int>(i) + 1;
    }
    return -1;
}

void ScrollView::OnPointerDown(engine::PointerEventData& event) {
    oldTouchPosition = {event.position.x, event.position.y, 0};
    currentItem = ItemAt(event.position);
    ScrollItem* item = GetItem(currentItem);
    // A touch on no item, or on one with controllEnabled off, starts as Scroll, so its release
    // never reports a tap.
    currentState = item && item->controllEnabled ? StateType::Click : StateType::Scroll;
}

void ScrollView::OnInitializePotentialDrag(engine::PointerEventData& event) {
    // The list draws its own dead zone (deltaPixel), smaller than the engine's threshold.
    event.useDragThreshold = false;
    ScrollRect::OnInitializePotentialDrag(event);
}

// In the Click state the base class is not told yet; OnDrag starts its drag once the touch leaves
// the dead zone.
void ScrollView::OnBeginDrag(engine::PointerEventData& event) {
    if (currentState == StateType::Scroll && canScroll) {
        isDrag = true;
        ScrollRect::OnBeginDrag(event);
    }
}

void ScrollView::OnDrag(engine::PointerEventData& event) {
    if (currentState == StateType::Click) {
        const engine::Vec2 moved = event.position - engine::Vec2{oldTouchPosition.x, oldTouchPosition.y};
        // The limit itself still counts as a tap: with a dead zone of 10, a move of (6, 8) has
        // length 10 and changes nothing.
        if (std::sqrt(moved.x * moved.x + moved.y * moved.y) <= DeadZone()) return;
        const float angle = AngleFromCross(moved, horizontal);
        if (canDrag && (!canScroll || angle > static_cast<float>(dragAngle) || angle < 180.0f - static_cast<float>(dragAngle))) {
            Pull(event);
            return;
        }
        // With both gestures off the touch is dropped, so letting go after this move is no click.
        if (!canDrag && !canScroll) {
            currentState = StateType::None;
            return;
        }
        // The late start falls through to the code below, so this same event already scrolls the
        // list.
        currentState = StateType::Scroll;
        isDrag = true;
        ScrollRect::OnBeginDrag(event);
    }
    if (currentState != StateType::Scroll || !canScroll || !isDrag) return;
    ScrollRect::OnDrag(event);
    if (Loop)
        if (LoopViewHelper* loop = GetNode()->GetComponent<LoopViewHelper>(); loop && loop->Recycle())
            RestartDragAt(event);
}

void ScrollView::OnPointerUp(engine::PointerEventData&) {
    if (currentState == StateType::Click) {
        // Cleared before the listeners run, and so that a following OnEndDrag finds None and does
        // not report the tap again.
        currentState = StateType::None;
        Click();
        return;
    }
    // During a scroll the state is left for OnEndDrag to clear.
    if (!isDrag) currentState = StateType::None;
}

void ScrollView::OnEndDrag(engine::PointerEventData& event) {
    const StateType state = currentState;
    currentState = StateType::None;
    if (state == StateType::Click) {
        Click();
        return;
    }
    // isDrag pairs the base class's begin and end: it gets an end only if it was given a begin.
    if (isDrag) {
        isDrag = false;
        ScrollRect::OnEndDrag(event);
    }
}

void ScrollView::Click() {
    if (canClick) Report(nullptr);
}

void ScrollView::Pull(const engine::PointerEventData& event) {
    // Leaving Click makes the pull report once; later OnDrag calls neither pull again nor scroll.
    currentState = StateType::Drag;
    Report(&event);
}

void ScrollView::Report(const engine::PointerEventData* pull) {
    ScrollItem* item = GetItem(currentItem);
    if (!item) return;
    const int chosen = currentItem;
    // A locked item answers taps and pulls alike with OnTriggerLock, and lastItem keeps the
    // earlier choice.
    if (item->isLocked) {
        OnTriggerLock.Invoke(this, chosen, item->lockType);
        return;
    }
    // Read before it is overwritten: with lastItem 2, choosing item 5 reports (5, 2), and choosing
    // it again reports (5, 5).
    const int previous = lastItem;
    lastItem = chosen;
    // Nothing of the list is touched after these calls: they may destroy the list or its page.
    if (pull)
        OnItemBeginDrag.Invoke(chosen, engine::Vec3{pull->position.x, pull->position.y, 0}, previous);
    else
        OnItemClicked.Invoke(chosen, previous);
}

}  // namespace ui
