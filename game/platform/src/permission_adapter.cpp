/*
 * Passes the answer node's name and the permission request on to the Java permission manager,
 * fetching that object through AndroidHelper for each call, so a manager that was not found
 * earlier is looked up again.
 */
#include "permission_adapter.h"

#include "engine/core/log.h"
#include "game/platform/android_helper.h"

namespace platform {

void PermissionAdapter::setGameletName(const std::string& name) {
    AndroidHelper::getPermissionManagerAndroidObject().Call(_methodSetGameletName, name);
}

void PermissionAdapter::requestRuntimePermissions(int requestCode, int64_t permission) {
    engine::Log::Info("AndroidHelper.getPermissionManagerAndroidObject");
    AndroidHelper::getPermissionManagerAndroidObject().Call(_methodRequestRuntimePermission,
                                                            requestCode, permission);
}

}  // namespace platform
