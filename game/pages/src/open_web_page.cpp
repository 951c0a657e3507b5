/*
 * Hands web addresses and saved pictures to the desktop through one replaceable function, opener.
 * Plain pages, the store page and shared pictures all end in OpenPage, which drops an empty
 * address, logs the rest and calls opener. The constructor installs an opener based on SDL;
 * putting another function in that member redirects all three kinds of request.
 */
#include "game/pages/open_web_page.h"

#include <SDL.h>

#include <filesystem>
#include <string_view>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "game/pages/maker_links.h"
#include "game/pages/startup_services.h"

namespace ui {

OpenWebPage::OpenWebPage() {
    opener = [](const std::string& url) {
        // A program without a screen (headless runs, tests) has no desktop to show the page on.
        const char* driver = SDL_GetCurrentVideoDriver();
        if (!driver || std::string_view(driver) == "dummy" || std::string_view(driver) == "offscreen") {
            engine::Log::Info("OpenWebPage: no desktop to open " + url + " on");
            return;
        }
        // Zero means the system accepted the request, not that the page has loaded.
        if (SDL_OpenURL(url.c_str()) != 0)
            engine::Log::Warning("OpenWebPage: " + url + " could not be opened: " + SDL_GetError());
    };
}

void OpenWebPage::OpenPage(const std::string& url) {
    if (url.empty()) return;
    engine::Log::Info("OpenWebPage: " + url);
    if (opener) opener(url);
}

void OpenWebPage::OpenEvaluationAppstore() {
    const StartupServices& services = StartupServices::Get();
    // The id is appended to storePageUrl as it is, so that address has to end exactly where the id
    // begins.
    const std::string id = services.bundleID ? services.bundleID() : std::string();
    OpenPage(MakerLinks::Get().storePageUrl + id);
}

std::string OpenWebPage::ShareFolder() {
    return (std::filesystem::path(engine::Paths::PersistentData()) / "Share").string();
}

void OpenWebPage::ShareToAll(const engine::TexturePtr& tempTex) {
    if (!tempTex) {
        engine::Log::Warning("OpenWebPage: nothing to share");
        return;
    }
    const std::filesystem::path folder = ShareFolder();
    std::error_code ec;
    // With an error code this call reports failure without throwing; SavePng below is the step
    // whose result decides whether anything is opened.
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path file = folder / "temp.png";
    // A link left at the fixed name is removed first, so the picture never lands elsewhere.
    if (std::filesystem::is_symlink(file, ec)) std::filesystem::remove(file, ec);
    if (!tempTex->SavePng(file.string())) {
        engine::Log::Error("OpenWebPage: the picture could not be written to " + file.string());
        return;
    }
    OpenPage("file://" + file.string());
}

}  // namespace ui
