#pragma once
// Internal to the art generator: the families of the home hub's interface and of the pets, and
// the pictures their round badges show.
#include <string_view>

#include <cairo.h>

#include "tools/bake/art/family.h"

namespace bake::art {

extern const Family kHubBadgeFamily;
extern const Family kHubPieceFamily;
extern const Family kPetFamily;
extern const Family kPetPieceFamily;  // the animated pets' shadow and horn stickers
extern const Family kPetTreatFamily;  // the pet corner's sweets, foam, shower, home mark
extern const Family kCareFamily;

// The choices of the hub badge's "show" parameter, '|'-separated.
inline constexpr const char* kHubPictures =
    "suit|daily|egg|shop|decor|dress|make|photo|game|pet|nursery|baby|contact|privacy|setting|"
    "petcollect|onlinegift";

// Paints badge picture `name` (one of kHubPictures) into the 120-unit frame of the current user
// space, inside a circle of radius 40 around (60, 60). Returns false for an unknown name.
bool DrawHubPicture(cairo_t* cr, std::string_view name);

}  // namespace bake::art
