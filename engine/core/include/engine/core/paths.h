#pragma once
// The one place that decides the program's folders:
//   streaming assets  <program dir>/StreamingAssets   (bundles, scene records)
//   built-in resources <program dir>/Resources        (sounds, fonts, texts)
//   persistent data   $XDG_DATA_HOME/coralcove  (~/.local/share/coralcove)
//   cache             $XDG_CACHE_HOME/coralcove (~/.cache/coralcove)
//   pictures          $XDG_PICTURES_DIR/Coral Cove (or ~/Pictures/Coral Cove)
// The program may move the data root (--data-dir) and the program dir
// (tests point it at a build tree). Nothing here creates folders.
#include <string>
#include <string_view>

namespace engine {

class Paths {
public:
    static std::string ProgramDir();
    static std::string StreamingAssets();
    static std::string Resources();
    static std::string PersistentData();
    static std::string Cache();
    static std::string Pictures();

    static void SetProgramDir(std::string dir);
    static void SetPersistentData(std::string dir);
    static void SetCache(std::string dir);
    static void SetPictures(std::string dir);

    // `root` + "/" + `relative` when `relative` stays inside `root`: no
    // absolute path, no "..", no backslash, no NUL, no empty name. An
    // empty string when it would leave.
    static std::string JoinInside(std::string_view root, std::string_view relative);
    // Creates a folder and its parents; false when it cannot.
    static bool EnsureFolder(const std::string& dir);
};

}  // namespace engine
