#pragma once
// The sound part of the bake: reads assets/sound (recipes and the list of names the game plays),
// checks that every name has a recipe in the right folder, renders every recipe and writes
//   <out>/Sound/Effect/<name>.ogg          <out>/Sound/BgMusic/<name>.ogg
//   <out>/Sound/Voice/English/<name>.ogg   <out>/Sound/Voice/Chinese/<name>.ogg
// (or .wav), the paths the game's sound player asks the built-in resources for.
//
// Incremental: every file written carries a stamp (a fingerprint of its recipe, the encoder
// settings and the synthesiser's version, plus its length and peak). A later bake that finds
// a file whose stamp matches leaves it alone, so an unchanged recipe is never rendered twice
// and a file replaced or damaged by hand is made again.
#include <cstddef>
#include <cstdint>
#include <map>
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
    std::vector<std::string> looping;  // names of the two lists above
    // Sound/Voice/<language folder>: "English" and "Chinese" -> names.
    std::map<std::string, std::vector<std::string>> voices;
};

std::optional<SoundNames> LoadSoundNames(const std::string& path, std::string* error = nullptr);

// Every problem as a sentence: a name without a recipe, a recipe in the other folder, a looping
// name whose recipe does not loop, a recipe that no name asks for. Empty when all is well.
std::vector<std::string> CheckCoverage(const std::vector<Recipe>& recipes,
                                       const SoundNames& names);

// "Sound/Effect/button.ogg": where a recipe's file goes below the output root.
std::string OutputPath(const Recipe& recipe, Format format);

// Ogg serial number of a recipe's stream (fixed per resource path, so output is reproducible).
uint32_t StreamSerial(const Recipe& recipe);

struct EncodeSettings {
    Format format = Format::Ogg;
    double quality = 0.4;  // Vorbis quality, -0.1..1
};

// Renders and encodes one recipe (without a stamp).
std::optional<std::vector<uint8_t>> BakeRecipe(const Recipe& recipe, const EncodeSettings& settings,
                                               Pcm* rendered = nullptr,
                                               std::string* error = nullptr);

struct BakeOptions {
    EncodeSettings encode;
    // When set, a JSON record of the bake (per resource path: fingerprint, bytes, seconds,
    // peak, skipped) is written there for people and scripts. Skipping unchanged recipes does
    // not need it: the stamps inside the files decide.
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
// sentence in `*error` (or an error log line when `error` is null); files already written
// stay (they are complete and stamped).
std::optional<std::vector<BakedSound>> BakeSounds(const std::string& assetsFolder,
                                                  const std::string& outFolder,
                                                  const BakeOptions& options = {},
                                                  std::string* error = nullptr);

// The baker's entry point: the same step writing Sound/... below `outResourcesDir` (the
// Resources/ folder of the runnable tree), skipping files whose recipe did not change.
// True on success; on failure false with one sentence naming the file and recipe in `*error`.
// (Pass EncodeSettings{} rather than a bare {} for the defaults: a bare {} also fits the
// overload above.)
bool BakeSounds(const std::string& assetsSoundDir, const std::string& outResourcesDir,
                const EncodeSettings& settings, std::string* error);

}  // namespace bake::sound
