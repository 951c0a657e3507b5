#pragma once
// Components that let the finger move things, and tap triggers.
//
// SpriteDrag (a sprite with a 2D collider, in world space) and UGUIDrag (an
// interface element) follow the finger while dragged, keeping the offset
// between the finger and the node from where the drag began; z stays.
//   - Events (code listeners): onPreBeginDrag "before a drag begins",
//     onBeginDrag, onEndDrag. SpriteDrag passes itself; UGUIDrag passes
//     itself and the pointer event.
//   - releaseAutoBack: when let go, the node flies back to where the drag
//     began (BackPosition: backDuration seconds, backEase).
//   - OnPointerDownHandler(event) starts a drag at once, as if the finger
//     had just touched the node (a tool pulled out of a button follows the
//     finger and gets begin, drag and end).
//   - Disabling the component while dragging drops the drag WITHOUT the end
//     event; the node stays where it is.
//
// SpriteTouch: a tap (down and up without a drag) on the node's collider,
// or on its interface element, calls the handlers named in onClick
// ("Fish.DemandClick") with the node as the caller. Switched off by
// disabling it.
//
// PointerDownTrigger: a pointer-down on the element calls the handlers of
// onPointerDown ("MainUI.OnFunPointDown", usually with the button's node as
// argument) with the node as the caller. EventSystem::CurrentPointer() is
// the pointer event, for handlers that pass it on.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handler_ref.h"
#include "engine/core/math.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer_events.h"

namespace engine {

// The shared follow-the-finger behaviour.
class DragFollower : public Component,
                     public IPointerDownHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
    COMPONENT(DragFollower, Component)

  public:
    bool releaseAutoBack = false;
    float backDuration = 0.3f;
    Ease backEase = Ease::OutQuad;

    bool IsDragging() const { return dragging_; }
    // Where the current or last drag began (world).
    Vec3 GetStartPosition() const { return start_; }
    // Starts a drag now, as if the finger had just touched the node.
    void OnPointerDownHandler(PointerEventData& event);
    // The same with the pointer being dispatched now.
    void OnPointerDownHandler();
    // Tweens the node back to where the drag began.
    void BackPosition();

    void OnPointerDown(PointerEventData& event) override;
    void OnInitializePotentialDrag(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;

  protected:
    void OnDisable() override;
    virtual void RaisePreBegin(PointerEventData& event) = 0;
    virtual void RaiseBegin(PointerEventData& event) = 0;
    virtual void RaiseEnd(PointerEventData& event) = 0;

  private:
    bool PointerWorld(const PointerEventData& event, Vec3& out) const;
    void Grab(const PointerEventData& event);
    bool dragging_ = false;
    bool grabbed_ = false;
    Vec3 start_;
    Vec3 offset_;
    Tween back_;
};

class SpriteDrag : public DragFollower {
    COMPONENT(SpriteDrag, DragFollower)

  public:
    Event<SpriteDrag*> onPreBeginDrag;
    Event<SpriteDrag*> onBeginDrag;
    Event<SpriteDrag*> onEndDrag;

  protected:
    void RaisePreBegin(PointerEventData&) override { onPreBeginDrag.Invoke(this); }
    void RaiseBegin(PointerEventData&) override { onBeginDrag.Invoke(this); }
    void RaiseEnd(PointerEventData&) override { onEndDrag.Invoke(this); }
};

class UGUIDrag : public DragFollower {
    COMPONENT(UGUIDrag, DragFollower)

  public:
    Event<UGUIDrag*> onPreBeginDrag;
    Event<UGUIDrag*, PointerEventData&> onBeginDrag;
    Event<UGUIDrag*, PointerEventData&> onEndDrag;

  protected:
    void RaisePreBegin(PointerEventData&) override { onPreBeginDrag.Invoke(this); }
    void RaiseBegin(PointerEventData& e) override { onBeginDrag.Invoke(this, e); }
    void RaiseEnd(PointerEventData& e) override { onEndDrag.Invoke(this, e); }
};

class SpriteTouch : public Component, public IPointerClickHandler {
    COMPONENT(SpriteTouch, Component)

  public:
    std::vector<HandlerRef> onClick;
    Event<> clicked;

    void OnPointerClick(PointerEventData& event) override;
};

class PointerDownTrigger : public Component, public IPointerDownHandler {
    COMPONENT(PointerDownTrigger, Component)

  public:
    std::vector<HandlerRef> onPointerDown;
    Event<PointerEventData&> pointerDown;

    void OnPointerDown(PointerEventData& event) override;
};

}  // namespace engine
