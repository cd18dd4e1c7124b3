/*
 * Forwards permission requests to the phone's adapter, together with the name of the scene object
 * that is to get the answers.
 */
#include "platform/bridge/runtime_permission_script.h"

#include "engine/core/world_static.h"
#include "platform/bridge/adapters.h"
#include "platform/bridge/on_phone.h"

namespace corallune {

RuntimePermissionScript& RuntimePermissionScript::getInstance() {
    static WorldStatic<RuntimePermissionScript> instance;
    return instance;
}

void RuntimePermissionScript::setCallbackObjectName(const std::string& name) {
    _callbackObjectName = name;
    CallOnPhone(&KelvoPermissionAdapter::setCallbackObjectName, _callbackObjectName);
}

void RuntimePermissionScript::requestRuntimePermissions(int requestCode, std::int64_t permission) {
    // The bit value goes over unchanged, for example 1 << 23 = 8388608 for
    // `kWriteExternalStorage`.
    CallOnPhone(&KelvoPermissionAdapter::requestRuntimePermissions, requestCode, permission);
}

}  // namespace corallune
