// Items of a menu: a call-back run when the item is tapped, a selected look while pressed, and a sprite item
// showing a normal, a selected and an optional disabled image.
#pragma once

#include "engine/scene/Node.h"

#include <functional>

namespace stage {

class MenuItem : public Node {
public:
    // Receives the item that was tapped.
    using Callback = std::function<void(Ref* sender)>;

    bool init() override;
    void setCallback(Callback callback) { _callback = std::move(callback); }

    // Runs the call-back (a tapped, enabled item).
    virtual void activate();
    // Pressed and released by the menu as the finger comes and goes.
    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return _selected; }
    // A disabled item does nothing when tapped.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }

    const char* getTypeName() const override { return "MenuItem"; }

private:
    Callback _callback;
    bool _selected = false;
    bool _enabled = true;
};

class MenuItemSprite : public MenuItem {
public:
    // The item takes the normal image's size. `selected` (and `disabled`) may be null: the normal image shows.
    static MenuItemSprite* create(Node* normalImage, Node* selectedImage, Callback callback);
    static MenuItemSprite* create(Node* normalImage, Node* selectedImage, Node* disabledImage, Callback callback);
    bool initWithImages(Node* normalImage, Node* selectedImage, Node* disabledImage, Callback callback);

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return _normal; }
    Node* getSelectedImage() const { return _selectedImage; }
    Node* getDisabledImage() const { return _disabled; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

    const char* getTypeName() const override { return "MenuItemSprite"; }
    void fillDumpState(NodeDumpState& state) const override;

private:
    void replaceImage(Node*& slot, Node* image);
    void showCurrentImage();
    Node* shownImage() const;

    Node* _normal = nullptr;  // children
    Node* _selectedImage = nullptr;
    Node* _disabled = nullptr;
};

}  // namespace stage
