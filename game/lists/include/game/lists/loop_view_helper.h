#pragma once
// LoopViewHelper: makes a one-line item list endless. When the content reaches one end (under
// the finger or coasting), the cell at the far end moves over to this end and the content
// shifts by that cell's length plus the spacing, so what is on screen - and the item under the
// finger - stays where it was.
//
// A list whose hidden length (content minus viewport) is not more than the moved cell plus the
// spacing would recycle back and forth for ever; it stays a plain list.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/type_registry.h"

namespace ui {

class ScrollView;

class LoopViewHelper : public engine::Component {
    COMPONENT(LoopViewHelper, engine::Component)
  public:
    // Starts following `list` (its cells, its position changes).
    void Attach(ScrollView* list);
    // Recycles one cell when the content is at an end; true when it moved one.
    bool Recycle();

  protected:
    void OnDestroy() override;

  private:
    void OnValueChanged(engine::Vec2 normalized);
    void LastToFirst();
    void FirstToLast();

    engine::Handle<ScrollView> list_;
    bool recycling_ = false;
};

}  // namespace ui
