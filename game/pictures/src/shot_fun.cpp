#include "game/pictures/shot_fun.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"

namespace pictures {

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
    engine::Camera* cam = shotCam.Get() ? shotCam.Get() : engine::Camera::Main();
    if (!cam) return nullptr;
    const engine::Rect bounds = renderer->GetWorldBounds();
    const engine::Vec3 low = cam->WorldToScreenPoint({bounds.x, bounds.y, 0});
    const engine::Vec3 high =
        cam->WorldToScreenPoint({bounds.x + bounds.w, bounds.y + bounds.h, 0});
    // A mirrored sprite projects its corners the other way round.
    const float x0 = std::min(low.x, high.x), y0 = std::min(low.y, high.y);
    const engine::Rect rect{x0, y0, std::max(low.x, high.x) - x0, std::max(low.y, high.y) - y0};
    if (rect.w <= 0 || rect.h <= 0) return nullptr;
    return GetCaptureTex(cam, rect, type);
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
    // Capture clamps the rectangle to the screen and answers none when nothing of it is left.
    engine::TexturePtr picture = render->Capture(shotRect);
    lastSaveSucceeded = false;
    if (picture && type != SaveType::NotSave) lastSaveSucceeded = PictureManager::Instance().Save(picture, type);
    return picture;
}

}  // namespace pictures
