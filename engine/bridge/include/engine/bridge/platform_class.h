#pragma once
// The platform side of the bridge: what a platform layer (the desktop host,
// a test's fake) registers so that game code finds it by name.
//
//   auto helper = std::make_shared<PlatformObject>("com.example.Helper");
//   helper->Method("getName", [](const BridgeArgs&) { return BridgeValue("desk"); });
//   auto cls = std::make_shared<PlatformClass>("com.example.Helper");
//   cls->StaticObject("instance", helper);
//   bridge.Register(cls);
//
// Methods receive the call's arguments and answer a value (monostate for
// "void"). They run on the main thread, inside the game code's call.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bridge/bridge_value.h"

namespace engine {

using PlatformMethod = std::function<BridgeValue(const BridgeArgs&)>;

// One object of the platform side with its instance methods.
class PlatformObject {
public:
    explicit PlatformObject(std::string className) : className_(std::move(className)) {}
    const std::string& ClassName() const { return className_; }

    // Adds (or replaces) an instance method.
    PlatformObject& Method(std::string name, PlatformMethod method);
    const PlatformMethod* FindMethod(std::string_view name) const;

private:
    std::string className_;
    std::map<std::string, PlatformMethod, std::less<>> methods_;
};

// A named class: static fields and static methods. Objects given to
// StaticObject are owned by the class, so they live while it is registered.
class PlatformClass {
public:
    using FieldReader = std::function<BridgeValue()>;

    explicit PlatformClass(std::string name) : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }

    // A static field whose value is read at each access.
    PlatformClass& StaticField(std::string name, FieldReader reader);
    // A static field that names an object of this class (the "instance" of
    // a singleton). Returns the object's reference.
    JavaObject StaticObject(std::string name, std::shared_ptr<PlatformObject> object);
    PlatformClass& StaticMethod(std::string name, PlatformMethod method);

    const FieldReader* FindField(std::string_view name) const;
    const PlatformMethod* FindStaticMethod(std::string_view name) const;

    // Keeps an object alive as long as the class (one that no field names).
    JavaObject Own(std::shared_ptr<PlatformObject> object);

private:
    std::string name_;
    std::map<std::string, FieldReader, std::less<>> fields_;
    std::map<std::string, PlatformMethod, std::less<>> methods_;
    std::vector<std::shared_ptr<PlatformObject>> owned_;
};

}  // namespace engine
