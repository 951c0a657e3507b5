#pragma once
// The automation protocol (--automation): one JSON object a line in, one JSON
// line out per command (see docs/automation.md for every command). Commands
// that need frames (wait, tap, drag, pointer, load) stay busy across frames:
// the program's loop runs frames and calls AfterFrame until the answer is
// written. With the virtual clock the loop runs those frames at once; with
// the real clock they are the program's ordinary frames, so input is never
// waited for on the main thread.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "app/line_reader.h"
#include "app/run_log.h"
#include "engine/core/log.h"
#include "engine/core/math.h"

namespace app {

class Program;

class Automation {
  public:
    using Json = nlohmann::ordered_json;
    using Writer = std::function<void(const std::string& line)>;
    // Log lines kept for "logs" between two calls (the program's RunLog).
    static constexpr size_t kMaxLogLines = RunLog::kMaxLines;

    Automation(Program& program, Writer writer);
    ~Automation();
    Automation(const Automation&) = delete;
    Automation& operator=(const Automation&) = delete;

    // Starts the command of one input line; answers at once unless it needs
    // frames.
    void Submit(const InputLine& line);
    void Submit(std::string_view text) { Submit(InputLine{std::string(text), false}); }
    bool Busy() const { return running_ != nullptr; }
    // After every frame: moves the running command on; answers it when done.
    void AfterFrame();
    // The program ends with a command still running: it is answered with an
    // error.
    void Abandon();

    // A command that runs over frames.
    class Action {
      public:
        virtual ~Action() = default;
        // After each frame; true when finished (the answer is in `answer`).
        virtual bool AfterFrame(Automation& automation, Json& answer) = 0;
    };

    Program& GetProgram() { return program_; }
    // Queues a pointer event at a window point for the next frame.
    void PushPointer(int action, engine::Vec2 window);

  private:
    void Answer(Json answer, const Json& id);
    // Runs a command; an answer, or nullopt when `running_` now holds it.
    std::optional<Json> Execute(const nlohmann::json& command);
    std::optional<Json> Wait(const nlohmann::json& c);
    Json Scene();
    Json Tree(const nlohmann::json& c);
    Json Find(const nlohmann::json& c);
    std::optional<Json> Tap(const nlohmann::json& c);
    std::optional<Json> Key(const nlohmann::json& c);
    std::optional<Json> Drag(const nlohmann::json& c);
    std::optional<Json> PointerCommand(const nlohmann::json& c);
    Json Prefs(const nlohmann::json& c);
    Json SetPrefs(const nlohmann::json& c);
    Json Clock(const nlohmann::json& c);
    Json Advert(const nlohmann::json& c);
    Json Permission(const nlohmann::json& c);
    Json Sounds();
    Json Logs();
    Json Screenshot(const nlohmann::json& c);
    std::optional<Json> Load(const nlohmann::json& c);
    Json State();

    Program& program_;
    Writer writer_;
    std::unique_ptr<Action> running_;
    Json runningId_;  // the running command's "id", given back in its answer
};

}  // namespace app
