/*
 * Supplies the doll's pictures from the game's resources: by name through the shared searcher, by
 * path through the built-in loader.
 */
#include "game/doll/doll_sprites.h"

#include "game/resources/builtin_sprites.h"
#include "game/resources/resoureces_searcher.h"

namespace doll {

DollSpriteSource GameDollSprites() {
    return {[](const std::string& name) { return shell::ResourecesSearcher::Instance().GetSprite(name); },
            &shell::LoadBuiltinSprite};
}

}  // namespace doll
