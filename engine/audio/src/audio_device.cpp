/*
 * Runs the voices that sources play on, one for each SDL_mixer channel, with channel 0 kept for
 * music. StartVoice picks a channel, fills in its Voice and lets SyncChannel bring the mixer in
 * line; EndVoice is the way back to a free channel. Poll, run in the engine's Input phase, moves
 * positions on and frees voices that ended. A silent device keeps the same bookkeeping but ends
 * voices by clip length, as nothing is played through the mixer. Callers hold a VoiceRef, checked
 * by id, or address voices by owner key.
 */
#include "engine/audio/audio_device.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/audio_listener.h"
#include "engine/audio/channel_events.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {
namespace {

// Voice ids are unique across devices, so references outlive a device safely.
uint64_t gNextVoiceId = 0;

// The negated test also sends NaN to 0. MIX_MAX_VOLUME is 128, so a gain of 0.5 gives 64 and gains
// above 1 give 128.
int ToMixVolume(float gain) {
    if (!(gain > 0)) return 0;
    return static_cast<int>(std::lround(std::min(gain, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

AudioDevice* AudioDevice::current_ = nullptr;

AudioDevice::AudioDevice(AudioDeviceOptions options, Engine* engine) : options_(options) {
    // At least two voices, so that one is left for effects beside the music channel; at most as
    // many as ChannelEvents has flags.
    const int count = std::clamp(options.voices, 2, ChannelEvents::kMaxChannels);
    voices_.resize(static_cast<size_t>(count));
    if (current_) {
        // SDL_mixer is one per process: a second device cannot have its own.
        Log::Error(
            "audio: a second audio device was opened while one is open; it stays silent "
            "and cannot decode");
        silent_ = true;
        return;
    }
    // StartVoice and the destructor test this, so a second device neither starts voices nor closes
    // the mixer of the first.
    ownsMixer_ = true;
    current_ = this;
    std::string reason;
    if (!options.silent) {
        if (OpenMixer(nullptr)) {
            const char* driver = SDL_GetCurrentAudioDriver();
            Log::Info("audio: " + std::to_string(frequency_) + " Hz, " +
                      std::to_string(outputChannels_) + " channels, " + std::to_string(count) +
                      " voices (driver " + (driver ? driver : "?") + ")");
        } else {
            // Copied now, because opening the dummy driver below can replace SDL's error text.
            reason = SDL_GetError();
            silent_ = true;
        }
    } else {
        silent_ = true;
    }
    if (silent_) {
        // Decoding needs an open mixer even when nothing is heard, so a silent device opens one on
        // SDL's dummy driver.
        const bool decoding = OpenMixer("dummy");
        std::string line = options.silent
                               ? "audio: silent output"
                               : "audio: no sound device (" + reason + "); running silent";
        if (!decoding) line += std::string("; sounds cannot be decoded (") + SDL_GetError() + ")";
        if (options.silent && decoding) {
            Log::Info(line);
        } else {
            Log::Warning(line);
        }
    }
    ChannelEvents::ClearAll();
    if (mixerOpen_ && !silent_) Mix_ChannelFinished(&ChannelEvents::Post);
    // Takes over the volume and pause that were set before this device opened.
    ApplyListener();
    lastPoll_ = Time::UnscaledTime();
    if (engine) {
        engine_ = engine;
        phaseId_ = engine->AddPhaseCallback(FramePhase::Input, [this] { Poll(); });
    }
}

AudioDevice::~AudioDevice() {
    // The pointers are compared before engine_ is used, so an engine that is no longer current is
    // not called.
    if (engine_ && Engine::Current() == engine_) engine_->RemovePhaseCallback(phaseId_);
    if (!ownsMixer_) return;
    // Voices end while the mixer is still open, because EndVoice halts their channels; only then
    // are the cached clips dropped and the mixer closed.
    for (int ch = 0; ch < GetVoiceCount(); ++ch) EndVoice(ch);
    clips_.Clear();
    CloseMixer();
    ChannelEvents::ClearAll();
    current_ = nullptr;
}

bool AudioDevice::OpenMixer(const char* driver) {
    int init = 0;
    if (driver) {
        // Forced for this one start of the subsystem, then put back as it was.
        const char* previous = SDL_GetHint(SDL_HINT_AUDIODRIVER);
        // A copy, since changing the hint may free the string SDL returned.
        const std::string saved = previous ? previous : "";
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
        init = SDL_InitSubSystem(SDL_INIT_AUDIO);
        // The reset comes first: a hint set at override priority would refuse the normal-priority
        // SDL_SetHint that restores the old value.
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        if (previous) SDL_SetHint(SDL_HINT_AUDIODRIVER, saved.c_str());
    } else {
        init = SDL_InitSubSystem(SDL_INIT_AUDIO);
    }
    if (init != 0) return false;
    Mix_Init(MIX_INIT_OGG);  // OGG chunks decode through it; WAV needs nothing
    if (Mix_OpenAudio(options_.frequency, MIX_DEFAULT_FORMAT, 2, options_.bufferSamples) != 0) {
        // Saved across the shutdown calls and set again after them, because the constructor
        // reports the failure through SDL_GetError.
        std::string error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_SetError("%s", error.c_str());
        return false;
    }
    Mix_AllocateChannels(GetVoiceCount());
    Uint16 format = 0;
    Mix_QuerySpec(&frequency_, &format, &outputChannels_);
    mixerOpen_ = true;
    return true;
}

void AudioDevice::CloseMixer() {
    if (!mixerOpen_) return;
    // Unhooked before the halt, so that halting every channel posts no events.
    Mix_ChannelFinished(nullptr);
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    mixerOpen_ = false;
}

AudioStats AudioDevice::Stats() const {
    AudioStats s = stats_;
    s.busy = 0;
    for (const Voice& v : voices_)
        if (v.id) ++s.busy;
    return s;
}

// Positions are kept by this clock, not read from the mixer. A looping clip of 2 s at 1.9 s with a
// dt of 0.25 reaches 2.15 and wraps to 0.15.
void AudioDevice::Poll() {
    const double now = Time::UnscaledTime();
    // A new engine restarts its clock: never run time backwards.
    const double dt = std::max(0.0, now - lastPoll_);
    lastPoll_ = now;
    for (int ch = 0; ch < GetVoiceCount(); ++ch) {
        Voice& v = voices_[static_cast<size_t>(ch)];
        // Taken before the id test, so that a flag left on a free channel is cleared and cannot
        // end a later voice.
        const bool finished = !silent_ && ChannelEvents::Take(ch);
        if (!v.id) continue;
        if (finished && v.started) {
            EndVoice(ch);
            continue;
        }
        if (v.paused || listenerPaused_) continue;
        v.position += dt;
        const double length = v.clip->GetLength();
        if (v.position < length) continue;
        if (v.loop) {
            v.position = length > 0 ? std::fmod(v.position, length) : 0;
        } else if (silent_) {
            EndVoice(ch);
        } else {
            v.position = length;  // the mixer's own end arrives with its callback
        }
    }
}

// The volume is sent at each call, but the channels are only synced when the pause state changed.
void AudioDevice::ApplyListener() {
    if (mixerOpen_ && !silent_) Mix_MasterVolume(ToMixVolume(AudioListener::GetVolume()));
    const bool paused = AudioListener::IsPaused();
    if (paused == listenerPaused_) return;
    listenerPaused_ = paused;
    for (int ch = 0; ch < GetVoiceCount(); ++ch) SyncChannel(ch);
}

// Returns a channel that is already free, or -1. Effects take the first free channel from 1 up;
// with none free, the lowest order among voices that do not loop is cut. If channels 1 to 3 hold
// orders 5 (looping), 7 and 6, channel 3 is ended and reused. Music never takes an effect channel,
// nor effects channel 0.
int AudioDevice::PickChannel(VoiceKind kind) {
    if (kind == VoiceKind::Music) {
        EndVoice(0);  // one music at a time: the new one replaces it
        return 0;
    }
    int oldest = -1;
    for (int ch = 1; ch < GetVoiceCount(); ++ch) {
        const Voice& v = voices_[static_cast<size_t>(ch)];
        if (!v.id) return ch;
        if (!v.loop && (oldest < 0 || v.order < voices_[static_cast<size_t>(oldest)].order))
            oldest = ch;
    }
    if (oldest < 0) {
        ++stats_.refused;
        if (!warnedRefused_) {
            warnedRefused_ = true;
            Log::Warning("audio: all " + std::to_string(GetVoiceCount() - 1) +
                         " effect voices loop; a new sound is refused (shown once)");
        }
        return -1;
    }
    ++stats_.cut;
    if (!warnedCut_) {
        warnedCut_ = true;
        Log::Warning("audio: all " + std::to_string(GetVoiceCount() - 1) +
                     " effect voices are busy; the oldest one that does not loop is cut for a "
                     "new sound (shown once)");
    }
    EndVoice(oldest);
    return oldest;
}

// Returns an empty reference when nothing was started. Picking the channel may already have ended
// another voice by then, even if the mixer refuses the new one.
VoiceRef AudioDevice::StartVoice(const std::shared_ptr<AudioClip>& clip, uint64_t ownerKey,
                                 VoiceKind kind, bool loop, float volume, float scale) {
    if (!ownsMixer_ || !clip || ownerKey == 0) return {};
    const int ch = PickChannel(kind);
    if (ch < 0) return {};
    Voice& v = voices_[static_cast<size_t>(ch)];
    v.clip = clip;
    v.ownerKey = ownerKey;
    // The fresh id makes references to the channel's previous voice fail in Find.
    v.id = ++gNextVoiceId;
    v.order = ++nextOrder_;
    v.position = 0;
    v.volume = volume;
    v.scale = scale;
    v.kind = kind;
    v.loop = loop;
    v.paused = false;
    v.started = false;
    v.mixPaused = false;
    SyncChannel(ch);
    // A voice that has not started is only a failure on an audible, un-paused device; under the
    // listener's pause it waits for SyncChannel.
    if (!silent_ && !v.started && !listenerPaused_) {
        // The mixer refused the chunk: the voice never sounds.
        Log::Warning("audio: cannot play " + clip->GetName() + ": " + Mix_GetError());
        EndVoice(ch);
        return {};
    }
    ++stats_.started;
    return {ch, v.id};
}

// Brings one mixer channel in line with its voice, and can be called again without effect when
// nothing changed. A voice sounds only when neither its source nor the listener pauses it, so
// lifting one pause leaves it held by the other. mixPaused remembers what the mixer was last told.
void AudioDevice::SyncChannel(int ch) {
    Voice& v = voices_[static_cast<size_t>(ch)];
    if (!v.id || silent_ || !mixerOpen_) return;
    const bool sounding = !v.paused && !listenerPaused_;
    if (!v.started) {
        if (!sounding) return;  // starts when un-paused, from its beginning
        // Set before the chunk starts, so that its first samples do not play at the volume of the
        // channel's previous voice.
        Mix_Volume(ch, ToMixVolume(v.volume * v.scale));
        if (Mix_PlayChannel(ch, v.clip->GetChunk(), v.loop ? -1 : 0) < 0) return;
        v.started = true;
        v.mixPaused = false;
        return;
    }
    if (sounding && v.mixPaused) {
        Mix_Resume(ch);
        v.mixPaused = false;
    } else if (!sounding && !v.mixPaused) {
        Mix_Pause(ch);
        v.mixPaused = true;
    }
}

// Frees a channel; a free one is left alone. The halt comes before the clip is released, as this
// may be the last reference to the samples.
void AudioDevice::EndVoice(int ch) {
    Voice& v = voices_[static_cast<size_t>(ch)];
    if (!v.id) return;
    if (v.started && mixerOpen_ && !silent_) {
        Mix_HaltChannel(ch);       // calls the finished callback when it still played...
        ChannelEvents::Clear(ch);  // ...so a later event belongs to a later chunk
    }
    v.clip.reset();
    v.ownerKey = 0;
    v.id = 0;
    v.started = false;
    v.mixPaused = false;
    v.paused = false;
}

// Resolves a reference to its voice, or nullptr when that voice has ended or its channel now
// carries another.
const AudioDevice::Voice* AudioDevice::Find(VoiceRef voice) const {
    if (voice.id == 0 || voice.channel < 0 || voice.channel >= GetVoiceCount()) return nullptr;
    const Voice& v = voices_[static_cast<size_t>(voice.channel)];
    return v.id == voice.id ? &v : nullptr;
}

void AudioDevice::StopVoice(VoiceRef voice) {
    if (Find(voice)) EndVoice(voice.channel);
}

// Key 0 means no owner: StartVoice refuses it and EndVoice puts it back, so it matches no voice.
void AudioDevice::StopVoicesOf(uint64_t ownerKey) {
    if (ownerKey == 0) return;
    for (int ch = 0; ch < GetVoiceCount(); ++ch)
        if (voices_[static_cast<size_t>(ch)].id &&
            voices_[static_cast<size_t>(ch)].ownerKey == ownerKey)
            EndVoice(ch);
}

void AudioDevice::PauseVoicesOf(uint64_t ownerKey, bool paused) {
    if (ownerKey == 0) return;
    for (int ch = 0; ch < GetVoiceCount(); ++ch) {
        Voice& v = voices_[static_cast<size_t>(ch)];
        if (!v.id || v.ownerKey != ownerKey || v.paused == paused) continue;
        v.paused = paused;
        SyncChannel(ch);
    }
}

void AudioDevice::SetVolumeOf(uint64_t ownerKey, float volume) {
    if (ownerKey == 0) return;
    for (int ch = 0; ch < GetVoiceCount(); ++ch) {
        Voice& v = voices_[static_cast<size_t>(ch)];
        if (!v.id || v.ownerKey != ownerKey) continue;
        v.volume = volume;
        if (mixerOpen_ && !silent_) Mix_Volume(ch, ToMixVolume(v.volume * v.scale));
    }
}

bool AudioDevice::IsPaused(VoiceRef voice) const {
    const Voice* v = Find(voice);
    return v && v->paused;
}

double AudioDevice::Position(VoiceRef voice) const {
    const Voice* v = Find(voice);
    return v ? v->position : 0.0;
}

// Looks at the source's own pause only; a voice held by the listener still counts.
bool AudioDevice::AnySoundingOf(uint64_t ownerKey) const {
    if (ownerKey == 0) return false;
    for (const Voice& v : voices_)
        if (v.id && v.ownerKey == ownerKey && !v.paused) return true;
    return false;
}

bool AudioDevice::IsChannelBusy(int channel) const {
    return channel >= 0 && channel < GetVoiceCount() && voices_[static_cast<size_t>(channel)].id;
}

float AudioDevice::ChannelGain(int channel) const {
    if (!IsChannelBusy(channel)) return 0;
    const Voice& v = voices_[static_cast<size_t>(channel)];
    return std::clamp(v.volume * v.scale, 0.0f, 1.0f);
}

}  // namespace engine
