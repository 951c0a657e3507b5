#pragma once
// Camera: an orthographic view centred on its node's world position (x, y;
// rotation is ignored). orthographicSize is half the view's height in world
// units; the width follows the screen's aspect. At the reference resolution
// (768 x 1024) with the default size 5.12 the view is 7.68 x 10.24 units:
// 100 screen pixels a unit.
//
// Coordinates:
//   world     units, y up;
//   screen    engine screen pixels, origin bottom-left (screen.h);
//   viewport  0-1 across the screen, origin bottom-left.
// Screen and viewport points carry z as the distance in front of the camera
// (world z minus the camera's z).
//
// Every enabled camera of the open scenes draws, by ascending depth (then in
// the order they were enabled); the first one, or one with solid-colour
// clearing, fills the screen with its background colour. cullingMask selects
// the node layers it draws (bit n for layer n).
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

enum class CameraClear { SolidColor = 0, Nothing = 1 };

class Camera : public Component {
    COMPONENT(Camera, Component)

  public:
    static constexpr float kDefaultOrthographicSize = 5.12f;

    float orthographicSize = kDefaultOrthographicSize;
    Color backgroundColor = Color::Black();
    float depth = 0;
    int cullingMask = -1;
    int clearFlags = static_cast<int>(CameraClear::SolidColor);  // CameraClear

    // The enabled camera of a node tagged "MainCamera", else the first
    // enabled camera; nullptr when none is enabled.
    static Camera* Main();
    // Enabled cameras of the open scenes, in drawing order (depth, then the
    // order they were enabled).
    static void AllEnabled(std::vector<Camera*>& out);

    // Screen pixels per world unit on the current screen.
    float PixelsPerUnit() const;
    // The world rectangle the camera sees.
    Rect ViewRect() const;

    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    static Vec3 ScreenToViewportPoint(Vec3 screen);
    static Vec3 ViewportToScreenPoint(Vec3 viewport);

    // The same mappings for a given screen size (the render system uses
    // them for off-screen targets).
    Vec3 WorldToScreenPoint(Vec3 world, Vec2 screenSize) const;
    Vec3 ScreenToWorldPoint(Vec3 screen, Vec2 screenSize) const;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnComponentDestroyed() override;

  private:
    uint64_t enabledStamp_ = 0;
};

}  // namespace engine
