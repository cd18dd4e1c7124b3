#pragma once

#include "shell/assets/picture_keeper.h"

namespace corallune {

/// A view within a scene, which loads pictures of its own when its page calls `StartPreLoad`.
class BaseGameViewController : public PictureKeeper {
public:
    /// With no pictures this comes inside `StartPreLoad`, so listen first.
    Event<> OnPreloaded;

    bool isPreloaded() const { return m_IsPreLoaded; }

protected:
    void PreLoadComplete() override;

private:
    bool m_IsPreLoaded = false;
};

/// Base of the levels' views and the ending's.
class BaseView : public BaseGameViewController {
protected:
    /// Shows an interstitial behind its overlay, if one is ready.
    virtual void ShowAds();
    static Routine DelayCallBack(float delay, Callback<> callBack) { return CallAfter(delay, std::move(callBack)); }
};

}  // namespace corallune
