// Menus of sprite items: a press and release on the same item runs its call-back with that item, the
// selected image shows while pressed, and disabled items and menus do nothing.
#include "UiFixture.h"

#include "engine/event/EventListener.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"

using namespace stage;

namespace {

// Sends taps and finger movements to a menu of two items in a popup layer and checks which
// call-backs run and which image is shown. Both items' call-backs append the item they are handed
// to one list, so a test can compare who was pressed and in which order. The images are read from
// the node's dump state instead of the drawn output. Items are hit by fixed coordinates, so the
// positions in SetUp and those in the tests belong together.
class MenuTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        addImage("yes.png", 120, 80);
        addImage("yesDown.png", 120, 80);
        addImage("no.png", 120, 80);
        popup = Layer::create();
        scene->addChild(popup);
        // Records the item passed in, not a captured one, so the tests also check that the menu
        // hands over the right item.
        yes = MenuItemSprite::create(Sprite::create("yes.png"), Sprite::create("yesDown.png"),
                                     [this](Ref* item) { pressed.push_back(item); });
        yes->setPosition({524, 332});
        no = MenuItemSprite::create(Sprite::create("no.png"), Sprite::create("no.png"),
                                    [this](Ref* item) { pressed.push_back(item); });
        no->setPosition({244, 332});
        menu = Menu::create(yes, no);
        // A menu starts at the window centre, as the last test shows. Moving it to the origin
        // makes the items' positions the same as the points tapped.
        menu->setPosition({0, 0});
        popup->addChild(menu);
    }
    std::string shownImage(MenuItem* item) const
    {
        NodeDumpState state;
        item->fillDumpState(state);
        // An item without an image gives an empty string instead of failing on an empty optional.
        return state.image.value_or("");
    }
    Layer* popup = nullptr;
    MenuItemSprite* yes = nullptr;
    MenuItemSprite* no = nullptr;
    Menu* menu = nullptr;
    std::vector<Ref*> pressed;
};

TEST_F(MenuTest, ATapRunsTheTappedItemsCallBackWithThatItem)
{
    tap({524, 332});
    tap({244, 332});
    EXPECT_EQ(pressed, (std::vector<Ref*>{yes, no}));
}

TEST_F(MenuTest, OnlyAReleaseOnThePressedItemCounts)
{
    const std::vector<Vec2> paths[] = {
        {{524, 332}, {700, 332}},  // released beside it
        {{524, 332}, {244, 332}},  // released on the other item
        {{400, 332}, {524, 332}},  // pressed between the items
    };
    for (const auto& path : paths) {
        Finger finger;
        finger.down(path[0]);
        finger.move(path[1]);
        finger.up(path[1]);
    }
    EXPECT_TRUE(pressed.empty());
    // The first two paths began on this item, and leaving it must not keep it selected.
    EXPECT_FALSE(yes->isSelected());
}

TEST_F(MenuTest, TheSelectedImageShowsOnlyWhileTheFingerIsOnTheItem)
{
    EXPECT_EQ(shownImage(yes), "yes.png");
    Finger finger;
    finger.down({524, 332});
    EXPECT_EQ(shownImage(yes), "yesDown.png");
    // Leaving the item shows the normal image but does not end the press: coming back selects it
    // again, and the release then counts.
    finger.move({700, 332});
    EXPECT_EQ(shownImage(yes), "yes.png");
    finger.move({530, 340});
    EXPECT_EQ(shownImage(yes), "yesDown.png");
    finger.up({530, 340});
    EXPECT_EQ(shownImage(yes), "yes.png");
    EXPECT_EQ(pressed, (std::vector<Ref*>{yes}));
    EXPECT_EQ(yes->getContentSize(), Size(120, 80)) << "the item takes its normal image's size";
}

TEST_F(MenuTest, DisabledItemsAndMenusLetTheTouchThrough)
{
    int behind = 0;
    auto* listener = EventListenerTouchOneByOne::create();
    // Returns false so that it counts the touches reaching the scene without claiming them.
    listener->onTouchBegan = [&](Touch*, Event*) {
        ++behind;
        return false;
    };
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);
    // Three taps must pass through for three separate reasons: a disabled item, a disabled menu
    // and a hidden menu. The menu is enabled again before it is hidden, so the third tap tests the
    // hiding alone.
    yes->setEnabled(false);
    tap({524, 332});
    menu->setEnabled(false);
    tap({244, 332});
    menu->setEnabled(true);
    menu->setVisible(false);
    tap({244, 332});
    EXPECT_TRUE(pressed.empty());
    EXPECT_EQ(behind, 3);
    menu->setVisible(true);
    tap({244, 332});
    EXPECT_EQ(pressed, (std::vector<Ref*>{no}));
    EXPECT_EQ(behind, 3) << "the menu swallows the touches it takes";
}

TEST_F(MenuTest, ACallBackMayCloseThePopupHoldingTheMenu)
{
    // The removal happens while the menu is still handling the release, so menu and item have to
    // last until the call-back returns.
    no->setCallback([this](Ref* item) {
        pressed.push_back(item);
        popup->removeFromParent();  // the popup, the menu and the item go with it
    });
    tap({244, 332});
    // The recorded item has left the scene with the popup, so the count is compared and the
    // pointer is not used.
    EXPECT_EQ(pressed.size(), 1u);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    tap({244, 332});
    EXPECT_EQ(pressed.size(), 1u);
}

// Runs on the plain UiTest because MenuTest moves its menu to the origin. The item keeps its
// default position in the menu, so a tap at the centre reaches it only if the menu itself is
// there.
TEST_F(UiTest, AMenuStartsWithItsOriginAtTheWindowCentre)
{
    addImage("item.png", 40, 40);
    std::vector<Ref*> pressed;
    auto* item = MenuItemSprite::create(Sprite::create("item.png"), nullptr, [&](Ref* i) { pressed.push_back(i); });
    scene->addChild(Menu::create(item));
    tap({384, 512});
    EXPECT_EQ(pressed, (std::vector<Ref*>{item}));
}

}  // namespace
