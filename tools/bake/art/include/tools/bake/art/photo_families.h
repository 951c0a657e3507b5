#pragma once
// Internal to the art generator: the families of the photo scene.
#include "tools/bake/art/family.h"

namespace bake::art {

extern const Family kPhotoFamily;

}  // namespace bake::art
