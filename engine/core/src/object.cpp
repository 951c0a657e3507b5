/*
 * Gives each Object a slot in a global table for as long as it is alive, together with a
 * generation number that tells successive users of one slot apart. The constructor acquires the
 * slot; MarkDead, called early or by the destructor, releases it for reuse.
 */
#include "engine/core/object.h"

namespace engine {
namespace {
std::vector<uint32_t>& FreeSlots() {
    static std::vector<uint32_t> free;
    return free;
}
size_t& Live() {
    static size_t live = 0;
    return live;
}
}  // namespace

std::vector<ObjectRegistry::Slot>& ObjectRegistry::Slots() {
    static std::vector<Slot> slots;
    return slots;
}

uint32_t ObjectRegistry::Acquire(Object* object) {
    auto& slots = Slots();
    auto& free = FreeSlots();
    ++Live();
    if (!free.empty()) {
        uint32_t index = free.back();
        free.pop_back();
        slots[index].object = object;
        return index;
    }
    slots.push_back({object, 1});
    return static_cast<uint32_t>(slots.size() - 1);
}

void ObjectRegistry::Release(uint32_t index) {
    auto& slots = Slots();
    Slot& slot = slots[index];
    // If slot 5 is released at generation 1, its next object gets generation 2, so the pair (5, 1)
    // no longer matches.
    slot.object = nullptr;
    // Generation 0 is reserved for "none"; skip it on wrap-around.
    if (++slot.generation == 0) slot.generation = 1;
    FreeSlots().push_back(index);
    --Live();
}

size_t ObjectRegistry::LiveCount() { return Live(); }

Object::Object() {
    slot_ = ObjectRegistry::Acquire(this);
    generation_ = ObjectRegistry::GenerationOf(slot_);
}

Object::~Object() { MarkDead(); }

void Object::MarkDead() {
    // Releasing twice would put the index on the free list twice, and two objects would then share
    // a slot.
    if (!alive_) return;
    alive_ = false;
    ObjectRegistry::Release(slot_);
}

}  // namespace engine
