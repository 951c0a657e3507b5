/*
 * Remembers the answer node's name and passes both calls on to the shared PermissionAdapter; the
 * name should be set before the first request.
 */
#include "game/platform/runtime_permission_script.h"

#include "permission_adapter.h"

namespace platform {

void RuntimePermissionScript::setGameletName(const std::string& name) {
    _answerNodeName = name;
    PermissionAdapter::getInstance().setGameletName(name);
}

void RuntimePermissionScript::requestRuntimePermissions(int requestCode, int64_t permission) {
    PermissionAdapter::getInstance().requestRuntimePermissions(requestCode, permission);
}

}  // namespace platform
