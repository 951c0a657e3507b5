/*
 * Turns a folder of recipes into stamped Ogg or WAV files and leaves alone those already up to
 * date. BakeSounds loads the recipes and the name lists and writes nothing unless CheckCoverage
 * finds that they agree. For each recipe it then compares a fingerprint with the stamp inside the
 * existing output file; on a mismatch it renders, encodes with a new stamp and swaps the file in.
 * The resource path ties the steps together: it feeds the fingerprint, the Ogg serial, the output
 * path and the set of made files that RemoveStale spares.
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
#include "fields.h"

namespace bake::sound {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Raised whenever the synthesiser's output for an unchanged recipe changes, so that files
// stamped by an older baker are made again.
constexpr int kSynthVersion = 3;

// Used both in the keys of names.json ("Sound/Voice/English") and as keys of SoundNames::voices,
// from which CheckCoverage builds the folder it compares with Recipe::folder, so the spelling must
// match the recipes' folders.
constexpr const char* kVoiceLanguages[] = {"English", "Chinese"};

// Hands the message to the caller or, when `error` is null, to the log. The result is false in
// both cases, so a failing path can report and return in one statement.
bool Report(std::string message, std::string* error) {
    if (error != nullptr) {
        *error = std::move(message);
    } else {
        engine::Log::Error(message);
    }
    return false;
}

// Binary mode keeps the bytes as they are, with no line-end translation; ReadBytes relies on that
// for the baked sounds.
std::optional<std::string> ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::optional<std::vector<uint8_t>> ReadBytes(const fs::path& path) {
    auto text = ReadText(path);
    if (!text) return std::nullopt;
    return std::vector<uint8_t>(text->begin(), text->end());
}

// Writes to "<path>.part" in the same folder and then renames it over the target, so an
// interrupted bake leaves the old file or none under the real name, not half a new one.
bool WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::error_code ec;
    // The result is not checked here: if the folder could not be made, opening the temporary file
    // below fails.
    fs::create_directories(path.parent_path(), ec);
    const fs::path temp = path.string() + ".part";
    {
        // The inner block closes the stream, and so flushes it, before the rename; Windows would
        // also refuse to rename a file that is still open.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        if (!out) return false;
    }
    fs::rename(temp, path, ec);
    return !ec;
}

// Hashes everything that decides a file's content into 16 hex digits, so a change to any part
// gives a stamp mismatch and a new render. The engine version counts for voices only: a new speech
// engine does not remake effects or music.
std::string Fingerprint(const Recipe& recipe, const EncodeSettings& settings) {
    const std::string text = ResourcePath(recipe) + "|" + recipe.text + "|" +
                             FormatExtension(settings.format) + "|" +
                             FormatNumber(settings.quality) + "|" + std::to_string(kSynthVersion) +
                             (recipe.kind == RecipeKind::Voice ? "|" + SpeechEngineVersion() : "");
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx",
                  static_cast<unsigned long long>(HashSeed(text.data(), text.size())));
    return hex;
}

// The stamp kept in a baked file: "<fingerprint> <seconds> <peak>".
struct Stamp {
    // Holds no spaces, which lets ParseStamp read it back as a single word.
    std::string fingerprint;
    double seconds = 0.0;
    float peak = 0.0f;
};

// A sound of 0.12 seconds with peak 0.85 gives the 16 digits followed by " 0.120000 0.850000". A
// skipped sound reports these rounded values.
std::string StampText(const Stamp& stamp) {
    char text[96];
    std::snprintf(text, sizeof text, "%s %.6f %.6f", stamp.fingerprint.c_str(), stamp.seconds,
                  static_cast<double>(stamp.peak));
    return text;
}

// A stamp with a missing or unreadable part gives nullopt, which BakeSounds treats like no stamp
// at all: the file is made again.
std::optional<Stamp> ParseStamp(const std::string& text) {
    std::istringstream in(text);
    Stamp stamp;
    if (!(in >> stamp.fingerprint >> stamp.seconds >> stamp.peak)) return std::nullopt;
    return stamp;
}

// Problems are left in `f`, which LoadSoundNames asks at the end. An empty list is accepted, a
// missing one is not.
bool ReadNameList(Fields& f, const std::string& key, std::vector<std::string>* out) {
    const json* list = f.Get(key);
    if (list == nullptr || !list->is_array()) {
        f.Fail("'" + key + "' must be a list of names");
        return false;
    }
    for (const json& name : *list) {
        if (!name.is_string() || name.get<std::string>().empty()) {
            f.Fail("'" + key + "' holds a value that is not a name: " + name.dump());
            return false;
        }
        out->push_back(name.get<std::string>());
    }
    return true;
}

// Encodes rendered samples with their stamp in the chosen format.
std::optional<std::vector<uint8_t>> Encode(const Recipe& recipe, const Pcm& pcm,
                                           const EncodeSettings& settings,
                                           std::string_view stamp, std::string* error) {
    if (settings.format == Format::Wav) return EncodeWav(pcm, stamp);
    std::string problem;
    auto bytes = EncodeOgg(pcm, settings.quality, StreamSerial(recipe), ResourcePath(recipe),
                           &problem, stamp);
    if (!bytes) Report(RecipeLabel(recipe) + ": " + problem, error);
    return bytes;
}

// Baked files under outFolder/Sound that no recipe makes any more (a recipe removed, or the
// other format): only files that carry a stamp are touched, so nothing put there by other
// means is lost. A left-over .ogg would otherwise shadow a newer .wav of the same name.
void RemoveStale(const fs::path& outFolder, const std::set<std::string>& made) {
    std::error_code ec;
    const fs::path root = outFolder / "Sound";
    if (!fs::is_directory(root, ec)) return;
    // Collected first and removed after the walk, so the tree does not change under the iterator.
    std::vector<fs::path> stale;
    // The `ec` forms end the walk on an error instead of throwing.
    for (auto it = fs::recursive_directory_iterator(root, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const fs::path& path = it->path();
        if (!it->is_regular_file() || (path.extension() != ".ogg" && path.extension() != ".wav")) {
            continue;
        }
        // Forward slashes on every platform, to compare equal to the OutputPath strings in `made`.
        // After a change from Ogg to WAV, `made` holds "Sound/Effect/button.wav", so
        // "Sound/Effect/button.ogg" goes on to the stamp test.
        const std::string relative = fs::relative(path, outFolder, ec).generic_string();
        if (made.contains(relative)) continue;
        if (auto bytes = ReadBytes(path); bytes && ReadStamp(*bytes)) stale.push_back(path);
    }
    for (const fs::path& path : stale) fs::remove(path, ec);
}

}  // namespace

std::optional<SoundNames> LoadSoundNames(const std::string& path, std::string* error) {
    auto text = ReadText(path);
    if (!text) {
        Report(path + ": cannot be read", error);
        return std::nullopt;
    }
    // With exceptions turned off, bad JSON comes back as a discarded value.
    json document = json::parse(*text, nullptr, false);
    if (document.is_discarded()) {
        Report(path + ": not valid JSON", error);
        return std::nullopt;
    }
    Fields f(document, path);
    f.String("about", {});
    SoundNames names;
    // `ok` only stops the reading at the first bad list; whether the load failed is decided by `f`
    // below.
    bool ok = ReadNameList(f, "Sound/Effect", &names.effects) &&
              ReadNameList(f, "Sound/BgMusic", &names.music) &&
              ReadNameList(f, "looping", &names.looping);
    for (const char* language : kVoiceLanguages) {
        ok = ok && ReadNameList(f, std::string("Sound/Voice/") + language, &names.voices[language]);
    }
    f.RejectUnknown();
    if (!f.Ok()) {
        Report(f.Error(), error);
        return std::nullopt;
    }
    return names;
}

std::vector<std::string> CheckCoverage(const std::vector<Recipe>& recipes,
                                       const SoundNames& names) {
    std::vector<std::string> problems;
    // A multimap because one name may have several recipes, such as "great" in both voice folders.
    std::multimap<std::string, const Recipe*> byName;
    for (const Recipe& recipe : recipes) byName.emplace(recipe.name, &recipe);
    std::set<std::string> asked;  // resource paths the game plays
    // A recipe in the wrong folder shows up twice: if "button" is asked for in Effect but its
    // recipe says BgMusic, this check reports the folder, and the last loop reports that
    // Sound/BgMusic/button is never played.
    auto check = [&](const std::vector<std::string>& list, const std::string& folder) {
        for (const std::string& name : list) {
            asked.insert("Sound/" + folder + "/" + name);
            auto [first, last] = byName.equal_range(name);
            bool found = false;
            for (auto it = first; it != last; ++it) found = found || it->second->folder == folder;
            if (found) continue;
            if (first == last) {
                problems.push_back("Sound/" + folder + "/" + name + " has no recipe");
            } else {
                problems.push_back(RecipeLabel(*first->second) + ": the game reads it from Sound/" +
                                   folder + ", the recipe puts it in Sound/" +
                                   first->second->folder);
            }
        }
    };
    check(names.effects, "Effect");
    check(names.music, "BgMusic");
    for (const auto& [language, list] : names.voices) check(list, "Voice/" + language);
    for (const std::string& name : names.looping) {
        const bool listed = std::find(names.effects.begin(), names.effects.end(), name) !=
                                names.effects.end() ||
                            std::find(names.music.begin(), names.music.end(), name) !=
                                names.music.end();
        if (!listed) {
            problems.push_back("looping name '" + name + "' is in neither folder's list");
            continue;
        }
        auto [first, last] = byName.equal_range(name);
        for (auto it = first; it != last; ++it) {
            const Recipe& recipe = *it->second;
            // A voice that happens to share the name is passed over, as `looping` speaks only of
            // effects and music. A name without a recipe was already reported above.
            if ((recipe.folder == "Effect" || recipe.folder == "BgMusic") && !recipe.loop) {
                problems.push_back(RecipeLabel(recipe) +
                                   ": the game plays it looping, the recipe is not a loop");
            }
        }
    }
    for (const Recipe& recipe : recipes) {
        if (!asked.contains(ResourcePath(recipe))) {
            problems.push_back(RecipeLabel(recipe) + ": the game never plays " +
                               ResourcePath(recipe));
        }
    }
    return problems;
}

std::string OutputPath(const Recipe& recipe, Format format) {
    return ResourcePath(recipe) + FormatExtension(format);
}

uint32_t StreamSerial(const Recipe& recipe) {
    const std::string path = ResourcePath(recipe);
    // Keeps the low 31 bits, so the serial stays non-negative in the signed int that libogg takes.
    return static_cast<uint32_t>(HashSeed(path.data(), path.size()) & 0x7FFFFFFF);
}

std::optional<std::vector<uint8_t>> BakeRecipe(const Recipe& recipe, const EncodeSettings& settings,
                                               Pcm* rendered, std::string* error) {
    std::string problem;
    Pcm pcm = Render(recipe, &problem);
    // Empty samples are how Render signals failure.
    if (pcm.samples.empty()) return Report(problem, error), std::nullopt;
    // The empty stamp means that a file made from these bytes is neither skipped by a later
    // BakeSounds nor deleted by RemoveStale.
    auto bytes = Encode(recipe, pcm, settings, {}, error);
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
    if (auto problems = CheckCoverage(*recipes, *names); !problems.empty()) {
        std::string message = problems.front();
        if (problems.size() > 1) {
            message += " (and " + std::to_string(problems.size() - 1) + " more problems)";
        }
        Report(message, error);
        return std::nullopt;
    }

    std::vector<BakedSound> baked;
    std::set<std::string> made;
    // An explicit object, so a bake without recipes records "{}" rather than "null".
    json record = json::object();
    for (const Recipe& recipe : *recipes) {
        BakedSound sound;
        sound.name = recipe.name;
        sound.path = OutputPath(recipe, options.encode.format);
        sound.about = recipe.about;
        sound.loop = recipe.loop;
        // Entered before the skip decision, otherwise RemoveStale would delete the files that were
        // left unchanged.
        made.insert(sound.path);
        const fs::path target = fs::path(outFolder) / sound.path;
        const std::string fingerprint = Fingerprint(recipe, options.encode);

        std::optional<Stamp> found;
        if (auto bytes = ReadBytes(target)) {
            // A file that is absent, unstamped or has a malformed stamp leaves `found` empty and
            // is baked.
            if (auto text = ReadStamp(*bytes)) found = ParseStamp(*text);
            sound.bytes = bytes->size();
        }
        if (found && found->fingerprint == fingerprint) {
            sound.skipped = true;
            // Length and peak come from the stamp, which saves decoding the file.
            sound.seconds = found->seconds;
            sound.peak = found->peak;
        } else {
            std::string problem;
            const Pcm pcm = Render(recipe, &problem);
            if (pcm.samples.empty()) return Report(problem, error), std::nullopt;
            // Measured on the rendered samples, before any loss in the Ogg encoding.
            sound.seconds = pcm.Seconds();
            sound.peak = pcm.Peak();
            const std::string stamp = StampText({fingerprint, sound.seconds, sound.peak});
            auto bytes = Encode(recipe, pcm, options.encode, stamp, error);
            if (!bytes) return std::nullopt;
            if (!WriteBytes(target, *bytes)) {
                Report(target.string() + ": cannot be written", error);
                return std::nullopt;
            }
            sound.bytes = bytes->size();
        }
        // Keyed by resource path, since names alone can repeat between the voice folders.
        record[ResourcePath(recipe)] = {{"fingerprint", fingerprint},
                                        {"bytes", sound.bytes},
                                        {"seconds", sound.seconds},
                                        {"peak", sound.peak},
                                        {"skipped", sound.skipped}};
        baked.push_back(std::move(sound));
    }
    // Reached only when every recipe succeeded, so a failed bake deletes no older sounds.
    RemoveStale(outFolder, made);
    if (!options.stampFile.empty()) {
        const std::string text = record.dump(1) + "\n";
        if (!WriteBytes(options.stampFile, std::vector<uint8_t>(text.begin(), text.end()))) {
            Report(options.stampFile + ": cannot be written", error);
            return std::nullopt;
        }
    }
    return baked;
}

bool BakeSounds(const std::string& assetsSoundDir, const std::string& outResourcesDir,
                const EncodeSettings& settings, std::string* error) {
    // `stampFile` stays empty, so no JSON record is written. Passing a BakeOptions selects the
    // other overload, not this one again.
    BakeOptions options;
    options.encode = settings;
    return BakeSounds(assetsSoundDir, outResourcesDir, options, error).has_value();
}

}  // namespace bake::sound
