/*
 * Builds a row of dot images under the indicator's object and keeps one of them lit. A page view
 * calls Build with its page count, then ShowPage at each turn. A tap goes the other way, to the
 * view's own ShowPage, which calls back here to move the light. Both ways a dot is known by its
 * place among the children, so children that aren't dots would shift the count.
 */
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
    // At once, so that the new dots alone stand among the children in the frame of the rebuild.
    for (const Ref<Image>& dot : std::exchange(m_dots, {})) {
        if (dot) dot->Object().DestroyNow();
    }
    m_PageItemWidth = defaultState->Size().x * Sprite::PIXELS_PER_UNIT;
    m_PageItemHeight = defaultState->Size().y * Sprite::PIXELS_PER_UNIT;
    for (int i = 0; i < count; ++i) {
        Image& dot = SceneObject::Create("PageItem", &Object()).Add<Image>();
        dot.color = color;
        // The lit index outlives a rebuild, so the new row shows the same page as the old one.
        dot.sprite = i == m_prevPage ? selectedState : defaultState;
        dot.material = material;
        dot.GetRect().SetSize({m_PageItemWidth, m_PageItemHeight});
        // Centres the row: three dots 20 wide with a space of 16 stand at -36, 0 and 36.
        dot.GetRect().SetAnchoredPosition({(m_PageItemWidth + space) * (i - (count - 1) * 0.5f), 0});
        // Where the dot stands when it is tapped: dots may have gone or moved since they were built.
        if (interactive) dot.Object().Add<Button>().onClick.Add(this, [this, &dot] { OnDotTapped(dot.Object()); });
        m_dots.emplace_back(dot);
    }
}

void PageIndicator::ShowPage(int pageIndex) {
    if (pageIndex == m_prevPage) return;
    if (Image* old = DotAt(m_prevPage)) old->sprite = defaultState;
    if (Image* dot = DotAt(pageIndex)) dot->sprite = selectedState;
    // Kept even when no dot stands at that index, so that a later Build can light it.
    m_prevPage = pageIndex;
}

Image* PageIndicator::DotAt(int index) const {
    return index >= 0 && index < Object().ChildCount() ? Object().Child(index).Get<Image>() : nullptr;
}

void PageIndicator::OnDotTapped(const SceneObject& dot) {
    IPage* view = iPage();
    // Taps are ignored while a second finger is down.
    if (view && Input::TouchCount() <= 1) view->ShowPage(dot.SiblingIndex());
}

}  // namespace corallune
