#pragma once
// Pointer events and the interfaces components implement to receive them.
//
// A component receives an event by deriving from the matching interface;
// the EventSystem (event_system.h) finds the handling node by walking up
// from the element under the pointer to the nearest node with an active,
// enabled component implementing it (so a button's child image sends the
// button its events), and calls every such component of that node.
//
// Positions are engine screen pixels, origin bottom-left. Nodes are held by
// handle: a node destroyed during a gesture reads as none and the gesture
// ends quietly for it.
#include <cstdint>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class Node;

struct RaycastResult {
    Handle<Node> node;
    Vec3 worldPosition;
    bool ui = false;  // an interface element (else a 2D collider)
    explicit operator bool() const { return static_cast<bool>(node); }
};

struct PointerEventData {
    int pointerId = 0;
    Vec2 position;       // now
    Vec2 delta;          // since the last event
    Vec2 pressPosition;  // where it went down
    bool pressed = false;  // the pointer is down
    RaycastResult pointerCurrentRaycast;  // what is under it now
    RaycastResult pointerPressRaycast;    // what was under it when it went down
    Handle<Node> pointerEnter;     // the element it is over (enter/exit)
    Handle<Node> pointerPress;     // the node that took the pointer-down (or would take a click)
    Handle<Node> rawPointerPress;  // the element hit when it went down
    Handle<Node> pointerDrag;      // the node that takes drag events
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    double clickTime = 0;  // unscaled game seconds of the last click
    bool used = false;     // a handler may mark the event as taken

    bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
    bool IsDragging() const { return dragging; }
};

class IPointerEnterHandler {
  public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& event) = 0;
};
class IPointerExitHandler {
  public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& event) = 0;
};
class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& event) = 0;
};
class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& event) = 0;
};
// Down and up on the same handler, without a drag in between.
class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& event) = 0;
};
// Sent at pointer-down to the node that would take the drag.
class IInitializePotentialDragHandler {
  public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& event) = 0;
};
class IBeginDragHandler {
  public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& event) = 0;
};
// The drag target is the nearest node implementing this one.
class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& event) = 0;
};
class IEndDragHandler {
  public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& event) = 0;
};
// The element under the pointer when a drag ends there.
class IDropHandler {
  public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& event) = 0;
};

}  // namespace engine
