#pragma once
// The low-level sound player of the game: a component on its own node
// "[AudioManager]" that survives scene changes. It holds one looping
// background-music source, one short-lived node per sound effect, and a
// table of longer or looping "music" sounds that can be stopped by path or
// by id. Game code goes through AudioPlayer; this is what it drives.
//
// Resource paths are the built-in resources' ("Sound/Effect/button", no
// extension), with searchPath put before each. Effects read from the
// streaming assets (loadPath) arrive a few frames later by web request.
//
// The silence gate: while the listener volume is below 0.01 no effect is
// started (music and background music are not gated).
//
// Lifetimes: effect nodes are destroyed after the clip's length (plus any
// delay); "music" nodes when stopped, or when the clean-up at every fixed
// step finds them ended (not looping and not playing). Sources are held by
// handle, so a node destroyed from elsewhere simply reads as gone.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/sched/behaviour.h"

namespace ui {

class AudioManager : public engine::Behaviour {
    COMPONENT(AudioManager, engine::Behaviour)
  public:
    static constexpr const char* kNodeName = "[AudioManager]";
    // Below this listener volume no effect is played.
    static constexpr float kSilenceVolume = 0.01f;

    enum class LoadPath { Resources = 0, StreamingAssets = 1 };

    // The instance; the first access makes the node with the component
    // (nullptr when no engine runs).
    static AudioManager* Instance();

    LoadPath loadPath = LoadPath::Resources;  // where effects by path are read from
    std::string searchPath;                   // put before every resource path

    // --- effects -------------------------------------------------------------
    // Plays an effect found by path. With addition false a sound of that
    // path that still plays is not doubled. A missing sound logs
    // "Sound not found: " + path.
    void PlaySoundEffect(const std::string& resourcePath, float volume = 1, float delay = 0,
                         bool addition = true);
    void PlaySoundEffect(const std::shared_ptr<engine::AudioClip>& clip, float volume = 1,
                         float delay = 0, bool addition = true);
    // Seconds of the sound; 0 (and the log line above) when it is missing.
    float GetSoundLength(const std::string& resourcePath);
    // Destroys the first effect node (not looping) whose name contains the path.
    void StopSoundEffect(std::string_view resourcePath);

    // --- "music" sounds --------------------------------------------------------
    // Plays a stoppable sound; asked again while its source lives it is
    // (re)started only when it does not play, and no second one is made.
    // Returns its id, none when the sound is missing.
    std::optional<std::string> PlayMusic(const std::string& resourcePath, float volume = 1,
                                         bool isLoop = false, bool dontDestroy = false);
    std::optional<std::string> PlayMusic(const std::shared_ptr<engine::AudioClip>& clip,
                                         float volume = 1, bool isLoop = false,
                                         bool dontDestroy = false);
    void StopMusicByGUID(const std::string& guid);
    void StopMusicByPath(const std::string& path);
    engine::AudioSource* GetMusicByGUID(const std::string& guid) const;
    engine::AudioSource* GetMusicByPath(const std::string& path) const;

    // --- background music --------------------------------------------------------
    // With isContinue, a tune that already plays on the music source goes on;
    // otherwise it starts from the beginning. A missing tune plays nothing.
    void PlayBgMusic(const std::string& resourcePath, bool isContinue = true);
    void PlayBgMusic(const std::shared_ptr<engine::AudioClip>& clip, bool isContinue = true);
    void StopBgMusic();
    float bgMusicVolume() const;
    void bgMusicVolume(float value);

    // The global listener volume (0..1).
    static float volume();
    static void volume(float value);

    // Stops and forgets every "music" sound, destroys every node below the
    // manager's (effects too) and, when asked, stops the background music.
    void StopAll(bool stopBgMusic);

    engine::AudioSource* MusicSource() const { return m_musicAS.Get(); }
    // "music" ids and paths known now (diagnostics, tests).
    size_t MusicCount() const { return m_musicAudio.size(); }

  protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

  private:
    using SourceHandle = engine::Handle<engine::AudioSource>;

    static bool Silenced();
    // A child node at the main camera's position with a source that does
    // not play by itself.
    engine::AudioSource* MakeSourceNode(std::string name, const std::shared_ptr<engine::AudioClip>& clip,
                                        float volume, bool loop);
    std::shared_ptr<engine::AudioClip> LoadClip(std::string_view resourcePath) const;
    // "music" by path: the live source, its id; a known one is restarted
    // only when it does not play; a new one is made, played and kept.
    engine::AudioSource* KnownMusic(const std::string& path) const;
    std::optional<std::string> GuidOf(const engine::AudioSource* source) const;
    std::optional<std::string> ResumeMusic(engine::AudioSource* source, bool isLoop);
    std::string StartMusic(const std::string& path, const std::shared_ptr<engine::AudioClip>& clip,
                           float volume, bool isLoop);
    void PlayStreamed(const std::string& resourcePath, float volume, float delay);
    engine::Routine DelayedEffect(engine::Handle<engine::AudioSource> source, float delay);
    using SourceMap = std::map<std::string, SourceHandle, std::less<>>;
    // Drops every entry of `source`.
    static void Forget(SourceMap& map, const engine::AudioSource* source);
    void StopMusicEntry(SourceMap& map, const std::string& key, SourceMap& other);


    SourceHandle m_musicAS;
    SourceMap m_musicAudio;      // id -> source
    SourceMap m_musicPathAudio;  // path -> source
    std::vector<std::string> m_removeGuids;                             // scratch of the clean-up
};

}  // namespace ui
