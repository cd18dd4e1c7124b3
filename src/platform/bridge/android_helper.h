#pragma once

#include "engine/core/ref.h"
#include "engine/interop/java_object.h"

namespace corallune {

/// Finds the host layer's objects. A service object is kept once it has been found; an empty one is asked for again.
class AndroidHelper : public Tracked {
public:
    static AndroidHelper& getInstance();

    /// The running activity, fetched anew.
    static JavaObject getObj();
    /// The running activity as it was when first asked for.
    JavaObject getCachedObj();

    static JavaObject getInternalAndroidObject();
    static JavaObject getAdsManagerAndroidObject();
    static JavaObject getAnalyticsManagerAndroidObject();
    static JavaObject getPermissionManagerAndroidObject();
    /// The host has no such service.
    static JavaObject getMoregamesManagerAndroidObject() { return {}; }

private:
    JavaObject _activity;
    JavaObject _internalJavaObj;
    JavaObject _adsManagerJavaObj;
    JavaObject _analyticsManagerJavaObj;
    JavaObject _permissonManagerJavaObj;
};

}  // namespace corallune
