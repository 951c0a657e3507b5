#pragma once
// Button: a click (pointer down and up on it without a drag) calls the
// handlers named in its layout, in order, with the button's node as the
// caller (a handler written with an argument, such as the button's own
// node, gets that argument), after the code listeners of `clicked`.
// Ignored while the button is not interactable. A handler may destroy the
// button (or its page): nothing more is sent to it. While pressed it shrinks
// to pressedScale (and, with the colour tint, darkens), so a tap shows.
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handler_ref.h"
#include "engine/ui/selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
    COMPONENT(Button, Selectable)

  public:
    std::vector<HandlerRef> onClick;
    Event<> clicked;

    void OnPointerClick(PointerEventData& event) override;
    // What a click does (code may press a button too).
    void Press();

  protected:
    // A pressed button shrinks as well as darkens: the shared press effect.
    bool ShrinksOnPress() const override { return true; }
};

}  // namespace engine
