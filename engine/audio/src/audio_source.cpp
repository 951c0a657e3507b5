/*
 * Plays a node's sounds by starting voices on the current AudioDevice, all tagged with this
 * source's owner key. main_ refers to the voice of the clip, while one-shots are reached only
 * through the key, which is how stop, pause and volume cover both. Play and PlayOneShot write
 * their log record before they look for a device, so a request is logged even when none is open.
 * With no device, the queries report that nothing plays.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_resources.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/time.h"
#include "engine/core/type_registry.h"

namespace engine {

REGISTER_COMPONENT(AudioSource) {
    t.CustomField(
        "clip", [](const AudioSource& s) { return s.GetClipPath(); },
        [](AudioSource& s, const std::string& path) {
            // A missing sound is no layout error: it plays nothing.
            s.SetClipPath(path);
            return true;
        },
        [](const AudioSource& from, AudioSource& to) {
            // The copy shares the decoded clip and keeps the path, so nothing is loaded again.
            // Voices are not copied.
            to.clip_ = from.clip_;
            to.clipPath_ = from.clipPath_;
        });
    t.Field("volume", &AudioSource::volume_);
    t.Field("loop", &AudioSource::loop_);
    t.Field("playOnAwake", &AudioSource::playOnAwake_);
    t.Field("mute", &AudioSource::mute_);
    t.Field("music", &AudioSource::music_);
}

AudioSource::AudioSource() : ownerKey_(Handle<Component>(this).Key()) {}

AudioSource::~AudioSource() {
    StopVoices();
}

// Ends the clip's voice only; one-shots play on. Setting the same clip changes nothing, not even
// the stored path.
void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    if (AudioDevice* d = AudioDevice::Current()) d->StopVoice(main_);
    main_ = {};
    clip_ = std::move(clip);
    clipPath_.clear();
}

// The path is stored after SetClip, which clears it. With no device open the result is false too,
// but the path stays for Play to load.
bool AudioSource::SetClipPath(std::string resourcePath) {
    SetClip(nullptr);
    clipPath_ = std::move(resourcePath);
    if (clipPath_.empty() || !AudioDevice::Current()) return false;
    clip_ = AudioResources::Load(clipPath_);
    return clip_ != nullptr;
}

std::string AudioSource::GetClipPath() const {
    if (!clipPath_.empty()) return clipPath_;
    return clip_ ? clip_->GetName() : std::string();
}

void AudioSource::SetVolume(float volume) {
    // NaN is handled apart because std::clamp does not bring it into range.
    volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    if (AudioDevice* d = AudioDevice::Current()) d->SetVolumeOf(ownerKey_, Gain());
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    if (AudioDevice* d = AudioDevice::Current()) d->SetVolumeOf(ownerKey_, Gain());
}

void AudioSource::Record(AudioEventKind kind, const AudioClip* clip, float volume,
                         bool loop) const {
    AudioEvent e;
    e.time = Time::UnscaledTime();
    e.frame = Time::FrameCount();
    e.kind = kind;
    if (clip) {
        e.clip = clip->GetName();
        e.file = clip->GetFilePath();
    } else {
        e.clip = clipPath_;
    }
    if (Node* n = GetNode()) e.source = n->GetPath();
    e.volume = volume;
    e.loop = loop;
    AudioLog::Record(std::move(e));
}

// A missing clip or an inactive source returns before the record is written; a refused voice is
// still logged.
bool AudioSource::Play() {
    if (!clip_ && !clipPath_.empty() && AudioDevice::Current())
        clip_ = AudioResources::Load(clipPath_);
    if (!clip_) return false;
    if (!IsActiveAndEnabled()) {
        Log::Warning("audio: cannot play " + clip_->GetName() + " on an inactive source" +
                     (GetNode() ? " (" + GetNode()->GetPath() + ")" : std::string()));
        return false;
    }
    const VoiceKind kind = music_ ? VoiceKind::Music : VoiceKind::Main;
    // Logs volume_ and not Gain(), so a muted source still records the volume it is set to.
    Record(music_ ? AudioEventKind::Music : AudioEventKind::Play, clip_.get(), volume_, loop_);
    AudioDevice* d = AudioDevice::Current();
    if (!d) return false;
    // The old voice ends first, so a restart can reuse its channel instead of cutting another
    // sound.
    d->StopVoice(main_);
    main_ = d->StartVoice(clip_, ownerKey_, kind, loop_, Gain());
    return !main_.IsNone();
}

bool AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip) return false;
    if (!IsActiveAndEnabled()) {
        Log::Warning("audio: cannot play " + clip->GetName() + " on an inactive source" +
                     (GetNode() ? " (" + GetNode()->GetPath() + ")" : std::string()));
        return false;
    }
    // The scale has no upper limit here: volume 0.5 with scale 3 is logged as 1.5, and the device
    // caps the gain at 1.
    const float scale = std::isnan(volumeScale) ? 0.0f : std::max(volumeScale, 0.0f);
    Record(AudioEventKind::OneShot, clip.get(), volume_ * scale, false);
    AudioDevice* d = AudioDevice::Current();
    if (!d) return false;
    return !d->StartVoice(clip, ownerKey_, VoiceKind::OneShot, false, Gain(), scale).IsNone();
}

// Writes a record even when nothing was playing.
void AudioSource::Stop() {
    Record(AudioEventKind::Stop, clip_.get(), volume_, loop_);
    StopVoices();
}

void AudioSource::StopVoices() {
    if (AudioDevice* d = AudioDevice::Current()) d->StopVoicesOf(ownerKey_);
    main_ = {};
}

void AudioSource::Pause() {
    if (AudioDevice* d = AudioDevice::Current()) d->PauseVoicesOf(ownerKey_, true);
}

void AudioSource::UnPause() {
    if (AudioDevice* d = AudioDevice::Current()) d->PauseVoicesOf(ownerKey_, false);
}

bool AudioSource::IsPlaying() const {
    AudioDevice* d = AudioDevice::Current();
    return d && d->AnySoundingOf(ownerKey_);
}

// Asks about the clip's voice only, while IsPlaying also counts one-shots.
bool AudioSource::IsPaused() const {
    AudioDevice* d = AudioDevice::Current();
    return d && d->IsPaused(main_);
}

// The position moves once a frame, in the device's Poll, so it stays the same between frames.
float AudioSource::GetTime() const {
    AudioDevice* d = AudioDevice::Current();
    if (!d || !d->IsActive(main_)) return 0;
    return static_cast<float>(std::min<double>(d->Position(main_), GetClipLength()));
}

int AudioSource::GetChannel() const {
    AudioDevice* d = AudioDevice::Current();
    return d && d->IsActive(main_) ? main_.channel : -1;
}

// StopVoices has dropped the earlier voice by then, so enabling again plays the clip from its
// start.
void AudioSource::OnEnable() {
    if (playOnAwake_) Play();
}

void AudioSource::OnDisable() {
    StopVoices();
}
void AudioSource::OnNodeDeactivated() {
    StopVoices();
}
void AudioSource::OnComponentDestroyed() {
    StopVoices();
}

}  // namespace engine
