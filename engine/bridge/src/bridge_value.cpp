/*
 * Runs methods on platform objects and reads typed arguments from a call's list. Invoke locks the
 * weak reference, finds the method by name and returns its answer; a null object or an unknown
 * method is reported and gives an empty value, which ValueAs turns into the neutral value without
 * a second report. The argument readers log nothing, so a platform method can't tell an absent
 * argument from a neutral one.
 */
#include "engine/bridge/bridge_value.h"

#include <climits>

#include "engine/bridge/bridge.h"
#include "engine/bridge/platform_class.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Logs once per key on the current bridge (or plainly without an engine).
void ReportOnce(const std::string& key, const std::string& line) {
    // The record of reported keys lives in the bridge, so without an engine the same line is
    // logged on each call.
    if (Bridge* bridge = Bridge::Current())
        bridge->ReportOnce(key, line);
    else
        Log::Warning(line);
}

const BridgeValue* ArgAt(const BridgeArgs& args, size_t index) {
    return index < args.size() ? &args[index] : nullptr;
}

}  // namespace

BridgeValue JavaObject::Invoke(std::string_view method, const BridgeArgs& args) const {
    // The lock holds a share for the whole call, so the object survives even if its method
    // unregisters the class that owns it.
    auto object = object_.lock();
    if (!object) {
        ReportOnce("null " + className_ + "." + std::string(method),
                   "Java bridge: '" + std::string(method) + "' called on a null object" +
                       (className_.empty() ? std::string() : " of '" + className_ + "'"));
        return {};
    }
    if (const PlatformMethod* m = object->FindMethod(method)) return (*m)(args);
    ReportOnce("method " + className_ + "." + std::string(method),
               "Java bridge: no method '" + std::string(method) + "' on '" + className_ +
                   "' on this platform");
    return {};
}

std::string JavaObject::QualifiedName(std::string_view method) const {
    return className_ + "." + std::string(method);
}

// The cases are positions in the BridgeValue variant, so reordering its types means changing this
// switch too. Position 0, the empty value, takes the default.
const char* BridgeValueKindName(const BridgeValue& value) {
    switch (value.index()) {
        case 1: return "bool";
        case 2: return "int";
        case 3: return "long";
        case 4: return "string";
        case 5: return "object";
        default: return "none";
    }
}

std::string ArgString(const BridgeArgs& args, size_t index) {
    const BridgeValue* v = ArgAt(args, index);
    const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : std::string();
}

int ArgInt(const BridgeArgs& args, size_t index) {
    const BridgeValue* v = ArgAt(args, index);
    if (!v) return 0;
    if (const int* i = std::get_if<int>(v)) return *i;
    // A long outside the int range reads as 0 rather than being cut: 2147483647 passes, 2147483648
    // gives 0.
    if (const int64_t* l = std::get_if<int64_t>(v))
        if (*l >= INT_MIN && *l <= INT_MAX) return static_cast<int>(*l);
    return 0;
}

int64_t ArgLong(const BridgeArgs& args, size_t index) {
    const BridgeValue* v = ArgAt(args, index);
    if (!v) return 0;
    if (const int64_t* l = std::get_if<int64_t>(v)) return *l;
    if (const int* i = std::get_if<int>(v)) return *i;
    return 0;
}

// Numbers are not converted: an int 1 reads as false.
bool ArgBool(const BridgeArgs& args, size_t index) {
    const BridgeValue* v = ArgAt(args, index);
    const bool* b = v ? std::get_if<bool>(v) : nullptr;
    return b && *b;
}

namespace bridge_detail {

void ReportKindMismatch(std::string_view context, const BridgeValue& got, const char* wanted) {
    // The prefix keeps this key apart from a missing method of the same name. The answered kind is
    // not in the key, so a later mismatch of another kind in this context stays silent.
    ReportOnce("kind " + std::string(context),
               "Java bridge: " + std::string(context) + " answered " + BridgeValueKindName(got) +
                   ", not " + wanted);
}

}  // namespace bridge_detail
}  // namespace engine
