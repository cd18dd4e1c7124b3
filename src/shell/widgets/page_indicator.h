#pragma once

#include "engine/ui/image.h"
#include "shell/widgets/page_view.h"

namespace corallune {

/// A centred row of dots, one for each page of a view.
class PageIndicator : public UiComponent {
public:
    Asset<Sprite> defaultState, selectedState;
    /// A tap on a dot turns to its page.
    bool interactive = true;
    float space = 16;
    Color color;
    Asset<Material> material;
    /// A component that is an `IPage`.
    Ref<Component> iPage;

    static void Describe(Type<PageIndicator>& type);

    /// Replaces the dots; needs both sprites.
    void Build(int count);
    void ShowPage(int pageIndex);

private:
    void OnDotTapped(int index);

    std::vector<Ref<Image>> m_dots;
    int m_prevPage = 0;
};

}  // namespace corallune
