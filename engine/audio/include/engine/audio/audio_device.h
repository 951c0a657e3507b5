#pragma once
// The audio device service: SDL audio plus SDL_mixer at 44100 Hz stereo,
// with a fixed table of voices (mixer channels). One device is open at a
// time (Current()); the program makes it at start-up, a test in its fixture.
//
// Output:
//   speakers  the driver SDL picks (SDL_AUDIODRIVER=dummy in tests and
//             headless runs); a voice ends when the mixer says its chunk
//             ended, which follows real time;
//   silent    chosen in the options, or what the device falls back to (with
//             one log line) when no sound device can be opened. The mixer is
//             still opened, on SDL's dummy driver, so clips decode exactly as
//             with speakers; nothing is mixed, and a voice ends when the
//             frame clock has run its length, so runs on manual clocks are
//             exact. Everything else (sources, the audio log) works the same.
//
// Voices: channel 0 is kept for music (one music voice at a time; a new one
// replaces it; never taken for effects). The others serve plays and
// one-shots, one channel each, lowest free first. When all are busy the
// oldest voice that does not loop is cut for the new one (a warning the
// first time); when every one of them loops, the new sound is refused (a
// warning the first time). Stats() counts both.
//
// Threads: everything runs on the main thread except the mixer's
// channel-finished callback, which only posts a flag (ChannelEvents) that
// Poll takes once a frame. The voice table is sized when the device opens;
// Poll allocates nothing.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_resources.h"
#include "engine/core/engine.h"

namespace engine {

struct AudioDeviceOptions {
    bool silent = false;
    int frequency = 44100;
    int voices = 32;           // mixer channels, music's included; 2 to 64
    int bufferSamples = 1024;  // per device callback
};

enum class VoiceKind : uint8_t { Main, OneShot, Music };

// A started voice: its channel and a process-wide unique id, so a reference
// kept after the voice ended (or after its device closed) reads as ended.
struct VoiceRef {
    int channel = -1;
    uint64_t id = 0;
    bool IsNone() const { return id == 0; }
};

struct AudioStats {
    uint64_t started = 0;
    uint64_t cut = 0;      // voices ended early to free a channel
    uint64_t refused = 0;  // sounds that found no channel
    int busy = 0;          // voices playing or paused now
};

class AudioDevice {
  public:
    // Opens the device; polls in the Input phase of `engine` (which must
    // outlive the device) when one is given. Never fails: see the header.
    explicit AudioDevice(AudioDeviceOptions options = {}, Engine* engine = Engine::Current());
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // The open device; nullptr when none.
    static AudioDevice* Current() { return current_; }

    // True when nothing reaches a speaker (chosen or fallen back to).
    bool IsSilent() const { return silent_; }
    // True when clips can be decoded (a mixer is open).
    bool CanDecode() const { return mixerOpen_; }
    int GetFrequency() const { return frequency_; }
    int GetOutputChannels() const { return outputChannels_; }
    int GetVoiceCount() const { return static_cast<int>(voices_.size()); }
    ClipCache& Clips() { return clips_; }
    AudioStats Stats() const;

    // Once a frame (the Input phase does it; call it directly without an
    // engine): takes channel-finished events, advances voice positions by
    // the unscaled frame time since the last poll, ends silent voices that
    // ran their length.
    void Poll();

    // Re-reads AudioListener (its setters call this).
    void ApplyListener();

    // --- voices, for AudioSource -------------------------------------------
    // Owners are named by a key (the source's handle key, which stays valid
    // after it died); an owner stops its voices before it goes. `volume` is
    // the source's (0 when muted), `scale` the one-shot's factor; the
    // channel mixes at volume * scale under the listener volume. Returns
    // none when no channel could be had.
    VoiceRef StartVoice(const std::shared_ptr<AudioClip>& clip, uint64_t ownerKey, VoiceKind kind,
                        bool loop, float volume, float scale = 1);
    void StopVoice(VoiceRef voice);
    void StopVoicesOf(uint64_t ownerKey);
    void PauseVoicesOf(uint64_t ownerKey, bool paused);
    void SetVolumeOf(uint64_t ownerKey, float volume);
    // Playing or paused.
    bool IsActive(VoiceRef voice) const { return Find(voice) != nullptr; }
    bool IsPaused(VoiceRef voice) const;
    // Seconds into the clip (within the loop for looping voices).
    double Position(VoiceRef voice) const;
    // Some voice of the owner plays and is not paused by its source.
    bool AnySoundingOf(uint64_t ownerKey) const;

    // --- diagnostics ----------------------------------------------------------
    bool IsChannelBusy(int channel) const;
    // The gain a busy channel mixes at (0..1, before the listener volume);
    // 0 for a free one.
    float ChannelGain(int channel) const;

  private:
    struct Voice {
        std::shared_ptr<AudioClip> clip;  // keeps the samples alive while mixed
        uint64_t ownerKey = 0;
        uint64_t id = 0;     // 0: free
        uint64_t order = 0;  // start order: the oldest is cut first
        double position = 0;
        float volume = 1;
        float scale = 1;
        VoiceKind kind = VoiceKind::Main;
        bool loop = false;
        bool paused = false;     // by its source
        bool started = false;    // handed to the mixer (speakers only)
        bool mixPaused = false;  // paused in the mixer (speakers only)
    };

    bool OpenMixer(const char* driver);
    void CloseMixer();
    int PickChannel(VoiceKind kind);
    void EndVoice(int channel);
    // Brings the mixer's state of a channel in line with its voice (started,
    // paused) under the source's and the listener's pause.
    void SyncChannel(int channel);
    const Voice* Find(VoiceRef voice) const;
    Voice* Find(VoiceRef voice) {
        return const_cast<Voice*>(static_cast<const AudioDevice*>(this)->Find(voice));
    }

    static AudioDevice* current_;

    AudioDeviceOptions options_;
    bool ownsMixer_ = false;  // false for a second device made while one is open
    bool silent_ = false;
    bool mixerOpen_ = false;
    int frequency_ = 0;
    int outputChannels_ = 0;
    std::vector<Voice> voices_;
    ClipCache clips_;
    bool listenerPaused_ = false;
    double lastPoll_ = 0;
    uint64_t nextOrder_ = 0;
    AudioStats stats_;
    bool warnedCut_ = false;
    bool warnedRefused_ = false;
    Engine* engine_ = nullptr;
    int phaseId_ = 0;
};

}  // namespace engine
