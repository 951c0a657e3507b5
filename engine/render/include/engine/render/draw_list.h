#pragma once
// The draw list: what every visible element of a frame submits, and the
// contract for components built on this library (interface images and
// texts, particles, painters).
//
// Each frame, in FramePhase::Render, the render system walks the open scenes
// in tree order (parents before children, siblings in order) and calls
// Renderable::Submit on every active and enabled Renderable. A submitter adds
// DrawItems: vertices in WORLD units with colours and texture coordinates,
// triangles as indices into them, and the state they draw with. The render
// system then
//   1. sorts the items by (sorting layer rank, order in layer, depth, hierarchy,
//      submission order): the first sorts lowest and is drawn first, so later
//      items cover earlier ones. Depth is world z, larger farther away and
//      drawn first; interface elements give their canvas's z (and its
//      sorting layer and order) to all their items so that only the tree
//      order (hierarchy) separates them;
//   2. for each camera, maps world to screen and joins consecutive items of
//      the same texture, blend mode and clip rectangle into one
//      SDL_RenderGeometry call (so sprites of one atlas page drawn in a row
//      cost one call).
//
// Rules for submitters:
//   - Keep your vertices cached as members and rebuild them only when what
//     they depend on changed (the node's TransformVersion, sprite, colour,
//     material Version, text); Submit then only copies them in. The list
//     reuses its storage, so a steady frame allocates nothing.
//   - `texture` is a raw pointer: keep the texture alive (hold its
//     shared_ptr) at least until the frame is drawn. Resolve material colour
//     effects with EffectCache::Shared().Apply and hold the returned texture.
//   - Texture coordinates are 0-1 with v from the TOP of the texture.
//   - Clip rectangles are axis-aligned rectangles in world units; an item
//     whose clip is empty (or, for ClipMode::SpriteMask, that has no mask to
//     show through) draws nothing.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/blend.h"

namespace engine {

class Texture;

struct DrawVertex {
    Vec2 position;  // world units
    Vec2 uv;        // 0-1, v from the top
    Rgba8 color{255, 255, 255, 255};
};

enum class ClipMode : uint8_t {
    None,
    Rect,        // clip to DrawItem::clipRect (world units): interface masks, scroll views
    SpriteMask,  // clip to the sprite masks of the frame (SpriteMask)
};

struct DrawItem {
    Texture* texture = nullptr;  // nullptr: plain coloured triangles
    // Normal, Additive and Multiply map to SDL's blend modes on every
    // renderer; other factor pairs need a renderer that takes custom modes
    // (the software renderer does not: they draw as Normal, logged once).
    BlendMode blend = BlendMode::Normal();

    // Sort key (see above). `layer` is a SortingLayers rank.
    int layer = 0;
    int order = 0;
    float depth = 0;
    uint32_t hierarchy = 0;  // RenderContext::Hierarchy() for tree order

    ClipMode clip = ClipMode::None;
    Rect clipRect;  // world units, for ClipMode::Rect

    int cullLayer = 0;  // the node's layer (0-31), against each camera's culling mask

    // Filled in by the list.
    bool quads = false;  // made by AddQuads
    uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0, sequence = 0;
};

class DrawList {
  public:
    // Copies the vertices and the triangles' indices (relative to these
    // vertices). Items without triangles, or with an index out of range,
    // are dropped.
    void Add(const DrawItem& item, std::span<const DrawVertex> vertices,
             std::span<const int> indices);
    // Every four vertices are one quad, corners in the order bottom-left,
    // bottom-right, top-right, top-left (drawn as the triangles 0-1-3 and
    // 3-1-2). Prefer it to Add for rectangles: SDL's software renderer
    // copies unrotated quads as rectangles, many times faster than
    // triangles.
    void AddQuads(const DrawItem& item, std::span<const DrawVertex> vertices);

    size_t ItemCount() const { return items_.size(); }
    DrawItem& Item(size_t i) { return items_[i]; }
    const DrawItem& Item(size_t i) const { return items_[i]; }
    const std::vector<DrawVertex>& Vertices() const { return vertices_; }
    const std::vector<int>& Indices() const { return indices_; }
    // Empties the list, keeping its storage.
    void Clear();

  private:
    std::vector<DrawItem> items_;
    std::vector<DrawVertex> vertices_;
    std::vector<int> indices_;
};

// What Renderable::Submit receives.
class RenderContext {
  public:
    explicit RenderContext(DrawList& list, std::vector<Rect>& masks) : list_(list), masks_(masks) {}

    DrawList& List() { return list_; }
    // Pre-order index of the node being visited among the open scenes this
    // frame (parents before children, siblings in order).
    uint32_t Hierarchy() const { return hierarchy_; }
    // A sprite mask reports the world rectangle it lets masked items show in.
    void AddSpriteMask(const Rect& worldRect) { masks_.push_back(worldRect); }

    void SetHierarchy(uint32_t index) { hierarchy_ = index; }

  private:
    DrawList& list_;
    std::vector<Rect>& masks_;
    uint32_t hierarchy_ = 0;
};

}  // namespace engine
