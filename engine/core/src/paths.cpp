/*
 * Works out the folders the program reads and writes, and joins relative paths below a root. A
 * folder set by a caller is returned as given; otherwise the data, cache and picture folders come
 * from XDG variables with defaults under the home folder, plus a subfolder for the program. Set-up
 * calls and lookups share one static PathState, so overrides must be set before the paths are
 * first used.
 */
#include "engine/core/paths.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace engine {
namespace {

struct PathState {
    std::string programDir, data, cache, pictures;
};

PathState& PathsState() {
    static PathState s;
    return s;
}

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    // An empty variable counts as unset, so callers need to test only for an empty string.
    return v && *v ? std::string(v) : std::string();
}

std::string Home() {
    std::string h = Env("HOME");
    return h.empty() ? std::string("/tmp") : h;
}

// XDG_PICTURES_DIR usually lives in ~/.config/user-dirs.dirs, not in the
// environment: read it there, as the desktop does.
std::string PicturesFromUserDirs() {
    std::string config = Env("XDG_CONFIG_HOME");
    if (config.empty()) config = Home() + "/.config";
    std::ifstream in(config + "/user-dirs.dirs");
    std::string line;
    while (std::getline(in, line)) {
        const std::string key = "XDG_PICTURES_DIR=\"";
        // The key must start the line, so commented-out entries are passed over.
        if (line.rfind(key, 0) != 0) continue;
        std::string v = line.substr(key.size());
        if (!v.empty() && v.back() == '"') v.pop_back();
        // Only a leading $HOME is expanded: "$HOME/Photos" with home "/home/me" becomes
        // "/home/me/Photos".
        if (v.rfind("$HOME", 0) == 0) v = Home() + v.substr(5);
        return v;
    }
    return {};
}

}  // namespace

std::string Paths::ProgramDir() {
    PathState& s = PathsState();
    if (s.programDir.empty()) {
        std::error_code ec;
        auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        // The result is kept after the first call; if the link cannot be read, the current
        // directory stands in.
        s.programDir = ec ? std::string(".") : exe.parent_path().string();
    }
    return s.programDir;
}

std::string Paths::StreamingAssets() { return ProgramDir() + "/StreamingAssets"; }
std::string Paths::Resources() { return ProgramDir() + "/Resources"; }

std::string Paths::PersistentData() {
    PathState& s = PathsState();
    if (!s.data.empty()) return s.data;
    std::string base = Env("XDG_DATA_HOME");
    if (base.empty()) base = Home() + "/.local/share";
    return base + "/coralcove";
}

std::string Paths::Cache() {
    PathState& s = PathsState();
    if (!s.cache.empty()) return s.cache;
    std::string base = Env("XDG_CACHE_HOME");
    if (base.empty()) base = Home() + "/.cache";
    return base + "/coralcove";
}

std::string Paths::Pictures() {
    PathState& s = PathsState();
    if (!s.pictures.empty()) return s.pictures;
    std::string base = Env("XDG_PICTURES_DIR");
    if (base.empty()) base = PicturesFromUserDirs();
    if (base.empty()) base = Home() + "/Pictures";
    return base + "/Coral Cove";
}

void Paths::SetProgramDir(std::string dir) { PathsState().programDir = std::move(dir); }
void Paths::SetPersistentData(std::string dir) { PathsState().data = std::move(dir); }
void Paths::SetCache(std::string dir) { PathsState().cache = std::move(dir); }
void Paths::SetPictures(std::string dir) { PathsState().pictures = std::move(dir); }

// Returns an empty string for a path it refuses, so callers must check for that. "a/b.png" under
// "/data" gives "/data/a/b.png", while "/a", "../a", "a//b" and "a/" are refused.
std::string Paths::JoinInside(std::string_view root, std::string_view relative) {
    if (relative.empty() || relative.front() == '/') return {};
    size_t start = 0;
    // The test includes size() itself so that a trailing slash yields one more, empty part and is
    // refused.
    while (start <= relative.size()) {
        size_t end = relative.find('/', start);
        if (end == std::string_view::npos) end = relative.size();
        const std::string_view part = relative.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return {};
        for (char c : part)
            if (c == '\\' || c == '\0') return {};
        start = end + 1;
    }
    std::string out(root);
    if (!out.empty() && out.back() != '/') out += '/';
    out += relative;
    return out;
}

bool Paths::EnsureFolder(const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // create_directories returns false for a folder that already exists, so success is judged by
    // whether the folder is there afterwards.
    return std::filesystem::is_directory(dir, ec);
}

}  // namespace engine
