#pragma once
// Graphic: the base of everything the interface draws (Image, RawImage,
// Text). It lives on a node with a RectTransform below a Canvas.
//
// Each subclass builds a mesh in its own rectangle's local space (canvas
// pixels, origin at the pivot) with texture coordinates 0-1 across the
// subclass's source region of its texture (v from the top). The graphic
// keeps that mesh and its world-space copy as members and rebuilds them
// only when the subclass says its content changed, the rectangle changed,
// the node moved, the colour or inherited alpha changed, or the material
// changed: a steady frame only copies the vertices into the draw list.
//
// Drawn with: colour x material tint x the alpha of the CanvasGroups above;
// the canvas's sorting layer, order and depth (the hierarchy order of the
// tree separates elements of one canvas); clipped to the RectMask2Ds above.
// Material colour effects ("_Gray", "_Hue") apply to textured graphics.
//
// raycastTarget: whether the EventSystem can hit it (see event_system.h).
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/effects.h"
#include "engine/render/renderable.h"
#include "engine/render/texture.h"

namespace engine {

class RectTransform;
class Canvas;

// A graphic's mesh in local canvas pixels; uv 0-1 across the source region.
struct UiMesh {
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;  // empty: every four vertices are one quad
    void Clear() {
        vertices.clear();
        indices.clear();
    }
    // Corners bottom-left, bottom-right, top-right, top-left of `r`, with
    // texture coordinates of `uv` (u0, v0 at the top-left, as a Rect).
    void AddQuad(const Rect& r, const Rect& uv, Rgba8 color = {255, 255, 255, 255});
    bool IsQuads() const { return indices.empty(); }
};

// What the layout pass found out about a graphic this frame.
struct GraphicState {
    float alpha = 1;            // CanvasGroup alphas multiplied
    bool blocksRaycasts = true; // no CanvasGroup above turns it off
    bool interactable = true;
    bool clipped = false;       // a RectMask2D applies
    Rect clip;                  // world units, when clipped
    bool inCanvas = false;
    int layer = 0;              // the canvas's sorting layer rank
    int order = 0;              // the canvas's order in layer
    float depth = 0;            // the canvas's world z
    uint32_t hierarchy = 0;     // tree order among interface nodes
    float scaleFactor = 1;      // the canvas's screen pixels per canvas pixel
    float referencePixelsPerUnit = 100;  // the canvas scaler's
    bool hiddenByMask = false;  // a Mask on its node with showMaskGraphic off
    uint64_t pass = 0;          // the pass that set it (0: never)
};

class Graphic : public Renderable {
    COMPONENT(Graphic, Renderable)

  public:
    Color color = Color::White();
    bool raycastTarget = true;

    const Color& GetColor() const { return color; }
    void SetColor(const Color& c) { color = c; }
    float GetAlpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }

    // A second colour multiplied in, owned by widgets (a button's tint, a
    // toggle's check mark fading), so code and tweens keep `color`.
    const Color& GetTransitionTint() const { return transitionTint_; }
    void SetTransitionTint(const Color& c) { transitionTint_ = c; }

    RectTransform* GetRectTransform() const;
    // Forces a rebuild of the mesh on the next draw.
    void SetAllDirty() { dirty_ = true; }
    // The size a layout gives it when it controls its size (canvas pixels).
    virtual Vec2 PreferredSize() { return {0, 0}; }
    // Whether a point in this graphic's local space (canvas pixels) hits
    // it; by default anywhere inside its rectangle.
    virtual bool HitsLocalPoint(Vec2 local);

    const GraphicState& State() const { return state_; }

  protected:
    void Submit(RenderContext& context) final;
    // True when the content (not the rectangle, colour or node) changed
    // since the last BuildMesh; called every drawn frame.
    virtual bool ContentChanged() = 0;
    // Builds the mesh for `rect` (local pixels). Vertex colours are
    // multiplied by the graphic's colour afterwards.
    virtual void BuildMesh(const Rect& rect, UiMesh& mesh) = 0;
    // The texture drawn (nullptr: plain colour) and the region of it the
    // mesh's texture coordinates span (pixels, rows from the top).
    virtual const TexturePtr& MainTexture() const;
    virtual Rect SourceRect() const;
    // Text draws glyphs as they are; images take the material's effects.
    virtual bool TakesColorEffects() const { return true; }

  private:
    friend class UiSystem;
    void BuildWorld(const Material& material);

    GraphicState state_;
    mutable Handle<RectTransform> rect_;  // found once, again when it goes
    Color transitionTint_ = Color::White();
    bool dirty_ = true;
    UiMesh local_;
    std::vector<DrawVertex> world_;
    std::vector<int> indices_;
    EffectCache::Image image_;
    bool quads_ = true;
    // What the cached meshes were built from.
    uint32_t builtRect_ = 0;
    Rect builtRectValue_;
    uint32_t builtTransform_ = 0;
    Color builtColor_;
    Color builtTint_;
    float builtAlpha_ = -1;
    const Material* builtMaterial_ = nullptr;
    uint32_t builtMaterialVersion_ = 0;
    const Texture* builtTexture_ = nullptr;
    uint32_t builtTextureVersion_ = 0;
    bool worldBuilt_ = false;
};

}  // namespace engine
