#pragma once
// Internal to the art generator: the family of the baby maker's own pieces.
#include "tools/bake/art/family.h"

namespace bake::art {

extern const Family kBabyPieceFamily;

}  // namespace bake::art
