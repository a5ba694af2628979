// The exit popup: a dark backdrop, the message box, and the yes and no items.
#include "game/app/AlertPopup.h"

#include "engine/director/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "game/app/GameState.h"
#include "game/app/Helpers.h"
#include "game/app/NextScene.h"

using namespace stage;

// Shows a question over a dark backdrop and acts on one answer. create leads to init, which has
// createAlert build the box, the text and both items. The two handlers share the opacity of the
// box as a latch, so whichever runs first shuts out the other.
AlertPopup* AlertPopup::create() { return createAutoreleased<AlertPopup>(); }

bool AlertPopup::init()
{
    if (!Layer::init()) return false;
    createAlert("Are you sure you want to exit?", false);
    return true;
}

void AlertPopup::createAlert(const std::string& message, bool)
{
    Sprite* backdrop = createSprite(this, "DarkBlack.png", {384, 512});
    backdrop->setOpacity(200);
    backdrop->setScale(2);

    box = createSprite(this, "Box.png", {384, 412});

    const Size boxSize = box->getContentSize();
    // The text area is a share of the box, so a box 500 wide would wrap the message at 340.
    Label* label =
        Label::createWithTTF(message, "DroidSans-Bold.ttf", 50, Size(0.68f * boxSize.width, 0.8f * boxSize.height),
                             TextHAlignment::CENTER, TextVAlignment::TOP);
    label->setPosition({384, 432});
    label->setTextColor(Color4B{255, 252, 59, 255});
    label->enableOutline(Color4B{160, 26, 20, 255}, 5);
    label->enableShadow(Color4B{0, 0, 0, 255}, Size(2, -2), 0);
    addChild(label);

    auto* yes = MenuItemSprite::create(Sprite::create("BoxYes.png"), Sprite::create("BoxYes.png"),
                                       [this](Ref* item) { YesMethod(item); });
    yes->setPosition({524, 332});
    auto* no = MenuItemSprite::create(Sprite::create("BoxNo.png"), Sprite::create("BoxNo.png"),
                                      [this](Ref* item) { NoMethod(item); });
    no->setPosition({244, 332});
    Menu* menu = Menu::create(yes, no);
    // With the menu at the origin, the item positions above count in the popup's own coordinates.
    menu->setPosition({0, 0});
    addChild(menu);
}

void AlertPopup::YesMethod(Ref* pressedItem)
{
    // The first tap lowers the opacity by a single step, too little to notice, and later taps on
    // either item stop here.
    if (box->getOpacity() != 255) return;
    box->setOpacity(254);
    SimpleEffect(static_cast<Node*>(pressedItem));
    buttonSound();
    // On the main screen yes ends the app; elsewhere it goes to scene 0.
    if (isMainScreen)
        Director::getInstance()->end();
    else
        NextScene(0);
}

void AlertPopup::NoMethod(Ref* pressedItem)
{
    if (box->getOpacity() != 255) return;
    box->setOpacity(254);
    SimpleEffect(static_cast<Node*>(pressedItem));
    buttonSound();
    // Comes last, as removal may release the popup.
    removeFromParent();
}
