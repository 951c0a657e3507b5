/*
 * Parses "type.method" handler names and calls them on components. Invoke finds the component
 * through Resolve, looks the method up in the type registry and passes it one value; each failure
 * is logged and returns false. InvokeAll runs a list in order and goes on after a failed handler.
 */
#include "engine/core/handler_ref.h"

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/type_registry.h"

namespace engine {

bool HandlerRef::Parse(std::string_view text, HandlerRef& out) {
    const size_t dot = text.find('.');
    // Needs exactly one dot with text on both sides: "Door.Open" passes, while ".Open", "Door."
    // and "A.B.C" fail and leave out unchanged.
    if (dot == std::string_view::npos || dot == 0 || dot + 1 >= text.size()) return false;
    if (text.find('.', dot + 1) != std::string_view::npos) return false;
    out.type = std::string(text.substr(0, dot));
    out.method = std::string(text.substr(dot + 1));
    return true;
}

Component* HandlerRef::Resolve(const Node* caller) const {
    // A set target is final: if it lacks the component the result is null, with no search through
    // the caller's parents.
    if (target) return target->GetComponent(type);
    // Starts at the caller itself, so the nearest match going up wins.
    for (const Node* n = caller; n; n = n->GetParent())
        if (Component* c = n->GetComponent(type)) return c;
    return nullptr;
}

bool HandlerRef::Invoke(const Node* caller, const MessageArg& callerValue) const {
    const std::string where = caller ? caller->GetPath() : std::string("?");
    Component* c = Resolve(caller);
    if (!c) {
        Log::Error("Handler " + Name() + ": no " + type + " for '" + where + "'");
        return false;
    }
    const TypeInfo* info = ComponentRegistry::TypeOf(*c);
    const HandlerDescriptor* h = info ? info->FindHandler(method) : nullptr;
    if (!h) {
        Log::Error("Handler " + Name() + ": " + type + " has no handler " + method);
        return false;
    }
    // A value stored in the handler wins; the caller's value is used only when none is stored.
    const MessageArg& value = std::holds_alternative<std::monostate>(arg) ? callerValue : arg;
    // A handler without a parameter accepts any value and ignores it.
    if (h->call(*c, value)) return true;
    Log::Error("Handler " + Name() + " takes " + h->parameterKind + ", not " +
               MessageArgKindName(value) + " ('" + where + "')");
    return false;
}

void InvokeAll(const std::vector<HandlerRef>& handlers, const Node* caller,
               const MessageArg& callerValue) {
    // Copy first: a handler may change the list's owner or destroy it.
    const std::vector<HandlerRef> copy = handlers;
    // The handle shows when the caller is gone, which the raw pointer can't. A null caller doesn't
    // stop the loop.
    const Handle<Node> self(caller);
    for (const HandlerRef& h : copy) {
        if (caller && !self) return;  // the caller was destroyed by an earlier handler
        h.Invoke(caller, callerValue);
    }
}

}  // namespace engine
