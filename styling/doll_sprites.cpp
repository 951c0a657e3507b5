/*
 * Supplies the game's two sprite lookups; the name lookup fetches its singleton when called, not
 * when built.
 */
#include "styling/doll_sprites.h"

#include "shell/builtin_sprites.h"
#include "shell/resoureces_searcher.h"

namespace styling {

DollSpriteSource GameDollSprites() {
    return {[](const std::string& name) { return shell::ResourecesSearcher::Instance().GetSprite(name); },
            &shell::LoadBuiltinSprite};
}

}  // namespace styling
