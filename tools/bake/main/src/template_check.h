#pragma once
// Building every layout at bake time, as the game will: unknown components, fields, handlers and
// broken references are errors naming the file and the node. Sprite references are collected
// (by node) for the bake to check against the atlases that load with the template.
//
// While a TemplateChecker lives, the sprite lookup by name answers every name with a stand-in
// sprite of that name and remembers the names asked for: layouts build without the atlases, and
// the names that fields took are known. Only one may live at a time.
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace bake {

struct SpriteReference {
    std::string file;  // layout label ("layouts/main/UI.json")
    std::string node;  // "UI/buy": the root's name, then the path below it
    std::string name;  // as written: "btn", "main/btn", "Texture/bg/bg_1"
};

struct CheckedTemplate {
    std::string name;   // the template's name: its file name without ".json"
    std::string label;  // "layouts/main/UI.json"
    std::filesystem::path file;
    std::vector<SpriteReference> sprites;
};

class TemplateChecker {
  public:
    TemplateChecker();
    ~TemplateChecker();
    TemplateChecker(const TemplateChecker&) = delete;
    TemplateChecker& operator=(const TemplateChecker&) = delete;

    // Every <folder>/*.json (sorted by name) as one template; includes name other templates of
    // the same folder ("button" is <folder>/button.json), as they will inside the bundle.
    // `labelFolder` names the folder in messages.
    std::vector<CheckedTemplate> CheckFolder(const std::filesystem::path& folder,
                                             const std::string& labelFolder,
                                             std::vector<std::string>& errors);

    // One layout text; includes as above from `includeFolder`.
    bool CheckText(const std::string& label, const std::string& text,
                   const std::filesystem::path& includeFolder, const std::string& labelFolder,
                   CheckedTemplate& out, std::vector<std::string>& errors);

  private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace bake
