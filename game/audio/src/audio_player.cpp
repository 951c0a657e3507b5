/*
 * Turns bare file names into full asset paths and hands them to AudioManager, with separate
 * switches for background music, sounds and voices deciding whether a play request goes through.
 * The manager is fetched anew on each call, and when there is none the request is dropped or a
 * length reads as 0. PlaySoundEffect takes another route: it loads the clip itself and plays it on
 * one shared source that SpecialPlayer finds or creates in the scene.
 */
#include "game/audio/audio_player.h"

#include "game/context/game_context.h"
#include "engine/audio/audio_resources.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/render/camera.h"
#include "game/audio/audio_manager.h"
#include "game/language/language_manager.h"

namespace ui {

using engine::Log;

namespace {

// Plain concatenation: no separator is added, so the folder must bring its own. The view is copied
// first because std::string has no operator+ for a string_view before C++26.
std::string In(std::string_view folder, const std::string& name) {
    return std::string(folder) + name;
}

}  // namespace

AudioPlayer& AudioPlayer::Instance() { return game::GameContext::Current().Get<AudioPlayer>(); }

// A given language becomes a subfolder, so "en" and "a" yield kVoiceFolder + "en/a". An empty one
// falls back to the language manager's voice folder, which is joined as it stands, without a slash
// added.
std::string AudioPlayer::VoicePath(const std::string& fileName, const std::string& lan) {
    const std::string folder =
        lan.empty() ? LanguageManager::Instance().GetVoiceFolder() : lan + "/";
    return In(kVoiceFolder, folder + fileName);
}

void AudioPlayer::OnBgMusic(bool on) {
    // Set before PlayBgMusic runs, since that method returns early while the switch is off.
    m_onBgMusic = on;
    if (on) {
        PlayBgMusic(bgMusicName);
    } else if (AudioManager* m = AudioManager::Instance()) {
        m->StopBgMusic();
    }
}

void AudioPlayer::PlayBgMusic(const std::string& fileName) {
    // Remembered even while music is off, so that OnBgMusic(true) can start the track asked for
    // last. An empty name is remembered too; it starts nothing and leaves a running track alone.
    bgMusicName = fileName;
    if (!m_onBgMusic || fileName.empty()) return;
    if (AudioManager* m = AudioManager::Instance()) m->PlayBgMusic(In(kBgMusicFolder, fileName), true);
}

void AudioPlayer::PlaySound(const std::string& fileName, float volume, float delay) {
    if (!m_onSound) return;
    if (AudioManager* m = AudioManager::Instance())
        m->PlaySoundEffect(In(kEffectFolder, fileName), volume, delay, true);
}

float AudioPlayer::GetSoundLength(const std::string& fileName) {
    AudioManager* m = AudioManager::Instance();
    return m ? m->GetSoundLength(In(kEffectFolder, fileName)) : 0.0f;
}

void AudioPlayer::StopSound(const std::string& fileName) {
    if (AudioManager* m = AudioManager::Instance()) m->StopSoundEffect(In(kEffectFolder, fileName));
}

// Uses the effects folder and obeys the sound switch, not the music one. bgMusicName stays
// untouched, so OnBgMusic never restarts a track begun here.
void AudioPlayer::PlayMusic(const std::string& fileName, float volume, bool isLoop,
                            bool dontDestroy) {
    if (!m_onSound) return;
    if (AudioManager* m = AudioManager::Instance())
        m->PlayMusic(In(kEffectFolder, fileName), volume, isLoop, dontDestroy);
}

// Takes the same bare name as PlayMusic, because the path is rebuilt the same way.
void AudioPlayer::StopMusicByPath(const std::string& fileName) {
    if (AudioManager* m = AudioManager::Instance()) m->StopMusicByPath(In(kEffectFolder, fileName));
}

void AudioPlayer::PlayVoice(const std::string& fileName, const std::string& lan, float volume,
                            float delay) {
    const std::string path = VoicePath(fileName, lan);
    Log::Info("path: " + path);
    if (!m_onVoice) return;
    // addition false: a voice that still plays is not started again.
    if (AudioManager* m = AudioManager::Instance()) m->PlaySoundEffect(path, volume, delay, false);
}

void AudioPlayer::StopVoice(const std::string& fileName, const std::string& lan) {
    const std::string path = VoicePath(fileName, lan);
    Log::Info("path: " + path);
    if (!m_onVoice) return;
    if (AudioManager* m = AudioManager::Instance()) m->StopSoundEffect(path);
}

// Ignores the voice switch, so a caller can still time a step by the voice's length while voices
// are off.
float AudioPlayer::GetVoiceLength(const std::string& fileName, const std::string& lan) {
    const std::string path = VoicePath(fileName, lan);
    Log::Info("path: " + path);
    AudioManager* m = AudioManager::Instance();
    return m ? m->GetSoundLength(path) : 0.0f;
}

// Skips VoicePath, so the current language has no influence on the folder.
void AudioPlayer::PlayEnglishVoice(const std::string& filename) {
    if (!m_onVoice) return;
    if (AudioManager* m = AudioManager::Instance())
        m->PlaySoundEffect(In(kEnglishVoiceFolder, filename), 1, 0, false);
}

engine::AudioSource* AudioPlayer::SpecialPlayer() {
    engine::Engine* e = engine::Engine::Current();
    engine::Node* plugin = e ? e->Scenes().Find(kPluginManagerNode) : nullptr;
    if (!plugin) {
        // The platform node lives from the launch scene on; before it (or
        // without it) the special player cannot exist.
        AudioPlayer& player = Instance();
        if (!player.reportedNoSpecialPlayer_)
            Log::Warning(std::string("[AudioPlayer] no ") + kPluginManagerNode +
                         " node: the special sound player is not available");
        // Limits the warning to once per AudioPlayer, however often a sound is asked for without
        // the node.
        player.reportedNoSpecialPlayer_ = true;
        return nullptr;
    }
    if (engine::Node* existing = plugin->FindChild(kSpecialPlayerNode))
        if (engine::AudioSource* s = existing->GetComponent<engine::AudioSource>()) return s;
    engine::Node* node = plugin->CreateChild(kSpecialPlayerNode);
    // The camera's position is copied only at creation; later calls return the existing source
    // without moving it.
    if (engine::Camera* camera = engine::Camera::Main())
        node->SetPosition(camera->GetNode()->GetPosition());
    engine::AudioSource* source = node->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    return source;
}

void AudioPlayer::PlaySoundEffect(const std::string& soundname, float volume, float /*delay*/) {
    if (AudioManager::volume() < AudioManager::kSilenceVolume) return;
    const std::string path = In(kEffectFolder, soundname);
    // Loaded before the player is looked up, so a missing clip returns without creating the player
    // node.
    std::shared_ptr<engine::AudioClip> clip = engine::AudioResources::Load(path);
    if (!clip) return;
    clip->SetName(path);
    engine::AudioSource* source = SpecialPlayer();
    // One sound at a time: what is asked while it plays is dropped.
    if (!source || source->IsPlaying()) return;
    // The source is reused between sounds, so loop, volume and clip are set again before each
    // Play.
    source->SetLoop(false);
    source->SetVolume(volume);
    source->SetClip(clip);
    source->Play();
}

}  // namespace ui
