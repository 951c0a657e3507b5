// coralcove: the game. See app/options.cpp (--help) for the command line and
// docs/automation.md for --automation.
#include <cstdio>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/program.h"

int main(int argc, char** argv) {
    // Skips argv[0], so `coralcove --help` reaches the parser as the single argument --help.
    const std::vector<std::string> args(argv + 1, argv + argc);
    app::ParseResult parsed = app::ParseOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "coralcove: %s\n", parsed.error.c_str());
        // Status 2 marks a bad command line, apart from the 1 of a failed Start.
        return 2;
    }
    // When both flags are given, version wins and help is not printed.
    if (parsed.options.version) {
        std::fputs(app::VersionText().c_str(), stdout);
        return 0;
    }
    if (parsed.options.help) {
        std::fputs(app::HelpText().c_str(), stdout);
        return 0;
    }
    app::Program program(std::move(parsed.options));
    if (!program.Start()) return 1;
    return program.Run();
}
