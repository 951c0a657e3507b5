#pragma once
// StartupServices: what the start-up pages take from other services: the launch scene's game
// settings (GameManager's isChild and bundleID), the advert banner (PluginManagerAD), the
// application's quit (PluginManager) and the pop-up pages (UIManager). Each is a replaceable
// function whose default calls that service (or does the safe thing while it does not exist), so
// tests can record the calls.
#include <functional>
#include <string>

namespace engine {
class Node;
}

namespace ui {

struct StartupServices {
    // When true, store and web pages are behind the parental gate (default: true, the safe side
    // for a children's game).
    std::function<bool()> isChild;
    // The application's store id.
    std::function<std::string()> bundleID;
    // Hides the advert banner (default: nothing to hide).
    std::function<void()> hideBanner;
    // Quits the application (default: an SDL quit event; the program flushes the store on it).
    std::function<void()> quitGame;
    // Open a common page under `canvas` and give its node (default: UIManager's
    // ShowParentalGate / ShowGameSetting).
    std::function<engine::Node*(engine::Node* canvas)> showParentalGate;
    std::function<engine::Node*(engine::Node* canvas)> showGameSetting;

    static StartupServices& Get();
    // Puts every default back (tests).
    static void Reset();

    bool IsChild() const { return !isChild || isChild(); }
};

}  // namespace ui
