#pragma once
// The slot storage the call and routine tables share: a slot vector reused through a free list,
// and an order list of the slots in use. The order and free lists never hold more than one entry
// per slot, so, sized with the slots, they grow only when the slots reach a new peak: steady
// state allocates nothing.
#include <cstdint>
#include <vector>

namespace engine::detail {

template <typename Slot>
void ReserveSlots(std::vector<Slot>& slots, std::vector<uint32_t>& order,
                  std::vector<uint32_t>& free, size_t count) {
    slots.reserve(count);
    order.reserve(count);
    free.reserve(count);
}

// A free slot's index, reused or new (default-constructed at the end of `slots`).
template <typename Slot>
uint32_t AcquireSlot(std::vector<Slot>& slots, std::vector<uint32_t>& order,
                     std::vector<uint32_t>& free) {
    if (!free.empty()) {
        const uint32_t index = free.back();
        free.pop_back();
        return index;
    }
    slots.emplace_back();
    if (order.capacity() < slots.capacity()) order.reserve(slots.capacity());
    if (free.capacity() < slots.capacity()) free.reserve(slots.capacity());
    return static_cast<uint32_t>(slots.size() - 1);
}

}  // namespace engine::detail
