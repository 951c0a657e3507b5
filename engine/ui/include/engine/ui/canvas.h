#pragma once
// Canvas: the root of interface elements. Its graphics draw in hierarchy
// order, all at the canvas's sorting layer, order and depth, through the
// same orthographic camera as the sprites.
//
// Render modes:
//   ScreenSpaceCamera (default)  the canvas covers the camera's view: every
//       frame the layout pass puts its node at the camera's x, y (z = the
//       camera's z + planeDistance), sizes its rectangle to the screen in
//       canvas pixels and scales the node so one canvas pixel is
//       (view height / screen height) * scaleFactor world units: 0.01 at
//       the reference resolution with the default camera.
//   ScreenSpaceOverlay  placed the same way, drawn above everything else
//       (its items sort after every sorting layer).
//   WorldSpace  the node's own transform and RectTransform are left alone.
// A Canvas below another canvas is nested: it takes the outer canvas's
// sorting unless overrideSorting is set.
//
// CanvasScaler (on the canvas node) gives the scale factor: screen pixels
// per canvas pixel. ScaleWithScreenSize fits the reference resolution to
// the screen, matching its width (matchWidthOrHeight 0), its height (1) or
// a blend (measured in powers of two, so 0.5 is the geometric mean);
// ConstantPixelSize uses scaleFactor as it is.
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class Camera;

enum class CanvasRenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Component {
    COMPONENT(Canvas, Component)

  public:
    int renderMode = static_cast<int>(CanvasRenderMode::ScreenSpaceCamera);
    Handle<Camera> worldCamera;  // none: the main camera
    float planeDistance = 10;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    bool overrideSorting = false;

    // The nearest canvas at or above the node, or nullptr.
    static Canvas* Of(const Node* node);
    // The canvas at the root of this one's nesting (itself when it is one).
    Canvas* RootCanvas() const;
    bool IsRootCanvas() const;
    // The camera it is drawn with (worldCamera, else the main camera).
    Camera* GetCamera() const;
    // Screen pixels per canvas pixel (from the CanvasScaler; 1 without one).
    float ScaleFactor() const;
    // Sorting as its items get it: the layer's rank and the order.
    int SortingLayerRank() const;
    int EffectiveOrder() const;
    // Overlay canvases sort after every sorting layer by this much.
    static constexpr int kOverlayLayerOffset = 1 << 20;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    // The canvas whose sorting this one's items take.
    const Canvas* SortingSource() const;
};

enum class CanvasScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

class CanvasScaler : public Component {
    COMPONENT(CanvasScaler, Component)

  public:
    int uiScaleMode = static_cast<int>(CanvasScaleMode::ScaleWithScreenSize);
    Vec2 referenceResolution{768, 1024};
    int screenMatchMode = static_cast<int>(ScreenMatchMode::MatchWidthOrHeight);
    float matchWidthOrHeight = 0;  // 0 width, 1 height
    float scaleFactor = 1;         // ConstantPixelSize
    // Sprite pixels that make one canvas pixel at native size are
    // sprite.pixelsPerUnit / referencePixelsPerUnit.
    float referencePixelsPerUnit = 100;

    // Screen pixels per canvas pixel for a screen of this size (pure).
    float ComputeScaleFactor(Vec2 screen) const;
};

}  // namespace engine
