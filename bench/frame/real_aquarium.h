#pragma once
// The game's own aquarium, the logical scene "main", opened the way the game
// opens it: the whole program in-process (headless, 768 x 1024, virtual
// clocks, a fixed seed) on the baked tree of this build, its scene changed
// through the game's loader with the loading screen, for a player who owns
// one fish of each of the 40 kinds, 20 decor items spread over the tank and a
// pet, and who has seen the first-run tips. After the loading screen has gone
// the tank runs a few seconds more, so every fish is on its swim legs.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "app/program.h"

namespace bench {

struct TankCensus {
    int fish = 0;     // swimmers shown in "Game/BG/allfish" (fish, creatures, babies)
    int decor = 0;    // placed decor in "Game/BG/alldress"
    bool doll = false;
    bool pet = false;  // one of "Game/BG/allpet" shows
    bool hub = false;  // the hub's MainUI is in the scene
    // Log lines of the program so far (from its start).
    int warnings = 0;
    int errors = 0;
};

// Who plays: the full tank's player by default.
struct Player {
    // Fish of each of the 40 kinds (10: the stress tank of 400).
    int fishPerKind = 1;
    // A new player on the first visit to the home: nothing seen, nothing
    // owned but what the game gives, the first-run guide mask shown.
    bool firstVisit = false;
};

// Wall time of the frames from the change to "main" until it opened: the
// loading screen's frames and the one that opens the scene.
struct OpeningTimes {
    int frames = 0;
    double totalMs = 0;
    double worstMs = 0;
};

class RealAquarium {
  public:
    static constexpr int kWidth = 768, kHeight = 1024;
    static constexpr int kFishKinds = 40;
    static constexpr int kDecorItems = 20;

    // `beforeStart` runs after the player's data is written and before the
    // program starts (the SDL recorder's texture tracking goes there).
    explicit RealAquarium(void (*beforeStart)() = nullptr) : RealAquarium(Player{}, beforeStart) {}
    explicit RealAquarium(Player player, void (*beforeStart)() = nullptr);
    ~RealAquarium();
    RealAquarium(const RealAquarium&) = delete;
    RealAquarium& operator=(const RealAquarium&) = delete;

    // Empty when the scene is open and steady; else what went wrong.
    const std::string& Error() const { return error_; }
    void Frame() { program_->Frame(); }
    app::Program& Program() { return *program_; }
    engine::RenderSystem& Render() { return *program_->GetRender(); }
    SDL_Renderer* Renderer() { return program_->GetDisplay()->GetRenderer(); }
    // The screen as RGBA rows (768 x 1024).
    engine::TexturePtr Screen();
    // What the opened scene holds (the full tank once the tank's code is in,
    // the plain page before that) and what the program logged until then.
    // CORAL_FRAME_BENCH_LOG=1 shows the program's log on standard error.
    const TankCensus& Census() const { return census_; }
    const OpeningTimes& Opening() const { return opening_; }
    // True while the node named `name` is shown somewhere in the open scenes.
    bool Shows(std::string_view name);

  private:
    void WritePlayer(const std::string& prefsFile, const Player& player);
    bool OpenMain();
    void TakeCensus();

    std::filesystem::path dataDir_;
    int logSink_ = -1;
    std::unique_ptr<app::Program> program_;
    TankCensus census_;
    OpeningTimes opening_;
    std::string error_;
};

}  // namespace bench
