#pragma once
// The program's command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    bool virtualClock = false;
    std::string clock;        // "yyyy/MM/dd HH:mm:ss", the wall clock's start
    std::optional<uint64_t> seed;
    std::string dataDir;      // player data; default from the platform paths
    std::string lang;         // a language name ("German"), overrides the device's
    int windowWidth = 768;
    int windowHeight = 1024;
    // --window was given; otherwise a window is fitted to the desktop (and remembered).
    bool windowGiven = false;
    bool fullscreen = false;
    bool automation = false;
    std::optional<long long> frames;  // run this many frames, then quit
    std::string screenshot;   // save the last frame here (PNG)
    // Headless runs draw only when the screen is read (a screenshot, a
    // capture); this draws every frame as a windowed run does.
    bool drawEveryFrame = false;
    std::string record;       // write every input of the run here, frame by frame
    std::string replay;       // play a recorded run back and check it ends the same
    std::string serviceUrl;   // the maker's configuration service
    std::string preview;      // a node template to show alone
    bool engineDemo = false;
    bool help = false;
    bool version = false;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the line was understood
};

ParseResult ParseOptions(const std::vector<std::string>& args);
std::string HelpText();
// "coralcove 0.1.0": the program's name and version.
std::string VersionText();

}  // namespace app
