/*
 * Puts a named sprite on a node's SpriteRenderer, or on its Image when it has no renderer; true
 * means one of them was found, even if the sprite lookup gave null.
 */
#include "game/resources/show_sprite.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/resources/resoureces_searcher.h"

namespace shell {

bool ShowSprite(engine::Node* node, const std::string& spriteName) {
    if (!node) return false;
    if (auto* renderer = node->GetComponent<engine::SpriteRenderer>()) {
        renderer->SetSprite(ResourecesSearcher::Instance().GetSprite(spriteName));
        return true;
    }
    if (auto* image = node->GetComponent<engine::Image>()) {
        image->SetSprite(ResourecesSearcher::Instance().GetSprite(spriteName));
        return true;
    }
    return false;
}

}  // namespace shell
