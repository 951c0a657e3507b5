#pragma once
// The running program: its folders, preference store, random seed, clocks,
// display, renderer, audio device and first scene, and the frame loop that
// feeds SDL's events to the game.
//
//   Program program(options);
//   if (!program.Start()) return 1;
//   return program.Run();   // until quit, --frames, or the end of automation input
//
// Tests make one in-process (headless, virtual clock) and call Frame().
// One Program at a time (it owns the current Engine and Display).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/options.h"
#include "app/pointer_feed.h"
#include "app/program_clocks.h"
#include "app/run_log.h"
#include "app/run_record.h"
#include "engine/audio/audio_device.h"
#include "engine/core/engine.h"
#include "engine/prefs/data_folder_lock.h"
#include "engine/render/display.h"
#include "engine/render/render_system.h"

namespace app {

class Program {
  public:
    static constexpr double kVirtualFrameSeconds = 1.0 / 60.0;

    explicit Program(Options options);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Sets everything up and queues the first scene; false (with a log
    // line) when the program cannot run.
    bool Start();
    // The frame loop (with --automation, the protocol's loop) until quit;
    // then the last frame's screenshot (--screenshot) and shut-down.
    // Returns the exit status.
    int Run();

    // One frame: SDL events, queued pointer events, then the engine's frame
    // (with the virtual clock, 1/60 s of it).
    void Frame();
    void RequestQuit() { quit_ = true; }
    bool ShouldQuit() const { return quit_; }
    uint64_t FramesRun() const { return framesRun_; }

    const Options& GetOptions() const { return options_; }
    engine::Engine& GetEngine() { return *engine_; }
    engine::Display* GetDisplay() { return display_.get(); }
    engine::RenderSystem* GetRender() { return render_.get(); }
    ProgramWallClock& GetWallClock() { return *wallClock_; }
    PointerFeed& Pointer() { return pointer_; }
    // Every log line since the program was made, until taken.
    RunLog& Log() { return log_; }

    // The logical scene ("main"), "loading" between scenes; the engine
    // scene's name when the game's scene shell is not part of the program.
    std::string LogicalScene() const;
    // The screen as it is now, as PNG; false with a sentence in `error`.
    bool SaveScreenshot(const std::string& file, std::string* error, int* width = nullptr,
                        int* height = nullptr);
    // Changes to a scene: a logical scene through the game's shell when it
    // knows the name, else an engine scene with a registered builder.
    bool ChangeScene(const std::string& name, std::string* error);

    // Ends the run: the screenshot of --screenshot, the record's last state
    // (--record) or its check (--replay), OnApplicationQuit, the scenes'
    // destroy hooks, the store flushed. Run() calls it; idempotent.
    void Finish();
    // --replay: false once the run differed from its record (logged, with
    // the first frame that differs).
    bool ReplayMatches() const { return replayMatches_; }

  private:
    void PumpEvents();
    void HandleKey(const SDL_KeyboardEvent& key);
    // Escape: the top page's back or close button, else from a scene to the home.
    void Back();
    bool TakeDataFolder();
    void RememberWindow();
    void SetPaused(bool paused);
    std::string FirstScene() const;
    void Pace(uint64_t frameStartTicks);
    int RunAutomation();
    int RunReplay();
    // After each frame: the state written (--record) or compared (--replay).
    void CheckFrameState();
    void ReplayDiffers(uint64_t frame, const std::string& what);

    RunLog log_;  // first: it hears the lines of everything after it
    Options options_;
    std::optional<RecordedRun> replay_;
    std::unique_ptr<RunRecorder> recorder_;
    bool replayMatches_ = true;
    bool sdlInit_ = false;
    bool started_ = false;
    bool running_ = false;  // Start succeeded
    bool finished_ = false;
    bool quit_ = false;
    bool paused_ = false;
    uint64_t framesRun_ = 0;
    ProgramWallClock* wallClock_ = nullptr;  // owned by the engine
    PointerFeed pointer_;
    std::optional<engine::Vec2> backUpAt_;  // the up of Escape's tap, due next frame
    // Destroyed in reverse: audio and render before the engine, the engine
    // before the display.
    std::optional<engine::DataFolderLock> folderLock_;
    std::unique_ptr<engine::Display> display_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::RenderSystem> render_;
    std::unique_ptr<engine::AudioDevice> audio_;
    std::shared_ptr<void> inputBridge_;  // the engine input's side of the pointer feed
};

}  // namespace app
