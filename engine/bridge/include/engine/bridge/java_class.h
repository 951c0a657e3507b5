#pragma once
// A platform class by name, as game code reaches it:
//
//   JavaClass cls("com.common.android.ext.InternalInterfaceManager");
//   JavaObject instance = cls.GetStatic<JavaObject>("instance");
//   std::string path = instance.Call<std::string>("getSdCardPath");
//   cls.CallStatic("setName", "[Receiver]");
//
// The class is looked up on the current engine's bridge when the JavaClass
// is made. A class, field or method that does not exist logs its name once
// and the access gives the neutral value (false, 0, "", a null object).
#include <string>
#include <string_view>

#include "engine/bridge/bridge_value.h"

namespace engine {

class PlatformClass;

class JavaClass {
public:
    explicit JavaClass(std::string name);

    const std::string& Name() const { return name_; }
    // False when the platform has no class of that name.
    bool Exists() const { return !class_.expired(); }

    template <typename R>
    R GetStatic(std::string_view field) const {
        return bridge_detail::ValueAs<R>(ReadStatic(field), name_ + "." + std::string(field));
    }

    template <typename R = void, typename... A>
    R CallStatic(std::string_view method, A&&... args) const {
        BridgeValue answer = InvokeStatic(method, bridge_detail::MakeArgs(std::forward<A>(args)...));
        if constexpr (!std::is_void_v<R>)
            return bridge_detail::ValueAs<R>(answer, name_ + "." + std::string(method));
    }

    // The untyped forms under GetStatic and CallStatic.
    BridgeValue ReadStatic(std::string_view field) const;
    BridgeValue InvokeStatic(std::string_view method, const BridgeArgs& args) const;

private:
    std::string name_;
    std::weak_ptr<PlatformClass> class_;
};

}  // namespace engine
