#pragma once
// PhotosceneGame: the play side of the photo scene, the Game root of "photoscene". It shows the
// picture the previous scene captured (GameData::saveTex) as a framed photo and holds the
// stickers placed on it.
//
// Node tree below the Game root (assets/layouts/photoscene/Game.json): "frame" (the picture
// frame behind the photo), "main" (the photo: a sprite renderer and a sprite mask, so stickers
// show only on the picture; its local y is 1), "sticker" (the hidden sticker template: a sprite
// renderer drawn inside the mask and a SpriteDrag), "container" (the placed stickers),
// "shotFun" (a ShotFun capturing the area of "main", with its camera "Cam"), "stickerDrag" (the
// hint that stickers can be moved; shown while they can).
//
// At most one sticker is selected (curDrag). A new sticker is selected at once but blinks only
// while it is dragged. Scale and turn go through StickerScale and StickerTurn; a dragged sticker
// is kept on the photo. Without a picture the photo is an empty sheet of the same size.
#include <vector>

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/type_registry.h"
#include "engine/render/texture.h"
#include "engine/ui/drag_components.h"
#include "game/scenes/game_container.h"

namespace photo {

class PhotosceneUI;

class PhotosceneGame : public shell::GameContainer {
    COMPONENT(PhotosceneGame, shell::GameContainer)
  public:
    static constexpr float kPhotoWidth = 768.0f;   // the photo is this many pixels wide ...
    static constexpr float kPhotoShare = 0.8f;     // ... times this
    static constexpr float kPhotoY = 1.0f;
    static constexpr float kPlaceRange = 2.0f;     // new stickers land within +-2 on each axis
    static constexpr int kStickerOrder = 20;
    static constexpr float kZStep = -0.001f;       // later stickers in front
    static constexpr float kBlinkSeconds = 0.5f;
    // An empty sheet's size when there is no picture (the photo's usual portrait proportions).
    static constexpr int kEmptyWidth = 768;
    static constexpr int kEmptyHeight = 1024;

    engine::Handle<engine::Node> stickerTrans;       // "sticker", the template
    std::vector<engine::Handle<engine::Node>> things;  // placed stickers, in drawing order
    engine::Handle<engine::Node> container;
    engine::Handle<engine::Node> curDrag;            // the selection, or none
    engine::Color fadeColor{164 / 255.0f, 164 / 255.0f, 164 / 255.0f, 1.0f};
    engine::Handle<engine::Node> mainTrans;          // "main", the photo
    engine::Handle<engine::Node> stickerDrag;

    // Places sticker `tempInt` (sprite "sticker" + n) and selects it.
    engine::Node* GenerThing(int tempInt);
    void OnBeginDragAction(engine::SpriteDrag* drag);
    void EndDrag(engine::SpriteDrag* drag);
    // Stops the selection's blink; nothing is selected afterwards.
    void ResetCurDrag();
    void ResetZOrder();
    // Edits of the selection (nothing without one).
    void OnAddClicked();
    void OnSubClicked();
    void OnRotClicked();
    void OnDeleteClicked();
    // Whether the stickers can be picked up and moved.
    void ShowStickerDrag(bool isshow);
    // The photo area with its stickers as a picture; none (one log line) when it cannot be taken.
    engine::TexturePtr GetShotTex();

    // The selection's scale in tenths (StickerScale), 0 without a selection.
    int SelectedTenths() const;
    // The photo's world rectangle.
    engine::Rect PhotoBounds() const;

  protected:
    void Awake() override;
    void Start() override;

  private:
    PhotosceneUI* Page() const;
    void ShowPhoto();
    void StopBlink(engine::Node* sticker);
    void StartBlink(engine::Node* sticker);
    void SetTenths(engine::Node* sticker, int tenths);
    void Select(engine::Node* sticker);
    engine::Node* Child(const char* name) const;
};

}  // namespace photo
