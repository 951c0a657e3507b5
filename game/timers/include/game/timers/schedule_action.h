#pragma once
// The callback of a one-shot or repeating timer (ScheduleManager), bound to
// the object that owns it. Two actions compare equal when they name the same
// owner and the same method, so a repeating timer can be stopped by handing
// over "the same" callback again.
//
// The owner is held by handle: once the owner node or component is
// destroyed the action does nothing, so a timer that outlives its scene
// never calls into a destroyed object.
//
//   ScheduleManager::Schedule(ScheduleAction(this, &FishGame::ShowPage), 2);
//   ScheduleManager::Schedule(ScheduleAction(this, "hideTip", [this] { tip->SetActive(false); }), 1);
#include <compare>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/object.h"

namespace shell {

class ScheduleAction {
  public:
    // What decides equality: the owner's handle and a method name.
    struct Key {
        uint64_t owner = 0;  // Handle<Object>::Key(); 0 for free functions
        std::string method;
        auto operator<=>(const Key&) const = default;
    };

    ScheduleAction() = default;

    // A parameterless member function of a node or a component.
    template <typename T>
    ScheduleAction(T* owner, void (T::*method)()) {
        static_assert(std::is_base_of_v<engine::Object, T>, "the owner must be a node or component");
        if (!owner || !method) return;
        SetOwner(owner);
        key_.method = std::string(typeid(T).name()) + "::" + MethodBytes(method);
        call_ = [h = engine::Handle<T>(owner), method] {
            if (T* t = h.Get()) (t->*method)();
        };
    }

    // A callable that belongs to `owner`; `name` tells the owner's callables
    // apart (the same owner and name compare equal).
    ScheduleAction(const engine::Object* owner, std::string name, std::function<void()> call);

    // A free function: it has no owner that could go away.
    explicit ScheduleAction(void (*function)());

    // False for an empty action (nothing to call).
    explicit operator bool() const { return static_cast<bool>(call_); }
    const Key& GetKey() const { return key_; }
    bool operator==(const ScheduleAction& other) const { return key_ == other.key_; }

    // True when the action had an owner that has been destroyed since.
    bool IsOwnerGone() const { return hasOwner_ && !owner_.Get(); }
    // Calls it unless it is empty or its owner is gone; true when it ran.
    bool Invoke() const;
    // For log lines: the owner's name and the method.
    std::string Describe() const;

  private:
    template <typename M>
    static std::string MethodBytes(M method) {
        unsigned char bytes[sizeof(M)];
        std::memcpy(bytes, &method, sizeof(M));
        static const char* kHex = "0123456789abcdef";
        std::string s;
        for (unsigned char b : bytes) {
            s += kHex[b >> 4];
            s += kHex[b & 15];
        }
        return s;
    }
    void SetOwner(const engine::Object* owner);

    engine::Handle<engine::Object> owner_;
    bool hasOwner_ = false;
    std::string ownerName_;  // for log lines once the owner is gone
    std::string label_;      // the name given, or the method's type
    Key key_;
    std::function<void()> call_;
};

}  // namespace shell
