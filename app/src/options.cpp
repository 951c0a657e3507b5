#include "app/options.h"

#include <charconv>

#include "engine/core/wall_time.h"

namespace app {
namespace {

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
           "  --window WxH            window size in pixels (default 768x1024)\n"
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
           "  --help                  this text\n";
}

ParseResult ParseOptions(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                r.error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--virtual-clock") {
            o.virtualClock = true;
        } else if (a == "--clock") {
            if (!value(v)) break;
            if (!engine::DateTime::Parse(v)) {
                r.error = "--clock wants \"yyyy/MM/dd HH:mm:ss\", not \"" + v + "\"";
                break;
            }
            o.clock = v;
        } else if (a == "--seed") {
            if (!value(v)) break;
            uint64_t seed;
            if (!ParseNumber(v, seed)) {
                r.error = "--seed wants a whole number, not \"" + v + "\"";
                break;
            }
            o.seed = seed;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) break;
        } else if (a == "--lang") {
            if (!value(o.lang)) break;
        } else if (a == "--window") {
            if (!value(v)) break;
            const size_t x = v.find('x');
            int w = 0, h = 0;
            if (x == std::string::npos || !ParseNumber(v.substr(0, x), w) ||
                !ParseNumber(v.substr(x + 1), h) || w < 64 || h < 64 || w > 16384 || h > 16384) {
                r.error = "--window wants WIDTHxHEIGHT (64 to 16384), not \"" + v + "\"";
                break;
            }
            o.windowWidth = w;
            o.windowHeight = h;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--automation") {
            o.automation = true;
        } else if (a == "--frames") {
            if (!value(v)) break;
            long long n;
            if (!ParseNumber(v, n) || n < 0) {
                r.error = "--frames wants a count of 0 or more, not \"" + v + "\"";
                break;
            }
            o.frames = n;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) break;
        } else if (a == "--draw-every-frame") {
            o.drawEveryFrame = true;
        } else if (a == "--record") {
            if (!value(o.record)) break;
        } else if (a == "--replay") {
            if (!value(o.replay)) break;
        } else if (a == "--service-url") {
            if (!value(o.serviceUrl)) break;
        } else if (a == "--preview") {
            if (!value(o.preview)) break;
        } else if (a == "--engine-demo") {
            o.engineDemo = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else {
            r.error = "unknown option " + a + " (see --help)";
            break;
        }
    }
    // Only then does a run repeat, and only then is every input a protocol line.
    if (r.error.empty() && !o.record.empty() && (!o.virtualClock || !o.headless))
        r.error = "--record needs --headless and --virtual-clock";
    if (r.error.empty() && !o.record.empty() && !o.replay.empty())
        r.error = "--record and --replay do not go together";
    return r;
}

}  // namespace app
