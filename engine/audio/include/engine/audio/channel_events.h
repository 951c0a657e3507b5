#pragma once
// Channel-finished events, handed from the mixer's audio thread to the main
// thread. SDL_mixer calls its channel-finished callback on the audio thread
// when a chunk ends by itself, and on the calling thread (inside the audio
// lock) when a channel is halted; the callback may only set a flag. The main
// thread takes the flags once a frame (AudioDevice::Poll) and frees the
// voices there, so no game-side state is ever touched from the audio thread.
//
// One flag per mixer channel, lock-free, no allocation. Rule of use on the
// main thread: after halting a channel itself, the owner clears its flag
// (the halt may have posted one), so a later event on that channel can only
// come from the chunk started after it.
#include <SDL2/SDL_stdinc.h>

namespace engine {

class ChannelEvents {
  public:
    static constexpr int kMaxChannels = 64;

    // The Mix_ChannelFinished callback. Any thread; channels out of range
    // are ignored.
    static void SDLCALL Post(int channel);
    // Main thread: true once for each posted event (the flag is cleared).
    static bool Take(int channel);
    static void Clear(int channel);
    static void ClearAll();
};

}  // namespace engine
