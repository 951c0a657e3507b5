#pragma once
// The delayed and repeating calls of one engine (Behaviour::Invoke…).
// Engine-internal: game code uses Behaviour. The rules of when calls run
// are written at the top of behaviour.h.
//
// Storage: a slot vector reused through a free list, an order list compacted
// after each pass, a due list reused every frame. A callable is moved out of
// its slot while it runs (the slot vector may grow meanwhile) and back after,
// so it is never moved or freed while it runs. Steady state allocates
// nothing.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/type_registry.h"

namespace engine {

class Behaviour;
class Engine;

class InvokeTable {
  public:
    explicit InvokeTable(Engine& engine);
    ~InvokeTable();
    InvokeTable(const InvokeTable&) = delete;
    InvokeTable& operator=(const InvokeTable&) = delete;

    // Calls `handler` (or `call` when handler is null) on `owner` after
    // `delay` seconds of game time; then every `period` seconds when period
    // is above zero.
    void Schedule(Behaviour& owner, std::string_view name, const HandlerDescriptor* handler,
                  std::function<void()> call, float delay, float period);
    void Cancel(const Behaviour& owner, std::string_view name);
    void CancelAll(const Behaviour& owner);
    bool IsInvoking(const Behaviour& owner, std::string_view name) const;
    size_t LiveCount() const { return liveCount_; }

    // The Routines phase.
    void RunDue();

  private:
    struct Slot {
        Handle<Behaviour> owner;
        uint64_t ownerKey = 0;
        std::string name;  // keeps its capacity when the slot is reused
        const HandlerDescriptor* handler = nullptr;
        std::function<void()> call;
        double due = 0;     // game time
        double period = 0;  // 0: once
        uint64_t sequence = 0;
        uint64_t firstFrame = 0;  // not run before this frame
        uint32_t generation = 1;
        bool live = false;
        bool cancelled = false;  // cancelled or done: never runs again
    };
    struct Due {
        double due;
        uint64_t sequence;
        uint32_t index;
        uint32_t generation;
    };

    uint32_t AcquireSlot();
    void CancelSlot(uint32_t index);
    void Compact();

    Engine& engine_;
    std::vector<Slot> slots_;
    std::vector<uint32_t> order_;
    std::vector<uint32_t> free_;
    std::vector<Due> due_;  // reused every pass
    size_t liveCount_ = 0;
    uint64_t nextSequence_ = 1;
    int depth_ = 0;
    bool closing_ = false;
};

}  // namespace engine
