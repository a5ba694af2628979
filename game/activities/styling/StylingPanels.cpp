// Styling panels: scroll views of tab and thumbnail buttons.
#include "game/activities/styling/StylingPanels.h"

#include "engine/action/Composite.h"
#include "engine/action/Instants.h"
#include "engine/action/Intervals.h"

using namespace stage;
using stage::ui::Button;
using stage::ui::ScrollView;

namespace styling {

// Builds scroll views and their image buttons, and plays the opening move of a panel. A caller
// makes the view first, then hands it to addPanelButton for each button, whose position is within
// that view.
ScrollView* addPanelView(Node* layer, const PanelView& panel)
{
    ScrollView* view = ScrollView::create();
    layer->addChild(view, 0);
    view->setContentSize(panel.view);
    view->setPosition(panel.position);
    view->setInnerContainerSize(panel.inner);
    view->setDirection(panel.direction);
    view->setBounceEnabled(true);
    view->setScrollBarEnabled(false);
    view->setTouchEnabled(panel.touchEnabled);
    return view;
}

Button* addPanelButton(ScrollView* panel, const std::string& image, const Vec2& position, int tag,
                       const ButtonHandler& handler)
{
    Button* button = Button::create(image);
    button->setPosition(position);
    panel->addChild(button);
    button->addTouchEventListener(handler);
    button->setZoomScale(0);
    button->setTouchEnabled(true);
    button->setTag(tag);
    return button;
}

// The scroll to the top starts after 0.2 + 0.5 + 0.2 = 0.9 seconds and takes one more. The
// sequence runs on the panel itself, which the last step also uses.
void slideInToTheFirstTabs(ScrollView* panel, float dx)
{
    // A near-instant jump, so the panel already shows its bottom end when the slide begins.
    panel->scrollToBottom(0.001f, false);
    panel->runAction(Sequence::create(DelayTime::create(0.2f), MoveBy::create(0.5f, {dx, 0}), DelayTime::create(0.2f),
                                      CallFunc::create([panel] { panel->scrollToTop(1.0f, false); })));
}

std::string thumbnailImage(const std::string& prefix, int category, int item)
{
    return prefix + std::to_string(category) + std::to_string(item) + ".png";
}

}  // namespace styling
