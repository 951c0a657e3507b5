#pragma once
// PhotoGamePage: the UI root of "photogame", where the makeup studio's photo button leads. It
// shows the picture of the made-up doll the studio left in GameData::saveTex, fitted into the
// frame "picture/main" (kept to the picture's proportions), and a button back to the home
// ("QuitBtn", QuitBtnClick). Without a picture the frame stays empty and the page says so in
// the log. Going back releases the picture.
#include "engine/core/node.h"
#include "game/scenes/ui_container.h"

namespace makeup {

class PhotoGamePage : public shell::UIContainer {
    COMPONENT(PhotoGamePage, shell::UIContainer)
  public:
    // The largest size of the picture on the page, canvas pixels.
    static constexpr float kPictureWidth = 560;
    static constexpr float kPictureHeight = 700;

    void QuitBtnClick();
    // Puts GameData::saveTex into the frame; false without a picture.
    bool ShowPicture();

  protected:
    void Start() override;
};

}  // namespace makeup
