#pragma once
// Slider: a value between minValue and maxValue (whole numbers when
// wholeNumbers) set by pressing or dragging along it. fillRect is stretched
// from the start edge to the value; handleRect sits at the value; both are
// laid out by anchors along the direction, inside their parents. The
// pointer's position along the handle's parent (or the fill's parent, or
// the slider itself) gives the value. Every change calls the code
// listeners of `valueChanged`, then the handlers of onValueChanged with
// the value as the caller's value.
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handler_ref.h"
#include "engine/ui/selectable.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
    COMPONENT(Slider, Selectable)

  public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    float value = 0;
    int direction = static_cast<int>(SliderDirection::LeftToRight);
    Handle<RectTransform> fillRect;
    Handle<RectTransform> handleRect;
    std::vector<HandlerRef> onValueChanged;
    Event<float> valueChanged;

    float GetValue() const { return value; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    // 0-1 between the ends.
    float NormalizedValue() const;
    void SetNormalizedValue(float n) { SetValue(Lerp(minValue, maxValue, n)); }

    void OnPointerDown(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnInitializePotentialDrag(PointerEventData& event) override;

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    float Clamp(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& event);
    int Axis() const { return direction >= 2 ? 1 : 0; }
    bool Reversed() const { return direction == 1 || direction == 3; }
    float shownValue_ = -1e30f;
};

}  // namespace engine
