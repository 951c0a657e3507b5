/*
 * Reads the command line into an Options value and supplies the help and version texts.
 * ParseOptions lets CLI11 sort the arguments into flags and strings, then checks the values that
 * have a format or a range, and last the options that depend on each other. The first problem
 * found is put in the result's error, and the options may then be only partly filled. Help and
 * version are only recorded as flags here.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>

#include <charconv>

#include "engine/core/wall_time.h"

namespace app {
namespace {

// Accepts the text only if all of it is the number. "12x" stops at the 'x' and fails, as do an
// empty text, a leading space and a leading '+'. A value too large for T fails too, and so does a
// minus sign when T is unsigned.
template <typename T>
bool ParseNumber(const std::string& s, T& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end;
}

}  // namespace

std::string HelpText() {
    return "Usage: coralcove [options]\n"
           "  --headless              no window; offscreen rendering, silent audio\n"
           "  --virtual-clock         frame and wall clocks advance only by command\n"
           "  --clock \"yyyy/MM/dd HH:mm:ss\"  start the wall clock at this local time\n"
           "  --seed N                fix the random draws\n"
           "  --data-dir DIR          keep the player's data in DIR\n"
           "  --lang NAME             play in this language (English, German, ...)\n"
           "  --window WxH            window size in pixels (default: the largest 3:4 that fits)\n"
           "  --fullscreen            fill the screen\n"
           "  --automation            read JSON commands on stdin, answer on stdout\n"
           "  --frames N              run N frames, then quit\n"
           "  --screenshot FILE       save the last frame as PNG\n"
           "  --draw-every-frame      headless: draw every frame, not only when the screen is read\n"
           "  --record FILE           write the run's inputs, frame by frame (with --headless --virtual-clock)\n"
           "  --replay FILE           play a recorded run back and check that it ends the same\n"
           "  --service-url URL       the configuration service's address\n"
           "  --preview TEMPLATE      show one node template alone\n"
           "  --engine-demo           the engine's visual self-check\n"
           "  --version               the program's version\n"
           "  --help                  this text\n";
}

std::string VersionText() { return std::string("coralcove ") + CORAL_VERSION + "\n"; }

ParseResult ParseOptions(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    // CLI11 reads the line; the values are checked below so each error names its option in
    // the program's own words, and --help prints the program's own text.
    CLI::App cli("Coral Cove", "coralcove");
    // Removes CLI11's built-in help flag, which would end the parse with an exception; -h and
    // --help are added below as an ordinary flag.
    cli.set_help_flag();
    // Unknown arguments are collected instead of thrown, so that the check after the parse can
    // name the first one.
    cli.allow_extras();
    // These four are taken as plain text first, because a failed conversion inside CLI11 would
    // give its wording instead of the messages below.
    std::string clock, seed, window, frames;
    cli.add_flag("--headless", o.headless);
    cli.add_flag("--virtual-clock", o.virtualClock);
    cli.add_option("--clock", clock);
    cli.add_option("--seed", seed);
    cli.add_option("--data-dir", o.dataDir);
    cli.add_option("--lang", o.lang);
    cli.add_option("--window", window);
    cli.add_flag("--fullscreen", o.fullscreen);
    cli.add_flag("--automation", o.automation);
    cli.add_option("--frames", frames);
    cli.add_option("--screenshot", o.screenshot);
    cli.add_flag("--draw-every-frame", o.drawEveryFrame);
    cli.add_option("--record", o.record);
    cli.add_option("--replay", o.replay);
    cli.add_option("--service-url", o.serviceUrl);
    cli.add_option("--preview", o.preview);
    cli.add_flag("--engine-demo", o.engineDemo);
    cli.add_flag("-h,--help", o.help);
    cli.add_flag("--version", o.version);
    // CLI11 takes the arguments last first.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        cli.parse(reversed);
    } catch (const CLI::ParseError& e) {
        // A value missing at the end of the line: CLI11 says "--seed: 1 required TEXT missing".
        const std::string what = e.what();
        // Keeps the option's name from such a message, so the example becomes "--seed needs a
        // value". A message that does not start with "--" or has no colon is passed on as it is.
        const size_t colon = what.find(':');
        r.error = colon != std::string::npos && what.rfind("--", 0) == 0
                      ? what.substr(0, colon) + " needs a value"
                      : what;
        return r;
    }
    if (const std::vector<std::string> extra = cli.remaining(); !extra.empty()) {
        r.error = "unknown option " + extra.front() + " (see --help)";
        return r;
    }
    if (!clock.empty()) {
        if (!engine::DateTime::Parse(clock)) {
            r.error = "--clock wants \"yyyy/MM/dd HH:mm:ss\", not \"" + clock + "\"";
            return r;
        }
        // The text itself is stored; parsing it above only proves that it has the right form.
        o.clock = clock;
    }
    // Asks whether the option was given, not whether its text is empty, so an empty value is
    // reported as an error rather than ignored.
    if (cli.count("--seed")) {
        uint64_t value;
        if (!ParseNumber(seed, value)) {
            r.error = "--seed wants a whole number, not \"" + seed + "\"";
            return r;
        }
        // The number is read only after a successful parse, since from_chars leaves it untouched,
        // and here uninitialised, on failure.
        o.seed = value;
    }
    if (cli.count("--window")) {
        const size_t x = window.find('x');
        int w = 0, h = 0;
        // "800x600" splits at index 3 into 800 and 600. "800x600x2" fails because "600x2" is not a
        // whole number. Both limits are inclusive, and the missing 'x' is tested first so that the
        // position is valid when the text is split.
        if (x == std::string::npos || !ParseNumber(window.substr(0, x), w) ||
            !ParseNumber(window.substr(x + 1), h) || w < 64 || h < 64 || w > 16384 || h > 16384) {
            r.error = "--window wants WIDTHxHEIGHT (64 to 16384), not \"" + window + "\"";
            return r;
        }
        o.windowWidth = w;
        o.windowHeight = h;
        o.windowGiven = true;
    }
    if (cli.count("--frames")) {
        long long n;
        // The type is signed so that "-1" parses and is then turned down by the range test; 0 is
        // accepted.
        if (!ParseNumber(frames, n) || n < 0) {
            r.error = "--frames wants a count of 0 or more, not \"" + frames + "\"";
            return r;
        }
        o.frames = n;
    }
    // Only then does a run repeat, and only then is every input a protocol line.
    if (r.error.empty() && !o.record.empty() && (!o.virtualClock || !o.headless))
        r.error = "--record needs --headless and --virtual-clock";
    if (r.error.empty() && !o.record.empty() && !o.replay.empty())
        r.error = "--record and --replay do not go together";
    return r;
}

}  // namespace app
