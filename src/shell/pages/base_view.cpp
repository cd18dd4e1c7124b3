/*
 * Reports the end of a view's own preload, and shows interstitials for the views.
 */
#include "shell/pages/base_view.h"

#include "platform/ads/ads_manager.h"
#include "platform/plugin_manager.h"

namespace corallune {

REGISTER_COMPONENT(BaseGameViewController);
REGISTER_COMPONENT(BaseView);

void BaseGameViewController::PreLoadComplete() {
    // Set first, so that a listener which asks `isPreloaded` gets true.
    m_IsPreLoaded = true;
    OnPreloaded();
}

void BaseView::ShowAds() {
    PluginManager& platform = PluginManager::Instance();
    if (platform.adsPlugin().getDebugMode()) platform.internalSDk().makeToast("展示全屏广告");
    AdsManager::Instance().ShowInterstitialWithLoading();
}

}  // namespace corallune
