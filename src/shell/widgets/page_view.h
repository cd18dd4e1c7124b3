#pragma once

#include "engine/ui/scroll_view.h"

namespace corallune {

class PageIndicator;

/// Something that shows one page at a time.
class IPage {
public:
    virtual ~IPage() = default;
    virtual void ShowPage(int index) = 0;
};

/// A scroll view whose content's children are pages. A flick or a long swipe turns one, and the content glides onto it.
/// It takes drags only while the graphic on its own object takes hits.
class PageView : public ScrollView, public IPage, public PointerUpHandler, public PointerExitHandler {
public:
    Ref<PageIndicator> pageIndicator;
    /// The share of the remaining way that each frame of a glide covers.
    float pageDamp = 0.2f;
    /// The drag goes on after the pointer has left the view.
    bool dragEnableOutSide = true;
    /// Runs `Init` whenever the layout changes.
    bool autoInit = true;
    SceneEvent<> onScrollOver, onPageChange;

    static void Describe(Type<PageView>& type);

    int currentPage() const { return m_currentPage; }
    /// The index of the last page.
    int totalPage() const { return m_totalPage; }
    bool HasNextPage() const { return m_currentPage < m_totalPage; }
    bool HasPrevPage() const { return m_currentPage > 0; }

    /// Counts the pages and moves the content to the first, leaving the page index alone.
    void Init(int page = 0);
    /// Ends a drag of the view, also when it is on that page already.
    void GotoPage(int pageIndex, bool anim);
    void ShowPage(int index) override { GotoPage(index, true); }
    void PrevPage();
    void NextPage();

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override { OnEndDrag(event); }
    void OnPointerExit(PointerEvent&) override { m_isIn = false; }
    void OnWheel(PointerEvent&) override {}
    void AfterUpdate() override;
    void AfterLayout() override;

private:
    int Axis() const { return horizontal ? 0 : 1; }
    bool TakesHits() const;
    Vec2 ContentPositionOf(int page) const;

    double m_dragTime = 0;
    Vec2 m_end, m_contentPos;
    int m_totalPage = 0, m_currentPage = 0;
    bool m_drag = false, _enableUpdate = false, m_isIn = false;
    std::optional<PointerEvent> m_dragEventData;
};

}  // namespace corallune
