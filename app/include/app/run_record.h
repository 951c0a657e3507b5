#pragma once
// The record of a run (--record FILE) and its replay (--replay FILE).
//
// A recorded run is headless on the virtual clock, so everything it takes
// from outside comes through the automation's lines (pointer events, clock
// moves, advert and permission answers are all commands) and the start-up
// settings. The file is JSON lines:
//   {"record":"coralcove","version":1,"seed":N,"clock":"yyyy/MM/dd HH:mm:ss",
//    "lang":"","window":[w,h],"automation":true,"service":"<--service-url>"}
//   {"frame":F,"input":"<a protocol line>"}     the line taken before frame F+1
//   {"frame":F,"state":{...}}                     the run's state after frame F
//   {"end":{...}}                                 the state when the run ended
// The seed and start time stand in the header even when the command line
// gave none (the ones the run drew), so a replay starts from the same place.
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/run_state.h"

namespace app {

class RunRecorder {
  public:
    // Opens `file` for writing and writes the header; false with a sentence.
    bool Open(const std::string& file, const Options& options, std::string& error);
    void Input(uint64_t frame, const std::string& line);
    void State(const RunState& state);
    void End(const RunState& state);

  private:
    void Write(const std::string& line);
    std::ofstream out_;
};

struct RecordedRun {
    Options settings;  // seed, clock, lang, window, automation, service URL
    struct Input {
        uint64_t frame = 0;
        std::string line;
    };
    std::vector<Input> inputs;   // in the order taken
    std::vector<RunState> states;  // one a frame, by frame
    std::optional<RunState> end;

    // Reads a record; nullopt with a sentence when it is not one.
    static std::optional<RecordedRun> Read(const std::string& file, std::string& error);
    // The recorded state after `frame`, nullptr when none was recorded.
    const RunState* StateAt(uint64_t frame) const;
};

// Applies a record's start-up settings to the command line's options (the
// data folder and --screenshot stay the command line's; a replay is headless).
void ApplyRecordedSettings(const RecordedRun& run, Options& options);

}  // namespace app
