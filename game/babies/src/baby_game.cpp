#include "game/babies/baby_game.h"

namespace babies {

REGISTER_COMPONENT(BabyGame) {}

}  // namespace babies
