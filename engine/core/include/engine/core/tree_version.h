#pragma once
// A count of changes to the shape of the node trees: nodes placed, moved,
// reordered or taken out, components added or removed, nodes shown or
// hidden, scenes opened or closed. Systems that keep lists of components in
// hierarchy order compare it with the count their list was built at and
// rebuild only after a change; a steady frame changes nothing and walks no
// tree.
//
// Process-wide and counted conservatively (a change to a template that is in
// no scene counts too): a spurious rebuild costs a walk, a missed one would
// leave a list stale. Atomic, since bundles build their templates on other
// threads.
#include <atomic>
#include <cstdint>

namespace engine {

class TreeVersion {
  public:
    static uint64_t Current() { return counter_.load(std::memory_order_relaxed); }
    static void Changed() { counter_.fetch_add(1, std::memory_order_relaxed); }

  private:
    static inline std::atomic<uint64_t> counter_{1};
};

}  // namespace engine
