#pragma once
// Internal to the art generator: the families of the home hub's interface and of the pets, and
// the pictures their round badges show.
#include <string_view>

#include <cairo.h>

#include "tools/bake/art/family.h"

namespace bake::art {

Family HubBadgeFamily();
Family HubPieceFamily();
Family PetFamily();
Family CareFamily();

// The choices of the hub badge's "show" parameter, '|'-separated.
inline constexpr const char* kHubPictures =
    "suit|daily|egg|shop|decor|dress|make|photo|game|pet|nursery|baby|contact|privacy|setting|"
    "petcollect|onlinegift";

// A white highlight ellipse at `alpha`: the light spot on the hub's and the pets' shapes.
void Shine(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha);

// Paints badge picture `name` (one of kHubPictures) into the 120-unit frame of the current user
// space, inside a circle of radius 40 around (60, 60). Returns false for an unknown name.
bool DrawHubPicture(cairo_t* cr, std::string_view name);

}  // namespace bake::art
