#pragma once
// EventSystem: turns the pointer's actions into pointer events on the
// elements under it. One per engine (UiSystem owns it).
//
// For every action the Input phase takes (input.h):
//   1. Raycast: interface graphics front to back (the reverse of drawing
//      order: sorting layer, order in layer, depth, tree order), counting
//      only active and enabled graphics with raycastTarget whose
//      CanvasGroups block raycasts, and only inside the RectMask2Ds above
//      them; the first hit wins. Only when no graphic is hit, 2D colliders
//      under the point (Physics2D::OverlapPointAll, front-most first).
//   2. Down: pointer-down goes to the nearest handler at or above the hit
//      (that node becomes the press; without a down handler, the nearest
//      click handler does); the nearest drag handler becomes the drag
//      target and is told to initialise a potential drag.
//   3. Move: enter/exit as the element under the pointer changes; while
//      down, once the pointer is pixelDragThreshold or more from where it
//      went down, the drag target gets begin-drag (the press, if another
//      node, gets pointer-up and loses its click), then drag on every move.
//   4. Up: pointer-up to the press; a click when the nearest click handler
//      under the pointer is the press and no drag began; drop to the
//      element under the pointer and end-drag to the drag target if a drag
//      was under way. Touches leave their elements (exit) when lifted.
// So a movement below the threshold and a release is a click; beyond it,
// with a drag handler, it is a drag and no click. A button inside a scroll
// view passes the drag to the scroll view as soon as the drag starts.
//
// Drag threshold: pixelDragThreshold is in reference pixels (10) and is
// scaled to screen pixels by screen height / reference height, so the same
// finger movement counts on a small window and on a large one.
//
// Every node is held by handle: one destroyed inside a handler (even the
// one being clicked) ends the gesture for it quietly; nothing more is sent
// to it or on its behalf.
#include <array>
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/node.h"
#include "engine/ui/input.h"
#include "engine/ui/pointer_events.h"

namespace engine {

class Canvas;
class UiSystem;

class EventSystem {
  public:
    explicit EventSystem(UiSystem& ui) : ui_(ui) {}

    // The current engine's (made on first use).
    static EventSystem* Current();

    float pixelDragThreshold = 10;  // reference pixels
    // The threshold in screen pixels on the current screen.
    float DragThresholdPixels() const;

    // Whether an interface element that takes raycasts is under the
    // pointer (its last position) / under a screen point.
    bool IsPointerOverUI();
    bool IsPointerOverUI(Vec2 screen);
    // Interface elements under a screen point, front-most first (only those
    // of `canvas` and the canvases nested in it, when given).
    void RaycastUI(Vec2 screen, std::vector<RaycastResult>& out, const Canvas* canvas = nullptr);
    // Interface elements, then 2D colliders, front-most first.
    void RaycastAll(Vec2 screen, std::vector<RaycastResult>& out);

    // The pointer's event data (the one being dispatched, during a handler).
    PointerEventData& CurrentPointer() { return pointer_; }

    // Makes `target` (or the nearest drag handler above it) the drag target
    // of the pointer's gesture at once: initialise-potential-drag and
    // begin-drag now, drag on the following moves, end-drag on release.
    // The gesture's press loses its click. For code that pulls an element
    // out from under the finger (a tool out of a button). False when no
    // drag handler is found or the pointer is not down.
    bool BeginDragFrom(PointerEventData& pointer, Node* target);
    // Drops the drag of `target` without an end-drag (the drag handler was
    // switched off).
    void CancelDrag(const Node* target);

    // While blocked (a scene change is under way: the old scene must not
    // react any more), actions reach no element: a down presses nothing and
    // moves hover nothing; a gesture already pressed ends at its release
    // with pointer-up and end-drag but no click. Blocking leaves the
    // elements the pointer is over (exit). `onDroppedPress` (may be empty)
    // is called for every down dropped while blocked, so the blocker can
    // tell it.
    void SetBlocked(bool blocked, std::function<void()> onDroppedPress = {});
    bool IsBlocked() const { return blocked_; }

    // Takes one action (the Input phase calls it).
    void Process(const PointerInput& input);

    // --- handler dispatch (also for components that forward events) -----
    // The nearest node at or above `from` with an active, enabled
    // component implementing I; nullptr when none.
    template <typename I>
    static Node* GetEventHandler(Node* from);
    // Calls `f(I&)` on every active, enabled component of `target` that
    // implements I; false when there is none. Safe against handlers that
    // destroy the node or its components.
    template <typename I, typename F>
    static bool Execute(Node* target, F&& f);
    // Execute on the nearest handling node at or above `from`; that node.
    template <typename I, typename F>
    static Node* ExecuteHierarchy(Node* from, F&& f);

  private:
    RaycastResult RaycastFirst(Vec2 screen);
    void UpdateHover(Node* over);
    void ExitAll();
    void ProcessDrag();
    void Press();
    void Release();

    UiSystem& ui_;
    PointerEventData pointer_;
    bool dragSetByCode_ = false;
    bool blocked_ = false;
    std::function<void()> onDroppedPress_;
    std::vector<RaycastResult> hits_;  // reused
    std::vector<Handle<Node>> hovered_;  // the enter chain, deepest first
};

// --- templates -------------------------------------------------------------

template <typename I>
Node* EventSystem::GetEventHandler(Node* from) {
    for (Node* n = from; n; n = n->GetParent()) {
        if (!n->IsAlive()) return nullptr;
        for (const auto& c : n->Components())
            if (c->IsAlive() && c->IsActiveAndEnabled() && dynamic_cast<I*>(c.get())) return n;
    }
    return nullptr;
}

template <typename I, typename F>
bool EventSystem::Execute(Node* target, F&& f) {
    if (!target || !target->IsAlive()) return false;
    // Handles first: a handler may destroy any of them.
    std::array<Handle<Component>, 16> found;
    size_t count = 0;
    for (const auto& c : target->Components())
        if (count < found.size() && c->IsAlive() && c->IsActiveAndEnabled() &&
            dynamic_cast<I*>(c.get()))
            found[count++] = c->GetHandle();
    for (size_t i = 0; i < count; ++i) {
        Component* c = found[i].Get();
        if (!c || !c->IsActiveAndEnabled()) continue;
        f(*dynamic_cast<I*>(c));
    }
    return count > 0;
}

template <typename I, typename F>
Node* EventSystem::ExecuteHierarchy(Node* from, F&& f) {
    Node* handler = GetEventHandler<I>(from);
    if (handler) Execute<I>(handler, std::forward<F>(f));
    return handler;
}

}  // namespace engine
