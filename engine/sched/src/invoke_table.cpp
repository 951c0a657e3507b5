#include "engine/sched/invoke_table.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/sched/behaviour.h"
#include "due_time.h"
#include "escaped_exception.h"
#include "slot_reuse.h"

namespace engine {

InvokeTable::InvokeTable(Engine& engine) : engine_(engine) {
    detail::ReserveSlots(slots_, order_, free_, 64);
    due_.reserve(64);
}

InvokeTable::~InvokeTable() {
    closing_ = true;
    for (size_t i = 0; i < order_.size(); ++i) CancelSlot(order_[i]);
}

uint32_t InvokeTable::AcquireSlot() { return detail::AcquireSlot(slots_, order_, free_); }

void InvokeTable::Schedule(Behaviour& owner, std::string_view name,
                           const HandlerDescriptor* handler, std::function<void()> call,
                           float delay, float period) {
    if (closing_) return;
    const TimeState& t = engine_.GetTime();
    const uint32_t index = AcquireSlot();
    Slot& s = slots_[index];
    s.owner = Handle<Behaviour>(&owner);
    s.ownerKey = s.owner.Key();
    s.name.assign(name.data(), name.size());
    s.handler = handler;
    s.call = std::move(call);
    s.due = t.time + std::max(0.0f, delay);
    s.period = period > 0 ? period : 0;
    s.sequence = nextSequence_++;
    s.firstFrame = t.frameCount + 1;
    s.live = true;
    s.cancelled = false;
    order_.push_back(index);
    ++liveCount_;
    ++owner.invokeCount_;
}

void InvokeTable::RunDue() {
    if (depth_ > 0) return;  // entered again from a callback: the outer pass goes on
    ++depth_;
    const TimeState& t = engine_.GetTime();
    const uint64_t frame = t.frameCount;
    const double now = t.time;
    due_.clear();
    // Never more due than pending: sized with the order list, it grows only
    // when the number of pending calls reaches a new peak.
    if (due_.capacity() < order_.size()) due_.reserve(order_.capacity());
    for (const uint32_t index : order_) {
        const Slot& s = slots_[index];
        if (s.cancelled || frame < s.firstFrame || !IsDue(s.due, now)) continue;
        due_.push_back({s.due, s.sequence, index, s.generation});
    }
    std::sort(due_.begin(), due_.end(), [](const Due& a, const Due& b) {
        return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
    });
    // due_ is not touched by the callbacks (a nested pass returns at once).
    for (const Due& d : due_) {
        Slot& s = slots_[d.index];
        if (s.cancelled || s.generation != d.generation) continue;
        Behaviour* owner = s.owner.Get();
        if (!owner) {
            CancelSlot(d.index);
            continue;
        }
        // Taken out for the call: the callback may grow slots_ or cancel
        // this very call, and a running callable must stay where it is.
        const HandlerDescriptor* handler = s.handler;
        std::function<void()> call = std::move(s.call);
        s.call = nullptr;
        if (s.period > 0) {
            s.due += s.period;
            s.firstFrame = frame + 1;  // at most once a frame
        } else {
            CancelSlot(d.index);  // done: IsInvoking no longer counts it
        }
        try {
            if (handler) {
                handler->call(*owner, MessageArg{});
            } else if (call) {
                call();
            }
        } catch (...) {
            // Logged; a repeating call stays scheduled, as a throwing
            // Update runs again next frame.
            Log::Error("Invoke: '" + slots_[d.index].name +
                       "' threw: " + detail::EscapedExceptionText());
        }
        Slot& after = slots_[d.index];  // reused only after the pass
        if (!after.cancelled && after.generation == d.generation) after.call = std::move(call);
        // Otherwise its captures go with `call`, here.
    }
    --depth_;
    Compact();
}

void InvokeTable::Cancel(const Behaviour& owner, std::string_view name) {
    if (owner.invokeCount_ == 0) return;
    const uint64_t key = Handle<Behaviour>(&owner).Key();
    const size_t count = order_.size();
    for (size_t i = 0; i < count; ++i) {
        const Slot& s = slots_[order_[i]];
        if (!s.cancelled && s.ownerKey == key && s.name == name) CancelSlot(order_[i]);
    }
}

void InvokeTable::CancelAll(const Behaviour& owner) {
    if (owner.invokeCount_ == 0) return;
    const uint64_t key = Handle<Behaviour>(&owner).Key();
    const size_t count = order_.size();
    for (size_t i = 0; i < count && owner.invokeCount_ > 0; ++i)
        if (slots_[order_[i]].ownerKey == key) CancelSlot(order_[i]);
}

bool InvokeTable::IsInvoking(const Behaviour& owner, std::string_view name) const {
    if (owner.invokeCount_ == 0) return false;
    const uint64_t key = Handle<Behaviour>(&owner).Key();
    for (const uint32_t index : order_) {
        const Slot& s = slots_[index];
        if (!s.cancelled && s.ownerKey == key && s.name == name) return true;
    }
    return false;
}

void InvokeTable::CancelSlot(uint32_t index) {
    Slot& s = slots_[index];
    if (!s.live || s.cancelled) return;
    s.cancelled = true;
    if (++s.generation == 0) s.generation = 1;
    --liveCount_;
    if (Behaviour* b = s.owner.Get(); b && b->invokeCount_ > 0) --b->invokeCount_;
    // Freeing the callable may run destructors of its captures, which may
    // cancel more: the slot is already marked. (A running callable is not
    // in its slot: the pass holds it.)
    std::function<void()> dropped = std::move(s.call);
    s.call = nullptr;
}

void InvokeTable::Compact() {
    if (depth_ > 0) return;
    size_t kept = 0;
    for (size_t i = 0; i < order_.size(); ++i) {
        const uint32_t index = order_[i];
        Slot& s = slots_[index];
        if (s.cancelled) {
            s.live = false;
            s.owner = {};
            s.ownerKey = 0;
            s.handler = nullptr;
            free_.push_back(index);
        } else {
            order_[kept++] = index;
        }
    }
    order_.resize(kept);
}

}  // namespace engine
