#pragma once
// The game's sound facade: every sound of the game is asked for here by a
// short name, which becomes a resource path of one of the sound folders:
//   background music   "Sound/BgMusic/" + name
//   effect, "music"    "Sound/Effect/" + name
//   voice              "Sound/Voice/" + folder + name, the folder being
//                      lan + "/" when a caller names one, else the current
//                      language's ("Chinese/" or "English/")
//   English voice      "Sound/Voice/English/" + name
// It holds the player's three switches (music, sound effects, voice), all
// on at every launch and kept in memory only, and the last background
// tune asked for, which comes back when music is switched on again.
//
// Effects of one name may overlap; a voice never overlaps itself. Sounds
// play through AudioManager (its silence gate included), except the
// special player: one sound source on the child "SpecilSoundPlayer" of the
// "[PluginManager]" node, which plays one effect at a time whatever the
// sound switch says and drops what is asked while it is busy.
#include <string>
#include <string_view>

#include "engine/audio/audio_source.h"

namespace ui {

class AudioPlayer {
  public:
    static constexpr std::string_view kBgMusicFolder = "Sound/BgMusic/";
    static constexpr std::string_view kEffectFolder = "Sound/Effect/";
    static constexpr std::string_view kVoiceFolder = "Sound/Voice/";
    static constexpr std::string_view kEnglishVoiceFolder = "Sound/Voice/English/";
    static constexpr const char* kPluginManagerNode = "[PluginManager]";
    static constexpr const char* kSpecialPlayerNode = "SpecilSoundPlayer";

    // The player of the run (in the game context), made on first use.
    static AudioPlayer& Instance();
    // A player of its own (tests); the game uses Instance().
    AudioPlayer() = default;

    // --- switches -----------------------------------------------------------
    bool OnBgMusic() const { return m_onBgMusic; }
    // On: the remembered tune plays again (from its start, since switching
    // off stopped it). Off: the background music stops.
    void OnBgMusic(bool on);
    bool OnSound() const { return m_onSound; }
    void OnSound(bool on) { m_onSound = on; }
    bool OnVoice() const { return m_onVoice; }
    void OnVoice(bool on) { m_onVoice = on; }
    const std::string& BgMusicName() const { return bgMusicName; }

    // --- background music -------------------------------------------------------
    // Remembers the tune; with music on it plays, going on if it already does.
    void PlayBgMusic(const std::string& fileName);

    // --- effects (sound switch) ---------------------------------------------------
    void PlaySound(const std::string& fileName, float volume = 1, float delay = 0);
    void PlayUIButtonSound() { PlaySound("button", 1, 0); }
    void PlayWrongButtonSound() { PlaySound("wrong", 1, 0); }
    float GetSoundLength(const std::string& fileName);
    void StopSound(const std::string& fileName);
    // A stoppable "music" sound of the effect folder (the looping "bubble").
    void PlayMusic(const std::string& fileName, float volume = 1, bool isLoop = false,
                   bool dontDestroy = false);
    // Whatever the switch says.
    void StopMusicByPath(const std::string& fileName);

    // --- voices (voice switch; each logs "path: " + path first) -----------------
    void PlayVoice(const std::string& fileName, const std::string& lan = "", float volume = 1,
                   float delay = 0);
    void StopVoice(const std::string& fileName, const std::string& lan = "");
    float GetVoiceLength(const std::string& fileName, const std::string& lan = "");
    void PlayEnglishVoice(const std::string& filename);

    // --- the special player -------------------------------------------------------
    // `delay` has no effect.
    void PlaySoundEffect(const std::string& soundname, float volume = 1, float delay = 0);

    // The resource path of a voice (the language folder as described above).
    static std::string VoicePath(const std::string& fileName, const std::string& lan);

  private:
    static engine::AudioSource* SpecialPlayer();

    bool reportedNoSpecialPlayer_ = false;  // the missing node is logged once a run
    bool m_onBgMusic = true;
    bool m_onSound = true;
    bool m_onVoice = true;
    std::string bgMusicName;
};

}  // namespace ui
