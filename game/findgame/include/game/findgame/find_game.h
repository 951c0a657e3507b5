#pragma once
// FindGame: the Game root of the find game. The whole game is played on the page (FindUI);
// the play side only links the scene's two roots.
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "game/scenes/game_container.h"

namespace findgame {

class FindGame : public shell::GameContainer {
    COMPONENT(FindGame, shell::GameContainer)
};

}  // namespace findgame
