#pragma once
// Internal to the art generator: the family of the hatchery's own pieces.
#include "tools/bake/art/family.h"

namespace bake::art {

extern const Family kHatchPieceFamily;

}  // namespace bake::art
