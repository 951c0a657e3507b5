#pragma once
// The checking half of the bake: everything read from assets/ and checked, ready to be written.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/bake/art/recipe.h"
#include "bake_config.h"
#include "font_files.h"
#include "tools/bake/main/language_texts.h"
#include "scene_records.h"
#include "template_check.h"
#include "tools/bake/main/text_cipher.h"

namespace bake {

struct AtlasGroup {
    std::string group;
    std::vector<art::Recipe> sprites;  // in recipe-file order
    std::vector<art::Recipe> pages;    // textures of their own, named by the recipe
};

struct TextureOutput {
    std::string path;  // resource path without extension: "Texture/bg/bg_1"
    art::Recipe recipe;
};

struct TemplateGroup {
    std::string group;
    std::vector<CheckedTemplate> templates;
};

struct ResourceLayout {
    std::string path;  // resource path without extension: "Particle/Prefab/Sparkle"
    std::filesystem::path file;
};

// A skeletal rig that parsed (engine/anim/skeleton_data.h): Resources/Rig/<name>.json.
struct RigFile {
    std::string name;
    std::filesystem::path file;
};

struct BakePlan {
    std::filesystem::path assets;
    BakeConfig config;
    std::optional<TextCipher> cipher;
    std::vector<SceneRecord> records;
    std::vector<AtlasGroup> atlases;
    std::vector<TextureOutput> textures;
    std::vector<TemplateGroup> templates;
    std::vector<ResourceLayout> resourceLayouts;
    std::vector<RigFile> rigs;
    std::vector<LanguageTable> texts;
    std::vector<FontFile> fonts;
    std::string fishInfo, decorInfo;  // the texts to write
    bool sounds = false;              // assets/<sound>/names.json exists
};

// Reads and checks everything; errors name the file and the item. `checkSounds` also checks
// the sound recipes against the names the game plays.
BakePlan PlanBake(const std::filesystem::path& assets, bool checkSounds,
                  std::vector<std::string>& errors, std::vector<std::string>& warnings);

}  // namespace bake
