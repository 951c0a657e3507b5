#pragma once
// Internal to the art generator: the family of the dress-up studio's own pieces.
#include "tools/bake/art/family.h"

namespace bake::art {

extern const Family kDressPieceFamily;

}  // namespace bake::art
