#pragma once
// OpenWebPage: opens web pages and the store page in the desktop's browser and hands pictures
// to the desktop in place of a share sheet. Made on first use and kept.
//
// ShareToAll writes the picture as "temp.png" into the game's own share folder
// (<persistent data>/Share), never into a shared temporary folder where a fixed name could be
// replaced by someone else's file, and opens that file.
#include <functional>
#include <string>

#include "engine/render/texture.h"
#include "game/context/singleton.h"

namespace ui {

class OpenWebPage : public shell::Singleton<OpenWebPage> {
  public:
    static OpenWebPage& instance() { return Instance(); }

    // Asks the platform to open `url`; nothing for an empty address.
    void OpenPage(const std::string& url);
    // The store page of this application: the store address followed by the bundle id.
    void OpenEvaluationAppstore();
    // Writes the picture as "temp.png" in the share folder and opens it; logs and does nothing
    // without a picture or when it cannot be written.
    void ShareToAll(const engine::TexturePtr& tempTex);
    void ShowDatePicker() {}

    // The folder ShareToAll writes into.
    static std::string ShareFolder();
    // How addresses reach the platform (default: SDL_OpenURL); tests record them.
    std::function<void(const std::string&)> opener;

  private:
    friend class shell::Singleton<OpenWebPage>;
    OpenWebPage();
};

}  // namespace ui
