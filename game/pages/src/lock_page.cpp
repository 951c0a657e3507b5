/*
 * Gives the page a single action: destroying its own node.
 */
#include "game/pages/lock_page.h"

#include "engine/core/destroy.h"

namespace ui {

REGISTER_COMPONENT(LockPage) {}

void LockPage::DestroyPage() { engine::Destroy(GetNode()); }

}  // namespace ui
