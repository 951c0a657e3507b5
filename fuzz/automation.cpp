// The automation protocol's input, any bytes: cut into lines by the program's line splitter and
// each line run as a command on a headless program (the engine demo, virtual clock), with the
// frames it asks for. A command still running after eight frames is abandoned, as when the
// program ends under it, so a long "wait" costs no more than a short one.
//
// Lines that name the screenshot command are left out: it draws the whole screen (some 60 ms
// under the sanitizers, thirty times any other command) and writes a PNG wherever its file
// name says; the tests of the protocol cover it.
//
// One program serves every input (making one per input would cost more than the commands), so
// an input acts on the state the earlier ones left; the player's data lives in a scratch folder.
// The program is never destroyed: the process ends with it running, as when it is killed (its
// end would run after the main thread's thread-local objects are gone, which the engine's
// shut-down still uses).
#include <deque>

#include "app/automation.h"
#include "app/line_reader.h"
#include "app/options.h"
#include "app/program.h"
#include "fuzz/fuzz_support.h"

namespace {

constexpr int kFramesPerCommand = 8;

struct Harness {
    const fuzz::ScratchFolder& folder;
    std::unique_ptr<app::Program> program;
    std::unique_ptr<app::Automation> automation;
    explicit Harness(const fuzz::ScratchFolder& scratch) : folder(scratch) {
        app::Options o;
        o.headless = true;
        o.virtualClock = true;
        o.engineDemo = true;
        o.automation = true;
        o.clock = "2026/12/23 10:00:00";
        o.seed = 7;
        o.dataDir = (folder.Path() / "data").string();
        program = std::make_unique<app::Program>(o);
        if (!program->Start()) std::abort();
        program->Frame();
        automation = std::make_unique<app::Automation>(*program, [](const std::string&) {});
    }
};

Harness* harness = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    static const fuzz::ScratchFolder folder;
    harness = new Harness(folder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    app::LineSplitter splitter;
    std::deque<app::InputLine> lines;
    splitter.Feed(reinterpret_cast<const char*>(data), size, lines);
    splitter.Finish(lines);
    for (const app::InputLine& line : lines) {
        if (line.text.find("screenshot") != std::string::npos) continue;
        harness->automation->Submit(line);
        for (int frame = 0; frame < kFramesPerCommand && harness->automation->Busy(); ++frame) {
            harness->program->Frame();
            harness->automation->AfterFrame();
        }
        harness->automation->Abandon();
    }
    return 0;
}
