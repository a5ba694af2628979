// Menu items.
#include "engine/ui/MenuItem.h"

#include "engine/scene/Sprite.h"

namespace stage {

// Items hold the pressed and enabled flags and a call-back; the sprite item turns those flags into
// a choice among up to three child nodes. Each change of a flag or an image ends in
// showCurrentImage(), which picks one node and hides the others. Only the normal image sets the
// item's size, and with it the area that can be tapped.
bool MenuItem::init()
{
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

void MenuItem::activate()
{
    if (!_enabled || !_callback) return;
    RefPtr<Node> keepAlive(this);  // the call-back may remove the menu and with it this item
    // The copy lets the call-back replace the item's own call-back without destroying the function
    // that is running.
    Callback callback = _callback;
    callback(this);
}

void MenuItem::selected() { _selected = true; }
void MenuItem::unselected() { _selected = false; }
void MenuItem::setEnabled(bool enabled) { _enabled = enabled; }

MenuItemSprite* MenuItemSprite::create(Node* normalImage, Node* selectedImage, Callback callback)
{
    return create(normalImage, selectedImage, nullptr, std::move(callback));
}

MenuItemSprite* MenuItemSprite::create(Node* normalImage, Node* selectedImage, Node* disabledImage, Callback callback)
{
    auto* item = new MenuItemSprite();
    item->initWithImages(normalImage, selectedImage, disabledImage, std::move(callback));
    item->autorelease();
    return item;
}

bool MenuItemSprite::initWithImages(Node* normalImage, Node* selectedImage, Node* disabledImage, Callback callback)
{
    MenuItem::init();
    setCallback(std::move(callback));
    setNormalImage(normalImage);
    setSelectedImage(selectedImage);
    setDisabledImage(disabledImage);
    return true;
}

void MenuItemSprite::replaceImage(Node*& slot, Node* image)
{
    if (image == slot) return;
    Node* old = slot;
    // `slot` refers to one of the three members, so it must be overwritten before the test below;
    // otherwise the old node would still match its own slot and never be removed. If normal and
    // selected share a node, replacing the selected one leaves it in place for normal.
    slot = image;
    // One node may serve several looks; it leaves the item only when no look uses it any more.
    if (old && old != _normal && old != _selectedImage && old != _disabled) removeChild(old);
    // A node already serving another look of this item is a child by now and must not be added
    // again.
    if (image && image->getParent() != this) {
        addChild(image);
        image->setAnchorPoint({0, 0});
        image->setPosition({0, 0});
    }
    showCurrentImage();
}

void MenuItemSprite::setNormalImage(Node* image)
{
    replaceImage(_normal, image);
    setContentSize(_normal ? _normal->getContentSize() : Size());
}

void MenuItemSprite::setSelectedImage(Node* image) { replaceImage(_selectedImage, image); }
void MenuItemSprite::setDisabledImage(Node* image) { replaceImage(_disabled, image); }

Node* MenuItemSprite::shownImage() const
{
    // Disabled wins over selected, and a look without an image falls through to the normal one.
    if (!isEnabled() && _disabled) return _disabled;
    if (isSelected() && _selectedImage) return _selectedImage;
    return _normal;
}

void MenuItemSprite::showCurrentImage()
{
    Node* shown = shownImage();
    // Compared by node, not by slot, so a node shared by several looks stays visible when any of
    // them is shown.
    for (Node* image : {_normal, _selectedImage, _disabled})
        if (image) image->setVisible(image == shown);
}

void MenuItemSprite::selected()
{
    MenuItem::selected();
    showCurrentImage();
}

void MenuItemSprite::unselected()
{
    MenuItem::unselected();
    showCurrentImage();
}

void MenuItemSprite::setEnabled(bool enabled)
{
    MenuItem::setEnabled(enabled);
    showCurrentImage();
}

void MenuItemSprite::fillDumpState(NodeDumpState& state) const
{
    if (const auto* sprite = dynamic_cast<const Sprite*>(shownImage())) state.image = sprite->getTextureName();
}

}  // namespace stage
