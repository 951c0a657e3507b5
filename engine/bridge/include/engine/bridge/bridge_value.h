#pragma once
// The values that cross the bridge between game code and the platform side:
// nothing, a bool, an int, a long (64 bits, as Java's), a text, or a
// platform object.
//
// A JavaObject is a weak reference to an object of the platform side. The
// bridge owns the objects (through the classes registered on it), so when
// the bridge ends (its engine ends) or a class is replaced, every
// JavaObject that named one of its objects reads as null: a reference kept
// for the whole run never dangles. Calls on a null object log once and
// return the neutral value of the type asked for.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

class PlatformObject;
class JavaObject;

using BridgeValue = std::variant<std::monostate, bool, int, int64_t, std::string, JavaObject>;
using BridgeArgs = std::vector<BridgeValue>;

namespace bridge_detail {
template <typename T>
BridgeValue ToValue(T&& value);
template <typename... A>
BridgeArgs MakeArgs(A&&... args);
template <typename R>
R ValueAs(const BridgeValue& value, std::string_view context);
}  // namespace bridge_detail

class JavaObject {
public:
    JavaObject() = default;
    JavaObject(std::weak_ptr<PlatformObject> object, std::string className)
        : object_(std::move(object)), className_(std::move(className)) {}

    // True when no object is named, or the object has ended.
    bool IsNull() const { return object_.expired(); }
    explicit operator bool() const { return !IsNull(); }
    // The class the object was made of ("" for a null reference).
    const std::string& ClassName() const { return className_; }
    std::shared_ptr<PlatformObject> Lock() const { return object_.lock(); }
    bool operator==(const JavaObject& other) const {
        return !object_.owner_before(other.object_) && !other.object_.owner_before(object_);
    }

    // Calls an instance method: obj.Call<std::string>("getSdCardPath"),
    // obj.Call("refreshDCIM", path). A missing method, a null object or an
    // answer of another kind logs once and gives R's neutral value.
    template <typename R = void, typename... A>
    R Call(std::string_view method, A&&... args) const {
        BridgeValue answer = Invoke(method, bridge_detail::MakeArgs(std::forward<A>(args)...));
        if constexpr (!std::is_void_v<R>)
            return bridge_detail::ValueAs<R>(answer, QualifiedName(method));
    }

    // The untyped call under Call.
    BridgeValue Invoke(std::string_view method, const BridgeArgs& args) const;

private:
    std::string QualifiedName(std::string_view method) const;

    std::weak_ptr<PlatformObject> object_;
    std::string className_;
};

// "none", "bool", "int", "long", "string", "object".
const char* BridgeValueKindName(const BridgeValue& value);

// Arguments as a platform method reads them: the value at `index`, or the
// neutral value when it is absent or of another kind (an int is read as a
// long and a long that fits as an int).
std::string ArgString(const BridgeArgs& args, size_t index);
int ArgInt(const BridgeArgs& args, size_t index);
int64_t ArgLong(const BridgeArgs& args, size_t index);
bool ArgBool(const BridgeArgs& args, size_t index);

namespace bridge_detail {

// Logs "Java bridge: <context> answered <kind>, not <wanted>" once per context.
void ReportKindMismatch(std::string_view context, const BridgeValue& got, const char* wanted);

template <typename T>
BridgeValue ToValue(T&& value) {
    using D = std::remove_cv_t<std::remove_reference_t<T>>;
    if constexpr (std::is_same_v<D, bool>) {
        return BridgeValue(std::in_place_type<bool>, value);
    } else if constexpr (std::is_same_v<D, JavaObject>) {
        return BridgeValue(std::in_place_type<JavaObject>, std::forward<T>(value));
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
        // Texts first: a const char* would otherwise become a bool.
        return BridgeValue(std::in_place_type<std::string>, std::string(std::string_view(value)));
    } else if constexpr (std::is_integral_v<D> && sizeof(D) <= sizeof(int) && std::is_signed_v<D>) {
        return BridgeValue(std::in_place_type<int>, static_cast<int>(value));
    } else if constexpr (std::is_integral_v<D>) {
        return BridgeValue(std::in_place_type<int64_t>, static_cast<int64_t>(value));
    } else {
        static_assert(std::is_integral_v<D>, "bridge arguments: bool, integers, texts, JavaObject");
    }
}

template <typename... A>
BridgeArgs MakeArgs(A&&... args) {
    BridgeArgs list;
    list.reserve(sizeof...(A));
    (list.push_back(ToValue(std::forward<A>(args))), ...);
    return list;
}

template <typename R>
R ValueAs(const BridgeValue& value, std::string_view context) {
    if constexpr (std::is_same_v<R, BridgeValue>) {
        return value;
    } else {
        if (const R* r = std::get_if<R>(&value)) return *r;
        if constexpr (std::is_same_v<R, int64_t>) {
            if (const int* i = std::get_if<int>(&value)) return *i;
        }
        if constexpr (std::is_same_v<R, int>) {
            if (const int64_t* l = std::get_if<int64_t>(&value))
                if (*l >= INT32_MIN && *l <= INT32_MAX) return static_cast<int>(*l);
        }
        if (!std::holds_alternative<std::monostate>(value)) {
            constexpr const char* wanted = std::is_same_v<R, bool>          ? "bool"
                                           : std::is_same_v<R, int>         ? "int"
                                           : std::is_same_v<R, int64_t>     ? "long"
                                           : std::is_same_v<R, std::string> ? "string"
                                                                            : "object";
            ReportKindMismatch(context, value, wanted);
        }
        return R{};
    }
}

}  // namespace bridge_detail
}  // namespace engine
