#pragma once
// How widgets call the handlers their layouts name, after their code
// listeners: only while the widget still exists (a listener may have
// destroyed it), on a copy of the list (a handler may change it), with the
// widget's node as the caller and `value` as the caller's value.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handler_ref.h"
#include "engine/core/message.h"

namespace engine {

// `self` is the widget's handle taken before its listeners ran.
void InvokeWidgetHandlers(const Component& widget, const Handle<Component>& self,
                          const std::vector<HandlerRef>& handlers, const MessageArg& value = {});

}  // namespace engine
