#include "game/records/game_setting.h"

namespace data {

REGISTER_COMPONENT(GameSetting) {}

}  // namespace data
