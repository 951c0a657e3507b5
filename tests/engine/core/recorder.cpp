/*
 * Registers Recorder's tag and message handlers by name, and lets Ping destroy its own node.
 */
#include "engine/core/destroy.h"
#include "tests/engine/core/test_support.h"

namespace engine::test {

void Recorder::Ping() {
    // Noted first, so the entry exists before destruction is requested.
    Note("Ping");
    if (destroyOnPing) Destroy(GetNode());
}

REGISTER_COMPONENT(Recorder) {
    t.Field("tag", &Recorder::tag);
    t.Handler("Ping", &Recorder::Ping);
    t.Handler("Take", &Recorder::Take);
    t.Handler("Pick", &Recorder::Pick);
}

}  // namespace engine::test
