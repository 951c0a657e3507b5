/*
 * Turns pointer input into handler calls on nodes. Process refreshes the layout, stores the node
 * under the pointer in the shared pointer_, then runs hover, press, drag or release from it.
 * Interface graphics come from the list of UiSystem's last pass, and for the pointer's target 2D
 * colliders count when no graphic is hit. Handlers may destroy nodes, start a drag or cancel one,
 * so nodes are kept as handles and looked up again after calls. Press comes before ProcessDrag and
 * Release, which use the press position, pressed node and drag node it records.
 */
#include "engine/ui/event_system.h"

#include <algorithm>
#include <tuple>

#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_system.h"

namespace engine {

EventSystem* EventSystem::Current() { return &UiSystem::Get().GetEventSystem(); }

// Scales the threshold with the screen height so a drag takes the same share of it on different
// displays. A threshold of 10 with a reference height of 720 becomes 20 pixels on a screen 1440
// high.
float EventSystem::DragThresholdPixels() const {
    const Display* d = Display::Current();
    const float reference = d ? static_cast<float>(d->ReferenceHeight())
                              : static_cast<float>(Screen::kReferenceHeight);
    return pixelDragThreshold * UiSystem::ScreenSize().y / reference;
}

namespace {

// The world point under a screen point, as `camera` sees it (z 0).
bool ScreenToWorld(const Camera* camera, Vec2 screen, Vec3& out) {
    if (!camera) return false;
    out = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    out.z = 0;
    return true;
}

bool InsideCanvas(const Graphic& g, const Canvas* canvas) {
    // No canvas means no filter.
    if (!canvas) return true;
    return g.GetNode()->IsChildOf(canvas->GetNode());
}

}  // namespace

// Works from the state recorded by the last layout pass, so a caller that needs current rectangles
// refreshes first. Hits are appended to out, which is not cleared; a non-null canvas limits them
// to its own subtree.
void EventSystem::RaycastUI(Vec2 screen, std::vector<RaycastResult>& out, const Canvas* canvas) {
    struct Hit {
        int layer, order;
        float depth;
        uint32_t hierarchy;
        RaycastResult result;
    };
    // Few graphics are under one point; a small reused buffer suffices.
    static thread_local std::vector<Hit> hits;
    hits.clear();
    Camera* main = Camera::Main();
    for (const Handle<Graphic>& h : ui_.RaycastTargets()) {
        Graphic* g = h.Get();
        if (!g || !g->IsActiveAndEnabled() || !g->raycastTarget) continue;
        const GraphicState& s = g->State();
        if (!s.blocksRaycasts) continue;
        if (!InsideCanvas(*g, canvas)) continue;
        // A graphic on a canvas is tested through that canvas's camera, others through the main
        // one, so one screen point may give different world points.
        Canvas* c = s.inCanvas ? Canvas::Of(g->GetNode()) : nullptr;
        Vec3 world;
        if (!ScreenToWorld(c ? c->GetCamera() : main, screen, world)) continue;
        // The clip is compared in world space, so the part of a graphic that a mask cuts away
        // takes no hits.
        if (s.clipped && !s.clip.Contains({world.x, world.y})) continue;
        const Vec3 local = g->GetNode()->InverseTransformPoint(world);
        if (!g->HitsLocalPoint({local.x, local.y})) continue;
        hits.push_back({s.layer, s.order, s.depth, s.hierarchy,
                        {g->GetNode()->GetHandle(), world, true}});
    }
    // Front-most first: the reverse of drawing order.
    std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        // The operands are swapped for a descending sort, and depth is negated so that the smaller
        // depth comes first. With layer, order and depth equal, hierarchy 7 goes before hierarchy
        // 3.
        return std::make_tuple(b.layer, b.order, -b.depth, b.hierarchy) <
               std::make_tuple(a.layer, a.order, -a.depth, a.hierarchy);
    });
    for (const Hit& hit : hits) out.push_back(hit.result);
}

// Colliders follow the interface hits whatever their depth, and the false in their result tells
// them from graphics.
void EventSystem::RaycastAll(Vec2 screen, std::vector<RaycastResult>& out) {
    RaycastUI(screen, out);
    Vec3 world;
    if (!ScreenToWorld(Camera::Main(), screen, world)) return;
    static thread_local std::vector<Collider2D*> colliders;
    colliders.clear();
    Physics2D::OverlapPointAll({world.x, world.y}, colliders, Physics2D::kAllLayers);
    for (Collider2D* c : colliders)
        if (c && c->GetNode()) out.push_back({c->GetNode()->GetHandle(), world, false});
}

RaycastResult EventSystem::RaycastFirst(Vec2 screen) {
    hits_.clear();
    RaycastUI(screen, hits_);
    // A graphic under the point hides the colliders from the pointer, and the physics query is
    // then not made.
    if (!hits_.empty()) return hits_.front();
    RaycastAll(screen, hits_);
    return hits_.empty() ? RaycastResult{} : hits_.front();
}

bool EventSystem::IsPointerOverUI() { return IsPointerOverUI(pointer_.position); }

bool EventSystem::IsPointerOverUI(Vec2 screen) {
    // Callers may ask at a moment when nodes have changed since the last pass, so the target list
    // is brought up to date first.
    ui_.Refresh();
    hits_.clear();
    RaycastUI(screen, hits_);
    return !hits_.empty();
}

// --- hover -------------------------------------------------------------------

void EventSystem::ExitAll() {
    // Deepest first, as the chain was entered.
    std::vector<Handle<Node>> chain;
    // Empties the shared list before calling out, so a handler that comes back here finds nothing
    // left to exit.
    chain.swap(hovered_);
    for (const Handle<Node>& h : chain)
        Execute<IPointerExitHandler>(h.Get(), [this](IPointerExitHandler& x) {
            x.OnPointerExit(pointer_);
        });
    pointer_.pointerEnter = {};
}

void EventSystem::UpdateHover(Node* over) {
    // A destroyed node reads as null, just like no node. With nothing under the pointer, the
    // hovered list must therefore be empty too before the call can be skipped; otherwise its
    // surviving ancestors would get no exit.
    if (pointer_.pointerEnter.Get() == over && (over || hovered_.empty())) return;
    if (!over) {
        ExitAll();
        return;
    }
    // Exit what is no longer an ancestor-or-self of `over`, deepest first.
    std::vector<Handle<Node>> keep;
    std::vector<Handle<Node>> leaving;
    for (const Handle<Node>& h : hovered_) {
        Node* n = h.Get();
        if (!n) continue;
        (over->IsChildOf(n) ? keep : leaving).push_back(h);
    }
    for (const Handle<Node>& h : leaving)
        Execute<IPointerExitHandler>(h.Get(), [this](IPointerExitHandler& x) {
            x.OnPointerExit(pointer_);
        });
    // Enter the new chain from `over` up to what is already entered.
    std::vector<Handle<Node>> entering;
    for (Node* n = over; n; n = n->GetParent()) {
        const bool known = std::any_of(keep.begin(), keep.end(),
                                       [n](const Handle<Node>& h) { return h.Get() == n; });
        // Ancestors of an entered node are entered as well, so the walk can stop at the first one
        // kept. Moving from one child to a sibling exits the first, enters the second and leaves
        // their parent alone.
        if (known) break;
        entering.push_back(n->GetHandle());
    }
    pointer_.pointerEnter = over->GetHandle();
    // The new nodes go in front of the kept ones, which keeps the list deepest first. It is
    // complete before the enter handlers run.
    hovered_ = entering;
    hovered_.insert(hovered_.end(), keep.begin(), keep.end());
    for (const Handle<Node>& h : entering)
        Execute<IPointerEnterHandler>(h.Get(), [this](IPointerEnterHandler& x) {
            x.OnPointerEnter(pointer_);
        });
}

// --- press, drag, release ------------------------------------------------------

void EventSystem::Press() {
    PointerEventData& p = pointer_;
    // The event is reset before any handler runs: BeginDragFrom refuses a pointer that is not
    // pressed, and what a handler sets on the event must not be overwritten by the reset.
    p.pressed = true;
    p.eligibleForClick = true;
    p.dragging = false;
    p.useDragThreshold = true;
    p.used = false;
    p.delta = {0, 0};
    p.pressPosition = p.position;
    p.pointerPressRaycast = p.pointerCurrentRaycast;
    p.pointerDrag = {};
    p.pointerPress = {};
    dragSetByCode_ = false;
    Node* hit = p.pointerCurrentRaycast.node.Get();
    p.rawPointerPress = hit ? hit->GetHandle() : Handle<Node>();

    Node* press = ExecuteHierarchy<IPointerDownHandler>(
        hit, [&p](IPointerDownHandler& h) { h.OnPointerDown(p); });
    hit = p.pointerCurrentRaycast.node.Get();  // the handler may have destroyed it
    // Without a pointer-down handler, the node that would take the click counts as pressed, so
    // Release can match it.
    if (!press) press = GetEventHandler<IPointerClickHandler>(hit);
    const double now = Time::UnscaledTime();
    if (press && press == p.pointerPress.Get() && now - p.clickTime < 0.3)
        ++p.clickCount;
    else
        p.clickCount = 1;
    p.clickTime = now;
    p.pointerPress = press ? press->GetHandle() : Handle<Node>();
    if (dragSetByCode_) return;  // a handler started a drag of its own
    Node* drag = GetEventHandler<IDragHandler>(hit);
    // The drag node is only a candidate here; dragging stays false until ProcessDrag sees enough
    // movement.
    p.pointerDrag = drag ? drag->GetHandle() : Handle<Node>();
    if (drag)
        Execute<IInitializePotentialDragHandler>(drag, [&p](IInitializePotentialDragHandler& h) {
            h.OnInitializePotentialDrag(p);
        });
}

void EventSystem::ProcessDrag() {
    PointerEventData& p = pointer_;
    Node* drag = p.pointerDrag.Get();
    if (!drag) {
        p.dragging = false;
        return;
    }
    if (!p.dragging) {
        const float threshold = DragThresholdPixels();
        const Vec2 moved = p.position - p.pressPosition;
        // Squares are compared to avoid a root. With a threshold of 10, a move of (6, 8) gives 100
        // against 100 and starts the drag, as only less than the threshold waits.
        if (p.useDragThreshold && moved.x * moved.x + moved.y * moved.y < threshold * threshold)
            return;
        p.dragging = true;
        Execute<IBeginDragHandler>(drag, [&p](IBeginDragHandler& h) { h.OnBeginDrag(p); });
        // The begin handler may have cancelled the drag or destroyed the node.
        drag = p.pointerDrag.Get();
        if (!drag) return;
    }
    // When the drag belongs to another node, such as a list around a pressed button, the pressed
    // node gets its pointer-up now and loses the click. pointerPress is cleared before the call so
    // that Release does not send a second one.
    if (Node* press = p.pointerPress.Get(); press && press != drag) {
        p.pointerPress = {};
        p.rawPointerPress = {};
        p.eligibleForClick = false;
        Execute<IPointerUpHandler>(press, [&p](IPointerUpHandler& h) { h.OnPointerUp(p); });
    }
    // A drag on the pressed node itself rules out the click as well.
    p.eligibleForClick = false;
    if (Node* d = p.pointerDrag.Get())
        Execute<IDragHandler>(d, [&p](IDragHandler& h) { h.OnDrag(p); });
}

// The order is pointer-up, then click or drop, then end of drag. The drop handler runs while
// pointerDrag is still set and can read what was dropped; the fields are cleared last.
void EventSystem::Release() {
    PointerEventData& p = pointer_;
    p.pressed = false;
    Node* over = p.pointerCurrentRaycast.node.Get();
    if (Node* press = p.pointerPress.Get())
        Execute<IPointerUpHandler>(press, [&p](IPointerUpHandler& h) { h.OnPointerUp(p); });
    over = p.pointerCurrentRaycast.node.Get();
    // Looked up after pointer-up, which may have destroyed nodes. A click needs the release to
    // resolve to the pressed node, so pressing one button and letting go over another clicks
    // neither.
    Node* clickHandler = GetEventHandler<IPointerClickHandler>(over);
    Node* press = p.pointerPress.Get();
    if (press && press == clickHandler && p.eligibleForClick) {
        Execute<IPointerClickHandler>(press, [&p](IPointerClickHandler& h) { h.OnPointerClick(p); });
    } else if (p.pointerDrag.Get() && p.dragging) {
        ExecuteHierarchy<IDropHandler>(p.pointerCurrentRaycast.node.Get(),
                                       [&p](IDropHandler& h) { h.OnDrop(p); });
    }
    if (Node* drag = p.pointerDrag.Get(); drag && p.dragging)
        Execute<IEndDragHandler>(drag, [&p](IEndDragHandler& h) { h.OnEndDrag(p); });
    p.eligibleForClick = false;
    p.pointerPress = {};
    p.rawPointerPress = {};
    p.pointerDrag = {};
    p.dragging = false;
    dragSetByCode_ = false;
}

void EventSystem::Process(const PointerInput& input) {
    ui_.Refresh();
    PointerEventData& p = pointer_;
    // Computed before the position is replaced. Both are updated while input is blocked too, so
    // the first delta after unblocking does not include the movement made meanwhile.
    p.delta = input.screen - p.position;
    p.position = input.screen;
    if (blocked_) {
        p.pointerCurrentRaycast = {};
        // A press begun before the block is still finished: its node gets pointer-up and a running
        // drag its end, but no click follows.
        if (input.action == PointerAction::Up && p.pressed) {
            p.eligibleForClick = false;
            Release();
        }
        if (input.action == PointerAction::Down && onDroppedPress_) onDroppedPress_();
        return;
    }
    p.pointerCurrentRaycast = RaycastFirst(input.screen);
    switch (input.action) {
        case PointerAction::Down:
            UpdateHover(p.pointerCurrentRaycast.node.Get());
            Press();
            break;
        case PointerAction::Move:
            // A finger that is not pressing does not hover; a mouse does.
            if (p.pressed || input.source != PointerSource::Touch)
                UpdateHover(p.pointerCurrentRaycast.node.Get());
            if (p.pressed) ProcessDrag();
            break;
        case PointerAction::Up:
            // A release away from the last move is a move there first.
            if (p.pressed && p.IsPointerMoving()) ProcessDrag();
            Release();
            // A lifted finger leaves nothing pointing, while a mouse stays over whatever is there.
            if (input.source == PointerSource::Touch) ExitAll();
            else UpdateHover(p.pointerCurrentRaycast.node.Get());
            break;
    }
}

void EventSystem::SetBlocked(bool blocked, std::function<void()> onDroppedPress) {
    // Replaced even when the blocked state stays the same, so a second blocking call can change
    // the callback; unblocking drops it.
    onDroppedPress_ = blocked ? std::move(onDroppedPress) : nullptr;
    if (blocked == blocked_) return;
    blocked_ = blocked;
    if (blocked_) ExitAll();
}

// Starts a drag from code at once, without the movement threshold. It fails when the pointer is
// not pressed or when neither a drag nor a begin-drag handler is found from the target.
bool EventSystem::BeginDragFrom(PointerEventData& pointer, Node* target) {
    Node* drag = GetEventHandler<IDragHandler>(target);
    if (!drag) drag = GetEventHandler<IBeginDragHandler>(target);
    if (!drag || !pointer.pressed) return false;
    // A drag already running on another node gets its end event before it loses the pointer.
    if (Node* old = pointer.pointerDrag.Get(); old && old != drag && pointer.dragging)
        Execute<IEndDragHandler>(old, [&pointer](IEndDragHandler& h) { h.OnEndDrag(pointer); });
    pointer.pointerDrag = drag->GetHandle();
    pointer.eligibleForClick = false;
    pointer.dragging = true;
    // Tells Press, when this is called from a pointer-down handler, to keep this drag node instead
    // of looking for its own.
    if (&pointer == &pointer_) dragSetByCode_ = true;
    Execute<IInitializePotentialDragHandler>(drag, [&pointer](IInitializePotentialDragHandler& h) {
        h.OnInitializePotentialDrag(pointer);
    });
    if (Node* d = pointer.pointerDrag.Get())
        Execute<IBeginDragHandler>(d, [&pointer](IBeginDragHandler& h) { h.OnBeginDrag(pointer); });
    return true;
}

// Forgets the drag without an end event, and only when the target is the node being dragged, so
// disabling another node does no harm to it.
void EventSystem::CancelDrag(const Node* target) {
    if (target && pointer_.pointerDrag.Get() == target) {
        pointer_.pointerDrag = {};
        pointer_.dragging = false;
    }
}

}  // namespace engine
