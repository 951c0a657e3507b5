#pragma once
// Pulling a picture out of a plain canvas scroll view (one that is not an item list).
//
// CheckItemScroll sits on the picture: it passes begin-drag and end-drag to the nearest
// enclosing scroll view, and drag movements too unless the picture's CheckItem says the drag
// pulls the picture out. The angle of a drag is -atan2(press - now) in degrees: straight up 90,
// left 0, down -90, right +-180. In a horizontal scroll view a drag between 30 and 150 degrees
// pulls; in a vertical one a drag whose last movement went left and whose angle is below 70.
// A pull raises OnDragChoose once, a tap OnClick, each with the parent node's name read as a
// number (a name that is not a number is logged and raises nothing).
//
// The engine's drag threshold starts the drag; only then is the check asked, so the enclosing
// scroll view still scrolls from the picture.
#include <functional>

#include "engine/core/event.h"
#include "engine/core/type_registry.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/scroll_rect.h"

namespace ui {

class CheckItem : public engine::Component, public engine::IBeginDragHandler {
    COMPONENT(CheckItem, engine::Component)
  public:
    std::function<bool(const engine::PointerEventData&)> DragValidCheckEvent;
    bool isDragging = false;

    void OnBeginDrag(engine::PointerEventData& event) override;
};

class CheckItemScroll : public engine::Component,
                        public engine::IPointerUpHandler,
                        public engine::IPointerClickHandler,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
    COMPONENT(CheckItemScroll, engine::Component)
  public:
    engine::Event<int> OnDragChoose;
    engine::Event<int> OnClick;
    bool isDrag = false;

    // The pull test of the enclosing scroll view's direction (false without one).
    bool IsPull(const engine::PointerEventData& event) const;

    void OnPointerUp(engine::PointerEventData& event) override;
    void OnPointerClick(engine::PointerEventData& event) override;
    void OnBeginDrag(engine::PointerEventData& event) override;
    void OnDrag(engine::PointerEventData& event) override;
    void OnEndDrag(engine::PointerEventData& event) override;

  protected:
    void OnEnable() override;
    void OnDestroy() override;

  private:
    bool ParentNumber(int& out) const;
    engine::Handle<engine::ScrollRect> scroll_;
};

}  // namespace ui
