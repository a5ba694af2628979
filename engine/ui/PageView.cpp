// Paged view.
#include "engine/ui/PageView.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>

namespace stage::ui {

// Lays pages side by side in a scroll view's inner container and turns them by moving that
// container left. Position and page index convert into each other through the pitch, one view
// width plus the margin. Changes to the page list, size or margin end in layoutPages. A drag goes
// through onTrackingBegan, onDragMoved and onDragReleased, and onAutoScrollFinished reports a turn
// once the snap has ended.
PageView* PageView::create() { return createAutoreleased<PageView>(); }

bool PageView::init()
{
    ScrollView::init();
    // Names the base version because this class's own setDirection never changes the direction.
    ScrollView::setDirection(Direction::HORIZONTAL);
    setInertiaScrollEnabled(false);  // a release snaps to a page instead of gliding
    setScrollBarEnabled(false);
    return true;
}

void PageView::setDirection(Direction direction)
{
    if (direction != Direction::HORIZONTAL)
        log::warnOnce("PageView.direction", "paged views turn pages horizontally only; direction left as is");
}

void PageView::setContentSize(const Size& size)
{
    ScrollView::setContentSize(size);
    layoutPages();
}

// Ignored, as layoutPages works out the inner size from the pages.
void PageView::setInnerContainerSize(const Size&) {}

float PageView::pagePitch() const { return getContentSize().width + _margin; }

// With a view 300 wide and a margin of 20, page 2 is at -640. The index -1 of an empty view gives
// 0.
Vec2 PageView::innerPositionOfPage(int index) const { return {-std::max(0, index) * pagePitch(), 0}; }

int PageView::clampPage(int index) const { return _pages.empty() ? -1 : std::clamp(index, 0, getPageCount() - 1); }

int PageView::nearestPage() const
{
    const float pitch = pagePitch();
    if (_pages.empty() || pitch <= 0) return clampPage(0);
    // At -500 with a pitch of 320, 1.56 rounds to page 2.
    return clampPage(static_cast<int>(std::lround(-getInnerContainerPosition().x / pitch)));
}

Widget* PageView::getPage(int index) const
{
    return index >= 0 && index < getPageCount() ? _pages[index].get() : nullptr;
}

void PageView::forgetRemovedPages()
{
    Node* inner = getInnerContainer();
    // A page can leave the container without removePage, so its parent decides whether it still
    // counts.
    std::erase_if(_pages, [inner](const RefPtr<Widget>& page) { return page->getParent() != inner; });
}

void PageView::addPage(Widget* page) { insertPage(page, getPageCount()); }

void PageView::insertPage(Widget* page, int index)
{
    if (!page) return;
    forgetRemovedPages();
    if (std::find(_pages.begin(), _pages.end(), page) != _pages.end()) return;
    index = std::clamp(index, 0, getPageCount());
    _pages.insert(_pages.begin() + index, RefPtr<Widget>(page));
    if (page->getParent() != getInnerContainer()) getInnerContainer()->addChild(page);
    // The first page becomes current. Later, inserting at 0 while page 1 is current makes that 2.
    if (_currentPage < 0)
        _currentPage = 0;
    else if (index <= _currentPage && getPageCount() > 1)
        ++_currentPage;  // the same page stays in view
    layoutPages();
}

void PageView::removePage(Widget* page)
{
    auto it = std::find(_pages.begin(), _pages.end(), page);
    if (it == _pages.end()) return;
    const int index = static_cast<int>(it - _pages.begin());
    // Erasing drops the list's reference, so this one keeps the page alive until it has left its
    // parent.
    RefPtr<Widget> keep = *it;
    _pages.erase(it);
    if (keep->getParent() == getInnerContainer()) keep->removeFromParent();
    // Removing page 0 while 2 is current gives 1. Removing the current page keeps the index, so
    // the next page moves in, or the new last one after clamping.
    if (index < _currentPage) --_currentPage;
    _currentPage = clampPage(_currentPage);
    layoutPages();
}

void PageView::removePageAtIndex(int index)
{
    if (Widget* page = getPage(index)) removePage(page);
}

void PageView::removeAllPages()
{
    while (!_pages.empty()) removePage(_pages.back().get());
}

void PageView::setItemsMargin(float margin)
{
    _margin = std::max(0.0f, margin);
    layoutPages();
}

void PageView::layoutPages()
{
    forgetRemovedPages();
    const Size view = getContentSize();
    const float pitch = pagePitch();
    for (size_t i = 0; i < _pages.size(); ++i) {
        Widget* page = _pages[i].get();
        // Centre the page's box in its slot, whatever its anchor and scale.
        const Vec2 slotCentre(i * pitch + view.width / 2, view.height / 2);
        const Rect box = page->getBoundingBox();
        page->setPosition(page->getPosition() + (slotCentre - Vec2(box.getMidX(), box.getMidY())));
    }
    // No margin follows the last page: three pages of 300 with margin 20 need 2 * 320 + 300 = 940.
    const float innerWidth = _pages.empty() ? view.width : (getPageCount() - 1) * pitch + view.width;
    resizeInner({innerWidth, view.height});
    _currentPage = clampPage(_currentPage);
    // A running scroll keeps control of the position.
    if (!isScrolling()) placeInner(innerPositionOfPage(_currentPage));
}

void PageView::setCurrentPageIndex(int index)
{
    forgetRemovedPages();
    stopScrolling();
    _settlingAfterDrag = false;
    _currentPage = clampPage(index);
    placeInner(innerPositionOfPage(_currentPage));
}

void PageView::scrollToPage(int index, float timeInSec)
{
    forgetRemovedPages();
    // Clears the drag's flag, so a scroll the program asks for doesn't report a turn.
    _settlingAfterDrag = false;
    _currentPage = clampPage(index);
    startAutoScroll(innerPositionOfPage(_currentPage), timeInSec, true);
}

void PageView::onTrackingBegan()
{
    _pageAtTouch = _currentPage;
    _settlingAfterDrag = false;
}

void PageView::onDragMoved() { _currentPage = nearestPage(); }

void PageView::onDragReleased(const Vec2& velocity, bool dragged)
{
    forgetRemovedPages();
    if (_pages.empty()) return;
    // If the drag alone reached another page, the flick adds no further one. Moving left gives a
    // negative velocity and leads to the next page.
    int target = nearestPage();
    // A flick turns the page even when it moved the page less than half its width.
    if (dragged && std::abs(velocity.x) > kFlickSpeed && target == _pageAtTouch)
        target = clampPage(target + (velocity.x < 0 ? 1 : -1));
    _currentPage = target;
    const Vec2 destination = innerPositionOfPage(target);
    // Already in place, so no scroll starts and no turn is reported.
    if ((destination - getInnerContainerPosition()).length() < 1e-3f) {
        placeInner(destination);
        return;
    }
    _settlingAfterDrag = true;
    startAutoScroll(destination, kDefaultScrollTime, true);
}

void PageView::onAutoScrollFinished()
{
    if (!_settlingAfterDrag) return;
    _settlingAfterDrag = false;
    // Snapping back to the page where the touch began is not a turn.
    if (_currentPage == _pageAtTouch || !_eventCallback) return;
    RefPtr<Node> keepAlive(this);
    // Calls a copy, as the call-back may replace _eventCallback while it runs.
    EventCallback callback = _eventCallback;
    callback(this, EventType::TURNING);
}

void PageView::fillDumpState(NodeDumpState& state) const
{
    ScrollView::fillDumpState(state);
    state.page = _currentPage;
}

}  // namespace stage::ui
