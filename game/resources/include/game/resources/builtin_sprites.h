#pragma once
// Sprites read from the built-in resources by path ("Texture/bg/bg_1"): whole
// pictures the bake keeps out of the atlases (backgrounds, grounds, big
// structures, hair). Each path is read once and kept for the program's life,
// like the engine's own built-in resources; the pivot is the centre and the
// scale the default 100 pixels per unit.
#include <string>
#include <string_view>

#include "engine/render/sprite.h"

namespace shell {

// True for names that address a built-in picture rather than an atlas sprite.
bool IsBuiltinSpritePath(std::string_view name);

// The sprite, or nullptr (one warning per path) when there is no such picture.
engine::SpritePtr LoadBuiltinSprite(const std::string& path);

}  // namespace shell
