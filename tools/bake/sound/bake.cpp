/*
 * Renders sound recipes and encodes them as WAV or Ogg, leaving alone the outputs whose stamp
 * still matches. BakeSounds drives the work: it loads recipes and names, has CheckCoverage compare
 * them, then handles one recipe at a time and saves the stamps once at the end. The first failure
 * ends the run, and the stamps gathered in that run are then not saved. Problems pass through
 * Report, which chooses between the caller's string and the log.
 */
#include "tools/bake/sound/bake.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "tools/bake/sound/dsp.h"
#include "tools/bake/sound/fields.h"

namespace bake::sound {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Raised whenever the synthesiser's output for an unchanged recipe changes, so that stamps
// written by an older baker are not trusted.
constexpr int kSynthVersion = 1;

// The message goes to the caller's string when there is one and to the log otherwise, never to
// both.
bool Report(std::string message, std::string* error) {
    if (error != nullptr) {
        *error = std::move(message);
    } else {
        engine::Log::Error(message);
    }
    return false;
}

std::optional<std::string> ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Writes beside the target and renames at the end, so a write that fails leaves an earlier file as
// it was. A folder that could not be made shows up when the stream does not open.
bool WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    const fs::path temp = path.string() + ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        if (!out) return false;
    }
    fs::rename(temp, path, ec);
    return !ec;
}

// Hashes the inputs a bake depends on, joined by '|' so that neighbouring values do not run
// together. Quality is part of the text for WAV too, although BakeRecipe uses it only for Ogg, so
// changing it makes WAV files again.
std::string Fingerprint(const Recipe& recipe, const EncodeSettings& settings) {
    const std::string text = recipe.text + "|" + FormatExtension(settings.format) + "|" +
                             FormatNumber(settings.quality) + "|" + std::to_string(kSynthVersion);
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx",
                  static_cast<unsigned long long>(HashSeed(text.data(), text.size())));
    return hex;
}

// Appends to `out` and stops at the first bad entry, so names read before it stay in the list. The
// message is kept in `f`, where the caller finds it.
bool ReadNameList(Fields& f, const char* key, std::vector<std::string>* out) {
    const json* list = f.Get(key);
    if (list == nullptr || !list->is_array()) {
        f.Fail("'" + std::string(key) + "' must be a list of names");
        return false;
    }
    for (const json& name : *list) {
        if (!name.is_string() || name.get<std::string>().empty()) {
            f.Fail("'" + std::string(key) + "' holds a value that is not a name: " + name.dump());
            return false;
        }
        out->push_back(name.get<std::string>());
    }
    return true;
}

}  // namespace

std::optional<SoundNames> LoadSoundNames(const std::string& path, std::string* error) {
    auto text = ReadText(path);
    if (!text) {
        Report(path + ": cannot be read", error);
        return std::nullopt;
    }
    json document = json::parse(*text, nullptr, false);
    if (document.is_discarded()) {
        Report(path + ": not valid JSON", error);
        return std::nullopt;
    }
    Fields f(document, path);
    f.String("about", {});
    SoundNames names;
    // The chain stops at the first list that fails. Its value is not needed, because the failure
    // is recorded in `f` and f.Ok() decides below.
    ReadNameList(f, "Sound/Effect", &names.effects) &&
        ReadNameList(f, "Sound/BgMusic", &names.music) &&
        ReadNameList(f, "looping", &names.looping);
    f.RejectUnknown();
    if (!f.Ok()) {
        Report(f.Error(), error);
        return std::nullopt;
    }
    return names;
}

// Compares in both directions: each name on the lists needs a recipe in the right folder, and each
// recipe must be named by a list. All problems are gathered, and an empty result means the two
// agree.
std::vector<std::string> CheckCoverage(const std::vector<Recipe>& recipes,
                                       const SoundNames& names) {
    std::vector<std::string> problems;
    std::map<std::string, const Recipe*> byName;
    // The map points into `recipes`, which outlives it here. For a repeated name emplace keeps the
    // first recipe.
    for (const Recipe& recipe : recipes) byName.emplace(recipe.name, &recipe);
    std::set<std::string> named;
    auto check = [&](const std::vector<std::string>& list, const std::string& folder) {
        for (const std::string& name : list) {
            named.insert(name);
            auto it = byName.find(name);
            if (it == byName.end()) {
                problems.push_back("Sound/" + folder + "/" + name + " has no recipe");
            } else if (it->second->folder != folder) {
                problems.push_back(RecipeLabel(*it->second) + ": the game reads it from Sound/" +
                                   folder + ", the recipe puts it in Sound/" +
                                   it->second->folder);
            }
        }
    };
    // Both calls must come before the loops below, since they fill `named`, which those loops
    // consult.
    check(names.effects, "Effect");
    check(names.music, "BgMusic");
    for (const std::string& name : names.looping) {
        auto it = byName.find(name);
        if (!named.contains(name)) {
            // A name on a folder list but without a recipe has already been reported by `check`,
            // so the next branch passes over it. The loop test runs one way: a looping recipe
            // missing from the "looping" list is no problem.
            problems.push_back("looping name '" + name + "' is in neither folder's list");
        } else if (it != byName.end() && !it->second->loop) {
            problems.push_back(RecipeLabel(*it->second) +
                               ": the game plays it looping, the recipe is not a loop");
        }
    }
    for (const Recipe& recipe : recipes) {
        if (!named.contains(recipe.name)) {
            problems.push_back(RecipeLabel(recipe) + ": no name of the game's list asks for it");
        }
    }
    return problems;
}

// The path is relative to the output folder. No dot is added here, so FormatExtension has to
// supply it.
std::string OutputPath(const Recipe& recipe, Format format) {
    return "Sound/" + recipe.folder + "/" + recipe.name + FormatExtension(format);
}

// Derived from the name alone, so a sound keeps its serial when its recipe changes. The mask keeps
// the low 31 bits, which stay positive when read as a signed number: 0x80000001 becomes 1.
uint32_t StreamSerial(const Recipe& recipe) {
    return static_cast<uint32_t>(HashSeed(recipe.name.data(), recipe.name.size()) & 0x7FFFFFFF);
}

std::optional<std::vector<uint8_t>> BakeRecipe(const Recipe& recipe, const EncodeSettings& settings,
                                               Pcm* rendered, std::string* error) {
    Pcm pcm = Render(recipe);
    std::optional<std::vector<uint8_t>> bytes;
    if (settings.format == Format::Wav) {
        bytes = EncodeWav(pcm);
    } else {
        std::string problem;
        bytes = EncodeOgg(pcm, settings.quality, StreamSerial(recipe), recipe.name, &problem);
        if (!bytes) Report(RecipeLabel(recipe) + ": " + problem, error);
    }
    // The samples are moved out only after encoding has read them. The caller receives them even
    // when encoding failed.
    if (rendered != nullptr) *rendered = std::move(pcm);
    return bytes;
}

std::optional<std::vector<BakedSound>> BakeSounds(const std::string& assetsFolder,
                                                  const std::string& outFolder,
                                                  const BakeOptions& options, std::string* error) {
    auto recipes = LoadRecipeFolder(assetsFolder, error);
    if (!recipes) return std::nullopt;
    auto names = LoadSoundNames((fs::path(assetsFolder) / "names.json").string(), error);
    if (!names) return std::nullopt;
    // Runs before any rendering, so a mismatch leaves the output folder untouched. Only the first
    // problem is spelled out: with three, the message ends in "(and 2 more problems)".
    if (auto problems = CheckCoverage(*recipes, *names); !problems.empty()) {
        std::string message = problems.front();
        if (problems.size() > 1) {
            message += " (and " + std::to_string(problems.size() - 1) + " more problems)";
        }
        Report(message, error);
        return std::nullopt;
    }

    json stamps = json::object();
    if (!options.stampFile.empty()) {
        if (auto text = ReadText(options.stampFile)) {
            stamps = json::parse(*text, nullptr, false);
            // A damaged stamp file counts as an empty one, which means every sound is baked again.
            if (!stamps.is_object()) stamps = json::object();
        }
    }

    std::vector<BakedSound> baked;
    for (const Recipe& recipe : *recipes) {
        BakedSound sound;
        sound.name = recipe.name;
        sound.path = OutputPath(recipe, options.encode.format);
        sound.about = recipe.about;
        sound.loop = recipe.loop;
        const fs::path target = fs::path(outFolder) / sound.path;
        const std::string fingerprint = Fingerprint(recipe, options.encode);
        // The contains test keeps operator[] from inserting a null entry. The conditional yields a
        // copy, so assigning to `stamps` further down does not change `stamp`.
        const json& stamp = stamps.contains(recipe.name) ? stamps[recipe.name] : json();
        std::error_code ec;
        // Skipping needs an equal fingerprint and an existing file of the recorded size. If the
        // stamp says 1200 bytes and the file has 900, the sound is baked again. The file's content
        // is not read.
        if (stamp.is_object() && stamp.value("fingerprint", "") == fingerprint &&
            fs::is_regular_file(target, ec) &&
            fs::file_size(target, ec) == stamp.value("bytes", size_t{0})) {
            sound.skipped = true;
            // Nothing is rendered for a skipped sound, so its figures come from the stamp of the
            // bake that made it.
            sound.seconds = stamp.value("seconds", 0.0);
            sound.peak = stamp.value("peak", 0.0f);
            sound.bytes = stamp.value("bytes", size_t{0});
            baked.push_back(sound);
            continue;
        }
        Pcm pcm;
        auto bytes = BakeRecipe(recipe, options.encode, &pcm, error);
        if (!bytes) return std::nullopt;
        if (!WriteBytes(target, *bytes)) {
            Report(target.string() + ": cannot be written", error);
            return std::nullopt;
        }
        sound.seconds = pcm.Seconds();
        sound.peak = pcm.Peak();
        sound.bytes = bytes->size();
        // Recorded only once the file is written, so a stamp does not describe output that failed
        // to reach the disk. Entries for recipes that are gone stay in the object.
        stamps[recipe.name] = {{"fingerprint", fingerprint},
                               {"bytes", sound.bytes},
                               {"seconds", sound.seconds},
                               {"peak", sound.peak}};
        baked.push_back(sound);
    }
    // An empty stampFile turns off both reading and saving, so nothing carries over to the next
    // run.
    if (!options.stampFile.empty() &&
        !WriteBytes(options.stampFile,
                    [&] {
                        const std::string text = stamps.dump(1) + "\n";
                        return std::vector<uint8_t>(text.begin(), text.end());
                    }())) {
        Report(options.stampFile + ": cannot be written", error);
        return std::nullopt;
    }
    return baked;
}

}  // namespace bake::sound
