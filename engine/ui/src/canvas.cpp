/*
 * Answers which canvas governs a node, which camera draws it, where it sorts and how far it is
 * scaled. Nested canvases defer to the outermost one for render mode and scale, and for sorting
 * too unless they override it. A canvas registers with UiSystem while enabled, which is how the
 * layout pass finds it. The scaler turns the screen size into one factor, which ScaleFactor reads
 * from the outermost canvas's node.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/core/node.h"
#include "engine/core/type_registry.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_layers.h"
#include "enum_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine {

Canvas* Canvas::Of(const Node* node) { return node ? node->GetComponentInParent<Canvas>() : nullptr; }

// Walks to the top of the tree without stopping at the first canvas found, so the last one met,
// the outermost, wins. A canvas with none above it is its own root.
Canvas* Canvas::RootCanvas() const {
    const Canvas* root = this;
    for (const Node* n = GetNode() ? GetNode()->GetParent() : nullptr; n; n = n->GetParent())
        if (Canvas* c = n->GetComponent<Canvas>()) root = c;
    return const_cast<Canvas*>(root);
}

bool Canvas::IsRootCanvas() const { return RootCanvas() == this; }

Camera* Canvas::GetCamera() const {
    if (Camera* c = worldCamera.Get()) return c;
    return Camera::Main();
}

float Canvas::ScaleFactor() const {
    const Canvas* root = RootCanvas();
    const auto* scaler = root->GetNode()->GetComponent<CanvasScaler>();
    return scaler ? scaler->ComputeScaleFactor(UiSystem::ScreenSize()) : 1.0f;
}

const Canvas* Canvas::SortingSource() const {
    return overrideSorting || IsRootCanvas() ? this : RootCanvas();
}

int Canvas::SortingLayerRank() const {
    int rank = SortingLayers::Rank(SortingSource()->sortingLayerName);
    // The mode is read from the root, not from the sorting source, so a nested canvas with its own
    // sorting layer still gets the overlay offset.
    if (RootCanvas()->renderMode == static_cast<int>(CanvasRenderMode::ScreenSpaceOverlay))
        rank += kOverlayLayerOffset;
    return rank;
}

int Canvas::EffectiveOrder() const { return SortingSource()->sortingOrder; }

void Canvas::Awake() {
    // Layout needs a rectangle on the canvas node, so one is added when the node was made without
    // it.
    if (!GetNode()->GetComponent<RectTransform>()) GetNode()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() { UiSystem::Get().AddCanvas(this); }

void Canvas::OnDisable() {
    // Find rather than Get, so that switching a canvas off does not create the service just to
    // leave it.
    if (UiSystem* ui = UiSystem::Find()) ui->RemoveCanvas(this);
}

REGISTER_COMPONENT(Canvas) {
    ui_detail::EnumField(t, "renderMode", &Canvas::renderMode,
                         {"ScreenSpaceOverlay", "ScreenSpaceCamera", "WorldSpace"});
    t.Field("worldCamera", &Canvas::worldCamera);
    t.Field("planeDistance", &Canvas::planeDistance);
    t.Field("sortingLayerName", &Canvas::sortingLayerName);
    t.Field("sortingOrder", &Canvas::sortingOrder);
    t.Field("overrideSorting", &Canvas::overrideSorting);
}

float CanvasScaler::ComputeScaleFactor(Vec2 screen) const {
    if (uiScaleMode == static_cast<int>(CanvasScaleMode::ConstantPixelSize))
        return scaleFactor > 0 ? scaleFactor : 1.0f;
    // Guards the divisions below and the logarithms, which need ratios above zero.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0)
        return 1.0f;
    const float sw = screen.x / referenceResolution.x;
    const float sh = screen.y / referenceResolution.y;
    switch (static_cast<ScreenMatchMode>(screenMatchMode)) {
        case ScreenMatchMode::Expand:
            return std::min(sw, sh);
        case ScreenMatchMode::Shrink:
            return std::max(sw, sh);
        case ScreenMatchMode::MatchWidthOrHeight:
        default: {
            const float m = Clamp01(matchWidthOrHeight);
            // Blends in log space, so doubling and halving cancel out. With a reference of 800x600
            // and a screen of 1600x300, the ratios are 2 and 0.5; a match of 0.5 gives 2^0 = 1,
            // where a plain average would give 1.25.
            return std::exp2(Lerp(std::log2(sw), std::log2(sh), m));
        }
    }
}

REGISTER_COMPONENT(CanvasScaler) {
    ui_detail::EnumField(t, "uiScaleMode", &CanvasScaler::uiScaleMode,
                         {"ConstantPixelSize", "ScaleWithScreenSize"});
    t.Field("referenceResolution", &CanvasScaler::referenceResolution);
    ui_detail::EnumField(t, "screenMatchMode", &CanvasScaler::screenMatchMode,
                         {"MatchWidthOrHeight", "Expand", "Shrink"});
    t.Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
    t.Field("scaleFactor", &CanvasScaler::scaleFactor);
    t.Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit);
}

}  // namespace engine
