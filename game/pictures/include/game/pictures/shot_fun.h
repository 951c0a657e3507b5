#pragma once
// ShotFun: pictures of what is on screen. "Cam" (a child node) carries a camera that sees what is
// to be captured; it stays switched off so it never draws a frame of its own, and a capture
// draws the open scenes once into an off-screen target of the screen's size.
//
// ShotFullScreen answers the whole screen, ShotScreen the screen area of the sprite on
// shotTrans (its corners in either order - a mirrored sprite - and clamped to the screen).
// With a save type other than NotSave the picture also goes to PictureManager::Save; the
// picture is handed back either way, and lastSaveSucceeded says whether the save wrote it.
#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/type_registry.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/sched/behaviour.h"
#include "game/pictures/picture_manager.h"

namespace pictures {

class ShotFun : public engine::Behaviour {
    COMPONENT(ShotFun, engine::Behaviour)
  public:
    using SaveType = pictures::SaveType;

    engine::Handle<engine::Node> shotTrans;  // the area ShotScreen captures (a sprite)
    engine::Handle<engine::Camera> shotCam;  // on the child "Cam", found when it starts
    bool lastSaveSucceeded = false;          // the last capture with a save type was written

    // The whole screen; none (one log line) when nothing is drawing.
    engine::TexturePtr ShotFullScreen(SaveType type);
    // The screen area covered by shotTrans's sprite; none without one or off screen.
    engine::TexturePtr ShotScreen(SaveType type);
    // `shotRect` in screen pixels, bottom-left origin.
    engine::TexturePtr GetCaptureTex(engine::Camera* cam, engine::Rect shotRect, SaveType type);

  protected:
    void Awake() override;
    void Start() override;

  private:
    void FindCamera();
};

}  // namespace pictures
