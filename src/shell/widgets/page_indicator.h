#pragma once

#include "engine/ui/image.h"
#include "shell/widgets/page_view.h"

namespace corallune {

class IPage;

/// A centred row of dots, one for each page of a view.
class PageIndicator : public UiComponent {
public:
    Asset<Sprite> defaultState, selectedState;
    /// A tap on a dot turns to its page.
    bool interactive = true;
    float space = 16;
    Color color;
    Asset<Material> material;

    static void Describe(Type<PageIndicator>& type);

    /// The view whose pages the dots turn, or null.
    IPage* iPage() const;
    /// `view` is also an `IPage`.
    void SetIPage(Component& view) { m_IPage = view; }

    /// Replaces the dots; needs both sprites.
    void Build(int count);
    /// Lights the dot that stands at `pageIndex` among the indicator's children.
    void ShowPage(int pageIndex);

private:
    Image* DotAt(int index) const;
    void OnDotTapped(const SceneObject& dot);

    std::vector<Ref<Image>> m_dots;
    float m_PageItemWidth = 0, m_PageItemHeight = 0;
    int m_prevPage = 0;
    Ref<Component> m_IPage;
};

}  // namespace corallune
