#pragma once
// Internal to the art generator: the families of the mini-games' scenes.
#include "tools/bake/art/family.h"

namespace bake::art {

extern const Family kFindCardFamily;
extern const Family kFishingFamily;
extern const Family kCapsuleFamily;

}  // namespace bake::art
