#pragma once
// What the game asked to hear: one record per play, one-shot, music play and
// explicit stop, kept whether or not a speaker exists (silent devices too),
// so tests and the automation protocol ("the sounds played since the last
// call") can read it. Stops made by disabling or destroying a source are not
// records: whether a sound was still audible by then depends on the device.
//
// Bounded: past kCapacity undrained records the oldest are dropped (and
// counted), so a run that never drains stays small. Main thread.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace engine {

enum class AudioEventKind { Play, OneShot, Music, Stop };

struct AudioEvent {
    double time = 0;     // unscaled seconds since the engine started
    uint64_t frame = 0;  // frame count when it happened
    AudioEventKind kind = AudioEventKind::Play;
    std::string clip;    // the clip's name (its resource path when it has one)
    std::string file;    // the file it was read from, when any
    std::string source;  // node path of the source ("Root/child")
    float volume = 1;    // the source's volume times the one-shot scale
    bool loop = false;
};

class AudioLog {
  public:
    static constexpr size_t kCapacity = 1024;

    static void Record(AudioEvent event);
    // Moves the records since the last drain into `out` (appended).
    static void Drain(std::vector<AudioEvent>& out);
    static std::vector<AudioEvent> Drain();
    static size_t Pending();
    // Records lost to the capacity since the process started.
    static uint64_t Dropped();
    static void Clear();

    // "play", "oneshot", "music", "stop".
    static const char* KindName(AudioEventKind kind);

  private:
    static std::deque<AudioEvent>& Records();
};

}  // namespace engine
