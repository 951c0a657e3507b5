#pragma once
// The built-in resources: the folder engine::Paths::Resources() names (beside
// the program unless the program moved it), holding files that are found by
// path without extension, as the game names them:
//   "Sound/Effect/button"   -> Resources/Sound/Effect/button.ogg or .wav
//   "Texture/bg/bg_1"       -> Resources/Texture/bg/bg_1.png
//   "Language/UI_Language"  -> Resources/Language/UI_Language.json or .txt
//   "Font/English"          -> Resources/Font/English.ttf, .otf or .ttc
// Extensions by kind, tried in this order:
//   Texture .png .jpg | Sound .ogg .wav | Text .json .txt .xml .csv .bytes |
//   Font .ttf .otf .ttc
// With several kinds, the kinds are tried in that order too. Paths must pass
// CheckResourcePath (resource_path.h): a refused path finds nothing and logs
// one warning. Paths compare exactly (case-sensitive). Main thread or not:
// the object is only read after its root is set.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class ResourceKind : unsigned {
    Texture = 1u << 0,
    Sound = 1u << 1,
    Text = 1u << 2,
    Font = 1u << 3,
    Hyphenation = 1u << 4,  // libhyphen pattern files (.dic)
    Any = 0x1Fu,
};
constexpr ResourceKind operator|(ResourceKind a, ResourceKind b) {
    return static_cast<ResourceKind>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool HasKind(ResourceKind set, ResourceKind kind) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(kind)) != 0;
}

class BuiltinResources {
  public:
    // Rooted at DefaultRoot() as it is when constructed.
    BuiltinResources();
    explicit BuiltinResources(std::filesystem::path root);

    // The game's resources folder, engine::Paths::Resources(): it follows
    // Paths::SetProgramDir, so every reader finds the same files.
    static std::filesystem::path DefaultRoot();
    // The program folder, engine::Paths::ProgramDir().
    static std::filesystem::path ProgramFolder();

    void SetRoot(std::filesystem::path root) { root_ = std::move(root); }
    const std::filesystem::path& Root() const { return root_; }

    // The full path of the first existing regular file for `path` among the
    // extensions of `kinds`; nullopt when none exists or the path is refused.
    std::optional<std::filesystem::path> Resolve(std::string_view path,
                                                 ResourceKind kinds = ResourceKind::Any) const;
    // A text resource (a leading UTF-8 byte order mark is dropped); nullopt
    // with one warning when absent, refused or unreadable.
    std::optional<std::string> ReadText(std::string_view path) const;
    // The bytes of a resource of `kinds`; nullopt with one warning as above.
    std::optional<std::vector<uint8_t>> ReadBytes(std::string_view path,
                                                  ResourceKind kinds = ResourceKind::Any) const;

    // The extensions tried for `kinds`, in order (".png", ...).
    static std::vector<std::string_view> Extensions(ResourceKind kinds);

  private:
    std::optional<std::vector<uint8_t>> Read(std::string_view path, ResourceKind kinds,
                                             const char* what) const;
    std::filesystem::path root_;
};

}  // namespace engine
