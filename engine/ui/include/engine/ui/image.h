#pragma once
// Image: draws a sprite over its RectTransform's rectangle; without a
// sprite, a rectangle of its colour.
//
// type Simple stretches the sprite over the rectangle (preserveAspect keeps
// its proportions, placed by the pivot); Sliced keeps the sprite's 9-slice
// border at its size and stretches the middle (Simple when the sprite has
// no border); Tiled draws as Sliced; Filled shows fillAmount (0-1) of the
// picture by fillMethod / fillOrigin / fillClockwise (image_mesh.h).
//
// Sizes: one sprite pixel is referencePixelsPerUnit / sprite.pixelsPerUnit
// canvas pixels (1 with the usual 100 and 100), times 1 /
// pixelsPerUnitMultiplier for sliced borders.
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image_mesh.h"

namespace engine {

class Image : public Graphic {
    COMPONENT(Image, Graphic)

  public:
    SpritePtr sprite;
    int type = static_cast<int>(ImageType::Simple);
    bool preserveAspect = false;
    bool fillCenter = true;
    int fillMethod = static_cast<int>(FillMethod::Radial360);
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    float pixelsPerUnitMultiplier = 1;

    const SpritePtr& GetSprite() const { return sprite; }
    void SetSprite(SpritePtr s) { sprite = std::move(s); }
    float GetFillAmount() const { return fillAmount; }
    void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }

    // The sprite's size in canvas pixels (0, 0 without one).
    Vec2 NativeSize() const;
    // Sizes the rectangle to the sprite (anchors collapse to anchorMin).
    void SetNativeSize();
    Vec2 PreferredSize() override { return NativeSize(); }

  protected:
    bool ContentChanged() override;
    void BuildMesh(const Rect& rect, UiMesh& mesh) override;
    const TexturePtr& MainTexture() const override;
    Rect SourceRect() const override;

  private:
    float CanvasPixelsPerSpritePixel() const;
    struct Built {
        const Sprite* sprite = nullptr;
        int type = -1;
        bool preserveAspect = false, fillCenter = true, fillClockwise = true;
        int fillMethod = 0, fillOrigin = 0;
        float fillAmount = -1, ppuMultiplier = 1, scale = 1;
        bool operator==(const Built&) const = default;
    };
    Built Snapshot() const;
    Built built_;
};

// RawImage: a texture (a render texture too) over the rectangle; uvRect is
// the part of the texture shown (0-1, y up from the bottom as laid out in
// layouts; the default shows all of it).
class RawImage : public Graphic {
    COMPONENT(RawImage, Graphic)

  public:
    TexturePtr texture;
    Rect uvRect{0, 0, 1, 1};

    const TexturePtr& GetTexture() const { return texture; }
    void SetTexture(TexturePtr t) { texture = std::move(t); }
    void SetNativeSize();
    Vec2 PreferredSize() override;

  protected:
    bool ContentChanged() override;
    void BuildMesh(const Rect& rect, UiMesh& mesh) override;
    const TexturePtr& MainTexture() const override { return texture; }

  private:
    const Texture* builtTexture_ = nullptr;
    int builtW_ = 0, builtH_ = 0;
    Rect builtUv_{-1, -1, -1, -1};
};

}  // namespace engine
