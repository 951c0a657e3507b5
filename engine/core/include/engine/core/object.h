#pragma once
// Every node and component is an Object with a slot in one registry. A
// Handle<T> names an object by (slot, generation) so it can be kept across
// frames: once the object is destroyed (its exit logic has run) the slot's
// generation moves on and every old handle reads as none. Raw pointers are
// valid only within the current call.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Object;

class ObjectRegistry {
public:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    static uint32_t Acquire(Object* object);
    // Moves the slot's generation on so that old handles read as none.
    static void Release(uint32_t index);
    static Object* Resolve(uint32_t index, uint32_t generation) {
        auto& s = Slots();
        if (index >= s.size()) return nullptr;
        const Slot& slot = s[index];
        return slot.generation == generation ? slot.object : nullptr;
    }
    static uint32_t GenerationOf(uint32_t index) { return Slots()[index].generation; }
    // Objects alive (not yet released): the leak check of tests.
    static size_t LiveCount();

private:
    static std::vector<Slot>& Slots();
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // False from the moment Destroy ran its exit logic.
    bool IsAlive() const { return alive_; }
    uint32_t SlotIndex() const { return slot_; }
    uint32_t Generation() const { return generation_; }

protected:
    // Called once when the object is destroyed: handles go stale.
    void MarkDead();

private:
    uint32_t slot_;
    uint32_t generation_;
    bool alive_ = true;
};

// A weak, typed reference. Default-constructed it is none.
template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    explicit Handle(const T* object) {
        if (object) {
            index_ = object->SlotIndex();
            generation_ = object->Generation();
        }
    }
    // A handle to a derived type converts to one of its base.
    template <typename U, typename = std::enable_if_t<std::is_base_of_v<T, U>>>
    Handle(const Handle<U>& other) : index_(other.index_), generation_(other.generation_) {}

    // The object, or nullptr when it was destroyed or never set.
    T* Get() const {
        Object* o = ObjectRegistry::Resolve(index_, generation_);
        return static_cast<T*>(o);
    }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsNone() const { return Get() == nullptr; }
    bool operator==(const Handle& o) const {
        return index_ == o.index_ && generation_ == o.generation_;
    }
    uint64_t Key() const { return (uint64_t(index_) << 32) | generation_; }

    // Narrows to a derived type when the object is one.
    template <typename U>
    Handle<U> As() const {
        T* o = Get();
        return Handle<U>(dynamic_cast<U*>(o));
    }

private:
    template <typename U>
    friend class Handle;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;  // 0 never matches a live slot
};

template <typename T>
Handle<T> MakeHandle(const T* object) {
    return Handle<T>(object);
}

}  // namespace engine
