/*
 * Holds the methods and fields of platform objects and classes in maps keyed by name, where adding
 * a name again replaces the earlier entry. The find methods return a pointer into the map, valid
 * while that entry exists; adding other names does not move it.
 */
#include "engine/bridge/platform_class.h"

namespace engine {

PlatformObject& PlatformObject::Method(std::string name, PlatformMethod method) {
    methods_[std::move(name)] = std::move(method);
    return *this;
}

const PlatformMethod* PlatformObject::FindMethod(std::string_view name) const {
    auto it = methods_.find(name);
    return it == methods_.end() ? nullptr : &it->second;
}

PlatformClass& PlatformClass::StaticField(std::string name, FieldReader reader) {
    fields_[std::move(name)] = std::move(reader);
    return *this;
}

JavaObject PlatformClass::Own(std::shared_ptr<PlatformObject> object) {
    if (!object) return {};
    // Made before the move below, which leaves object empty.
    JavaObject ref(object, object->ClassName());
    owned_.push_back(std::move(object));
    return ref;
}

JavaObject PlatformClass::StaticObject(std::string name, std::shared_ptr<PlatformObject> object) {
    JavaObject ref = Own(std::move(object));
    // Captures the weak reference, as owned_ already keeps the object alive. A null object still
    // creates the field, which then reads as a null reference instead of being reported as
    // missing. Reusing a name redirects the field, but the earlier object stays in owned_.
    fields_[std::move(name)] = [ref] { return BridgeValue(ref); };
    return ref;
}

PlatformClass& PlatformClass::StaticMethod(std::string name, PlatformMethod method) {
    methods_[std::move(name)] = std::move(method);
    return *this;
}

const PlatformClass::FieldReader* PlatformClass::FindField(std::string_view name) const {
    auto it = fields_.find(name);
    return it == fields_.end() ? nullptr : &it->second;
}

const PlatformMethod* PlatformClass::FindStaticMethod(std::string_view name) const {
    auto it = methods_.find(name);
    return it == methods_.end() ? nullptr : &it->second;
}

}  // namespace engine
