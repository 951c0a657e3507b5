#pragma once
// The argument a message or a layout-bound handler carries: nothing, a plain
// value, or a node or component (by handle, so a queued message never holds
// a dangling pointer).
#include <string>
#include <variant>

#include "engine/core/object.h"

namespace engine {

class Node;
class Component;

using MessageArg = std::variant<std::monostate, bool, int, float, std::string, Handle<Node>,
                                Handle<Component>>;

const char* MessageArgKindName(const MessageArg& arg);

}  // namespace engine
