#pragma once

#include "engine/scene/component.h"
#include "platform/ads/ad_networks.h"
#include "platform/ads/ad_type.h"

namespace corallune {

class Image;

/// A picture that stands in for a full-screen ad. It can be closed at any moment.
class SampleAd : public Component {
public:
    /// Fills while it plays.
    Ref<Image> progress;

    static void Describe(Type<SampleAd>& type);

    /// `closed` learns whether it played to its end. With the options "alertText", "closeText" and "continueText" the
    /// player is asked before it closes early.
    static void Show(AdType kind, AdOptions options, Callback<bool> closed);

private:
    void Update() override;
    void OnClickClose();
    void Close();
    bool IsWatched() const;

    AdOptions m_options;
    Callback<bool> m_closed;
    float m_played = 0;
    bool m_asking = false;
};

}  // namespace corallune
