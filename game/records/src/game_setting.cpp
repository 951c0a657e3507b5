/*
 * Registers the settings page component; the registration body adds nothing more.
 */
#include "game/records/game_setting.h"

namespace records {

REGISTER_COMPONENT(GameSetting) {}

}  // namespace records
