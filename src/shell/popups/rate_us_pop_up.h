#pragma once

#include "shell/popups/base_pop_up.h"

namespace corallune {

/// The invitation to rate the game: `BasePopUp::Show("RateUsPopUp")`.
class RateUsPopUp : public BasePopUp {
public:
    Ref<Graphic> bg;
    Ref<Graphic> btnRateus;
    Ref<Graphic> btnNotNow;
    Ref<Graphic> btnClose;

    static void Describe(Type<RateUsPopUp>& type);

    /// Leaves the popup open.
    void OnClickRateUs();
    /// "Not now": closes, and then asks once more.
    void OnClickWhy();
    /// Also starts the count of finished levels afresh.
    void Close() override;
};

}  // namespace corallune
