#include "shell/widgets/page_indicator.h"

#include "engine/input/input.h"
#include "engine/ui/button.h"

namespace corallune {

REGISTER_COMPONENT(PageIndicator);

void PageIndicator::Describe(Type<PageIndicator>& type) {
    type.Extends<UiComponent>();
    type.Field("defaultState", &PageIndicator::defaultState);
    type.Field("selectedState", &PageIndicator::selectedState);
    type.Field("interactive", &PageIndicator::interactive);
    type.Field("space", &PageIndicator::space);
    type.Field("color", &PageIndicator::color);
    type.Field("material", &PageIndicator::material);
}

IPage* PageIndicator::iPage() const {
    return dynamic_cast<IPage*>(m_IPage.Get());
}

void PageIndicator::Build(int count) {
    if (!defaultState || !selectedState) return;
    for (const Ref<Image>& dot : std::exchange(m_dots, {})) {
        if (dot) dot->Object().Destroy();
    }
    m_PageItemWidth = defaultState->Size().x * Sprite::PIXELS_PER_UNIT;
    m_PageItemHeight = defaultState->Size().y * Sprite::PIXELS_PER_UNIT;
    for (int i = 0; i < count; ++i) {
        Image& dot = SceneObject::Create("PageItem", &Object()).Add<Image>();
        dot.color = color;
        dot.material = material;
        dot.GetRect().SetSize({m_PageItemWidth, m_PageItemHeight});
        dot.GetRect().SetAnchoredPosition({(m_PageItemWidth + space) * (i - (count - 1) * 0.5f), 0});
        if (interactive) dot.Object().Add<Button>().onClick.Add(this, [this, i] { OnDotTapped(i); });
        m_dots.emplace_back(dot);
    }
    ShowPage(m_prevPage);
}

void PageIndicator::ShowPage(int pageIndex) {
    m_prevPage = pageIndex;
    for (int i = 0; i < std::ssize(m_dots); ++i) {
        if (m_dots[i]) m_dots[i]->sprite = i == pageIndex ? selectedState : defaultState;
    }
}

void PageIndicator::OnDotTapped(int index) {
    IPage* view = iPage();
    if (view && Input::TouchCount() <= 1) view->ShowPage(index);
}

}  // namespace corallune
