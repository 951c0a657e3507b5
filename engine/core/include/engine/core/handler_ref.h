#pragma once
// A handler named in a layout: what a button click, a toggle change, a
// slider move or a pointer-down calls. "MainUI.ShopBtnClick" names the
// registered handler ShopBtnClick of the component type MainUI; the
// component is the one on `target`, or when no target is set, the nearest
// on the calling node or its ancestors. `arg` is a fixed argument (the
// button's own node, a number); when it is none the caller's own value
// (a toggle's state, a slider's value) is passed if the handler takes one.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/message.h"
#include "engine/core/object.h"

namespace engine {

class Node;
class Component;

struct HandlerRef {
    std::string type;
    std::string method;
    Handle<Node> target;
    MessageArg arg;

    // "Type.Method"; false when the text is not of that form.
    static bool Parse(std::string_view text, HandlerRef& out);
    std::string Name() const { return type + "." + method; }

    // The component that would be called from `caller`, or nullptr.
    Component* Resolve(const Node* caller) const;
    // Calls it with `arg`, or with `callerValue` when `arg` is none. Logs
    // one line naming the handler and the node when it cannot be called.
    bool Invoke(const Node* caller, const MessageArg& callerValue = {}) const;
};

// Calls every handler of a list in order; a handler may destroy the caller.
void InvokeAll(const std::vector<HandlerRef>& handlers, const Node* caller,
               const MessageArg& callerValue = {});

}  // namespace engine
