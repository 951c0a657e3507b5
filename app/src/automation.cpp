/*
 * Reads JSON command lines and answers them with JSON lines while the program runs. Submit parses
 * a line and Execute picks the handler. A handler either returns its answer at once, or queues
 * input, stores an Action in running_ and returns nullopt; AfterFrame then polls that action until
 * it supplies the answer. One command runs at a time, with its id held in runningId_, and Abandon
 * answers it if the program quits first. Points are checked before input is queued, so a refused
 * command leaves no stray press behind.
 */
#include "app/automation.h"

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <limits>

#include "app/advert_mode.h"
#include "game_bridge.h"
#include "app/node_path.h"
#include "app/node_report.h"
#include "app/program.h"
#include "app/run_state.h"
#include "engine/ui/event_system.h"
#include "engine/audio/audio_log.h"
#include "engine/core/wall_time.h"
#include "engine/prefs/prefs.h"
#include "engine/text/json.h"

namespace app {
namespace {

using Json = Automation::Json;
using engine::Vec2;

Json Error(std::string sentence) {
    Json j;
    j["ok"] = false;
    j["error"] = std::move(sentence);
    return j;
}

Json Ok() {
    Json j;
    j["ok"] = true;
    return j;
}

const nlohmann::json* Member(const nlohmann::json& c, const char* key) {
    return engine::JsonMember(c, key);
}

// A finite number member; false with a sentence when absent or not one.
bool NumberMember(const nlohmann::json& c, const char* key, double& out, std::string& error) {
    const nlohmann::json* v = Member(c, key);
    if (!v || !v->is_number()) {
        error = std::string("\"") + key + "\" must be a number";
        return false;
    }
    out = v->get<double>();
    if (!std::isfinite(out)) {
        error = std::string("\"") + key + "\" must be a finite number";
        return false;
    }
    return true;
}

// An absent member and one of another type both come back empty, so callers test for empty, or for
// a name they know, instead of for two kinds of failure.
std::string StringMember(const nlohmann::json& c, const char* key) {
    const nlohmann::json* v = Member(c, key);
    return v && v->is_string() ? v->get<std::string>() : std::string();
}

// A coordinate of a message: its whole pixels, or the number itself when no int holds them (a
// point far outside the window, 5.9e+30).
std::string CoordinateText(float v) {
    // Floor, not a plain cast: -0.5 prints as -1, while truncation would print 0 and the message
    // would call a point on the edge outside.
    const double whole = std::floor(v);
    // The comparison is made in double, which holds both int limits exactly; casting a larger
    // value to int would be undefined.
    if (whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max())
        return std::to_string(static_cast<int>(whole));
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

// A pointer can only land inside the window: a point outside it (which no
// player could touch) is refused rather than answered as if it hit.
bool InsideWindow(Program& program, Vec2 at, std::string& error) {
    const engine::Display* display = program.GetDisplay();
    // Without a display there are no bounds to test against, so the point is accepted.
    if (!display) return true;
    // The far edges are exclusive: in a window 800 wide, x = 799.5 is inside and x = 800 is not.
    if (at.x >= 0 && at.y >= 0 && at.x < display->WindowWidth() && at.y < display->WindowHeight())
        return true;
    error = "the point (" + CoordinateText(at.x) + ", " + CoordinateText(at.y) + ") is outside the " +
            std::to_string(display->WindowWidth()) + "x" + std::to_string(display->WindowHeight()) +
            " window";
    return false;
}

// The centre of a node in window points, top-left origin.
bool NodeCentre(Program& program, const std::string& path, Vec2& out, std::string& error) {
    // The path is looked up when the command arrives, so the result is where the node is now;
    // later movement is not followed.
    engine::Node* node = FindNodeByPath(program.GetEngine().Scenes(), path);
    if (!node) {
        error = "no node at path '" + path + "'";
        return false;
    }
    if (!node->IsActiveInHierarchy()) {
        error = "the node at '" + path + "' is not active: nothing there takes a pointer";
        return false;
    }
    const NodeFacts facts = ProbeNode(*node);
    if (!facts.screenRect) {
        error = "the node at '" + path + "' has no sprite or rect to point at";
        return false;
    }
    // The rect is in screen coordinates, while the pointer queue and InsideWindow work in window
    // points. This writes out even when the window test below then fails, so callers use it only
    // on true.
    out = ScreenToWindowPoint(facts.screenRect->Center());
    if (!InsideWindow(program, out, error)) {
        // The right-hand side is built before the assignment, so the sentence from InsideWindow
        // survives inside the longer one.
        error = "the node at '" + path + "' lies outside the window: " + error;
        return false;
    }
    return true;
}

// A point given as a node path or as [x, y].
bool PointValue(Program& program, const nlohmann::json* v, const char* what, Vec2& out,
                std::string& error) {
    if (v && v->is_string()) return NodeCentre(program, v->get<std::string>(), out, error);
    // Size and element types are tested before the reads, since get would throw on an element that
    // is not a number.
    if (v && v->is_array() && v->size() == 2 && (*v)[0].is_number() && (*v)[1].is_number()) {
        out = {(*v)[0].get<float>(), (*v)[1].get<float>()};
        // A pair that is not finite as floats falls through to the sentence about the expected
        // form.
        if (std::isfinite(out.x) && std::isfinite(out.y)) return InsideWindow(program, out, error);
    }
    error = std::string("\"") + what + "\" must be a node path or [x, y]";
    return false;
}

// Rounds to hundredths to keep answers short: 12.3456 becomes 1234.56, then 1235, then 12.35.
Json PointJson(Vec2 p) {
    Json j;
    j["x"] = std::round(p.x * 100.0) / 100.0;
    j["y"] = std::round(p.y * 100.0) / 100.0;
    return j;
}

// Waits and drags are timed on the engine's frame clock, not on the wall clock that the clock
// command changes.
double FrameNow(Program& program) { return program.GetEngine().GetFrameClock().Now(); }

// --- commands that run over frames -------------------------------------------

class WaitAction final : public Automation::Action {
  public:
    WaitAction(double until) : until_(until) {}
    bool AfterFrame(Automation& a, Json& answer) override {
        // The slack absorbs rounding in summed times. A wait of 0.1 begun at 0.2 ends at
        // 0.30000000000000004, and a clock reading 0.3 must count as arrived or the wait would
        // last a frame too long.
        if (FrameNow(a.GetProgram()) < until_ - 1e-9) return false;
        answer = Ok();
        return true;
    }

  private:
    // An absolute time on the frame clock, not a duration.
    double until_;
};

// Runs `frames` frames, then answers `answer`.
class FramesAction final : public Automation::Action {
  public:
    FramesAction(int frames, Json answer) : left_(frames), answer_(std::move(answer)) {}
    bool AfterFrame(Automation& a, Json& answer) override {
        // Decrements before testing, so 3 frames leave 2, 1 and then 0, and the third call
        // answers. A count of 1 answers on the first call.
        if (--left_ > 0) return false;
        // The stored answer is moved out, so the action is spent once it returns true;
        // Automation::AfterFrame destroys it right then.
        answer = std::move(answer_);
        return true;
    }

  private:
    int left_;
    Json answer_;
};

// The node that took the pointer's down (its press; else the element or
// collider hit), as a path; null when the pointer hit nothing.
Json PressedNode() {
    engine::EventSystem* events = engine::EventSystem::Current();
    // Without an event system nothing can have taken the press, which is reported like a miss.
    if (!events) return nullptr;
    const engine::PointerEventData& p = events->CurrentPointer();
    const engine::Node* node = p.pointerPress.Get();
    if (!node) node = p.rawPointerPress.Get();
    if (!node) return nullptr;
    return PathOfNode(*node);
}

// Down was queued; up after the first frame; answers after the second.
class TapAction final : public Automation::Action {
  public:
    explicit TapAction(Vec2 at) : at_(at) {}
    bool AfterFrame(Automation& a, Json& answer) override {
        if (!upQueued_) {
            hit_ = PressedNode();  // read before the up clears the press
            a.PushPointer(static_cast<int>(PointerAction::Up), at_);
            upQueued_ = true;
            // Waits one more frame so that the queued up has been handled before the client hears
            // that the tap is done.
            return false;
        }
        answer = Ok();
        // Puts x and y beside ok at the top level of the answer.
        answer.update(PointJson(at_));
        // A tap that hit nothing still answers ok, with hit set to null; the client has to look at
        // hit to tell the difference.
        answer["hit"] = hit_;
        return true;
    }

  private:
    Vec2 at_;
    Json hit_;
    bool upQueued_ = false;
};

// Down was queued; a move every frame along the line for `seconds` of frame
// time, the last one exactly at the end; then up; answers after the up.
class DragAction final : public Automation::Action {
  public:
    DragAction(Vec2 from, Vec2 to, double seconds, double start)
        : from_(from), to_(to), seconds_(seconds), start_(start) {}
    bool AfterFrame(Automation& a, Json& answer) override {
        if (!arrived_) {
            // The share of the way covered so far. A drag from x = 100 to x = 300 over 0.5
            // seconds, seen 0.1 seconds after its start, has t = 0.2 and moves to x = 140. Zero
            // seconds skips the division and goes to the end in one move.
            double t = seconds_ > 0 ? (FrameNow(a.GetProgram()) - start_) / seconds_ : 1.0;
            if (t >= 1.0 - 1e-9) {
                // A frame rarely falls exactly on the end time; without this the last move would
                // overshoot the target.
                t = 1.0;
                arrived_ = true;
            }
            const float f = static_cast<float>(t);
            a.PushPointer(static_cast<int>(PointerAction::Move),
                          {from_.x + (to_.x - from_.x) * f, from_.y + (to_.y - from_.y) * f});
            // The move gets a frame of its own, so the up below is not queued together with it.
            return false;
        }
        if (!upQueued_) {
            // Uses the end point itself, not the interpolated one, so float rounding cannot shift
            // the release.
            a.PushPointer(static_cast<int>(PointerAction::Up), to_);
            upQueued_ = true;
            return false;
        }
        answer = Ok();
        answer["from"] = PointJson(from_);
        answer["to"] = PointJson(to_);
        return true;
    }

  private:
    Vec2 from_, to_;
    double seconds_, start_;
    bool arrived_ = false;
    bool upQueued_ = false;
};

// Asks for the stored kind first, so the value is answered in its own JSON type. A key with no
// kind gives null.
Json DescribePrefsValue(const std::string& key) {
    switch (engine::Prefs::Kind(key)) {
        case engine::PrefsKind::Int: return engine::Prefs::GetInt(key);
        case engine::PrefsKind::Float: return engine::Prefs::GetFloat(key);
        case engine::PrefsKind::String: return engine::Prefs::GetString(key);
        case engine::PrefsKind::None: break;
    }
    return nullptr;
}

}  // namespace

Automation::Automation(Program& program, Writer writer)
    : program_(program), writer_(std::move(writer)) {
    engine::AudioLog::Clear();  // "sounds" tells what was played since the protocol began
}

Automation::~Automation() = default;

// The action travels as an int and is cast back unchecked, so callers must pass a value made from
// PointerAction.
void Automation::PushPointer(int action, Vec2 window) {
    program_.Pointer().Push({static_cast<PointerAction>(action), window});
}

void Automation::Answer(Json answer, const Json& id) {
    // A command without an id, or with a null one, gets an answer that has no id member.
    if (!id.is_null()) answer["id"] = id;
    // An indent of -1 keeps the answer on one line, which a line protocol depends on. The replace
    // handler substitutes bytes that are not valid UTF-8, for example in a node name or a log
    // text, where the default handler would throw.
    writer_(answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

// The tests run from cheapest to most specific, and the refusals made before the id is read carry
// none. A blank line is skipped without an answer.
void Automation::Submit(const InputLine& line) {
    if (line.tooLong) {
        Answer(Error("the line is longer than " + std::to_string(LineSplitter::kMaxLineBytes) +
                     " bytes"),
               Json());
        return;
    }
    if (line.text.find_first_not_of(" \t\r") == std::string::npos) return;  // a blank line
    // A second command is refused, not queued, and that includes quit. The client has to wait for
    // the running command's answer before sending the next line.
    if (running_) {
        Answer(Error("a command is still running"), Json());
        return;
    }
    std::string parseError;
    std::optional<nlohmann::json> parsed = engine::ParseJson(line.text, &parseError);
    if (!parsed) {
        Answer(Error("the line is not JSON: " + parseError), Json());
        return;
    }
    if (!parsed->is_object()) {
        Answer(Error("the line is not a JSON object"), Json());
        return;
    }
    Json id;
    // Goes through text to turn the parser's value into a Json, so a client may use a string, a
    // number or even an object as its id and get it back.
    if (const nlohmann::json* given = Member(*parsed, "id")) id = Json::parse(given->dump());
    // An empty result means that the handler has set running_ and that the answer comes later from
    // AfterFrame or Abandon. A handler returning nullopt without setting running_ would leave the
    // client waiting for good.
    std::optional<Json> answer = Execute(*parsed);
    if (answer) {
        Answer(std::move(*answer), id);
    } else {
        // Kept until the action finishes, since the parsed line is gone by then.
        runningId_ = std::move(id);
    }
    // Tested after the answer has been written, so the client gets its ok before the program is
    // asked to stop.
    const nlohmann::json* cmd = Member(*parsed, "cmd");
    if (cmd && cmd->is_string() && cmd->get<std::string>() == "quit") program_.RequestQuit();
}

void Automation::AfterFrame() {
    if (!running_) return;
    Json answer;
    // The answer is meaningful only once the action returns true; until then the action stays and
    // is polled again on the next call.
    if (!running_->AfterFrame(*this, answer)) return;
    // The answer no longer depends on the action, so the action can go before the answer is
    // written.
    running_.reset();
    Answer(std::move(answer), runningId_);
    runningId_ = Json();
}

// Lets a client that is blocked on a reply see one even though the action will get no more frames.
// Does nothing when no command is running.
void Automation::Abandon() {
    if (!running_) return;
    running_.reset();
    Answer(Error("the program quit before the command finished"), runningId_);
    runningId_ = Json();
}

// Names are matched exactly, case included. Handlers that return Json answer at once; those that
// return an optional may start an action.
std::optional<Json> Automation::Execute(const nlohmann::json& c) {
    const nlohmann::json* cmdValue = Member(c, "cmd");
    if (!cmdValue || !cmdValue->is_string()) return Error("the command has no \"cmd\" string");
    const std::string cmd = cmdValue->get<std::string>();
    if (cmd == "wait") return Wait(c);
    if (cmd == "scene") return Scene();
    if (cmd == "tree") return Tree(c);
    if (cmd == "find") return Find(c);
    if (cmd == "tap") return Tap(c);
    if (cmd == "key") return Key(c);
    if (cmd == "drag") return Drag(c);
    if (cmd == "pointer") return PointerCommand(c);
    if (cmd == "prefs") return Prefs(c);
    if (cmd == "setprefs") return SetPrefs(c);
    if (cmd == "clock") return Clock(c);
    if (cmd == "advert") return Advert(c);
    if (cmd == "permission") return Permission(c);
    if (cmd == "sounds") return Sounds();
    if (cmd == "logs") return Logs();
    if (cmd == "screenshot") return Screenshot(c);
    if (cmd == "load") return Load(c);
    if (cmd == "state") return State();
    // Merely acknowledges; the request to quit is made in Submit after this answer is out.
    if (cmd == "quit") return Ok();
    return Error("unknown command '" + cmd + "'");
}

std::optional<Json> Automation::Wait(const nlohmann::json& c) {
    double seconds = 0;
    std::string error;
    if (!NumberMember(c, "seconds", seconds, error)) return Error(error);
    if (seconds < 0) return Error("\"seconds\" must not be negative");
    // Answers at once, without letting a frame pass.
    if (seconds == 0) return Ok();
    // Stored as an end time: 2 seconds asked at 12.5 end at 14.5.
    running_ = std::make_unique<WaitAction>(FrameNow(program_) + seconds);
    return std::nullopt;
}

Json Automation::Scene() {
    Json j = Ok();
    j["scene"] = program_.LogicalScene();
    return j;
}

Json Automation::Tree(const nlohmann::json& c) {
    // Stays -1 when the member is absent; a given depth can never be negative, so the two cannot
    // be confused.
    int depth = -1;
    if (const nlohmann::json* d = Member(c, "depth")) {
        if (!d->is_number_integer() || d->get<int64_t>() < 0)
            return Error("\"depth\" must be a whole number of 0 or more");
        // Capped while still 64 bits wide, so 5000000000 becomes 1048576 instead of being cut down
        // to an unrelated int.
        depth = static_cast<int>(std::min<int64_t>(d->get<int64_t>(), 1 << 20));
    }
    // An array in both cases: one entry for a given path, otherwise one for each open root, so the
    // client reads both the same way.
    Json tree = Json::array();
    if (const nlohmann::json* p = Member(c, "path")) {
        if (!p->is_string()) return Error("\"path\" must be a string");
        engine::Node* node = FindNodeByPath(program_.GetEngine().Scenes(), p->get<std::string>());
        if (!node) return Error("no node at path '" + p->get<std::string>() + "'");
        tree.push_back(DescribeNode(*node, depth));
    } else {
        std::vector<engine::Node*> roots;
        OpenRoots(program_.GetEngine().Scenes(), roots);
        for (engine::Node* r : roots) tree.push_back(DescribeNode(*r, depth));
    }
    Json j = Ok();
    j["tree"] = std::move(tree);
    return j;
}

Json Automation::Find(const nlohmann::json& c) {
    const nlohmann::json* p = Member(c, "path");
    if (!p || !p->is_string()) return Error("\"path\" must be a string");
    engine::Node* node = FindNodeByPath(program_.GetEngine().Scenes(), p->get<std::string>());
    if (!node) return Error("no node at path '" + p->get<std::string>() + "'");
    Json j = Ok();
    // Depth 0 here, and the description is merged into the answer itself, where Tree would nest it
    // in a list.
    j.update(DescribeNode(*node, 0));
    return j;
}

std::optional<Json> Automation::Tap(const nlohmann::json& c) {
    Vec2 at;
    std::string error;
    // A path wins when x and y are given too. PointValue also accepts an [x, y] pair under this
    // name.
    if (const nlohmann::json* p = Member(c, "path")) {
        if (!PointValue(program_, p, "path", at, error)) return Error(error);
    } else {
        double x = 0, y = 0;
        if (!NumberMember(c, "x", x, error) || !NumberMember(c, "y", y, error))
            return Error("tap wants a \"path\" or \"x\" and \"y\": " + error);
        at = {static_cast<float>(x), static_cast<float>(y)};
        if (!InsideWindow(program_, at, error)) return Error(error);
    }
    // Queued now for the next frame; the TapAction created below reads what was hit after that
    // frame and queues the matching up.
    PushPointer(static_cast<int>(PointerAction::Down), at);
    running_ = std::make_unique<TapAction>(at);
    return std::nullopt;
}

std::optional<Json> Automation::Key(const nlohmann::json& c) {
    const nlohmann::json* k = Member(c, "key");
    if (!k || !k->is_string()) return Error("key wants a \"key\": \"Escape\", \"F11\" or \"Alt+Enter\"");
    const std::string name = k->get<std::string>();
    // Zeroed first, so the fields not set below, such as the modifiers of Escape and F11, are 0.
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    if (name == "Escape") {
        e.key.keysym.sym = SDLK_ESCAPE;
    } else if (name == "F11") {
        e.key.keysym.sym = SDLK_F11;
    } else if (name == "Alt+Enter") {
        e.key.keysym.sym = SDLK_RETURN;
        // Pushing an event does not change SDL's own modifier state, so Alt exists only in this
        // event; a handler has to read it from keysym.mod.
        e.key.keysym.mod = KMOD_LALT;
    } else {
        return Error("unknown key '" + name + "' (Escape, F11, Alt+Enter)");
    }
    // Through SDL's queue, where the keyboard's own presses wait for the frame.
    if (SDL_PushEvent(&e) != 1) return Error(std::string("the key could not be queued: ") + SDL_GetError());
    // Turns the same event into the release, which keeps the key and modifier of the press.
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    SDL_PushEvent(&e);
    // The press, then the tap it may make (down, a frame, up, a frame).
    running_ = std::make_unique<FramesAction>(3, Ok());
    return std::nullopt;
}

std::optional<Json> Automation::Drag(const nlohmann::json& c) {
    Vec2 from, to;
    std::string error;
    // Both ends are resolved before the down is queued, so a bad end point cannot leave the
    // pointer pressed.
    if (!PointValue(program_, Member(c, "from"), "from", from, error) ||
        !PointValue(program_, Member(c, "to"), "to", to, error))
        return Error(error);
    // Half a second unless the client says otherwise; 0 is allowed and jumps straight to the end.
    double seconds = 0.5;
    if (Member(c, "seconds")) {
        if (!NumberMember(c, "seconds", seconds, error)) return Error(error);
        if (seconds < 0) return Error("\"seconds\" must not be negative");
    }
    PushPointer(static_cast<int>(PointerAction::Down), from);
    running_ = std::make_unique<DragAction>(from, to, seconds, FrameNow(program_));
    return std::nullopt;
}

// Sends a single pointer event for gestures that tap and drag do not cover. Nothing here checks
// that an up follows a down; pairing them is left to the client.
std::optional<Json> Automation::PointerCommand(const nlohmann::json& c) {
    const std::string action = StringMember(c, "action");
    PointerAction a;
    if (action == "down") {
        a = PointerAction::Down;
    } else if (action == "move") {
        a = PointerAction::Move;
    } else if (action == "up") {
        a = PointerAction::Up;
    } else {
        return Error("\"action\" must be \"down\", \"move\" or \"up\"");
    }
    double x = 0, y = 0;
    std::string error;
    if (!NumberMember(c, "x", x, error) || !NumberMember(c, "y", y, error)) return Error(error);
    const Vec2 at{static_cast<float>(x), static_cast<float>(y)};
    if (!InsideWindow(program_, at, error)) return Error(error);
    PushPointer(static_cast<int>(a), at);
    Json answer = Ok();
    answer.update(PointJson(at));
    // One frame, so the event has been handled by the time the client reads the answer.
    running_ = std::make_unique<FramesAction>(1, std::move(answer));
    return std::nullopt;
}

Json Automation::Prefs(const nlohmann::json& c) {
    const nlohmann::json* k = Member(c, "key");
    if (!k || !k->is_string()) return Error("\"key\" must be a string");
    const std::string key = k->get<std::string>();
    Json j = Ok();
    j["key"] = key;
    // A key that is not stored answers ok with a null value, not an error.
    j["value"] = DescribePrefsValue(key);
    return j;
}

Json Automation::SetPrefs(const nlohmann::json& c) {
    const nlohmann::json* k = Member(c, "key");
    if (!k || !k->is_string()) return Error("\"key\" must be a string");
    const std::string key = k->get<std::string>();
    const nlohmann::json* i = Member(c, "int");
    const nlohmann::json* f = Member(c, "float");
    const nlohmann::json* s = Member(c, "string");
    // Each comparison adds 1 when that member is present, so naming none gives 0 and naming two
    // gives 2, and both are refused.
    if ((i != nullptr) + (f != nullptr) + (s != nullptr) != 1)
        return Error("setprefs wants exactly one of \"int\", \"float\" or \"string\"");
    bool stored = false;
    if (i) {
        // The range is tested at 64 bits because the cast to int below would silently change a
        // larger number.
        if (!i->is_number_integer() || i->get<int64_t>() < std::numeric_limits<int>::min() ||
            i->get<int64_t>() > std::numeric_limits<int>::max())
            return Error("\"int\" must be a whole number that fits 32 bits");
        stored = engine::Prefs::SetInt(key, static_cast<int>(i->get<int64_t>()));
    } else if (f) {
        // Whole numbers are accepted too, so 2 can be stored as a float without writing 2.0.
        if (!f->is_number()) return Error("\"float\" must be a number");
        stored = engine::Prefs::SetFloat(key, f->get<float>());
    } else {
        if (!s->is_string()) return Error("\"string\" must be a string");
        stored = engine::Prefs::SetString(key, s->get<std::string>());
    }
    if (!stored) return Error("the store did not keep '" + key + "'");
    Json j = Ok();
    j["key"] = key;
    // Read back from the store instead of echoing the request, so the answer shows what was really
    // kept.
    j["value"] = DescribePrefsValue(key);
    return j;
}

Json Automation::Clock(const nlohmann::json& c) {
    ProgramWallClock& clock = program_.GetWallClock();
    const nlohmann::json* advance = Member(c, "advance");
    const nlohmann::json* set = Member(c, "set");
    // Giving neither is allowed: the command then just reports the current time.
    if (advance && set) return Error("clock takes \"advance\" or \"set\", not both");
    if (advance) {
        double seconds = 0;
        std::string error;
        if (!NumberMember(c, "advance", seconds, error)) return Error(error);
        // About 3,170 years either way, which keeps the rounding below well within a 64-bit
        // integer. Negative values move the clock back.
        if (std::abs(seconds) > 1e11) return Error("\"advance\" is out of range");
        // Whole seconds only, with halves rounded away from zero: 0.4 advances by 0, 1.5 by 2.
        clock.Advance(std::llround(seconds));
    } else if (set) {
        if (!set->is_string()) return Error("\"set\" must be a \"yyyy/MM/dd HH:mm:ss\" string");
        std::optional<engine::DateTime> t = engine::DateTime::Parse(set->get<std::string>());
        if (!t) return Error("\"set\" must be \"yyyy/MM/dd HH:mm:ss\", not \"" +
                             set->get<std::string>() + "\"");
        clock.Set(*t);
    }
    Json j = Ok();
    j["clock"] = clock.Now().Format();
    return j;
}

Json Automation::Advert(const nlohmann::json& c) {
    // A missing mode arrives as an empty name, matches nothing in the table and gets the same
    // refusal as a misspelt one.
    std::optional<AdvertMode> mode = ParseAdvertMode(StringMember(c, "mode"));
    if (!mode) return Error("\"mode\" must be \"grant\", \"fail\", \"close\" or \"silent\"");
    // The mode is kept in a service on the engine, so it stays in force after this command until
    // another one sets it.
    AdvertModeService::Of(program_.GetEngine()).Set(*mode);
    Json j = Ok();
    j["mode"] = AdvertModeName(*mode);
    return j;
}

Json Automation::Permission(const nlohmann::json& c) {
    const std::string answer = StringMember(c, "answer");
    std::string error;
    // The accepted words are decided by SetPermissionAnswer, which also supplies the sentence for
    // a refusal.
    if (!SetPermissionAnswer(answer, &error)) return Error(error);
    Json j = Ok();
    j["answer"] = answer;
    return j;
}

Json Automation::Sounds() {
    std::vector<engine::AudioEvent> events = engine::AudioLog::Drain();
    Json list = Json::array();
    for (const engine::AudioEvent& e : events) {
        Json s;
        s["kind"] = engine::AudioLog::KindName(e.kind);
        s["clip"] = e.clip;
        s["source"] = e.source;
        // Thousandths hide float noise: a volume of 0.7f is really 0.69999999 and is answered as
        // 0.7.
        s["volume"] = std::round(e.volume * 1000.0) / 1000.0;
        s["loop"] = e.loop;
        s["time"] = std::round(e.time * 1000.0) / 1000.0;
        list.push_back(std::move(s));
    }
    Json j = Ok();
    j["sounds"] = std::move(list);
    return j;
}

Json Automation::Logs() {
    uint64_t dropped = 0;
    const std::deque<engine::LogLine> lines = program_.Log().Take(dropped);
    Json list = Json::array();
    for (const engine::LogLine& l : lines) {
        Json e;
        e["level"] = engine::LogLevelName(l.level);
        e["text"] = l.text;
        list.push_back(std::move(e));
    }
    Json j = Ok();
    j["logs"] = std::move(list);
    // Present only when lines were lost, so its absence means that the list is complete.
    if (dropped) j["dropped"] = dropped;
    return j;
}

Json Automation::Screenshot(const nlohmann::json& c) {
    const std::string file = StringMember(c, "file");
    if (file.empty()) return Error("\"file\" must be a file name");
    std::string error;
    int w = 0, h = 0;
    // The width and height in the answer come from the save itself, not from the window.
    if (!program_.SaveScreenshot(file, &error, &w, &h)) return Error(error);
    Json j = Ok();
    j["file"] = file;
    j["width"] = w;
    j["height"] = h;
    return j;
}

Json Automation::State() {
    Json j = Ok();
    // Merged at the top level. update replaces members of the same name, so a run state member
    // called ok would hide the one set here.
    j.update(CurrentRunState(program_).ToJson());
    return j;
}

std::optional<Json> Automation::Load(const nlohmann::json& c) {
    const std::string name = StringMember(c, "scene");
    if (name.empty()) return Error("\"scene\" must be a scene name");
    std::string error;
    // A refused scene answers at once, and no action is started.
    if (!program_.ChangeScene(name, &error)) return Error(error);
    // The change happens at the end of the next frame.
    running_ = std::make_unique<FramesAction>(1, Ok());
    return std::nullopt;
}

}  // namespace app
