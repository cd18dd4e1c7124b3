/*
 * Finds the host layer's Java objects for the adapters. Service objects are read from a static
 * field of their class and cached in the AndroidHelper that the world holds; the current activity
 * can be had fresh or cached.
 */
#include "platform/bridge/android_helper.h"

#include "engine/interop/interop.h"
#include "engine/scene/world.h"

namespace corallune {
namespace {

// These must equal the full Java class names, as the lookup is by text.
constexpr auto _internalPkgName = "com.common.android.InternalInterfaceManager";
constexpr auto _adsManagerPkgName = "com.common.ads.AdsManager";
constexpr auto _analyticsManagerPkgName = "com.common.android.analyticscenter.AnalyticsManager";
constexpr auto _permissionMangerPkgName = "com.common.android.permission.PermissionHelper";

// The cache is taken by reference, so the helper's own field is filled. An empty result is not
// kept as final: the next call reads the field again.
JavaObject Service(JavaObject& cache, const char* className) {
    if (!cache) cache = Interop::ReadStatic(className, "instance");
    return cache;
}

}  // namespace

AndroidHelper& AndroidHelper::getInstance() {
    return World::Get<AndroidHelper>();
}

JavaObject AndroidHelper::getObj() {
    return Interop::ReadStatic(Interop::PlayerClass(), "currentActivity");
}

// Keeps the first activity found, even if the host later has another; getObj follows the change.
JavaObject AndroidHelper::getCachedObj() {
    if (!_activity) _activity = getObj();
    return _activity;
}

JavaObject AndroidHelper::getInternalAndroidObject() {
    return Service(getInstance()._internalJavaObj, _internalPkgName);
}

JavaObject AndroidHelper::getAdsManagerAndroidObject() {
    return Service(getInstance()._adsManagerJavaObj, _adsManagerPkgName);
}

JavaObject AndroidHelper::getAnalyticsManagerAndroidObject() {
    return Service(getInstance()._analyticsManagerJavaObj, _analyticsManagerPkgName);
}

JavaObject AndroidHelper::getPermissionManagerAndroidObject() {
    return Service(getInstance()._permissonManagerJavaObj, _permissionMangerPkgName);
}

}  // namespace corallune
