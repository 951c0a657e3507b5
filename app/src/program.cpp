#include "app/program.h"

#include <SDL.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>

#include "app/automation.h"
#include "app/back_key.h"
#include "app/engine_demo.h"
#include "game_bridge.h"
#include "game_services.h"
#include "app/line_reader.h"
#include "app/preview.h"
#include "app/run_state.h"
#include "engine/assets/builtin_resources.h"
#include "engine/assets/pending_bundle_read.h"
#include "engine/audio/audio_resources.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/net/web_request.h"
#include "engine/prefs/prefs.h"

namespace app {

using engine::Log;

namespace {

// Set by SIGUSR1, which a second copy started on the same data folder sends before it quits:
// the window comes to the front at the next frame. A signal flag is all a handler may touch.
volatile std::sig_atomic_t raiseRequested = 0;

extern "C" void OnRaiseSignal(int) { raiseRequested = 1; }

std::string WindowFile() { return engine::Paths::PersistentData() + "/window"; }

// "x y w h" of the last run's window, when the file holds four sane numbers.
std::optional<SDL_Rect> ReadRememberedWindow() {
    std::ifstream in(WindowFile());
    SDL_Rect r{};
    if (!(in >> r.x >> r.y >> r.w >> r.h)) return std::nullopt;
    if (r.w < 64 || r.h < 64 || r.w > 16384 || r.h > 16384) return std::nullopt;
    return r;
}

}  // namespace

Program::Program(Options options) : options_(std::move(options)) {}

Program::~Program() {
    Finish();
    audio_.reset();
    render_.reset();
    inputBridge_.reset();
    engine_.reset();
    ReleasePreview();
    display_.reset();
    engine::Prefs::Install(nullptr);
    if (sdlInit_) SDL_QuitSubSystem(SDL_INIT_EVENTS | SDL_INIT_TIMER);
}

bool Program::Start() {
    if (started_) return true;
    started_ = true;
    if (!options_.replay.empty()) {
        std::string error;
        replay_ = RecordedRun::Read(options_.replay, error);
        if (!replay_) {
            Log::Error("Program: --replay: " + error);
            return false;
        }
        ApplyRecordedSettings(*replay_, options_);
    }
    const Options& o = options_;

    // An installed program (bin/coralcove) finds its baked tree in ../share/coralcove; a built
    // one has it beside itself.
    {
        namespace fs = std::filesystem;
        std::error_code ec;
        const fs::path here = engine::Paths::ProgramDir();
        const fs::path shared = here.parent_path() / "share" / "coralcove";
        if (!fs::exists(here / "Resources", ec) && fs::exists(shared / "Resources", ec))
            engine::Paths::SetProgramDir(shared.string());
    }

    // Folders: the player's data, and with it its cache and pictures, move
    // together under --data-dir so a run never touches the real ones.
    if (!o.dataDir.empty()) {
        engine::Paths::SetPersistentData(o.dataDir);
        engine::Paths::SetCache(o.dataDir + "/Cache");
        engine::Paths::SetPictures(o.dataDir + "/Pictures");
    }
    engine::AudioResources::SetRoot(engine::Paths::Resources());
    if (!TakeDataFolder()) return false;

    const std::string prefsFile = engine::Paths::PersistentData() + "/prefs.db";
    engine::Prefs::Install(engine::PrefsStore::Open(prefsFile));

    // A recorded run keeps the seed it drew, so its replay draws the same.
    if (!o.seed)
        options_.seed = (static_cast<uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}();
    engine::Random::Seed(*o.seed);

    if (SDL_InitSubSystem(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        Log::Error(std::string("Program: SDL events did not start: ") + SDL_GetError());
        return false;
    }
    sdlInit_ = true;

    // Clocks.
    const engine::DateTime start = !o.clock.empty() ? *engine::DateTime::Parse(o.clock)
                                                    : engine::SystemWallClock().Now();
    if (!o.record.empty()) {
        if (o.clock.empty()) options_.clock = start.Format();
        recorder_ = std::make_unique<RunRecorder>();
        std::string error;
        if (!recorder_->Open(o.record, o, error)) {
            Log::Error("Program: --record: " + error);
            return false;
        }
    }
    std::unique_ptr<engine::FrameClock> frames;
    if (o.virtualClock) {
        frames = std::make_unique<engine::ManualFrameClock>();
    } else {
        frames = std::make_unique<engine::SystemFrameClock>();
    }
    std::unique_ptr<ProgramWallClock> wall =
        o.virtualClock ? ProgramWallClock::Virtual(start, *frames)
                       : (o.clock.empty() ? ProgramWallClock::Real() : ProgramWallClock::Real(start));
    wallClock_ = wall.get();
    engine_ = std::make_unique<engine::Engine>(std::move(frames), std::move(wall));
    if (o.virtualClock) {
        // Loads and web answers land in the frame after they were asked, so
        // a run repeats frame for frame on any machine.
        engine::PendingBundleRead::SetFrameLocked(*engine_, true);
        engine::WebRequest::SetFrameLocked(true);
    }

    engine::DisplayOptions d;
    d.headless = o.headless;
    d.width = o.windowWidth;
    d.height = o.windowHeight;
    d.fullscreen = o.fullscreen;
    d.fitDesktop = !o.headless && !o.windowGiven;
    if (d.fitDesktop) d.remembered = ReadRememberedWindow();
    d.iconFile = engine::Paths::Resources() + "/Texture/icon/coralcove.png";
    d.vsync = !o.virtualClock;
    display_ = engine::Display::Create(d);
    if (!display_) {
        Log::Error("Program: no display, cannot run");
        return false;
    }
    render_ = std::make_unique<engine::RenderSystem>(*engine_, *display_);
    // Nobody sees a headless frame: frames are laid out and sorted but drawn
    // only when the screen is read (captures draw the scenes themselves).
    if (o.headless && !o.drawEveryFrame) render_->SetSubmitToSdl(false);

    // Headless and virtual-clock runs stay silent: the mixer runs on SDL's
    // dummy driver and sounds end by the frame clock, exactly.
    engine::AudioDeviceOptions a;
    a.silent = o.headless || o.virtualClock;
    audio_ = std::make_unique<engine::AudioDevice>(a, engine_.get());

    inputBridge_ = ConnectInput(*this);
    InstallInterfaceProbes();
    StartGameServices(*engine_, o);

    const std::string first = FirstScene();
    if (first.empty()) return false;
    if (!engine_->Scenes().LoadScene(first)) return false;
    Log::Info("Program: first scene '" + first + "'");
    running_ = true;
    return true;
}

bool Program::TakeDataFolder() {
    // The handler goes in before the lock is taken: from then on a second copy may signal.
    std::signal(SIGUSR1, OnRaiseSignal);
    const std::string folder = engine::Paths::PersistentData();
    engine::DataFolderLock lock = engine::DataFolderLock::Acquire(folder);
    switch (lock.GetState()) {
        case engine::DataFolderLock::State::Held:
            folderLock_.emplace(std::move(lock));
            return true;
        case engine::DataFolderLock::State::Unavailable:
            Log::Warning("Program: no lock on the data folder " + folder + " (" + lock.Reason() +
                         "); a second copy would not be noticed");
            return true;
        case engine::DataFolderLock::State::HeldByOther:
            break;
    }
    // The lock file's process id may be stale (a read-only folder keeps an earlier run's):
    // only a process running this same program is signalled, never an unrelated one that
    // SIGUSR1 would end.
    pid_t holder = lock.Holder();
    if (holder > 0) {
        std::error_code a, b;
        const auto self = std::filesystem::read_symlink("/proc/self/exe", a);
        const auto other =
            std::filesystem::read_symlink("/proc/" + std::to_string(holder) + "/exe", b);
        if (a || b || self != other) holder = 0;
    }
    if (holder > 0) kill(holder, SIGUSR1);
    Log::Error("Coral Cove is already running on the data folder " + folder +
               (holder > 0 ? " (process " + std::to_string(holder) + "), brought to the front"
                           : std::string()) +
               "; one copy at a time keeps the saved game whole");
    return false;
}

void Program::RememberWindow() {
    if (!display_) return;
    const std::optional<SDL_Rect> r = display_->WindowedRect();
    if (!r || engine::Prefs::Current().IsReadOnlyCopy()) return;
    std::ofstream out(WindowFile(), std::ios::trunc);
    out << r->x << ' ' << r->y << ' ' << r->w << ' ' << r->h << '\n';
    if (!out) Log::Warning("Program: the window's place could not be kept in " + WindowFile());
}

void Program::HandleKey(const SDL_KeyboardEvent& key) {
    if (key.repeat) return;
    const SDL_Keycode k = key.keysym.sym;
    const bool enter = k == SDLK_RETURN || k == SDLK_KP_ENTER;
    if (k == SDLK_F11 || (enter && (key.keysym.mod & KMOD_ALT) != 0)) {
        display_->SetFullscreen(!display_->IsFullscreen());
    } else if (k == SDLK_ESCAPE || k == SDLK_AC_BACK) {
        Back();
    }
}

void Program::Back() {
    if (backUpAt_) return;  // the last press is still being tapped
    if (std::optional<engine::Vec2> at = BackButtonPoint(engine_->Scenes())) {
        // Down now, up at the next frame: a tap, as the player's finger makes it.
        pointer_.Push({PointerAction::Down, *at});
        backUpAt_ = at;
        return;
    }
    // No page to close: a scene other than the home and the first pages goes home.
    const std::string scene = LogicalScene();
    if (scene == "main" || scene == "start" || scene == "launch" || scene == "loading") return;
    if (!ShellSceneName()) return;  // the engine's own scenes (demo, preview) have no home
    std::string error;
    if (!ChangeScene("main", &error)) Log::Warning("Program: Escape: " + error);
}

std::string Program::FirstScene() const {
    if (!options_.preview.empty()) {
        std::string error;
        if (!RegisterPreviewScene(options_.preview, &error)) {
            Log::Error("Program: --preview " + options_.preview + ": " + error);
            return {};
        }
        return kPreviewScene;
    }
    RegisterEngineDemoScene();
    if (!options_.engineDemo && engine::SceneManager::HasBuilder("launch")) return "launch";
    return kEngineDemoScene;
}

void Program::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    engine_->SendApplicationPause(paused);
    if (paused) engine::Prefs::Save();
}

void Program::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (HandleInputEvent(e)) continue;
        switch (e.type) {
            case SDL_QUIT:
                quit_ = true;
                break;
            case SDL_KEYDOWN:
                HandleKey(e.key);
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                SetPaused(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                SetPaused(false);
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_CLOSE:
                        quit_ = true;
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        engine_->SendApplicationFocus(true);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        engine_->SendApplicationFocus(false);
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        SetPaused(true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                        SetPaused(false);
                        break;
                    default:
                        break;
                }
                break;
            default:
                break;
        }
    }
}

void Program::Frame() {
    if (backUpAt_) {
        pointer_.Push({PointerAction::Up, *backUpAt_});
        backUpAt_.reset();
    }
    PumpEvents();
    pointer_.Deliver();
    if (raiseRequested) {
        raiseRequested = 0;
        display_->Raise();
        Log::Info("Program: another copy was started on this data folder; window raised");
    }
    if (options_.virtualClock) {
        engine_->Step(kVirtualFrameSeconds);
    } else {
        engine_->RunFrame();
    }
    ++framesRun_;
    CheckFrameState();
    if (engine_->QuitRequested()) quit_ = true;
    if (options_.frames && framesRun_ >= static_cast<uint64_t>(*options_.frames)) quit_ = true;
}

void Program::Pace(uint64_t frameStartTicks) {
    // Sixty frames a second when nothing else (vsync) holds the loop back.
    constexpr uint64_t kFrameMs = 16;
    const uint64_t spent = SDL_GetTicks64() - frameStartTicks;
    if (spent < kFrameMs) SDL_Delay(static_cast<Uint32>(kFrameMs - spent));
}

int Program::Run() {
    if (!started_ && !Start()) return 1;
    if (!running_) return 1;
    if (options_.frames && *options_.frames == 0) quit_ = true;
    int status = 0;
    if (replay_) {
        status = RunReplay();
    } else if (options_.automation) {
        status = RunAutomation();
    } else {
        while (!quit_) {
            const uint64_t t = SDL_GetTicks64();
            Frame();
            if (!options_.virtualClock) Pace(t);
        }
    }
    Finish();
    return replayMatches_ ? status : 1;
}

int Program::RunReplay() {
    // Answers go to standard output as in the recorded run, so the two can
    // be compared line by line too.
    Automation automation(*this, [](const std::string& answer) {
        std::fwrite(answer.data(), 1, answer.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    });
    if (options_.automation && !quit_) Frame();
    for (const RecordedRun::Input& input : replay_->inputs) {
        while (!quit_ && replayMatches_ && framesRun_ < input.frame) Frame();
        if (quit_ || !replayMatches_) break;
        if (framesRun_ != input.frame) {
            ReplayDiffers(framesRun_, "the input of frame " + std::to_string(input.frame) +
                                          " arrives after frame " + std::to_string(framesRun_));
            break;
        }
        automation.Submit(input.line);
        while (automation.Busy() && !quit_) {
            Frame();
            automation.AfterFrame();
        }
    }
    // A run without automation (or one whose input ended) ran on to its end.
    const uint64_t last = replay_->end ? replay_->end->frame : framesRun_;
    while (!quit_ && replayMatches_ && framesRun_ < last) Frame();
    automation.Abandon();
    return 0;
}

void Program::ReplayDiffers(uint64_t frame, const std::string& what) {
    if (!replayMatches_) return;
    replayMatches_ = false;
    quit_ = true;
    Log::Error("Program: --replay: the run differs from its record at frame " +
               std::to_string(frame) + " (" + what + ")");
}

void Program::CheckFrameState() {
    if (recorder_) {
        recorder_->State(CurrentRunState(*this));
    } else if (replay_ && replayMatches_) {
        const RunState* recorded = replay_->StateAt(framesRun_);
        if (!recorded) {
            // Frames past the record's end: the recorded run had quit by then.
            if (!replay_->states.empty() && framesRun_ > replay_->states.back().frame)
                ReplayDiffers(framesRun_, "the recorded run had ended");
            return;
        }
        const std::string differs = CurrentRunState(*this).Differences(*recorded);
        if (!differs.empty()) ReplayDiffers(framesRun_, differs);
    }
}

int Program::RunAutomation() {
    Automation automation(*this, [](const std::string& answer) {
        std::fwrite(answer.data(), 1, answer.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    });
    if (options_.virtualClock) {
        // The first frame opens the first scene, so the first command sees it.
        if (!quit_) Frame();
        // Each command runs to completion before the next line is read.
        LineReader reader(0, LineReader::Mode::Blocking);
        while (!quit_) {
            std::optional<InputLine> line = reader.Next();
            if (!line) break;
            if (recorder_ && !line->tooLong) recorder_->Input(framesRun_, line->text);
            automation.Submit(*line);
            while (automation.Busy() && !quit_) {
                Frame();
                automation.AfterFrame();
            }
        }
        automation.Abandon();
        return 0;
    }
    LineReader reader(0, LineReader::Mode::Threaded);
    while (!quit_) {
        const uint64_t t = SDL_GetTicks64();
        if (!automation.Busy()) {
            if (std::optional<InputLine> line = reader.TryNext()) {
                automation.Submit(*line);
                if (quit_) break;
                if (!automation.Busy()) continue;  // answered at once: take the next line
            } else if (reader.AtEnd()) {
                break;
            }
        }
        Frame();
        automation.AfterFrame();
        Pace(t);
    }
    automation.Abandon();
    return 0;
}

std::string Program::LogicalScene() const {
    if (std::optional<std::string> shell = ShellSceneName()) return *shell;
    const engine::Scene* s = engine_->Scenes().GetActiveScene();
    return s ? s->GetName() : std::string("loading");
}

bool Program::ChangeScene(const std::string& name, std::string* error) {
    if (ShellChangeScene(name)) return true;
    if (!engine::SceneManager::HasBuilder(name)) {
        if (error) *error = "there is no scene called '" + name + "'";
        return false;
    }
    return engine_->Scenes().LoadScene(name);
}

bool Program::SaveScreenshot(const std::string& file, std::string* error, int* width,
                             int* height) {
    if (!render_) {
        if (error) *error = "there is no screen to capture";
        return false;
    }
    engine::TexturePtr shot = render_->CaptureFullScreen();
    if (!shot) {
        if (error) *error = "the screen could not be read";
        return false;
    }
    if (!shot->SavePng(file)) {
        if (error) *error = "the picture could not be written to '" + file + "'";
        return false;
    }
    if (width) *width = shot->Width();
    if (height) *height = shot->Height();
    return true;
}

void Program::Finish() {
    if (finished_ || !engine_) return;
    finished_ = true;
    if (running_ && !options_.screenshot.empty()) {
        std::string error;
        if (SaveScreenshot(options_.screenshot, &error))
            Log::Info("Program: last frame saved to " + options_.screenshot);
        else
            Log::Error("Program: --screenshot: " + error);
    }
    if (running_ && recorder_) recorder_->End(CurrentRunState(*this));
    if (running_ && replay_ && replay_->end && replayMatches_) {
        const std::string differs = CurrentRunState(*this).Differences(*replay_->end);
        if (!differs.empty() || framesRun_ != replay_->end->frame)
            ReplayDiffers(framesRun_, differs.empty() ? "it ended at another frame" : differs);
        else
            Log::Info("Program: --replay: the run matches its record (" +
                      std::to_string(framesRun_) + " frames)");
    }
    engine_->Shutdown();
    RememberWindow();
    engine::Prefs::Save();
}

}  // namespace app
