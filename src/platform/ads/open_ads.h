#pragma once

#include <algorithm>
#include <vector>

#include "platform/ads/ad_type.h"

namespace corallune {

/// The ads that are up. Full-screen ones may overlap, even two of one kind.
class OpenAds {
public:
    void Open(AdType type) {
        if (IsFullScreen(type) || !Has(type)) m_open.push_back(type);
    }

    /// False when none of that kind was up.
    bool Close(AdType type) {
        const auto found = std::find(m_open.begin(), m_open.end(), type);
        if (found == m_open.end()) return false;
        m_open.erase(found);
        return true;
    }

    bool Has(AdType type) const { return std::find(m_open.begin(), m_open.end(), type) != m_open.end(); }
    bool Any(bool (*fits)(AdType)) const { return std::any_of(m_open.begin(), m_open.end(), fits); }

private:
    std::vector<AdType> m_open;
};

}  // namespace corallune
