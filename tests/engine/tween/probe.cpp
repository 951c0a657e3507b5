/*
 * Registers Probe with its value field and Done handler under string names.
 */
#include "tests/engine/tween/tween_test_support.h"

namespace engine::test {

REGISTER_COMPONENT(Probe) {
    t.Field("value", &Probe::value);
    t.Handler("Done", &Probe::Done);
}

}  // namespace engine::test
