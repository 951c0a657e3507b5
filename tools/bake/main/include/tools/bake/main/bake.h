#pragma once
// The bake: assets/ -> the runnable tree the program reads.
//
//   <out>/StreamingAssets/AssetBundle/Atlas/<group>atlas.ab      sprites of an atlas group
//   <out>/StreamingAssets/AssetBundle/Prefabs/<group>prefabs.ab  node templates of a group
//   <out>/StreamingAssets/AssetBundle/SceneInfor/SceneInfor.txt  scene records, paths enciphered
//   <out>/Resources/Texture/..., Particle/...                    textures and templates by path
//   <out>/Resources/Sound/..., Font/..., Language/...            sounds, fonts, texts, info files
//   <out>/.bake/stamp.json                                       fingerprints of the inputs
//
// Everything is checked before anything is written; any error stops the bake and names the file
// and the item. Units whose inputs (and the bake program itself) are unchanged are not made
// again. The same inputs give the same bytes.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace bake {

struct BakeOptions {
    std::filesystem::path assets;  // the assets folder (holds bake.json)
    std::filesystem::path out;     // the runnable tree
    bool checkOnly = false;        // check everything, write nothing
    bool sounds = true;            // bake the sounds too (tests of other parts leave them out)
    std::function<void(const std::string&)> progress;  // one line per step; may be empty
};

struct BakeReport {
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    int unitsMade = 0;
    int unitsSkipped = 0;
    bool Ok() const { return errors.empty(); }
};

BakeReport Bake(const BakeOptions& options);

// Where the stamp file of an output tree lives.
std::filesystem::path StampPath(const std::filesystem::path& out);

}  // namespace bake
