#pragma once
// Shows the sprite called `spriteName` (looked up as the game looks up every sprite) on the
// node's sprite renderer, or on its interface image when it has no renderer. False when the
// node is none or has neither; a sprite the lookup lacks is logged there and shows nothing.
#include <string>

#include "engine/core/node.h"

namespace shell {

bool ShowSprite(engine::Node* node, const std::string& spriteName);

}  // namespace shell
