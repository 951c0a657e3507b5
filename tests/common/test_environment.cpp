// Linked into every test program: the environment every test runs in, set
// before main() so that it holds however the program is started (by ctest,
// by hand, or under a debugger). Values already in the environment win, so a
// run can still point SDL at a real display or the tests at another tree.
#include <cstdlib>

namespace {

struct TestEnvironment {
    TestEnvironment() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setenv("CORAL_SOURCE_DIR", CORAL_TEST_SOURCE_DIR, 0);
        setenv("CORAL_BUILD_DIR", CORAL_TEST_BUILD_DIR, 0);
    }
};

const TestEnvironment kEnvironment;

}  // namespace
