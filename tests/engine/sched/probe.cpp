/*
 * Registers Probe's tag and handlers, so calls such as Invoke("Ping") find them by name.
 */
#include "tests/engine/sched/sched_test_support.h"

namespace engine::test {

REGISTER_COMPONENT(Probe) {
    t.Field("tag", &Probe::tag);
    t.Handler("Ping", &Probe::Ping);
    t.Handler("Tick", &Probe::Tick);
    t.Handler("Take", &Probe::Take);
}

}  // namespace engine::test
