#pragma once
// ShotFun: pictures of what is on screen. "Cam" (a child node) carries a camera that sees what is
// to be captured; it stays switched off so it never draws a frame of its own, and a capture
// draws the open scenes once into an off-screen target of the screen's size.
//
// ShotFullScreen answers the whole screen, ShotScreen the screen area of the sprite on
// shotTrans. A picture is only handed back (NotSave); writing it into the pictures folder is a
// later step of the game, so the other save types log one line and hand the picture back too.
#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/type_registry.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/sched/behaviour.h"

namespace home {

class ShotFun : public engine::Behaviour {
    COMPONENT(ShotFun, engine::Behaviour)
  public:
    enum class SaveType : int { NotSave = 0, SaveToAlbum = 1, SaveToManagePath = 2 };

    engine::Handle<engine::Node> shotTrans;  // the area ShotScreen captures (a sprite)
    engine::Handle<engine::Camera> shotCam;  // on the child "Cam", found when it starts

    // The whole screen; none (one log line) when nothing is drawing.
    engine::TexturePtr ShotFullScreen(SaveType type);
    // The screen area covered by shotTrans's sprite; none without one.
    engine::TexturePtr ShotScreen(SaveType type);
    // `shotRect` in screen pixels, bottom-left origin.
    engine::TexturePtr GetCaptureTex(engine::Camera* cam, engine::Rect shotRect, SaveType type);

  protected:
    void Awake() override;
    void Start() override;

  private:
    void FindCamera();
};

}  // namespace home
