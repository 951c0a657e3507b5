#pragma once
// How the painters' fields read and write in layouts: textures by resource
// name, colour lists as "#RRGGBBAA" words, modes by name or number.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "game/paint/paint_type.h"

namespace paint {

// A texture by its resource name; empty clears. False when nothing of that
// name is found (the lookup logs it).
bool AssignTextureByName(engine::TexturePtr& target, const std::string& name);
std::string TextureFieldName(const engine::TexturePtr& texture);

// "#RRGGBBAA #RRGGBBAA ..." (also "#RRGGBB"); false on a malformed word.
bool ParseColourList(const std::string& text, std::vector<engine::Color>& out);
std::string FormatColourList(const std::vector<engine::Color>& colours);

// "Scribble", "DrawLine", "DrawColorfulLine", "None" or their numbers.
bool ParsePaintType(const std::string& text, PaintType& out);
std::string PaintTypeName(PaintType type);

}  // namespace paint
