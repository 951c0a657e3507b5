/*
 * Plays sounds by hanging an AudioSource on a child node for each one, except background music,
 * whose source sits on the manager's own node. Effects are only nodes: nothing here lists them,
 * they are found again by node name and are destroyed by a timed Destroy or by the DelayedEffect
 * routine. "Music" sounds are also entered in two maps, by id and by path, that point at the same
 * source and must change together. FixedUpdate sweeps the id map and stops what has ended, through
 * the same StopMusicEntry that the public stops use. Sources are kept as handles and fetched again
 * at each use, because a node may have been destroyed in between.
 */
#include "game/audio/audio_manager.h"

#include "game/context/game_context.h"

#include <random>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_resources.h"
#include "engine/core/destroy.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/net/web_request.h"
#include "engine/render/camera.h"
#include "engine/sched/routine.h"
#include "game/resources/res_manager.h"

namespace ui {

using engine::AudioClip;
using engine::AudioSource;
using engine::Log;
using engine::Node;

REGISTER_COMPONENT(AudioManager) {}


namespace {

const std::string kNotFound = "Sound not found: ";

// A fresh random id in the usual 8-4-4-4-12 form (version 4). Its own
// generator: the game's seeded draws must not depend on how many sounds
// were played.
std::string NewGuid() {
    static std::mt19937_64 generator{std::random_device{}()};
    static constexpr char kHex[] = "0123456789abcdef";
    // Two 64-bit draws give 32 hex digits, each half read from its highest four bits down.
    const uint64_t halves[2] = {generator(), generator()};
    std::string digits;
    for (uint64_t half : halves)
        for (int shift = 60; shift >= 0; shift -= 4) digits += kHex[(half >> shift) & 0xF];
    // The two fixed digits of a version 4 id: digit 12 is the version, and digit 16 is the
    // variant, which must be 8, 9, a or b. A drawn '7' gives 7 % 4 = 3 and so 'b'; a drawn 'a'
    // gives ('a' - '0') = 49, 49 % 4 = 1 and so '9'.
    digits[12] = '4';
    digits[16] = kHex[8 + (digits[16] - '0') % 4];
    return digits.substr(0, 8) + "-" + digits.substr(8, 4) + "-" + digits.substr(12, 4) + "-" +
           digits.substr(16, 4) + "-" + digits.substr(20);
}

}  // namespace

AudioManager* AudioManager::Instance() {
    if (AudioManager* live = game::Remembered<AudioManager>().Get()) return live;
    engine::Engine* e = engine::Engine::Current();
    if (!e) return nullptr;
    Node* node = e->Scenes().Persistent().CreateRoot(kNodeName);
    // Awake runs at once (the node is active in an open scene) and takes the instance.
    node->AddComponent<AudioManager>();
    // Read again rather than taken from AddComponent: Awake is what records the instance, so this
    // returns whichever manager is the recorded one.
    return game::Remembered<AudioManager>().Get();
}

void AudioManager::Awake() {
    // Only one manager may live. A second one destroys its whole node and returns before it
    // records itself or makes a source, so the first keeps its sounds.
    if (AudioManager* live = game::Remembered<AudioManager>().Get(); live && live != this) {
        engine::Destroy(GetNode());
        return;
    }
    GetNode()->SetName(kNodeName);
    game::Remembered<AudioManager>() = engine::Handle<AudioManager>(this);
    AudioSource* music = GetComponent<AudioSource>();
    // A source already on the node is used with the loop and play-on-awake settings it came with;
    // only one made here is set up to loop and to wait for Play.
    if (!music) {
        music = GetNode()->AddComponent<AudioSource>();
        music->SetLoop(true);
        music->SetPlayOnAwake(false);
    }
    // Background music plays on the mixer's reserved channel.
    music->SetMusic(true);
    m_musicAS = SourceHandle(music);
    if (engine::Engine* e = engine::Engine::Current()) e->Scenes().DontDestroyOnLoad(GetNode());
}

void AudioManager::OnDestroy() {
    game::ForgetRemembered<AudioManager>(this);
}

// Strictly below: a volume of exactly kSilenceVolume still plays.
bool AudioManager::Silenced() { return engine::AudioListener::GetVolume() < kSilenceVolume; }

std::shared_ptr<AudioClip> AudioManager::LoadClip(std::string_view resourcePath) const {
    return engine::AudioResources::Load(searchPath + std::string(resourcePath));
}

AudioSource* AudioManager::MakeSourceNode(std::string name, const std::shared_ptr<AudioClip>& clip,
                                          float volume, bool loop) {
    // The child starts at the main camera's position and is not moved afterwards; with no camera
    // it stays where CreateChild put it. The caller must call Play.
    Node* node = GetNode()->CreateChild(std::move(name));
    if (engine::Camera* camera = engine::Camera::Main())
        node->SetPosition(camera->GetNode()->GetPosition());
    AudioSource* source = node->AddComponent<AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetLoop(loop);
    source->SetVolume(volume);
    source->SetClip(clip);
    return source;
}

// --- effects -----------------------------------------------------------------

void AudioManager::PlaySoundEffect(const std::string& resourcePath, float volume, float delay,
                                   bool addition) {
    if (Silenced()) return;
    if (loadPath == LoadPath::StreamingAssets) {
        PlayStreamed(resourcePath, volume, delay);
        return;
    }
    std::shared_ptr<AudioClip> clip = LoadClip(resourcePath);
    if (!clip) {
        Log::Warning(kNotFound + resourcePath);
        return;
    }
    // The clip takes the path without searchPath as its name, and the effect's node takes the
    // clip's name. The check against doubling and StopSoundEffect both compare that node name with
    // what callers pass.
    clip->SetName(resourcePath);
    PlaySoundEffect(clip, volume, delay, addition);
}

void AudioManager::PlayStreamed(const std::string& resourcePath, float volume, float delay) {
    // The three parts are joined as they stand, with no separator or extension added, so they must
    // bring their own.
    const std::string url =
        shell::ResManager::PathUtil::streamingAssetPath() + searchPath + resourcePath;
    // Owned by this component: the answer is dropped once the manager is gone.
    engine::WebRequest::Get(url, this, [this, resourcePath, volume, delay](const engine::WebResponse& r) {
        // The answer comes after this call has returned, which is why the lambda holds its own
        // copies of the path and numbers. Data that makes no clip plays nothing and logs nothing.
        if (!r.ok) {
            Log::Warning(kNotFound + r.error);
            return;
        }
        if (std::shared_ptr<AudioClip> clip =
                AudioClip::LoadMemory(resourcePath, r.body.data(), r.body.size()))
            PlaySoundEffect(clip, volume, delay, true);
    });
}

void AudioManager::PlaySoundEffect(const std::shared_ptr<AudioClip>& clip, float volume,
                                   float delay, bool addition) {
    // The gate is checked here as well as in the path version, because clips also come directly
    // from callers and from web answers, by which time the volume may have changed.
    if (!clip || Silenced()) return;
    if (!addition) {
        // Not doubled while a sound of this name still plays.
        for (const auto& child : GetNode()->Children()) {
            // A node already queued for destruction does not count as playing, and neither does an
            // effect still waiting out its delay.
            if (child->IsDestroyQueued() || child->GetName() != clip->GetName()) continue;
            if (AudioSource* s = child->GetComponent<AudioSource>(); s && s->IsPlaying()) return;
        }
    }
    AudioSource* source = MakeSourceNode(clip->GetName(), clip, volume, false);
    if (delay <= 0) {
        source->Play();
        // Nothing tracks the node after this, so its end is arranged now: a clip of 2 s has its
        // node destroyed 2 s later.
        engine::Destroy(source->GetNode(), clip->GetLength());
        return;
    }
    StartCoroutine(DelayedEffect(engine::Handle<AudioSource>(source), delay));
}

// Waits, plays, waits for the clip's length and destroys the node: a delay of 0.5 s and a clip of
// 2 s end it about 2.5 s after the request. StopSoundEffect or StopAll may destroy the node during
// either wait, so the handle is asked again after each one; a raw pointer could dangle.
engine::Routine AudioManager::DelayedEffect(engine::Handle<AudioSource> source, float delay) {
    co_await engine::WaitForSeconds(delay);
    AudioSource* s = source.Get();
    if (!s) co_return;
    s->Play();
    co_await engine::WaitForSeconds(s->GetClipLength());
    if (AudioSource* after = source.Get()) engine::Destroy(after->GetNode());
}

float AudioManager::GetSoundLength(const std::string& resourcePath) {
    std::shared_ptr<AudioClip> clip = LoadClip(resourcePath);
    if (!clip) {
        Log::Warning(kNotFound + resourcePath);
        return 0;
    }
    return clip->GetLength();
}

void AudioManager::StopSoundEffect(std::string_view resourcePath) {
    std::vector<AudioSource*> sources;
    GetNode()->GetComponentsInChildren<AudioSource>(sources, true);
    for (AudioSource* s : sources) {
        Node* node = s->GetNode();
        // The manager's own node carries the background music and must survive, so it is passed
        // over along with looping sources.
        if (node == GetNode() || node->IsDestroyQueued() || s->GetLoop()) continue;
        // A part of the name is enough: "Sound/Effect/button" also matches a node named
        // "Sound/Effect/button2". Only the first match goes, so overlapping effects of one name
        // need one call each.
        if (node->GetName().find(resourcePath) == std::string::npos) continue;
        engine::Destroy(node);
        return;
    }
}

// --- "music" sounds ------------------------------------------------------------

AudioSource* AudioManager::KnownMusic(const std::string& path) const {
    // An unknown path and a path whose source was destroyed both give nullptr, so callers start a
    // new sound in either case.
    auto known = m_musicPathAudio.find(path);
    return known == m_musicPathAudio.end() ? nullptr : known->second.Get();
}

std::optional<std::string> AudioManager::GuidOf(const AudioSource* source) const {
    // A linear search by source, since the path map holds no id.
    for (const auto& [guid, handle] : m_musicAudio)
        if (handle.Get() == source) return guid;
    return std::nullopt;
}

std::optional<std::string> AudioManager::ResumeMusic(AudioSource* source, bool isLoop) {
    // The loop flag takes effect only on a restart; a sound that is playing keeps the one it has.
    // The volume given to PlayMusic is not applied to a known source at all.
    if (!source->IsPlaying()) {
        source->SetLoop(isLoop);
        source->Play();
    }
    return GuidOf(source);
}

std::string AudioManager::StartMusic(const std::string& path,
                                     const std::shared_ptr<AudioClip>& clip, float volume,
                                     bool isLoop) {
    const std::string guid = NewGuid();
    AudioSource* source = MakeSourceNode("Music_" + guid, clip, volume, isLoop);
    source->Play();
    // Both maps get the same source: GuidOf and StopMusicEntry match entries across them by it.
    // Assigning by path also replaces a dead handle left from an earlier sound of that path.
    m_musicAudio[guid] = SourceHandle(source);
    m_musicPathAudio[path] = SourceHandle(source);
    return guid;
}

// Every child of the manager's node survives scene changes with it, so
// dontDestroy asks for nothing more.
std::optional<std::string> AudioManager::PlayMusic(const std::string& resourcePath, float volume,
                                                   bool isLoop, bool /*dontDestroy*/) {
    if (AudioSource* known = KnownMusic(resourcePath)) return ResumeMusic(known, isLoop);
    std::shared_ptr<AudioClip> clip = LoadClip(resourcePath);
    if (!clip) return std::nullopt;
    return StartMusic(resourcePath, clip, volume, isLoop);
}

// A clip is known by its name, which for clips of the resources is their path.
std::optional<std::string> AudioManager::PlayMusic(const std::shared_ptr<AudioClip>& clip,
                                                   float volume, bool isLoop, bool /*dontDestroy*/) {
    if (!clip) return std::nullopt;
    if (AudioSource* known = KnownMusic(clip->GetName())) return ResumeMusic(known, isLoop);
    return StartMusic(clip->GetName(), clip, volume, isLoop);
}

void AudioManager::Forget(SourceMap& map, const AudioSource* source) {
    // Matches by source because the caller knows only the other map's key. The source must be
    // live: a null one would match every dead handle.
    std::erase_if(map, [source](const auto& entry) { return entry.second.Get() == source; });
}

// The two stops mirror each other: the entry's live source is stopped, its
// entry in the other map dropped and its node destroyed; the key itself is
// always forgotten.
void AudioManager::StopMusicEntry(SourceMap& map, const std::string& key, SourceMap& other) {
    auto known = map.find(key);
    if (known == map.end()) return;
    if (AudioSource* s = known->second.Get()) {
        s->Stop();
        // Done while the source can still be matched. It erases only from the other map, so the
        // iterator into this one stays valid for the erase below.
        Forget(other, s);
        engine::Destroy(s->GetNode());
    }
    map.erase(known);
}

void AudioManager::StopMusicByPath(const std::string& path) {
    StopMusicEntry(m_musicPathAudio, path, m_musicAudio);
}

void AudioManager::StopMusicByGUID(const std::string& guid) {
    StopMusicEntry(m_musicAudio, guid, m_musicPathAudio);
}

AudioSource* AudioManager::GetMusicByGUID(const std::string& guid) const {
    auto known = m_musicAudio.find(guid);
    return known == m_musicAudio.end() ? nullptr : known->second.Get();
}

AudioSource* AudioManager::GetMusicByPath(const std::string& path) const { return KnownMusic(path); }

// The clean-up of ended "music" sounds: at every fixed step while any is known.
void AudioManager::FixedUpdate() {
    if (m_musicAudio.empty()) return;
    m_removeGuids.clear();  // keeps its storage: nothing is allocated per step
    // The ids are gathered first and stopped afterwards, because StopMusicByGUID erases from the
    // map this loop walks.
    for (const auto& [guid, handle] : m_musicAudio) {
        const AudioSource* s = handle.Get();
        // Looping sounds stay until they are stopped by a caller, even when not playing; a dead
        // handle is swept whatever its kind.
        if (!s || (!s->GetLoop() && !s->IsPlaying())) m_removeGuids.push_back(guid);
    }
    for (const std::string& guid : m_removeGuids) StopMusicByGUID(guid);
}

// --- background music ------------------------------------------------------------

void AudioManager::PlayBgMusic(const std::string& resourcePath, bool isContinue) {
    // A missing tune plays nothing, without a log line.
    if (std::shared_ptr<AudioClip> clip = LoadClip(resourcePath)) PlayBgMusic(clip, isContinue);
}

void AudioManager::PlayBgMusic(const std::shared_ptr<AudioClip>& clip, bool isContinue) {
    AudioSource* music = m_musicAS.Get();
    if (!clip || !music) return;
    const std::shared_ptr<AudioClip>& current = music->GetClip();
    // A clip loaded anew under the same name counts as the same tune, so asking for it again does
    // not restart the music.
    const bool same = current && (current == clip || current->GetName() == clip->GetName());
    if (isContinue && same && music->IsPlaying()) return;
    music->SetClip(clip);
    music->Play();
}

void AudioManager::StopBgMusic() {
    if (AudioSource* music = m_musicAS.Get()) music->Stop();
}

float AudioManager::bgMusicVolume() const {
    const AudioSource* music = m_musicAS.Get();
    // Without a source the volume reads as 0, and setting it does nothing.
    return music ? music->GetVolume() : 0.0f;
}

void AudioManager::bgMusicVolume(float value) {
    if (AudioSource* music = m_musicAS.Get()) music->SetVolume(value);
}

float AudioManager::volume() { return engine::AudioListener::GetVolume(); }

void AudioManager::volume(float value) { engine::AudioListener::SetVolume(value); }

void AudioManager::StopAll(bool stopBgMusic) {
    for (const auto& [guid, handle] : m_musicAudio) {
        if (AudioSource* s = handle.Get()) {
            s->Stop();
            engine::Destroy(s->GetNode());
        }
    }
    // Both maps are emptied together, so no path or id leads to a node just destroyed and the next
    // PlayMusic starts afresh.
    m_musicAudio.clear();
    m_musicPathAudio.clear();
    // What remains are the effects; the "music" nodes queued above are skipped. The background
    // source is on the manager's own node, not a child, so only the flag below decides about it.
    for (const auto& child : GetNode()->Children())
        if (!child->IsDestroyQueued()) engine::Destroy(child.get());
    if (stopBgMusic) StopBgMusic();
}

}  // namespace ui
