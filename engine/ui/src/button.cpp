/*
 * Turns a click or a direct Press into the button's notifications, code listeners first and then
 * the onClick handlers, unless it is inactive or not interactable.
 */
#include "engine/ui/button.h"

#include "engine/core/node.h"
#include "engine/core/type_registry.h"
#include "widget_handlers.h"

namespace engine {

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    // Taken before the listeners run, as one may destroy the button.
    const Handle<Component> self = GetHandle();
    clicked.Invoke();
    InvokeWidgetHandlers(*this, self, onClick);
}

REGISTER_COMPONENT(Button) {
    t.Field("onClick", &Button::onClick);
    t.Handler("Press", &Button::Press);
}

}  // namespace engine
