#pragma once
// A Component is behaviour or data attached to one Node, which owns it.
//
// Lifecycle, for a component on a node that is part of an open scene:
//   Awake      once, when the node is first active in the hierarchy (at once
//              when it is created on an active node);
//   OnEnable   every time it becomes enabled on an active node;
//   Start      once, before its first Update, never in the frame it was made;
//   FixedUpdate / Update / LateUpdate  while enabled and active;
//   OnDisable  when it stops being enabled and active (paired with OnEnable);
//   OnDestroy  once, when destroyed, if Awake ran.
// Nodes that are not in a scene (templates) run none of these.
#include <cstdint>
#include <string>
#include <concepts>
#include <type_traits>
#include <vector>

#include "engine/core/message.h"
#include "engine/core/object.h"

namespace engine {

class Node;
template <typename T>
class TypeBuilder;

// The identity of a component type declared with COMPONENT: one per type,
// linked to the key of the type it derives from, so "is this component a T"
// is a walk of a few pointers instead of a dynamic_cast.
struct ComponentTypeKey {
    const ComponentTypeKey* base;
};

class Component : public Object {
public:
    ~Component() override;

    Node* GetNode() const { return node_; }
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on a node that is active in the hierarchy of an open scene.
    bool IsActiveAndEnabled() const;
    bool HasStarted() const { return started_; }
    // True from the moment Destroy began its exit logic (during OnDisable
    // and OnDestroy of a destroy, while IsAlive is still true).
    bool IsBeingDestroyed() const { return destroyQueued_; }

    // The registered type name ("MainUI"); "Component" for unregistered ones.
    virtual const char* TypeName() const { return "Component"; }
    static constexpr const char* kTypeName = "Component";
    static constexpr ComponentTypeKey kTypeKey{nullptr};
    // The key of the most derived type that declared COMPONENT.
    virtual const ComponentTypeKey* TypeKey() const { return &kTypeKey; }
    bool IsKindOf(const ComponentTypeKey* key) const {
        for (const ComponentTypeKey* k = TypeKey(); k; k = k->base)
            if (k == key) return true;
        return false;
    }

    template <typename T>
    T* GetComponent() const;

    Handle<Component> GetHandle() const { return Handle<Component>(this); }

    // Application events (sent to every component of the open scenes).
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationQuit() {}

protected:
    Component();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Engine-internal hooks for services built on components (timed
    // routines stop when the node goes inactive; owned work is cancelled
    // when the component is destroyed). They run even when a derived class
    // forgets to call its base's OnDisable / OnDestroy.
    virtual void OnNodeDeactivated() {}
    virtual void OnComponentDestroyed() {}

private:
    friend class Node;
    friend class Lifecycle;
    friend class Engine;

    Node* node_ = nullptr;
    uint64_t createdFrame_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyQueued_ = false;
};

// True when T declared COMPONENT itself (not only inherited a base's key):
// its Describe takes a TypeBuilder of T.
template <typename T>
constexpr bool kHasOwnTypeKey = requires {
    { &T::Describe } -> std::same_as<void (*)(TypeBuilder<T>&)>;
};

// `c` as a T, or nullptr. Types that declared COMPONENT answer through their
// key chain; others (interfaces a component implements besides, classes
// derived without COMPONENT) through dynamic_cast.
template <typename T>
T* ComponentCast(Component* c) {
    if (!c) return nullptr;
    if constexpr (std::is_same_v<T, Component>) {
        return c;
    } else if constexpr (std::is_base_of_v<Component, T> && kHasOwnTypeKey<T>) {
        return c->IsKindOf(&T::kTypeKey) ? static_cast<T*>(c) : nullptr;
    } else {
        return dynamic_cast<T*>(c);
    }
}
template <typename T>
const T* ComponentCast(const Component* c) {
    return ComponentCast<T>(const_cast<Component*>(c));
}

}  // namespace engine

// Declares a component type inside its class: its registered name and base,
// and the Describe function that REGISTER_COMPONENT defines.
#define COMPONENT(T, Base)                                               \
public:                                                                  \
    using Super = Base;                                                  \
    static constexpr const char* kTypeName = #T;                         \
    static constexpr ::engine::ComponentTypeKey kTypeKey{&Base::kTypeKey}; \
    const char* TypeName() const override { return kTypeName; }          \
    const ::engine::ComponentTypeKey* TypeKey() const override { return &kTypeKey; } \
    static void Describe(::engine::TypeBuilder<T>& t);                   \
                                                                         \
private:
