/*
 * Finds sounds by resource path and keeps their decoded clips. AudioResources::Load passes the
 * path to the open device's ClipCache, which on a miss resolves it to a file, decodes that and
 * stores the clip. Root and resolver are process-wide settings, read at each resolve, so changing
 * them does not affect clips already cached.
 */
#include "engine/audio/audio_resources.h"

#include <filesystem>
#include <system_error>

#include "engine/audio/audio_device.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"

namespace engine {
namespace {

struct Settings {
    std::string root;
    bool rootSet = false;
    AudioResources::Resolver resolver;
};

Settings& State() {
    static Settings settings;
    return settings;
}

// The error_code form does not throw; a path that cannot be examined counts as no file.
bool IsRegularFile(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}

// A relative path of plain names: nothing that leaves the root.
bool StaysInside(std::string_view resourcePath) {
    if (resourcePath.empty()) return false;
    const std::filesystem::path p{std::string(resourcePath)};
    // Joining a rooted path to the base would replace the base. On Windows "C:x" is not absolute
    // yet has a root name, hence the separate tests.
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
    // Compares whole path parts: "a/../b" is refused, while "a..b/c" passes.
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

}  // namespace

void AudioResources::SetRoot(std::string root) {
    State().root = std::move(root);
    State().rootSet = !State().root.empty();
}

std::string AudioResources::GetRoot() {
    const Settings& s = State();
    // Unset, it is the game's resources folder as it is now (the program may move it).
    return s.rootSet ? s.root : Paths::Resources();
}

void AudioResources::SetResolver(Resolver resolver) {
    State().resolver = std::move(resolver);
}

std::string AudioResources::Resolve(std::string_view resourcePath) {
    const Resolver& r = State().resolver;
    // An installed resolver gets the path as given; the check for paths that leave the root is
    // part of DefaultResolve.
    return r ? r(resourcePath) : DefaultResolve(resourcePath);
}

std::string AudioResources::DefaultResolve(std::string_view resourcePath) {
    if (!StaysInside(resourcePath)) return {};
    const std::filesystem::path base = std::filesystem::path(GetRoot()) / std::string(resourcePath);
    for (const char* ext : {".ogg", ".wav"}) {
        std::filesystem::path candidate = base;
        // Appends to the name instead of replacing an extension: "Sound/a.b" is tried as
        // "Sound/a.b.ogg".
        candidate += ext;
        if (IsRegularFile(candidate)) return candidate.string();
    }
    if (IsRegularFile(base)) return base.string();
    return {};
}

std::shared_ptr<AudioClip> AudioResources::Load(std::string_view resourcePath) {
    AudioDevice* device = AudioDevice::Current();
    if (!device) {
        static bool logged = false;
        if (!logged) {
            logged = true;
            Log::Warning("audio: no audio device is open; sounds cannot be loaded (" +
                         std::string(resourcePath) + ", further ones are not logged)");
        }
        return nullptr;
    }
    return device->Clips().Load(resourcePath);
}

// Only successes are stored, so a missing or undecodable sound is looked up again at the next
// call. Repeated loads of a cached path share one clip.
std::shared_ptr<AudioClip> ClipCache::Load(std::string_view resourcePath) {
    if (auto it = clips_.find(resourcePath); it != clips_.end()) return it->second;
    const std::string file = AudioResources::Resolve(resourcePath);
    if (file.empty()) return nullptr;
    std::shared_ptr<AudioClip> clip = AudioClip::LoadFile(file);
    if (!clip) return nullptr;
    clip->SetName(std::string(resourcePath));
    clips_.emplace(std::string(resourcePath), clip);
    return clip;
}

bool ClipCache::Contains(std::string_view resourcePath) const {
    return clips_.find(resourcePath) != clips_.end();
}

// Drops the cache's reference only. Sources and voices that hold the clip keep it, and a later
// Load decodes a new one.
void ClipCache::Unload(std::string_view resourcePath) {
    if (auto it = clips_.find(resourcePath); it != clips_.end()) clips_.erase(it);
}

}  // namespace engine
