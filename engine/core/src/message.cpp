/*
 * Names the kind of value a MessageArg holds; the case numbers must follow the order of its
 * alternatives.
 */
#include "engine/core/message.h"

namespace engine {

const char* MessageArgKindName(const MessageArg& arg) {
    switch (arg.index()) {
        case 0: return "none";
        case 1: return "bool";
        case 2: return "int";
        case 3: return "float";
        case 4: return "string";
        case 5: return "node";
        case 6: return "component";
    }
    return "none";
}

}  // namespace engine
