/*
 * Registers CallProbe's Ping and Pong as handlers under those names.
 */
#include "tests/game/support/shell_test_support.h"

namespace shell::test {

REGISTER_COMPONENT(CallProbe) {
    t.Handler("Ping", &CallProbe::Ping);
    t.Handler("Pong", &CallProbe::Pong);
}

}  // namespace shell::test
