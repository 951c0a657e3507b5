/*
 * Checks the handle before touching `widget`, since that reference dangles once the widget is
 * destroyed, then passes the copied handlers to InvokeAll.
 */
#include "widget_handlers.h"

namespace engine {

void InvokeWidgetHandlers(const Component& widget, const Handle<Component>& self,
                          const std::vector<HandlerRef>& handlers, const MessageArg& value) {
    if (!self.Get() || widget.IsBeingDestroyed() || handlers.empty()) return;
    const std::vector<HandlerRef> copy = handlers;
    InvokeAll(copy, widget.GetNode(), value);
}

}  // namespace engine
