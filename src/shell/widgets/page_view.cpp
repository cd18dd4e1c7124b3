/*
 * Turns pages by drag, flick or call. Each turn goes through GotoPage, which sets the target
 * m_end, the page index and the glide flag; AfterUpdate then moves the content toward the target
 * frame by frame. While a drag lasts, the base scroll view moves the content instead. A drag that
 * turns no page glides back, since m_end still belongs to the current page.
 */
#include "shell/widgets/page_view.h"

#include "engine/input/input.h"
#include "engine/ui/graphic.h"
#include "shell/widgets/page_indicator.h"

namespace corallune {

REGISTER_COMPONENT(PageView);

namespace {

// A flick travels farther than this in less than FLICK_SECONDS, whatever the viewport's size.
constexpr float FLICK_PIXELS = 50;
constexpr double FLICK_SECONDS = 0.2;

}  // namespace

void PageView::Describe(Type<PageView>& type) {
    type.Extends<ScrollView>();
    type.Field("pageIndicator", &PageView::pageIndicator);
    type.Field("pageDamp", &PageView::pageDamp);
    type.Field("dragEnableOutSide", &PageView::dragEnableOutSide);
    type.Field("autoInit", &PageView::autoInit);
    type.Field("onScrollOver", &PageView::onScrollOver);
    type.Field("onPageChange", &PageView::onPageChange);
    type.Handler("ShowPage", &PageView::ShowPage);
    type.Handler("PrevPage", &PageView::PrevPage);
    type.Handler("NextPage", &PageView::NextPage);
}

void PageView::AfterLayout() {
    if (autoInit) Init();
}

void PageView::Init(int) {
    content->SetPivot(horizontal ? Vec2(0, 0.5f) : Vec2(0.5f, 1));
    // The last index, so -1 without pages: the content then stays put and the indicator gets no
    // dots.
    m_totalPage = content->Object().ChildCount() - 1;
    if (m_totalPage >= 0) content->SetAnchoredPosition(m_end = ContentPositionOf(0));
    if (!pageIndicator) return;
    pageIndicator->SetIPage(*this);
    pageIndicator->Build(m_totalPage + 1);
}

Vec2 PageView::ContentPositionOf(int page) const {
    // Shifts the content against the page's own offset: a page at x = 800 needs the content at
    // -800.
    return -content->Object().Child(page).Need<RectTransform>().AnchoredPosition();
}

void PageView::GotoPage(int pageIndex, bool anim) {
    m_drag = false;
    if (pageIndex == m_currentPage) return;
    m_end = ContentPositionOf(pageIndex);
    m_currentPage = pageIndex;
    // Without animation this also stops a glide under way, and onScrollOver isn't raised.
    _enableUpdate = anim;
    onPageChange();
    if (pageIndicator) pageIndicator->ShowPage(pageIndex);
    if (!anim) content->SetAnchoredPosition(m_end);
}

void PageView::PrevPage() {
    if (HasPrevPage()) ShowPage(m_currentPage - 1);
}

void PageView::NextPage() {
    if (HasNextPage()) ShowPage(m_currentPage + 1);
}

bool PageView::TakesHits() const {
    const auto* graphic = Get<Graphic>();
    return graphic && graphic->raycastTarget;
}

void PageView::OnBeginDrag(PointerEvent& event) {
    if (Input::TouchCount() > 1 || !TakesHits()) return;
    // The glide flag is set already here, so that the content returns after release even if no
    // page turns.
    _enableUpdate = m_drag = m_isIn = true;
    m_contentPos = content->AnchoredPosition();
    m_dragTime = Time::RealNow();
    ScrollView::OnBeginDrag(event);
}

void PageView::OnDrag(PointerEvent& event) {
    // Without `m_drag` the finger would move the content with no glide to bring it back.
    if (!m_drag || Input::TouchCount() > 1 || !(dragEnableOutSide || m_isIn)) return;
    m_dragEventData = event;
    if (TakesHits()) ScrollView::OnDrag(event);
}

void PageView::OnEndDrag(PointerEvent& event) {
    // A release can arrive as pointer up, as end of drag and through lost focus; m_drag lets only
    // the first one act.
    if (!TakesHits() || !m_drag) return;
    m_drag = false;
    ScrollView::OnEndDrag(event);

    const int axis = Axis();
    const float swipe = (event.position - event.pressPosition)[axis];
    const float moved = (content->AnchoredPosition() - m_contentPos)[axis];
    const bool flick = std::abs(swipe) > FLICK_PIXELS && Time::RealNow() - m_dragTime < FLICK_SECONDS;
    // A slow drag has to move the content by more than half the viewport: over 300 in one 600
    // wide.
    if (!flick && std::abs(moved) <= Viewport().Size()[axis] / 2) return;
    // The next page lies to the right, or below.
    const bool rising = (flick ? swipe : moved) > 0;
    if (rising == horizontal) {
        PrevPage();
    } else {
        NextPage();
    }
}

void PageView::AfterUpdate() {
    if (Input::LostFocus()) {
        m_isIn = false;
        // The last drag event stands in for the release that won't come.
        if (m_dragEventData) OnEndDrag(*m_dragEventData);
    }
    if (m_drag) return ScrollView::AfterUpdate();
    if (!_enableUpdate) return;
    const Vec2 position = content->AnchoredPosition();
    _enableUpdate = std::abs((position - m_end)[Axis()]) > 1;
    // With pageDamp 0.2, a way of 100 shrinks to 80, then 64; within 1 it snaps to the target and
    // the glide ends.
    content->SetAnchoredPosition(_enableUpdate ? Lerp(position, m_end, Clamp01(pageDamp)) : m_end);
    if (!_enableUpdate) onScrollOver();
}

}  // namespace corallune
