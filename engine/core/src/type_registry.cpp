/*
 * Maps type names to their descriptions, through which components are created and their fields and
 * handlers found by name. Types name their base as text; the pointers are filled in on the first
 * lookup after a registration, so the order of registration does not matter. Lookups on a TypeInfo
 * then follow those pointers from the type upwards.
 */
#include "engine/core/type_registry.h"

#include "engine/core/log.h"

namespace engine {
namespace {
bool& BasesResolved() {
    static bool resolved = false;
    return resolved;
}
}  // namespace

std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>>& ComponentRegistry::Types() {
    static std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> types;
    return types;
}

void ComponentRegistry::Add(std::unique_ptr<TypeInfo> info) {
    auto& types = Types();
    // Registration runs before main: a clash is a programming error, kept
    // visible without a crash (the first registration wins).
    if (types.count(info->name)) {
        Log::Error("ComponentRegistry: type '" + info->name + "' registered twice");
        return;
    }
    // Copied first, since info is moved from in the same call that needs the key.
    std::string name = info->name;
    types.emplace(std::move(name), std::move(info));
    // The new type may be the base that an already resolved type was lacking.
    BasesResolved() = false;
}

void ComponentRegistry::ResolveBases() {
    if (BasesResolved()) return;
    for (auto& [name, info] : Types()) {
        auto it = Types().find(info->baseName);
        // An unknown base gives null. A type that names itself as base also gets null, or the
        // walks along base would not end.
        info->base = (it != Types().end() && it->second.get() != info.get()) ? it->second.get() : nullptr;
    }
    BasesResolved() = true;
}

const TypeInfo* ComponentRegistry::Find(std::string_view typeName) {
    ResolveBases();
    auto& types = Types();
    auto it = types.find(typeName);
    return it == types.end() ? nullptr : it->second.get();
}

// Goes by the name the component reports and gives null if that type is not registered, which
// callers must check.
const TypeInfo* ComponentRegistry::TypeOf(const Component& component) {
    return Find(component.TypeName());
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view typeName) {
    const TypeInfo* info = Find(typeName);
    if (!info || !info->create) return nullptr;
    return info->create();
}

std::vector<const TypeInfo*> ComponentRegistry::All() {
    ResolveBases();
    std::vector<const TypeInfo*> all;
    for (auto& [name, info] : Types()) all.push_back(info.get());
    return all;
}

// Starts at the type itself, so its own field hides one of the same name in a base; FindHandler
// works the same way.
const FieldDescriptor* TypeInfo::FindField(std::string_view fieldName) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const auto& f : t->fields)
            if (f.name == fieldName) return &f;
    return nullptr;
}

const HandlerDescriptor* TypeInfo::FindHandler(std::string_view handlerName) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const auto& h : t->handlers)
            if (h.name == handlerName) return &h;
    return nullptr;
}

bool TypeInfo::IsA(std::string_view typeName) const {
    for (const TypeInfo* t = this; t; t = t->base)
        if (t->name == typeName) return true;
    return false;
}

void TypeInfo::AllFields(std::vector<const FieldDescriptor*>& out) const {
    // Base fields come first, so the list runs from the topmost base down. Unlike FindField, it
    // keeps both of two fields with the same name.
    if (base) base->AllFields(out);
    for (const auto& f : fields) out.push_back(&f);
}

}  // namespace engine
