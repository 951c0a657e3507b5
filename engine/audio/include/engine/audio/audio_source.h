#pragma once
// A sound player on a node: one clip played with Play (restartable, may
// loop), any number of overlapping one-shots (PlayOneShot, a voice each),
// pause, stop, volume and mute. A music source plays on the device's
// reserved music channel: one music at a time, never cut for effects.
//
// Its voices stop when it is disabled, when its node leaves the active
// hierarchy and when it is destroyed; the mixer's voices hold the clip, so
// nothing they mix can be freed under them.
//
// Every Play, PlayOneShot and Stop is a record of the audio log (music plays
// as "music"), on silent devices too. Fields read when a sound starts: clip,
// loop, music; volume and mute apply at once through their setters.
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_log.h"
#include "engine/core/component.h"

namespace engine {

// Final: its exit hooks are what keeps voices from outliving it.
class AudioSource final : public Component {
    COMPONENT(AudioSource, Component)
  public:
    AudioSource();
    ~AudioSource() override;

    // Setting another clip stops the one that plays.
    void SetClip(std::shared_ptr<AudioClip> clip);
    const std::shared_ptr<AudioClip>& GetClip() const { return clip_; }
    // The clip by resource path (AudioResources), as layouts write it; the
    // path is kept and loaded again at Play when no device was open yet.
    // False when there is no such sound (then there is no clip).
    bool SetClipPath(std::string resourcePath);
    // The path set, else the clip's name.
    std::string GetClipPath() const;

    float GetVolume() const { return volume_; }
    void SetVolume(float volume);  // 0..1
    bool GetMute() const { return mute_; }
    void SetMute(bool mute);  // keeps playing, inaudible
    bool GetLoop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    // Play when enabled (every time it becomes enabled and active).
    bool GetPlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    bool IsMusic() const { return music_; }
    void SetMusic(bool music) { music_ = music; }

    // Plays the clip from its start, restarting it when it already plays or
    // is paused. False when nothing started: no clip, the source is not
    // active and enabled (a warning), or no voice was free.
    bool Play();
    // Stops the clip and every one-shot of this source.
    void Stop();
    // Pauses or resumes the clip and the one-shots of this source.
    void Pause();
    void UnPause();
    // Plays `clip` once on a voice of its own at volume * volumeScale,
    // overlapping whatever this source plays.
    bool PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);

    // The clip or a one-shot sounds (ended or paused by this source: false;
    // the listener's pause-all does not change it).
    bool IsPlaying() const;
    bool IsPaused() const;
    // Seconds into the clip (within the loop); 0 when it does not play.
    float GetTime() const;
    float GetClipLength() const { return clip_ ? clip_->GetLength() : 0.0f; }
    // The mixer channel of the clip, -1 when it does not play (diagnostics).
    int GetChannel() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnNodeDeactivated() override;
    void OnComponentDestroyed() override;

  private:
    void StopVoices();
    float Gain() const { return mute_ ? 0.0f : volume_; }
    void Record(AudioEventKind kind, const AudioClip* clip, float volume, bool loop) const;

    std::shared_ptr<AudioClip> clip_;
    std::string clipPath_;
    float volume_ = 1;
    bool mute_ = false;
    bool loop_ = false;
    bool playOnAwake_ = true;
    bool music_ = false;

    uint64_t ownerKey_;  // this object's handle key, valid after it died
    VoiceRef main_;
};

}  // namespace engine
