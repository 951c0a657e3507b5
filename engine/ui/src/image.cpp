/*
 * Supplies the meshes for sprite images and raw textures. Graphic::Submit asks ContentChanged
 * whether the current fields still match what the last BuildMesh recorded, and BuildMesh renews
 * that record before it picks a builder from image_mesh.cpp or adds a quad. Image shows a sprite's
 * rectangle of its texture, while RawImage shows the part that uvRect selects. A new field that
 * affects the mesh must join the record, or editing it will not cause a rebuild.
 */
#include "engine/ui/image.h"

#include "engine/core/node.h"
#include "engine/core/type_registry.h"
#include "engine/ui/canvas.h"
#include "enum_field.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// Canvas units covered by one sprite pixel: a reference of 100 and a sprite of 50 pixels per unit
// give 2. Without a canvas scaler the reference stays 100, and a sprite value of zero or less
// yields 1 instead of a division.
float Image::CanvasPixelsPerSpritePixel() const {
    float reference = 100;
    // state_ already carries the reference after a canvas pass; before one, it is read from the
    // scaler on the root canvas.
    if (State().pass != 0 && State().inCanvas)
        reference = State().referencePixelsPerUnit;
    else if (const Canvas* canvas = Canvas::Of(GetNode()))
        if (const Canvas* root = canvas->RootCanvas())
            if (const auto* scaler = root->GetNode()->GetComponent<CanvasScaler>())
                reference = scaler->referencePixelsPerUnit;
    const float ppu = sprite ? sprite->GetPixelsPerUnit() : 100;
    return ppu > 0 ? reference / ppu : 1;
}

Vec2 Image::NativeSize() const {
    if (!sprite) return {0, 0};
    const float s = CanvasPixelsPerSpritePixel();
    return {sprite->GetRect().w * s, sprite->GetRect().h * s};
}

void Image::SetNativeSize() {
    RectTransform* rt = GetRectTransform();
    if (!rt || !sprite) return;
    // With both anchors at one point the parent's size drops out, so sizeDelta is the size itself.
    rt->anchorMax = rt->anchorMin;
    rt->sizeDelta = NativeSize();
    rt->Refresh();
}

// Holds the canvas scale as well as the fields, so a new reference value on the scaler causes a
// rebuild though nothing on the image changed. The sprite is compared by address only.
Image::Built Image::Snapshot() const {
    return {sprite.get(), type, preserveAspect, fillCenter, fillClockwise, fillMethod, fillOrigin,
            fillAmount, pixelsPerUnitMultiplier, CanvasPixelsPerSpritePixel()};
}

bool Image::ContentChanged() { return !(Snapshot() == built_); }

const TexturePtr& Image::MainTexture() const {
    static const TexturePtr none;
    return sprite ? sprite->GetTexture() : none;
}

Rect Image::SourceRect() const { return sprite ? sprite->GetRect() : Rect(); }

void Image::BuildMesh(const Rect& rect, UiMesh& mesh) {
    // Recorded ahead of the early returns, so each image type leaves a record; without it
    // ContentChanged would stay true and Submit would rebuild every time.
    built_ = Snapshot();
    const ImageType kind = static_cast<ImageType>(type);
    if (kind == ImageType::Filled) {
        Rect r = rect;
        // The rectangle is fitted before the fill is cut, so fillAmount measures the visible
        // picture and not the empty margin.
        if (preserveAspect && sprite)
            if (RectTransform* rt = GetRectTransform())
                r = PreserveAspectRect(rect, NativeSize(), rt->pivot);
        BuildFilledMesh(r, static_cast<FillMethod>(fillMethod), fillOrigin, fillAmount,
                        fillClockwise, mesh);
        return;
    }
    // A sprite with no border falls through to the simple mesh, and only there does preserveAspect
    // count for these two types.
    const bool sliced = (kind == ImageType::Sliced || kind == ImageType::Tiled) && sprite &&
                        !sprite->GetBorder().IsZero();
    if (sliced) {
        const SpriteBorder& px = sprite->GetBorder();
        // `border` sizes the pieces on the canvas while `px` cuts the picture. With a scale of 1
        // and a multiplier of 2, a 10 pixel border is drawn 5 units wide but still shows all 10
        // pixels.
        const float s = CanvasPixelsPerSpritePixel() /
                        (pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1);
        const SpriteBorder border{px.left * s, px.bottom * s, px.right * s, px.top * s};
        BuildSlicedMesh(rect, border, px, {sprite->GetRect().w, sprite->GetRect().h}, fillCenter,
                        mesh);
        return;
    }
    Rect r = rect;
    if (preserveAspect && sprite)
        if (RectTransform* rt = GetRectTransform()) r = PreserveAspectRect(rect, NativeSize(), rt->pivot);
    BuildSimpleMesh(r, mesh);
}

REGISTER_COMPONENT(Image) {
    t.CustomField(
        "sprite", [](const Image& i) { return SpriteFieldName(i.sprite); },
        [](Image& i, const std::string& name) { return AssignSpriteByName(i.sprite, name); },
        [](const Image& from, Image& to) { to.sprite = from.sprite; });
    ui_detail::EnumField(t, "type", &Image::type, {"Simple", "Sliced", "Tiled", "Filled"});
    t.Field("preserveAspect", &Image::preserveAspect);
    t.Field("fillCenter", &Image::fillCenter);
    ui_detail::EnumField(t, "fillMethod", &Image::fillMethod,
                         {"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"});
    t.Field("fillOrigin", &Image::fillOrigin);
    t.Field("fillAmount", &Image::fillAmount);
    t.Field("fillClockwise", &Image::fillClockwise);
    t.Field("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier);
}

// --- RawImage ---------------------------------------------------------------

Vec2 RawImage::PreferredSize() {
    // Size of the selected part in texture pixels, with no canvas scale: a width of 256 and
    // uvRect.w = 0.5 give 128.
    if (!texture) return {0, 0};
    return {static_cast<float>(texture->Width()) * uvRect.w,
            static_cast<float>(texture->Height()) * uvRect.h};
}

void RawImage::SetNativeSize() {
    RectTransform* rt = GetRectTransform();
    if (!rt || !texture) return;
    rt->anchorMax = rt->anchorMin;
    rt->sizeDelta = PreferredSize();
    rt->Refresh();
}

// The size is compared besides the address, since a texture object may change size in place.
bool RawImage::ContentChanged() {
    return builtTexture_ != texture.get() || !(builtUv_ == uvRect) ||
           (texture && (builtW_ != texture->Width() || builtH_ != texture->Height()));
}

// The flip for uvRect y = 0, h = 0.25, the bottom quarter: YMax is 0.25, so v starts at 0.75 and
// runs to 1.
void RawImage::BuildMesh(const Rect& rect, UiMesh& mesh) {
    builtTexture_ = texture.get();
    builtUv_ = uvRect;
    builtW_ = texture ? texture->Width() : 0;
    builtH_ = texture ? texture->Height() : 0;
    // uvRect counts y up from the bottom; mesh uvs count v down from the top.
    mesh.AddQuad(rect, {uvRect.x, 1 - uvRect.YMax(), uvRect.w, uvRect.h});
}

REGISTER_COMPONENT(RawImage) {
    t.Field("uvRect", &RawImage::uvRect);
}

}  // namespace engine
