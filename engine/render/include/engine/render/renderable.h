#pragma once
// Renderable: the base of every component that draws (SpriteRenderer,
// SpriteMask, and the interface's graphics and particle emitters built on
// this library). It carries the sorting layer and order and the material;
// the render system calls Submit once a frame (draw_list.h says how).
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"

namespace engine {

// Implemented by what groups interface elements (the canvas): the sort key
// the items of the elements under it take (draw_list.h), so other
// renderables placed among those elements (a sparkle on a button) can sort
// the same way and be ordered by the tree alone.
class CanvasSorting {
  public:
    virtual ~CanvasSorting() = default;
    virtual int CanvasLayerRank() const = 0;
    virtual int CanvasOrder() const = 0;
    virtual float CanvasDepth() const = 0;
};

class Renderable : public Component {
    COMPONENT(Renderable, Component)

  public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    // The rank of sortingLayerName (SortingLayers), cached.
    int SortingLayerRank() const;

    // The material drawn with: the shared one (Material::Default() when none
    // was set). Changing it changes every renderer that shares it.
    const MaterialPtr& GetSharedMaterial() const;
    void SetSharedMaterial(MaterialPtr material);
    // This renderer's own material: on first call a copy of the shared one
    // replaces it for this renderer only (later calls return the same copy).
    const MaterialPtr& GetMaterial();
    // True once GetMaterial made this renderer's own copy.
    bool HasOwnMaterial() const { return ownMaterial_; }

  protected:
    friend class RenderSystem;
    // Adds this frame's draw items. Called only for active, enabled
    // renderables of open scenes, in tree order.
    virtual void Submit(RenderContext& context) = 0;

  private:
    MaterialPtr material_;
    bool ownMaterial_ = false;
    mutable std::string cachedLayerName_;
    mutable int cachedRank_ = 0;
    mutable uint32_t cachedLayersVersion_ = 0;
};

}  // namespace engine
