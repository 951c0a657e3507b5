/*
 * Gives a bundle loader the two decoders that turn packed entries into render objects: PNG bytes
 * into a texture page, then a sprite record into a sprite cut from such a page.
 */
#include "game/resources/bundle_decoders.h"

#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace shell {

void InstallBundleDecoders(engine::BundleLoader& loader) {
    using engine::AssetBox;
    using engine::AssetError;
    using engine::AssetResult;
    using engine::DecodeInput;
    // A decoder that is already set stays, so a caller can install its own first and a second call
    // changes nothing.
    if (!loader.HasDecoder(engine::AssetKind::TexturePage)) {
        loader.SetDecoder(engine::AssetKind::TexturePage,
                          [](const DecodeInput& in) -> AssetResult<AssetBox> {
                              auto texture = engine::Texture::LoadMemory(
                                  in.bytes.data(), in.bytes.size(), in.entry.name);
                              if (!texture) return AssetError{"the PNG does not decode"};
                              return AssetBox::Of(texture);
                          });
    }
    if (!loader.HasDecoder(engine::AssetKind::Sprite)) {
        loader.SetDecoder(engine::AssetKind::Sprite,
                          [](const DecodeInput& in) -> AssetResult<AssetBox> {
                              // A sprite depends on its page: the page must already be decoded,
                              // and record and page size must be there, before the record is read.
                              auto page = in.page ? in.page->As<engine::Texture>() : nullptr;
                              if (!page || !in.sprite || !in.pageSize)
                                  return AssetError{"its texture page did not decode"};
                              const engine::SpriteRecord& r = *in.sprite;
                              // Records count rows from the page's bottom; sprites from its top.
                              const float top = static_cast<float>(in.pageSize->height) - r.rect.y - r.rect.h;
                              // Example: on a page 512 rows high, a record with y 100 and height
                              // 50 gets top 512 - 100 - 50 = 362.
                              auto sprite = engine::Sprite::Create(
                                  page, {r.rect.x, top, r.rect.w, r.rect.h}, r.pivot, r.pixelsPerUnit,
                                  {r.borderLeft, r.borderBottom, r.borderRight, r.borderTop},
                                  in.entry.name);
                              if (!sprite) return AssetError{"the sprite does not fit its page"};
                              return AssetBox::Of(sprite);
                          });
    }
}

}  // namespace shell
