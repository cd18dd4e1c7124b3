#pragma once

#include "shell/popups/base_pop_up.h"

namespace corallune {

/// An open book that ticks off the steps which the present page has done.
class CheckListPopup : public BasePopUp {
public:
    Ref<Image> bg;
    Ref<Image> step1, step2, step3, step4, step5;

    static void Describe(Type<CheckListPopup>& type);

protected:
    void Start() override;
    void OnStart() override;
    void OnShow() override;

private:
    std::array<Image*, 5> Marks() const;
};

}  // namespace corallune
