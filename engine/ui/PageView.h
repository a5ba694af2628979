// Pages side by side, left to right, one view wide each with a margin between them. A drag snaps to the
// nearest page when released, a quick flick turns one page, and the view can jump or scroll to a page.
//
// Each page sits centred in its slot (the view's size), so a page smaller than the view leaves the
// neighbours out of sight at rest. The inner container's size follows the pages.
#pragma once

#include "engine/ui/ScrollView.h"

#include <functional>
#include <vector>

namespace stage::ui {

class PageView : public ScrollView {
public:
    enum class EventType { TURNING };
    using EventCallback = std::function<void(Ref* sender, EventType type)>;

    // The time of a snap after a drag, and of scrollToPage by default (seconds).
    static constexpr float kDefaultScrollTime = 0.3f;
    // A release faster than this (design units per second) turns the page even when dragged less than half.
    static constexpr float kFlickSpeed = 300;

    static PageView* create();
    bool init() override;

    // Pages run horizontally; other directions are refused with a warning.
    void setDirection(Direction direction) override;
    void setContentSize(const Size& size) override;
    // Ignored: the pages decide the inner container's size.
    void setInnerContainerSize(const Size& size) override;

    void addPage(Widget* page);
    // At `index` (clamped to 0..page count); later pages move one slot on.
    void insertPage(Widget* page, int index);
    // The same as insertPage, under the name list views use.
    void insertCustomItem(Widget* item, int index) { insertPage(item, index); }
    void removePage(Widget* page);
    void removePageAtIndex(int index);
    void removeAllPages();
    int getPageCount() const { return static_cast<int>(_pages.size()); }
    Widget* getPage(int index) const;

    // Gap between neighbouring pages (design units).
    void setItemsMargin(float margin);
    float getItemsMargin() const { return _margin; }

    // The page in view, or the one a scroll is heading for; -1 without pages.
    int getCurrentPageIndex() const { return _currentPage; }
    // Shows the page at once.
    void setCurrentPageIndex(int index);
    // Scrolls to the page, slowing towards the end.
    void scrollToPage(int index, float timeInSec = kDefaultScrollTime);

    // TURNING: a drag has settled on a page other than the one it started from.
    void addEventListener(EventCallback callback) { _eventCallback = std::move(callback); }

    const char* getTypeName() const override { return "PageView"; }
    void fillDumpState(NodeDumpState& state) const override;

protected:
    void onTrackingBegan() override;
    void onDragMoved() override;
    void onDragReleased(const Vec2& velocity, bool dragged) override;
    void onAutoScrollFinished() override;

private:
    float pagePitch() const;
    Vec2 innerPositionOfPage(int index) const;
    int nearestPage() const;
    int clampPage(int index) const;
    // Places every page in its slot and sizes the inner container; keeps the current page in view.
    void layoutPages();
    // Drops pages that were taken out of the view behind its back.
    void forgetRemovedPages();

    std::vector<RefPtr<Widget>> _pages;
    float _margin = 0;
    int _currentPage = -1;
    int _pageAtTouch = -1;
    bool _settlingAfterDrag = false;
    EventCallback _eventCallback;
};

}  // namespace stage::ui
