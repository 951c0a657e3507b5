#pragma once
// Component types are registered once, by name, with descriptors of their
// fields and of their handlers. The same descriptors
//   - build a component from a layout file (fields by name),
//   - copy components when a template is instantiated,
//   - print a component in the automation protocol's tree,
//   - call a handler named in a layout ("MainUI.ShopBtnClick") or sent as a
//     message (SendMessage("OnClick")).
//
//   class Fish : public Behaviour {
//       COMPONENT(Fish, Behaviour)
//   public:
//       float speed = 1;
//       void DemandClick();
//   };
//   REGISTER_COMPONENT(Fish) {
//       t.Field("speed", &Fish::speed);
//       t.Handler("DemandClick", &Fish::DemandClick);
//   }
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/field_value.h"
#include "engine/core/message.h"

namespace engine {

class Node;

struct FieldDescriptor {
    std::string name;
    FieldKind kind = FieldKind::Int;
    // Plain kinds and Custom: read and write the value.
    std::function<FieldValue(const Component&)> get;
    std::function<bool(Component&, const FieldValue&)> set;  // false: wrong kind or value
    // Reference kinds: the referenced object (nullptr when none).
    std::function<Object*(const Component&)> getRef;
    std::function<bool(Component&, Object*)> setRef;  // false: the object is of the wrong type
    // Custom kinds may copy more than their string form shows (a sprite
    // pointer); when unset, copying goes through get and set.
    std::function<void(const Component& from, Component& to)> copy;
};

struct HandlerDescriptor {
    std::string name;
    // Calls the handler; false when the argument does not fit its parameter.
    std::function<bool(Component&, const MessageArg&)> call;
    const char* parameterKind = "none";
};

struct TypeInfo {
    std::string name;
    std::string baseName;
    const TypeInfo* base = nullptr;  // resolved when the registry is first read
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldDescriptor> fields;
    std::vector<HandlerDescriptor> handlers;

    // Own fields first, then the base's; nullptr when none has that name.
    const FieldDescriptor* FindField(std::string_view fieldName) const;
    const HandlerDescriptor* FindHandler(std::string_view handlerName) const;
    bool IsA(std::string_view typeName) const;
    // Every field of the type and its bases, base fields first.
    void AllFields(std::vector<const FieldDescriptor*>& out) const;
};

class ComponentRegistry {
public:
    static const TypeInfo* Find(std::string_view typeName);
    // The registered type of a live component (nullptr when unregistered).
    static const TypeInfo* TypeOf(const Component& component);
    static std::unique_ptr<Component> Create(std::string_view typeName);
    static std::vector<const TypeInfo*> All();

    template <typename T>
    static bool Register();

private:
    static void Add(std::unique_ptr<TypeInfo> info);
    static void ResolveBases();
    static std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>>& Types();
};

namespace detail {

template <typename M>
struct FieldKindOf;
template <> struct FieldKindOf<bool> { static constexpr FieldKind kind = FieldKind::Bool; };
template <> struct FieldKindOf<int> { static constexpr FieldKind kind = FieldKind::Int; };
template <> struct FieldKindOf<float> { static constexpr FieldKind kind = FieldKind::Float; };
template <> struct FieldKindOf<std::string> { static constexpr FieldKind kind = FieldKind::String; };
template <> struct FieldKindOf<Vec2> { static constexpr FieldKind kind = FieldKind::Vec2; };
template <> struct FieldKindOf<Vec3> { static constexpr FieldKind kind = FieldKind::Vec3; };
template <> struct FieldKindOf<Color> { static constexpr FieldKind kind = FieldKind::Color; };
template <> struct FieldKindOf<Rect> { static constexpr FieldKind kind = FieldKind::Rect; };
template <> struct FieldKindOf<std::vector<int>> { static constexpr FieldKind kind = FieldKind::IntList; };
template <> struct FieldKindOf<std::vector<float>> { static constexpr FieldKind kind = FieldKind::FloatList; };
template <> struct FieldKindOf<std::vector<std::string>> { static constexpr FieldKind kind = FieldKind::StringList; };
template <> struct FieldKindOf<std::vector<HandlerRef>> { static constexpr FieldKind kind = FieldKind::HandlerList; };

template <typename T>
struct IsHandle : std::false_type {};
template <typename U>
struct IsHandle<Handle<U>> : std::true_type {
    using Target = U;
};

template <typename M>
bool AssignFromValue(M& member, const FieldValue& value) {
    if (const M* v = std::get_if<M>(&value)) {
        member = *v;
        return true;
    }
    // Layout numbers may come as the other numeric kind.
    if constexpr (std::is_same_v<M, float>) {
        if (const int* i = std::get_if<int>(&value)) {
            member = static_cast<float>(*i);
            return true;
        }
    }
    if constexpr (std::is_same_v<M, int>) {
        if (const float* f = std::get_if<float>(&value)) {
            if (*f == static_cast<float>(static_cast<int>(*f))) {
                member = static_cast<int>(*f);
                return true;
            }
        }
    }
    if constexpr (std::is_same_v<M, std::vector<float>>) {
        if (const auto* ints = std::get_if<std::vector<int>>(&value)) {
            member.assign(ints->begin(), ints->end());
            return true;
        }
    }
    return false;
}

// Adapts a member function to the handler call shape. Supported parameter
// shapes: none, bool, int, float, string, Node*, and a pointer to any
// component type.
template <typename T, typename Arg>
bool CallWith(T& self, void (T::*method)(Arg), const MessageArg& arg) {
    using A = std::remove_cv_t<std::remove_reference_t<Arg>>;
    if constexpr (std::is_same_v<A, MessageArg>) {
        (self.*method)(arg);
        return true;
    } else if constexpr (std::is_same_v<A, Node*>) {
        if (const auto* h = std::get_if<Handle<Node>>(&arg)) {
            (self.*method)(h->Get());
            return true;
        }
        if (std::holds_alternative<std::monostate>(arg)) {
            (self.*method)(nullptr);
            return true;
        }
        return false;
    } else if constexpr (std::is_pointer_v<A>) {
        using C = std::remove_cv_t<std::remove_pointer_t<A>>;
        static_assert(std::is_base_of_v<Component, C>, "handler pointer parameters: Node* or a component");
        if (const auto* h = std::get_if<Handle<Component>>(&arg)) {
            C* c = dynamic_cast<C*>(h->Get());
            if (!c && h->Get()) return false;
            (self.*method)(c);
            return true;
        }
        return false;
    } else if constexpr (std::is_same_v<A, float>) {
        if (const float* f = std::get_if<float>(&arg)) { (self.*method)(*f); return true; }
        if (const int* i = std::get_if<int>(&arg)) { (self.*method)(static_cast<float>(*i)); return true; }
        return false;
    } else {
        if (const A* v = std::get_if<A>(&arg)) {
            (self.*method)(*v);
            return true;
        }
        return false;
    }
}

template <typename A>
const char* ParameterKind() {
    using P = std::remove_cv_t<std::remove_reference_t<A>>;
    if constexpr (std::is_same_v<P, bool>) return "bool";
    else if constexpr (std::is_same_v<P, int>) return "int";
    else if constexpr (std::is_same_v<P, float>) return "float";
    else if constexpr (std::is_same_v<P, std::string>) return "string";
    else if constexpr (std::is_same_v<P, Node*>) return "node";
    else if constexpr (std::is_same_v<P, MessageArg>) return "any";
    else return "component";
}

}  // namespace detail

template <typename T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    // A plain field (bool, int, float, string, Vec2, Vec3, Color, Rect,
    // lists) or a Handle<Node> / Handle<SomeComponent> reference.
    template <typename M>
    TypeBuilder& Field(std::string name, M T::*member) {
        FieldDescriptor d;
        d.name = std::move(name);
        if constexpr (detail::IsHandle<M>::value) {
            using Target = typename detail::IsHandle<M>::Target;
            d.kind = std::is_same_v<Target, Node> ? FieldKind::NodeRef : FieldKind::ComponentRef;
            d.getRef = [member](const Component& c) -> Object* {
                return static_cast<const T&>(c).*member ? (static_cast<const T&>(c).*member).Get()
                                                        : nullptr;
            };
            d.setRef = [member](Component& c, Object* o) {
                if (!o) {
                    static_cast<T&>(c).*member = M();
                    return true;
                }
                auto* typed = dynamic_cast<Target*>(o);
                if (!typed) return false;
                static_cast<T&>(c).*member = M(typed);
                return true;
            };
        } else {
            d.kind = detail::FieldKindOf<M>::kind;
            d.get = [member](const Component& c) { return FieldValue(static_cast<const T&>(c).*member); };
            d.set = [member](Component& c, const FieldValue& v) {
                return detail::AssignFromValue(static_cast<T&>(c).*member, v);
            };
        }
        info_.fields.push_back(std::move(d));
        return *this;
    }

    // A field the type reads and writes as a string (a sprite by name, an
    // enum by name). `copy` copies the whole value when the string does not
    // say all of it; leave it empty to copy through get and set.
    TypeBuilder& CustomField(std::string name, std::function<std::string(const T&)> get,
                             std::function<bool(T&, const std::string&)> set,
                             std::function<void(const T&, T&)> copy = {}) {
        FieldDescriptor d;
        d.name = std::move(name);
        d.kind = FieldKind::Custom;
        d.get = [get](const Component& c) { return FieldValue(get(static_cast<const T&>(c))); };
        d.set = [set](Component& c, const FieldValue& v) {
            const std::string* s = std::get_if<std::string>(&v);
            return s && set(static_cast<T&>(c), *s);
        };
        if (copy)
            d.copy = [copy](const Component& from, Component& to) {
                copy(static_cast<const T&>(from), static_cast<T&>(to));
            };
        info_.fields.push_back(std::move(d));
        return *this;
    }

    // A handler by name: void() or void(one parameter) as CallWith lists.
    TypeBuilder& Handler(std::string name, void (T::*method)()) {
        info_.handlers.push_back({std::move(name),
                                  [method](Component& c, const MessageArg&) {
                                      (static_cast<T&>(c).*method)();
                                      return true;
                                  },
                                  "none"});
        return *this;
    }
    template <typename Arg>
    TypeBuilder& Handler(std::string name, void (T::*method)(Arg)) {
        info_.handlers.push_back({std::move(name),
                                  [method](Component& c, const MessageArg& arg) {
                                      return detail::CallWith(static_cast<T&>(c), method, arg);
                                  },
                                  detail::ParameterKind<Arg>()});
        return *this;
    }

private:
    TypeInfo& info_;
};

template <typename T>
bool ComponentRegistry::Register() {
    // GetComponent answers through the chain of COMPONENT keys: a type must
    // name its real base there.
    static_assert(std::is_base_of_v<typename T::Super, T> && kHasOwnTypeKey<T>,
                  "COMPONENT(T, Base) must name T and a base class of T");
    auto info = std::make_unique<TypeInfo>();
    info->name = T::kTypeName;
    info->baseName = T::Super::kTypeName;
    if constexpr (!std::is_abstract_v<T>) {
        info->create = [] { return std::unique_ptr<Component>(new T()); };
    }
    TypeBuilder<T> builder(*info);
    T::Describe(builder);
    Add(std::move(info));
    return true;
}

}  // namespace engine

// Registers a component type; the braces that follow are its Describe body,
// with `t` the TypeBuilder. Use inside the type's namespace in one .cpp.
#define REGISTER_COMPONENT(T)                                                    \
    [[maybe_unused]] static const bool kRegistered##T =                          \
        ::engine::ComponentRegistry::Register<T>();                              \
    void T::Describe([[maybe_unused]] ::engine::TypeBuilder<T>& t)
