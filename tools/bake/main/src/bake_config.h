#pragma once
// assets/bake.json: what the bake makes of assets/, and its settings.
//
//   {
//     "cipherKey": "Kvyt",                       key of the scene records' path cipher
//     "atlasPage": {"maxSize": 2048, "padding": 2},
//     "atlases": {                               atlas group -> recipe files (relative to assets/)
//       "common": ["art/common.json"],
//       "start":  [{"file": "art/launch.json", "names": ["bg_consent"]}],  only matching names
//       "makeup": [{"file": "art/doll.json", "names": ["blusher_*"], "ownPages": true}]
//     },                                         ownPages: each recipe is a texture of its own in
//                                                the group's bundle, named as the recipe, not a sprite
//     "textures": [                              recipes written as Resources/<folder>/<name>.png
//       {"folder": "Texture/bg", "file": "art/launch.json", "names": ["bg_[0-9]*", "tankdi_*"]}
//     ],
//     "templates": "layouts",                    folder of template groups: <group>/<Name>.json
//     "resourceLayouts": {"Particle/Prefab": "layouts_resources/particles"},
//     "fonts": {                                 Resources/Font/<name> from a system font file
//       "English": {"file": "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
//       "Japanese": {"file": "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
//                    "family": "Noto Sans CJK JP"}
//     },
//     "hyphenation": {                           Resources/Hyphen/<name>.dic from a libhyphen
//       "German": "/usr/share/hyphen/hyph_de_DE.dic"      pattern file
//     },
//     "texts": "texts", "info": "info", "sound": "sound", "scenes": "scenes.json",
//     "rigs": "rigs"                             skeletal rigs <Name>.json, as Resources/Rig/<Name>
//   }
//
// Name patterns are shell globs (fnmatch). A recipe that a texture rule takes is not put into
// the atlases of its file. Paths inside assets/ must stay inside it.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bake {

struct RecipeSelection {
    std::string file;                // relative to the assets folder
    std::vector<std::string> names;  // globs; empty: every recipe of the file
    // Atlas groups only: the recipes become textures of their own (a page each, named by the
    // recipe) instead of sprites, for code that looks whole textures up by bare name.
    bool ownPages = false;
};

struct TextureRule {
    std::string folder;  // below Resources/ ("Texture/bg")
    RecipeSelection recipes;
};

struct FontEntry {
    std::string file;    // absolute, or relative to the assets folder
    std::string family;  // the face of a collection with this family name; "" = face 0
};

struct BakeConfig {
    std::string cipherKey;
    int pageMaxSize = 2048;
    int padding = 2;
    std::map<std::string, std::vector<RecipeSelection>> atlases;  // by group
    std::vector<TextureRule> textures;
    std::string templates = "layouts";
    std::map<std::string, std::string> resourceLayouts;  // Resources folder -> assets folder
    std::map<std::string, FontEntry> fonts;               // by font resource name
    std::map<std::string, std::string> hyphenation;       // dictionary name -> pattern file
    std::string texts = "texts";
    std::string info = "info";
    std::string sound = "sound";
    std::string scenes = "scenes.json";
    std::string rigs = "rigs";
};

// Reads and checks `file`; nullopt with every problem in `errors` ("bake.json: ...").
std::optional<BakeConfig> LoadBakeConfig(const std::filesystem::path& file,
                                         std::vector<std::string>& errors);

// True when `name` matches one of `globs` (or `globs` is empty).
bool MatchesAny(const std::vector<std::string>& globs, const std::string& name);

}  // namespace bake
