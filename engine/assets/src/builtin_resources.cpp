/*
 * Finds and reads resource files below a root folder by a path without extension. The requested
 * kinds select extensions from a fixed table, and Resolve tries them in table order until one
 * names a regular file. Read adds the file contents and logs what went wrong; ReadText and
 * ReadBytes are built on it. Paths pass Admit before they are joined to the root.
 */
#include "engine/assets/builtin_resources.h"

#include <cstdio>
#include <memory>
#include <system_error>

#include "engine/assets/resource_path.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"

namespace engine {
namespace {

struct KindExtensions {
    ResourceKind kind;
    std::vector<std::string_view> extensions;
};

// Order matters: the first existing file wins, in table order whatever way the kinds were
// combined. With a.json and a.txt both present, a request for text "a" gets a.json.
const std::vector<KindExtensions>& Table() {
    static const std::vector<KindExtensions> table = {
        {ResourceKind::Texture, {".png", ".jpg"}},
        {ResourceKind::Sound, {".ogg", ".wav"}},
        {ResourceKind::Text, {".json", ".txt", ".xml", ".csv", ".bytes"}},
        {ResourceKind::Font, {".ttf", ".otf", ".ttc"}},
        {ResourceKind::Hyphenation, {".dic"}},
    };
    return table;
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

std::optional<std::vector<uint8_t>> ReadWholeFile(const std::filesystem::path& file) {
    // unique_ptr skips its deleter for null, so a failed open does not reach fclose.
    std::unique_ptr<std::FILE, FileCloser> f(std::fopen(file.c_str(), "rb"));
    if (!f) return std::nullopt;
    std::vector<uint8_t> bytes;
    uint8_t buffer[64 * 1024];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, f.get())) > 0)
        bytes.insert(bytes.end(), buffer, buffer + n);
    // fread returns 0 both at the end and on an error, so ferror tells them apart. An empty file
    // yields an empty vector, not nullopt.
    if (std::ferror(f.get())) return std::nullopt;
    return bytes;
}

// True when `path` may be used; otherwise logs why not.
bool Admit(std::string_view path) {
    const std::string why = CheckResourcePath(path);
    if (why.empty()) return true;
    Log::Warning("Resources: refused path '" + std::string(path) + "': " + why);
    return false;
}

}  // namespace

BuiltinResources::BuiltinResources() : root_(DefaultRoot()) {}
BuiltinResources::BuiltinResources(std::filesystem::path root) : root_(std::move(root)) {}

std::filesystem::path BuiltinResources::ProgramFolder() { return Paths::ProgramDir(); }

std::filesystem::path BuiltinResources::DefaultRoot() { return Paths::Resources(); }

std::vector<std::string_view> BuiltinResources::Extensions(ResourceKind kinds) {
    std::vector<std::string_view> out;
    for (const KindExtensions& k : Table())
        if (HasKind(kinds, k.kind)) out.insert(out.end(), k.extensions.begin(), k.extensions.end());
    return out;
}

std::optional<std::filesystem::path> BuiltinResources::Resolve(std::string_view path,
                                                               ResourceKind kinds) const {
    if (!Admit(path)) return std::nullopt;
    for (std::string_view ext : Extensions(kinds)) {
        // The extension is appended, not replaced: "icons/v1.2" becomes "icons/v1.2.png", where
        // replacing would drop the ".2".
        std::filesystem::path candidate = root_ / (std::string(path) + std::string(ext));
        std::error_code ec;
        // The error_code overload does not throw; a candidate that cannot be examined counts as
        // absent.
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::vector<uint8_t>> BuiltinResources::Read(std::string_view path,
                                                           ResourceKind kinds,
                                                           const char* what) const {
    // Resolve checks the path too, but its nullopt would be taken here for a missing file and
    // logged a second time.
    if (!Admit(path)) return std::nullopt;
    std::optional<std::filesystem::path> file = Resolve(path, kinds);
    if (!file) {
        std::string tried;
        for (std::string_view ext : Extensions(kinds))
            tried += (tried.empty() ? "" : " ") + std::string(ext);
        Log::Warning("Resources: no " + std::string(what) + " '" + std::string(path) + "' (" +
                     tried + ") in " + root_.string());
        return std::nullopt;
    }
    std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(*file);
    if (!bytes) Log::Warning("Resources: " + file->string() + " cannot be read");
    return bytes;
}

std::optional<std::string> BuiltinResources::ReadText(std::string_view path) const {
    std::optional<std::vector<uint8_t>> bytes = Read(path, ResourceKind::Text, "text");
    if (!bytes) return std::nullopt;
    size_t skip = 0;
    // Drops a UTF-8 byte order mark: EF BB BF 68 69 becomes "hi", and a file of just the mark
    // becomes an empty string.
    if (bytes->size() >= 3 && (*bytes)[0] == 0xEF && (*bytes)[1] == 0xBB && (*bytes)[2] == 0xBF)
        skip = 3;
    return std::string(bytes->begin() + static_cast<ptrdiff_t>(skip), bytes->end());
}

std::optional<std::vector<uint8_t>> BuiltinResources::ReadBytes(std::string_view path,
                                                                ResourceKind kinds) const {
    return Read(path, kinds, "resource");
}

}  // namespace engine
