#pragma once
// Small textures drawn in code for the engine demo and the preview backdrop:
// gradients and anti-aliased discs with a darker rim and a highlight, in the
// style of the game's art.
#include "engine/render/blend.h"
#include "engine/render/texture.h"

namespace app {

// Top colour to bottom colour.
engine::TexturePtr VerticalGradient(int width, int height, engine::Rgba8 top,
                                    engine::Rgba8 bottom, const char* name);
// A disc filling the texture, shaded from a lighter top-left to the colour,
// with a rim in a darker shade and a soft anti-aliased edge.
engine::TexturePtr ShadedDisc(int diameter, engine::Rgba8 colour, const char* name);
// A rounded rectangle with a lighter top band and a darker base.
engine::TexturePtr GlossyPanel(int width, int height, int radius, engine::Rgba8 colour,
                               const char* name);

}  // namespace app
