// Menu touch handling.
#include "engine/ui/Menu.h"

#include "engine/director/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/ui/HitTest.h"

namespace stage {

// Routes one finger at a time to the items among the menu's children. A touch that begins on an
// item claims the finger and the item; moves toggle its selected look, and the end activates it if
// the finger is still on it. Ending, cancelling and leaving the scene all pass through release(),
// which returns the menu to its idle state, a touch id of -1 and no pressed item.
Menu::Menu()
{
    _listener = EventListenerTouchOneByOne::create();
    _listener->setSwallowTouches(true);
    _listener->onTouchBegan = [this](Touch* t, Event*) {
        RefPtr<Node> keepAlive(this);
        return onTouchBegan(t);
    };
    _listener->onTouchMoved = [this](Touch* t, Event*) {
        RefPtr<Node> keepAlive(this);
        onTouchMoved(t);
    };
    _listener->onTouchEnded = [this](Touch* t, Event*) {
        // Activating an item can run a call-back that removes this menu; the reference keeps it
        // alive until the handler has returned.
        RefPtr<Node> keepAlive(this);
        onTouchEnded(t);
    };
    _listener->onTouchCancelled = [this](Touch* t, Event*) {
        RefPtr<Node> keepAlive(this);
        onTouchCancelled(t);
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(_listener.get(), this);
}

Menu* Menu::create() { return createAutoreleased<Menu>(); }

Menu* Menu::createWithItems(const std::vector<MenuItem*>& items)
{
    Menu* menu = create();
    for (MenuItem* item : items) menu->addChild(item);
    return menu;
}

bool Menu::init()
{
    const Size design = Director::getInstance()->getDesignSize();
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(design);
    setPosition({design.width / 2, design.height / 2});
    return true;
}

MenuItem* Menu::itemAt(const Vec2& worldPoint) const
{
    const auto& children = getChildren();
    // Walked from the back of the child list, so where two items overlap the later child gets the
    // touch.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && item->isEnabled() && ui::isTouchableAt(item, worldPoint)) return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch)
{
    if (_touchId >= 0 && _touchId != touch->getId()) return false;  // one finger at a time
    if (!_enabled || !ui::isShownOnScreen(this)) return false;
    MenuItem* item = itemAt(touch->getLocation());
    if (!item) return false;
    _touchId = touch->getId();
    _pressed = item;
    item->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch)
{
    if (touch->getId() != _touchId || !_pressed) return;
    // The pressed item looks pressed only while the finger is on it.
    const bool onPressed = itemAt(touch->getLocation()) == _pressed.get();
    if (onPressed && !_pressed->isSelected()) _pressed->selected();
    if (!onPressed && _pressed->isSelected()) _pressed->unselected();
}

void Menu::onTouchEnded(Touch* touch)
{
    if (touch->getId() != _touchId) return;
    // release() clears _pressed, so a local reference has to carry the item over to activate().
    RefPtr<MenuItem> pressed = _pressed;
    const bool tapped = pressed && _enabled && itemAt(touch->getLocation()) == pressed.get();
    // Released before the call-back runs, so the call-back finds the item unselected and the menu
    // ready for a new touch.
    release();
    if (tapped) pressed->activate();
}

void Menu::onTouchCancelled(Touch* touch)
{
    if (touch->getId() == _touchId) release();
}

void Menu::release()
{
    if (_pressed && _pressed->isSelected()) _pressed->unselected();
    _pressed = nullptr;
    _touchId = -1;
}

void Menu::onExit()
{
    // Leaving the scene in mid-press must free the finger id; otherwise onTouchBegan would go on
    // refusing touches with a different id.
    release();
    Node::onExit();
}

}  // namespace stage
