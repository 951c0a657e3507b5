/*
 * Writes a run to a text file, one JSON object per line, and reads it back for a replay. The
 * header line holds the settings the run depends on; after it come input lines and state lines,
 * and an end line closes a finished run. Program fills in a drawn seed and start time before it
 * calls Open, so the header holds the values really used. On replay, the inputs are fed in again
 * at their frames and the states are compared with the new run's.
 */
#include "app/run_record.h"

#include <nlohmann/json.hpp>

#include "engine/text/json.h"

namespace app {

// Call this before the other writers. An existing file of that name is emptied, and error is set
// only on failure.
bool RunRecorder::Open(const std::string& file, const Options& o, std::string& error) {
    out_.open(file, std::ios::binary | std::ios::trunc);
    if (!out_) {
        error = "the record '" + file + "' cannot be written";
        return false;
    }
    nlohmann::ordered_json h;
    h["record"] = "coralcove";
    h["version"] = 1;
    // A missing seed is written as null, which Read's number check leaves unset.
    h["seed"] = o.seed ? nlohmann::ordered_json(*o.seed) : nlohmann::ordered_json();
    h["clock"] = o.clock;
    h["lang"] = o.lang;
    h["window"] = {o.windowWidth, o.windowHeight};
    h["automation"] = o.automation;
    h["service"] = o.serviceUrl;
    Write(h.dump());
    return true;
}

void RunRecorder::Write(const std::string& line) {
    out_ << line << '\n';
    out_.flush();  // a run that crashes keeps what it took up to then
}

void RunRecorder::Input(uint64_t frame, const std::string& line) {
    nlohmann::ordered_json j;
    j["frame"] = frame;
    j["input"] = line;
    // Input text may hold broken UTF-8, on which a plain dump would throw; the bad bytes become
    // replacement characters instead.
    Write(j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void RunRecorder::State(const RunState& state) {
    nlohmann::ordered_json j;
    j["frame"] = state.frame;
    j["state"] = state.ToJson();
    Write(j.dump());
}

// Without this line Read leaves end unset, and RunReplay then stops after the last input instead
// of running on to a final frame.
void RunRecorder::End(const RunState& state) {
    nlohmann::ordered_json j;
    j["end"] = state.ToJson();
    Write(j.dump());
}

std::optional<RecordedRun> RecordedRun::Read(const std::string& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "the record '" + file + "' cannot be read";
        return std::nullopt;
    }
    RecordedRun run;
    std::string text;
    size_t number = 0;
    while (std::getline(in, text)) {
        // Blank lines count too, so the number in an error matches the file.
        ++number;
        if (text.empty()) continue;
        std::string parseError;
        std::optional<nlohmann::json> j = engine::ParseJson(text, &parseError);
        const std::string where = "line " + std::to_string(number) + " of '" + file + "'";
        if (!j || !j->is_object()) {
            error = where + " is not a JSON object";
            return std::nullopt;
        }
        if (number == 1) {
            if (j->value("record", std::string()) != "coralcove" || j->value("version", 0) != 1) {
                error = "'" + file + "' is not a record of this game (version 1)";
                return std::nullopt;
            }
            Options& s = run.settings;
            if (j->contains("seed") && (*j)["seed"].is_number_unsigned())
                s.seed = (*j)["seed"].get<uint64_t>();
            s.clock = j->value("clock", std::string());
            s.lang = j->value("lang", std::string());
            const nlohmann::json* w = engine::JsonMember(*j, "window");
            if (w && w->is_array() && w->size() == 2 && (*w)[0].is_number_integer() &&
                (*w)[1].is_number_integer()) {
                s.windowWidth = (*w)[0].get<int>();
                s.windowHeight = (*w)[1].get<int>();
            }
            s.automation = j->value("automation", false);
            s.serviceUrl = j->value("service", std::string());
            continue;
        }
        // Only inputs use this value; states and the end take theirs from their own JSON object.
        const uint64_t frame =
            j->contains("frame") && (*j)["frame"].is_number_unsigned() ? (*j)["frame"].get<uint64_t>() : 0;
        if (const nlohmann::json* input = engine::JsonMember(*j, "input"); input && input->is_string()) {
            run.inputs.push_back({frame, input->get<std::string>()});
        } else if (const nlohmann::json* state = engine::JsonMember(*j, "state")) {
            run.states.push_back(RunState::FromJson(*state));
        } else if (const nlohmann::json* end = engine::JsonMember(*j, "end")) {
            run.end = RunState::FromJson(*end);
        } else {
            error = where + " is neither an input nor a state";
            return std::nullopt;
        }
    }
    if (number == 0) {
        error = "the record '" + file + "' is empty";
        return std::nullopt;
    }
    return run;
}

// Frame 5 is expected at index 4; if the entry there belongs to another frame, the whole list is
// searched. The pointer refers into states, so it holds only while that vector is unchanged.
const RunState* RecordedRun::StateAt(uint64_t frame) const {
    // One state a frame, frames counted from 1.
    if (frame >= 1 && frame <= states.size() && states[frame - 1].frame == frame)
        return &states[frame - 1];
    for (const RunState& s : states)
        if (s.frame == frame) return &s;
    return nullptr;
}

// Overrides what the command line gave for these options. Program::Start calls it before it sets
// up the random seed, clocks and display, which read them.
void ApplyRecordedSettings(const RecordedRun& run, Options& o) {
    o.virtualClock = true;
    o.headless = true;
    o.seed = run.settings.seed;
    o.clock = run.settings.clock;
    o.lang = run.settings.lang;
    o.windowWidth = run.settings.windowWidth;
    o.windowHeight = run.settings.windowHeight;
    o.automation = run.settings.automation;
    o.serviceUrl = run.settings.serviceUrl;
}

}  // namespace app
