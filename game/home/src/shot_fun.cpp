/*
 * Takes pictures of the running scene, either the whole screen or the part covered by the sprite
 * on shotTrans. Both public shots work out a rectangle in screen pixels and hand it to
 * GetCaptureTex, which has the current render system copy that area. The camera is looked up again
 * before each shot while its handle is empty, so a shot does not depend on Awake having found it.
 */
#include "game/home/shot_fun.h"

#include "engine/core/log.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"

namespace home {

REGISTER_COMPONENT(ShotFun) {
    t.Field("shotTrans", &ShotFun::shotTrans);
}

void ShotFun::Awake() {
    FindCamera();
}

void ShotFun::Start() {
    FindCamera();
}

void ShotFun::FindCamera() {
    // A camera already held is kept, whether it came from the field or an earlier search, so
    // repeated calls cost nothing.
    if (shotCam.Get()) return;
    if (engine::Node* cam = GetNode()->FindChild("Cam"))
        shotCam = engine::Handle<engine::Camera>(cam->GetComponent<engine::Camera>());
}

engine::TexturePtr ShotFun::ShotFullScreen(SaveType type) {
    FindCamera();
    const engine::Rect screen{0, 0, static_cast<float>(engine::Screen::Width()),
                              static_cast<float>(engine::Screen::Height())};
    return GetCaptureTex(shotCam.Get(), screen, type);
}

engine::TexturePtr ShotFun::ShotScreen(SaveType type) {
    FindCamera();
    engine::Node* area = shotTrans.Get();
    auto* renderer = area ? area->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!renderer || !renderer->GetSprite()) return nullptr;
    // The camera is needed here to turn world corners into pixels, so the main camera stands in
    // when there is no "Cam".
    engine::Camera* cam = shotCam.Get() ? shotCam.Get() : engine::Camera::Main();
    if (!cam) return nullptr;
    const engine::Rect bounds = renderer->GetWorldBounds();
    const engine::Vec3 low = cam->WorldToScreenPoint({bounds.x, bounds.y, 0});
    const engine::Vec3 high =
        cam->WorldToScreenPoint({bounds.x + bounds.w, bounds.y + bounds.h, 0});
    // Two opposite corners give the size by subtraction: (100, 50) and (300, 250) make a 200 by
    // 200 area at (100, 50).
    return GetCaptureTex(cam, {low.x, low.y, high.x - low.x, high.y - low.y}, type);
}

engine::TexturePtr ShotFun::GetCaptureTex(engine::Camera* /*cam*/, engine::Rect shotRect,
                                          SaveType type) {
    // The render system draws every enabled camera of the open scenes, which is what the
    // capture camera sees: the tank and the hub, as on screen.
    engine::RenderSystem* render = engine::RenderSystem::Current();
    if (!render) {
        engine::Log::Warning("ShotFun: nothing is drawing, no picture is taken");
        return nullptr;
    }
    engine::TexturePtr picture = render->Capture(shotRect);
    if (picture && type != SaveType::NotSave)
        engine::Log::Info("ShotFun: pictures are not written to the pictures folder yet");
    return picture;
}

}  // namespace home
