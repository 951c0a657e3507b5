#pragma once
// PermissionAdapter asks the Android side's permission manager for a
// runtime permission; the answer comes back later as a message
// ("onPermissionGranted" / "onPermissionDenied", with the request code as
// text) to the node named with setGameletName.
#include <cstdint>
#include <string>

#include "game/context/singleton.h"

namespace platform {

class PermissionAdapter : public shell::Singleton<PermissionAdapter> {
public:
    static constexpr const char* _methodRequestRuntimePermission = "requestRuntimePermissionsForGlimmer";
    static constexpr const char* _methodSetGameletName = "setGameletName";

    static PermissionAdapter& getInstance() { return Instance(); }

    // Names the node that receives the answers.
    void setGameletName(const std::string& name);
    // `permission` is a bit mask of the Android library (a Java long).
    void requestRuntimePermissions(int requestCode, int64_t permission);
};

}  // namespace platform
