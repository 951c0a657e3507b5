#pragma once
// RuntimePermissionScript: the permission request as the game's components
// use it; it remembers the answer node and forwards to PermissionAdapter.
#include <cstdint>
#include <string>

namespace platform {

class RuntimePermissionScript {
public:
    // The name of the node that receives the answers.
    std::string _answerNodeName;

    void setGameletName(const std::string& name);
    void requestRuntimePermissions(int requestCode, int64_t permission);
};

}  // namespace platform
