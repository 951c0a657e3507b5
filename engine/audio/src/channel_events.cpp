/*
 * Keeps one atomic flag per channel, which Post raises and Take reads and lowers in a single step,
 * so no lock is needed. A flag is not a counter: two Posts before one Take give one true.
 */
#include "engine/audio/channel_events.h"

#include <atomic>

namespace engine {
namespace {

std::atomic<bool> gFinished[ChannelEvents::kMaxChannels];
static_assert(std::atomic<bool>::is_always_lock_free, "the audio thread must never block");

// Guards the array index: a channel outside the range is ignored by the writers and reads as false
// in Take.
bool InRange(int channel) {
    return channel >= 0 && channel < ChannelEvents::kMaxChannels;
}

}  // namespace

void ChannelEvents::Post(int channel) {
    if (InRange(channel)) gFinished[channel].store(true, std::memory_order_release);
}

bool ChannelEvents::Take(int channel) {
    return InRange(channel) && gFinished[channel].exchange(false, std::memory_order_acq_rel);
}

void ChannelEvents::Clear(int channel) {
    if (InRange(channel)) gFinished[channel].store(false, std::memory_order_release);
}

void ChannelEvents::ClearAll() {
    for (auto& flag : gFinished) flag.store(false, std::memory_order_release);
}

}  // namespace engine
