#pragma once
// The sound part of the bake: reads assets/sound (recipes and the list of names the game plays),
// checks that every name has a recipe in the right folder, renders every recipe and writes
//   <out>/Sound/Effect/<name>.ogg   and   <out>/Sound/BgMusic/<name>.ogg
// (or .wav), the paths the game's sound player asks the built-in resources for.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "tools/bake/sound/encode.h"
#include "tools/bake/sound/recipe.h"

namespace bake::sound {

// assets/sound/names.json: the names the game plays from each folder, and which of them it
// plays looping (those must be rendered as seamless loops).
struct SoundNames {
    std::vector<std::string> effects;  // Sound/Effect
    std::vector<std::string> music;    // Sound/BgMusic
    std::vector<std::string> looping;
};

std::optional<SoundNames> LoadSoundNames(const std::string& path, std::string* error = nullptr);

// Every problem as a sentence: a name without a recipe, a recipe in the other folder, a looping
// name whose recipe does not loop, a recipe that no name asks for. Empty when all is well.
std::vector<std::string> CheckCoverage(const std::vector<Recipe>& recipes,
                                       const SoundNames& names);

// "Sound/Effect/button.ogg": where a recipe's file goes below the output root.
std::string OutputPath(const Recipe& recipe, Format format);

// Ogg serial number of a recipe's stream (fixed per name, so output is reproducible).
uint32_t StreamSerial(const Recipe& recipe);

struct EncodeSettings {
    Format format = Format::Ogg;
    double quality = 0.4;  // Vorbis quality, -0.1..1
};

// Renders and encodes one recipe.
std::optional<std::vector<uint8_t>> BakeRecipe(const Recipe& recipe, const EncodeSettings& settings,
                                               Pcm* rendered = nullptr,
                                               std::string* error = nullptr);

struct BakeOptions {
    EncodeSettings encode;
    // When set, a file of recipe fingerprints: recipes whose fingerprint and output file are
    // unchanged since the last bake are not rendered again.
    std::string stampFile;
};

struct BakedSound {
    std::string name;
    std::string path;  // relative to the output root
    std::string about;
    double seconds = 0.0;
    float peak = 0.0f;
    size_t bytes = 0;
    bool loop = false;
    bool skipped = false;  // unchanged since the last bake
};

// The whole step: loads `assetsFolder` (assets/sound), checks the coverage of names.json,
// renders and writes every recipe below `outFolder`. On failure returns nullopt with one
// sentence in `*error` (or an error log line when `error` is null).
std::optional<std::vector<BakedSound>> BakeSounds(const std::string& assetsFolder,
                                                  const std::string& outFolder,
                                                  const BakeOptions& options = {},
                                                  std::string* error = nullptr);

}  // namespace bake::sound
