// bake: turns assets/ into the runnable tree (see tools/bake/main/bake.h).
//
//   bake --assets DIR --out DIR [--check-only] [--quiet]
//
// Exit status 0 when everything was checked (and written); 1 with every problem on standard
// error, one line each naming the file and the item; 2 for a bad command line.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/core/log.h"
#include "tools/bake/main/bake.h"

int main(int argc, char** argv) {
    bake::BakeOptions options;
    bool quiet = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--assets" || arg == "--out") && i + 1 < argc) {
            (arg == "--assets" ? options.assets : options.out) = argv[++i];
        } else if (arg == "--check-only") {
            options.checkOnly = true;
        } else if (arg == "--quiet") {
            quiet = true;
        } else {
            std::fprintf(stderr, "usage: bake --assets DIR --out DIR [--check-only] [--quiet]\n");
            return 2;
        }
    }
    if (options.assets.empty() || (options.out.empty() && !options.checkOnly)) {
        std::fprintf(stderr, "usage: bake --assets DIR --out DIR [--check-only] [--quiet]\n");
        return 2;
    }
    engine::Log::SetEchoToStderr(true);
    if (!quiet) options.progress = [](const std::string& line) { std::printf("bake: %s\n", line.c_str()); };
    const auto start = std::chrono::steady_clock::now();
    const bake::BakeReport report = bake::Bake(options);
    for (const auto& w : report.warnings) std::fprintf(stderr, "bake: warning: %s\n", w.c_str());
    for (const auto& e : report.errors) std::fprintf(stderr, "bake: error: %s\n", e.c_str());
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!report.Ok()) {
        std::fprintf(stderr, "bake: failed with %zu error(s)\n", report.errors.size());
        return 1;
    }
    if (!quiet)
        std::printf("bake: %s, %d unit(s) made, %d unchanged, %.1f s\n",
                    options.checkOnly ? "checked" : "done", report.unitsMade, report.unitsSkipped,
                    seconds);
    return 0;
}
