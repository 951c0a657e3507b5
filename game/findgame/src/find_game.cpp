/*
 * Registers FindGame as a component, with no fields or handlers.
 */
#include "game/findgame/find_game.h"

namespace findgame {

REGISTER_COMPONENT(FindGame) {}

}  // namespace findgame
