/*
 * Registers the permission handlers by name, and makes and removes the temporary folder.
 */
#include "tests/engine/host/host_test_support.h"

#include <stdlib.h>

namespace engine::test {

REGISTER_COMPONENT(AnswerRecorder) {
    t.Handler("onPermissionGranted", &AnswerRecorder::Granted);
    t.Handler("onPermissionDenied", &AnswerRecorder::Denied);
}

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "coral-host-XXXXXX").string();
    // mkdtemp fills in the X's in place; on failure path_ stays empty and nothing is removed
    // later.
    if (mkdtemp(pattern.data())) path_ = pattern;
}

TempFolder::~TempFolder() {
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

}  // namespace engine::test
