// bake_sound: renders the sound recipes into the folder tree the game reads.
//
//   bake_sound --out DIR [--assets assets/sound] [--format ogg|wav] [--quality 0.4]
//              [--stamps FILE] [--only NAME] [--table]
//
// --only renders the recipes of one name or resource path ("great", "Sound/Voice/Chinese/great")
// for tweaking; --table prints a Markdown table of every sound
// (name, file, length, peak, description) on standard output; the summary and timing go to
// standard error. Exit status 0 on success, 1 on a bad recipe or option.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "tools/bake/sound/bake.h"

namespace {

namespace sound = bake::sound;

// Returns the failure status so that callers can write `return Usage(...)`. The help option
// ignores it and exits with 0.
int Usage(const char* problem) {
    std::fprintf(stderr,
                 "bake_sound: %s\n"
                 "usage: bake_sound --out DIR [--assets DIR] [--format ogg|wav] [--quality Q]\n"
                 "                  [--stamps FILE] [--only NAME] [--table]\n",
                 problem);
    return 1;
}

// Takes a shorter way than the full bake: no name list, no coverage check and no skipping, so the
// recipe is rendered on each call. The file carries no stamp, which makes the next full bake
// render it again. It also ignores --stamps and --table.
int BakeOne(const std::string& assets, const std::string& out, const std::string& only,
            const sound::EncodeSettings& settings) {
    std::string error;
    auto recipes = sound::LoadRecipeFolder(assets, &error);
    // The comma operator prints the message and then yields 1 as the return value.
    if (!recipes) return std::fprintf(stderr, "bake_sound: %s\n", error.c_str()), 1;
    int done = 0;
    for (const sound::Recipe& recipe : *recipes) {
        // A bare name can match several recipes, such as "great" in both voice folders, and all of
        // them are made. A resource path picks out one folder.
        if (recipe.name != only && sound::ResourcePath(recipe) != only) continue;
        sound::Pcm pcm;
        auto bytes = sound::BakeRecipe(recipe, settings, &pcm, &error);
        if (!bytes) return std::fprintf(stderr, "bake_sound: %s\n", error.c_str()), 1;
        const std::filesystem::path target =
            std::filesystem::path(out) / sound::OutputPath(recipe, settings.format);
        std::filesystem::create_directories(target.parent_path());
        std::ofstream file(target, std::ios::binary);
        file.write(reinterpret_cast<const char*>(bytes->data()),
                   static_cast<std::streamsize>(bytes->size()));
        if (!file) return std::fprintf(stderr, "bake_sound: cannot write %s\n", target.c_str()), 1;
        std::fprintf(stderr, "bake_sound: %s (%.2f s, peak %.2f, %zu bytes)\n", target.c_str(),
                     pcm.Seconds(), pcm.Peak(), bytes->size());
        ++done;
    }
    // A filter that matched nothing is an error, so a mistyped name does not pass for success.
    if (done > 0) return 0;
    std::fprintf(stderr, "bake_sound: no recipe named '%s'\n", only.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string assets = "assets/sound";
    std::string out;
    std::string only;
    bool table = false;
    sound::BakeOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Moves `i` on to the value it returns, so the loop does not read that value as an option.
        // For "--out build" at i = 1 it returns argv[2], and the loop goes on at 3. At the end of
        // the list it returns null.
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (arg == "--out" || arg == "--assets" || arg == "--format" || arg == "--quality" ||
            arg == "--stamps" || arg == "--only") {
            // Called once for the whole group, because each call uses up an argument.
            const char* v = value();
            if (v == nullptr) return Usage("an option lacks its value");
            if (arg == "--out") out = v;
            if (arg == "--assets") assets = v;
            if (arg == "--stamps") options.stampFile = v;
            if (arg == "--only") only = v;
            if (arg == "--format" && !sound::ParseFormat(v, &options.encode.format)) {
                return Usage("--format is ogg or wav");
            }
            if (arg == "--quality") {
                char* end = nullptr;
                options.encode.quality = std::strtod(v, &end);
                // `end == v` means no number was read, and a character left at `end` means
                // trailing text: "0.4x" stops at the x and is refused.
                if (end == v || *end != '\0' || options.encode.quality < -0.1 ||
                    options.encode.quality > 1.0) {
                    return Usage("--quality is a number from -0.1 to 1");
                }
            }
        } else if (arg == "--table") {
            table = true;
        } else if (arg == "--help" || arg == "-h") {
            Usage("renders the sound recipes");
            return 0;
        } else {
            return Usage(("unknown option " + std::string(arg)).c_str());
        }
    }
    // Checked ahead of the --only branch, because BakeOne writes below this folder too.
    if (out.empty()) return Usage("--out is required");
    if (!only.empty()) return BakeOne(assets, out, only, options.encode);

    // The measured time covers loading, checking and writing as well as rendering.
    const auto begin = std::chrono::steady_clock::now();
    std::string error;
    auto baked = sound::BakeSounds(assets, out, options, &error);
    if (!baked) {
        std::fprintf(stderr, "bake_sound: %s\n", error.c_str());
        return 1;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    double audio = 0.0;
    size_t bytes = 0;
    int skipped = 0;
    for (const sound::BakedSound& s : *baked) {
        // Skipped sounds count too, with the length from their stamp and the size of the file on
        // disk, so the totals describe the whole set and not just this run's work.
        audio += s.seconds;
        bytes += s.bytes;
        skipped += s.skipped ? 1 : 0;
    }
    // 1048576 is 1024 * 1024, the number of bytes in a MiB.
    std::fprintf(stderr,
                 "bake_sound: %zu sounds (%d unchanged), %.1f s of audio, %.1f MiB, in %.2f s\n",
                 baked->size(), skipped, audio, bytes / 1048576.0, seconds);
    if (table) {
        std::printf("| sound | file | length | peak | meant to sound like |\n");
        std::printf("|---|---|---|---|---|\n");
        for (const sound::BakedSound& s : *baked) {
            std::printf("| %s | %s | %.2f s%s | %.2f | %s |\n", s.name.c_str(), s.path.c_str(),
                        s.seconds, s.loop ? " loop" : "", s.peak, s.about.c_str());
        }
    }
    return 0;
}
