// A group of tappable items with one touch listener: the item under the finger shows its selected look,
// and a press and release on the same item runs its call-back.
//
// Like a layer, a menu covers the design size; its origin starts at the window's centre, so items placed
// at (0, 0) are centred. Put it at (0, 0) to place items in design coordinates.
#pragma once

#include "engine/event/EventListener.h"
#include "engine/ui/MenuItem.h"

#include <vector>

namespace stage {

class Menu : public Node {
public:
    static Menu* create();
    template <class... Items>
    static Menu* create(MenuItem* first, Items*... rest)
    {
        return createWithItems({first, static_cast<MenuItem*>(rest)...});
    }
    static Menu* createWithItems(const std::vector<MenuItem*>& items);
    bool init() override;
    Menu();

    // A disabled menu ignores touches.
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

    void onExit() override;
    const char* getTypeName() const override { return "Menu"; }

private:
    bool onTouchBegan(Touch* touch);
    void onTouchMoved(Touch* touch);
    void onTouchEnded(Touch* touch);
    void onTouchCancelled(Touch* touch);
    // The front-most enabled, visible item under the point, or nullptr.
    MenuItem* itemAt(const Vec2& worldPoint) const;
    void release();

    RefPtr<EventListenerTouchOneByOne> _listener;
    bool _enabled = true;
    int _touchId = -1;
    RefPtr<MenuItem> _pressed;  // the item the finger came down on
};

}  // namespace stage
