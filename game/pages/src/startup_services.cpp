/*
 * Collects what pages need from the platform layer in one table of replaceable functions. Each
 * default looks up its manager when it is called, not when it is installed, so the table can be
 * built before those managers exist. Get builds it on first use and returns a changeable
 * reference; Reset assigns fresh defaults to the same object, so references already held stay
 * valid.
 */
#include "game/pages/startup_services.h"

#include <SDL.h>

#include "game/platform/game_manager.h"
#include "game/platform/plugin_manager.h"
#include "game/platform/plugin_manager_ad.h"
#include "game/pages/parental_gate.h"
#include "game/pages/ui_manager.h"

namespace ui {
namespace {

StartupServices Defaults() {
    StartupServices s;
    // The launch scene's game manager holds the build's settings; before it exists the gate
    // stays on.
    s.isChild = [] {
        platform::GameManager* gm = platform::GameManager::Instance();
        return gm ? gm->isChild : true;
    };
    s.bundleID = [] {
        platform::GameManager* gm = platform::GameManager::Instance();
        return gm ? gm->bundleID : std::string();
    };
    s.hideBanner = [] {
        if (platform::PluginManagerAD* ads = platform::PluginManagerAD::Instance()) ads->HideBanner();
    };
    s.quitGame = [] {
        if (platform::PluginManager* pm = platform::PluginManager::Instance()) {
            pm->QuitGame();
            return;
        }
        // Without a plugin manager this only queues SDL_QUIT: the call returns, and the program
        // runs on until its event loop handles the event.
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    };
    s.showParentalGate = [](engine::Node* canvas) -> engine::Node* {
        ParentalGate* gate = UIManager::Instance().ShowParentalGate(canvas);
        return gate ? gate->GetNode() : nullptr;
    };
    s.showGameSetting = [](engine::Node* canvas) { return UIManager::Instance().ShowGameSetting(canvas); };
    return s;
}

}  // namespace

StartupServices& StartupServices::Get() {
    static StartupServices services = Defaults();
    return services;
}

void StartupServices::Reset() { Get() = Defaults(); }

}  // namespace ui
