#pragma once
// assets/scenes.json, the source of the scene records file:
//
//   {"records": [
//     {"scene": "Common", "atlases": ["common"], "templates": ["common"]},
//     {"scene": "main", "atlases": ["main", "fish"], "templates": ["main"]}
//   ]}
//
// Each record becomes one line of StreamingAssets/AssetBundle/SceneInfor/SceneInfor.txt: the
// scene name, then every bundle path enciphered, separated by single spaces; atlas bundles
// ("Atlas/<group>atlas.ab") first, then template bundles ("Prefabs/<group>prefabs.ab"), each in
// the order written. Lines end in "\n".
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/bake/main/text_cipher.h"

namespace bake {

inline constexpr const char* kCommonRecord = "Common";

struct SceneRecord {
    std::string scene;
    std::vector<std::string> atlases;    // atlas groups
    std::vector<std::string> templates;  // template groups
};

// Groups (the names of bundles less "atlas.ab" / "prefabs.ab") are lower-case letters, digits
// and '_', as bundle names are lower case.
bool IsGroupName(const std::string& name);

std::string AtlasBundlePath(const std::string& group);     // "Atlas/mainatlas.ab"
std::string TemplateBundlePath(const std::string& group);  // "Prefabs/mainprefabs.ab"

// Reads and checks the form of `file` (label: its file name); nullopt with the problems in
// `errors`. Scene names are unique and contain no space; groups are lower case.
std::optional<std::vector<SceneRecord>> LoadSceneRecords(const std::filesystem::path& file,
                                                         std::vector<std::string>& errors);

// The text of the scene records file; nullopt when a path does not encipher.
std::optional<std::string> WriteSceneInfor(const std::vector<SceneRecord>& records,
                                           const TextCipher& cipher);

}  // namespace bake
