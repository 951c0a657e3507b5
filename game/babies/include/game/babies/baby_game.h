#pragma once
// BabyGame: the Game root of "babygame". The baby maker is all page: this root only carries the
// scene's background.
#include "engine/core/type_registry.h"
#include "game/scenes/game_container.h"

namespace babies {

class BabyGame : public shell::GameContainer {
    COMPONENT(BabyGame, shell::GameContainer)
};

}  // namespace babies
