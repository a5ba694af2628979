// The decoration panel's building and its two states.
#include "game/activities/decoration/CategoryPanel.h"

#include "game/activities/decoration/PanelSlide.h"
#include "game/activities/decoration/ThumbnailStrip.h"
#include "game/app/Helpers.h"

using namespace stage;

namespace decoration {

// Builds the panel's parts from a definition and switches between two states: tabs shown, or one
// category's thumbnail strip open. The panel must be added before the strip, and the strip before
// the thumbnails, since each reads the one before. A tap on a tab or the close button sets the
// current category and starts a sequence on the panel sprite; that sequence calls back into
// slide(), and while it runs further taps are refused.
Sprite* CategoryPanel::addCloseButton(Node* layer, const Vec2& parked)
{
    _closeButton = createSprite(layer, "uiClose.png", parked, 100);
    return _closeButton;
}

Sprite* CategoryPanel::addPanel(Node* layer, const Vec2& position)
{
    _panel = createSprite(layer, _definition.prefix + "Panel.png", position);
    return _panel;
}

void CategoryPanel::addTabs(Node* holder, const std::vector<Vec2>& positions, const ButtonHandler& onTab,
                            bool holderSlides)
{
    for (int32_t i = 1; i <= _definition.categories; ++i) {
        ui::Button* tab = createPanelButton(_definition.prefix + "Tool" + std::to_string(i) + ".png", i, onTab);
        // positions needs at least one entry per category: tab 1 takes entry 0, tab 2 entry 1.
        tab->setPosition(positions[static_cast<size_t>(i - 1)]);
        holder->addChild(tab);
        _tabButtons.push_back(tab);
    }
    if (holderSlides)
        _slidingTabs = {holder};
    else
        _slidingTabs.assign(_tabButtons.begin(), _tabButtons.end());
}

ui::ScrollView* CategoryPanel::addStrip(Node* layer, const Vec2& lowerLeft)
{
    const Size panelSize = _panel->getContentSize();
    // For a panel 768 wide, one strip length gives about 1021 of content width and two give about
    // 2043.
    _thumbnailStrip = createThumbnailStrip(
        layer, panelSize, lowerLeft,
        {panelSize.width * 1.33f * static_cast<float>(_definition.stripLengths), panelSize.height});
    return _thumbnailStrip;
}

void CategoryPanel::addThumbnails(const ButtonHandler& onThumbnail)
{
    _thumbnailButtons =
        decoration::addThumbnails(_thumbnailStrip, _definition.prefix + "Thumb", 1, _definition.thumbnails,
                                  _panel->getContentSize().height / 2, onThumbnail);
}

// The qualifier is needed because this member hides the free function of the same name.
bool CategoryPanel::isBusy() const { return decoration::isBusy(_panel); }

void CategoryPanel::tabTouched(Ref* sender, ui::Widget::TouchEventType type, std::function<void()> panelInOut)
{
    if (!isTouchEnd(type)) return;
    auto* tab = static_cast<ui::Button*>(sender);
    if (decoration::isBusy(tab) || tab->getTag() == _currentCategory || isBusy()) return;
    tapSound();
    SimpleEffect(tab);
    // Set before the sequence starts, because slide(false) reads it to pick the thumbnail
    // pictures.
    _currentCategory = tab->getTag();
    runBusySequence(_panel, std::move(panelInOut), _definition.pauseAfterOpening);
}

void CategoryPanel::slide(bool showTabs)
{
    // The move is an offset, not a target, so openings and closings must alternate for the parts
    // to return to their parked places.
    Vec2 by{kSlideDistance, 0};
    if (!showTabs) {
        showCategory(_thumbnailStrip, _thumbnailButtons, _definition.prefix + "Thumb", _currentCategory);
        by = {-kSlideDistance, 0};
    }
    std::vector<Node*> moving = _slidingTabs;
    moving.push_back(_thumbnailStrip);
    moving.push_back(_closeButton);
    slidePanel(moving, by);
}

bool CategoryPanel::touchBegan(const Vec2& point, std::function<void()> panelInOut)
{
    // True tells the caller the touch is used up, so a busy panel also blocks the layer's other
    // buttons.
    if (isBusy()) return true;
    if (!_closeButton->getBoundingBox().containsPoint(point) || decoration::isBusy(_closeButton)) return false;
    // Cleared before the strip has left: its thumbnails are refused from now on, and the tab just
    // used no longer counts as current and can be opened again.
    _currentCategory = 0;
    tapSound();
    SimpleEffect(_closeButton);
    runBusySequence(_panel, std::move(panelInOut), _definition.pauseAfterClosing);
    return true;
}

int32_t CategoryPanel::thumbnailTouched(Ref* sender, ui::Widget::TouchEventType type)
{
    if (!isTouchEnd(type)) return 0;
    auto* thumbnail = static_cast<ui::Button*>(sender);
    if (isBusy() || decoration::isBusy(thumbnail)) return 0;
    const int32_t c = _currentCategory;
    const int32_t t = thumbnail->getTag();
    // No category open, or the strip on its way out.
    if (c < 1 || c > _definition.categories || t < 1 || t > _definition.thumbnails) return 0;
    SimpleEffect(thumbnail);
    return t;
}

}  // namespace decoration
