#pragma once
// A subscriber list (the game's events: OnRewardRewarded, OnLoadEnded, …).
//
// - Listeners are added with an owner (a node or component) and a member
//   function, or as a plain callable with an optional owner. An entry whose
//   owner is gone is skipped and dropped: a destroyed page is never called.
// - Remove(owner, method) takes away the last matching entry, as removing a
//   delegate does; adding the same method twice makes it run twice.
// - Invoke survives being changed by the listeners it calls: it calls the
//   entries present when it started, skips those removed meanwhile, and
//   compacts after the outermost call. Entries added during a call run from
//   the next Invoke on.
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace engine {

template <typename... Args>
class Event {
public:
    using Id = uint64_t;

    template <typename C>
    Id Add(C* owner, void (C::*method)(Args...)) {
        auto e = std::make_shared<Entry>();
        e->owner = Handle<Object>(owner);
        e->hasOwner = true;
        e->method = MethodKey(method);
        e->fn = [h = Handle<C>(owner), method](Args... args) {
            if (C* c = h.Get()) (c->*method)(args...);
        };
        return Push(std::move(e));
    }

    // A callable; with an owner it is dropped when the owner is destroyed.
    Id Add(std::function<void(Args...)> fn, const Object* owner = nullptr) {
        auto e = std::make_shared<Entry>();
        if (owner) {
            e->owner = Handle<Object>(owner);
            e->hasOwner = true;
        }
        e->fn = std::move(fn);
        return Push(std::move(e));
    }

    template <typename C>
    bool Remove(C* owner, void (C::*method)(Args...)) {
        const Handle<Object> h(owner);
        const auto key = MethodKey(method);
        for (size_t i = entries_.size(); i-- > 0;) {
            Entry& e = *entries_[i];
            if (!e.removed && e.hasOwner && e.owner == h && e.method == key) {
                MarkRemoved(i);
                CompactIfIdle();
                return true;
            }
        }
        return false;
    }

    bool Remove(Id id) {
        for (size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i]->id == id && !entries_[i]->removed) {
                MarkRemoved(i);
                CompactIfIdle();
                return true;
            }
        return false;
    }

    // Every entry of this owner.
    void RemoveAll(const Object* owner) {
        const Handle<Object> h(owner);
        for (size_t i = 0; i < entries_.size(); ++i)
            if (!entries_[i]->removed && entries_[i]->hasOwner && entries_[i]->owner == h)
                MarkRemoved(i);
        CompactIfIdle();
    }

    void Clear() {
        for (size_t i = 0; i < entries_.size(); ++i) MarkRemoved(i);
        CompactIfIdle();
    }

    void Invoke(Args... args) {
        ++depth_;
        const size_t count = entries_.size();
        for (size_t i = 0; i < count; ++i) {
            // Hold the entry: a listener may clear the list while it runs.
            std::shared_ptr<Entry> e = entries_[i];
            if (e->removed) continue;
            if (e->hasOwner && !e->owner.Get()) {
                MarkRemoved(i);
                continue;
            }
            e->fn(args...);
        }
        --depth_;
        CompactIfIdle();
    }

    // Live listeners (owners gone are not counted).
    size_t Count() const {
        size_t n = 0;
        for (const auto& e : entries_)
            if (!e->removed && (!e->hasOwner || e->owner.Get())) ++n;
        return n;
    }

private:
    using Key = std::array<unsigned char, 2 * sizeof(void*)>;
    struct Entry {
        Id id = 0;
        Handle<Object> owner;
        bool hasOwner = false;
        Key method{};
        std::function<void(Args...)> fn;
        bool removed = false;
    };

    template <typename M>
    static Key MethodKey(M method) {
        static_assert(sizeof(M) <= sizeof(Key), "member pointer larger than expected");
        Key k{};
        std::memcpy(k.data(), &method, sizeof(M));
        return k;
    }

    Id Push(std::shared_ptr<Entry> e) {
        e->id = nextId_++;
        Id id = e->id;
        entries_.push_back(std::move(e));
        return id;
    }

    // Marks only; the list is compacted when no Invoke is running.
    void MarkRemoved(size_t i) {
        entries_[i]->removed = true;
        dirty_ = true;
    }
    void CompactIfIdle() {
        if (depth_ == 0 && dirty_) Compact();
    }

    void Compact() {
        std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) { return e->removed; });
        dirty_ = false;
    }

    std::vector<std::shared_ptr<Entry>> entries_;
    Id nextId_ = 1;
    int depth_ = 0;
    bool dirty_ = false;
};

}  // namespace engine
