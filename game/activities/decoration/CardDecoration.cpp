// The invitation card: the card layer with its pictures and five labels, the tab holder and the
// thumbnail strip, and the share of the finished card as "wedding.png".
#include "game/activities/decoration/CardDecoration.h"

#include "engine/action/Intervals.h"
#include "engine/director/Director.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureCache.h"
#include "game/activities/decoration/DecorationCompletion.h"
#include "game/activities/decoration/PanelButton.h"
#include "game/ads/SdkboxHelper.h"
#include "game/app/GameState.h"
#include "game/app/Helpers.h"
#include "game/app/SceneSkeleton.h"
#include "game/app/SharePicture.h"

#include <initializer_list>

using namespace stage;
using namespace decoration;

// Lets the player make up the invitation from pictures and a text, then renders the card alone
// into a texture and shares it. Everything printed on the card is a child of cardLayer, so drawing
// that one layer gives the whole picture. Taps on tabs and thumbnails arrive through the category
// panel, while the close and share buttons are plain sprites tested in onTouchBegan. The share
// button stays at scale 0 until the completion call-back raises it to 1. The texts are indexed
// directly by thumbnail tag, which is why the first slot is empty.
const char* const CardDecoration::kInvitationTexts[kThumbnails + 1] = {
    "",
    "Solicit Your Gracious Presence & Blessings On The Auspicious Occasion Of The Marriage Ceremony Of Beloved",
    "Request the pleasure of the company with your beloved family to grace the Marriage Ceremony of",
    "''Destiny brought them together and now love will seal their bond....forever''\nPlease join us to celebrate "
    "the Wedding Ceremony of",
    "||Shree Ganeshaya Namah||\nCordially invite you and your family To bless the auspicious Wedding Ceremony of "
    "beloved",
    "To Share Our Happiness On This Auspicious Day\nPlease Join Us For The Wedding Ceremony Of",
    "We would be personally obliged if you could join us on this auspicious occasion and bless the couple",
    "Your presence at the wedding celebrations will enhance the joy of the occasion and will add blessings to this "
    "happy union",
    "''Love fills the moment and the moment begins eternity''\ninvite you and your family To grace the auspicious "
    "occasion to celebrate the Wedding Ceremony of",
    "''Marriage is meeting of hearts,joining into one soul,the sacred commitment on loving & understand''\nhumbly "
    "request the company of you at Wedding Ceremony of",
    "To Share Our Happiness On This Auspicious Day\nPlease Join Us For The Wedding Ceremony Of",
};

namespace {

// A white, centred, top-aligned label in a fixed box on the card, shrinking what does not fit.
Label* cardLabel(Node* card, const std::string& text, float fontSize, const Vec2& position, const Size& box)
{
    Label* label = Label::createWithTTF(text, "DroidSans-Bold.ttf", fontSize);
    label->setDimensions(box.width, box.height);
    // The box size is fixed while the texts differ widely in length, so the font gives way: a long
    // invitation is drawn smaller instead of running over the names below.
    label->setOverflow(Label::Overflow::SHRINK);
    label->setAlignment(TextHAlignment::CENTER, TextVAlignment::TOP);
    label->setTextColor(Color4B{255, 255, 255, 255});
    label->setPosition(position);
    card->addChild(label);
    return label;
}

}  // namespace

Scene* CardDecoration::createScene() { return createSceneWith<CardDecoration>(); }

bool CardDecoration::init()
{
    if (!Layer::init()) return false;

    overlay = CommonClass::create();
    addChild(overlay, 1000);
    // Without extra height the banner strip would cover the card's top and the buttons would
    // stand beside its first lines: no banner, and the buttons go up to the card's corners.
    if (iDiffY < 100) {
        SdkboxHelper::hideBanner();
        overlay->getBannerStrip()->setOpacity(0);
        // Has to happen before the share button is created, which copies the level button's raised
        // position.
        for (Sprite* button : {overlay->getLevelButton(), overlay->getNextButton()})
            button->setPositionY(button->getPositionY() + 120);
    }

    categoryPanel.addCloseButton(this, {1716, 333});
    shareButton = createSprite(this, "uiShare.png", overlay->getLevelButton()->getPosition(), 100);
    // Scale 0 hides the button and also disables it, because onTouchBegan asks for a scale above 0
    // before it shares.
    shareButton->setScale(0);

    const Size window = Director::getInstance()->getWinSize();
    background = createSprite(this, "CardBg.jpg", {window.width / 2, window.height / 2});
    background->setScaleY(bgS);

    createCard();
    createPanel();

    touchListener = addTouchListener(this);
    setScale(iSx, iSy);
    return true;
}

void CardDecoration::createCard()
{
    cardLayer = Layer::create();
    addChild(cardLayer);
    itemSprites[1] = createSprite(cardLayer, "Card11.png", {395, 611});
    itemSprites[2] = createSprite(cardLayer, "Card24.png", {393, 610});
    itemSprites[2]->setVisible(false);
    itemSprites[3] = createSprite(cardLayer, "Card31.png", {393, 461});
    itemSprites[3]->setVisible(false);

    // The names and the date are shown as typed: plain text, never used as a pattern.
    textLabel = cardLabel(cardLayer, kInvitationTexts[1], 30, {384, 760}, {468, 230});
    // Three fixed lines, then the date on the fourth: the entries "5", "11" and "2030" give
    // "5/11/2030".
    const std::string date = "Wedding\nCeremony\non\n" + editName[3] + "/" + editName[4] + "/" + editName[5];
    cardLabel(cardLayer, date, 25, {215, 450}, {370, 120});
    cardLabel(cardLayer, editName[1], 40, {218, 620}, {160, 40});
    cardLabel(cardLayer, editName[2], 40, {218, 550}, {160, 40});
    // Height 585 is midway between the names at 620 and 550. The card owns these labels and their
    // pointers are dropped; textLabel alone is kept, because SelectItem rewrites it.
    cardLabel(cardLayer, "And", 25, {218, 585}, {160, 25});
}

void CardDecoration::createPanel()
{
    // A stretched copy under the panel fills the space below it on tall screens.
    Sprite* backing = createSprite(this, "CardPanel.png", {0, 0});
    // The size is read before the texture rectangle below is enlarged, so the tab holder further
    // down is still measured by the plain panel.
    const Size panelSize = backing->getContentSize();
    backing->setAnchorPoint({0.5f, 1});
    // The top-edge anchor lets the extra height grow downwards only. With a panel 200 high and
    // iDiffY 50, the panel centred at 83 spans -17 to 183; the backing also starts at 183 but is
    // 300 high, so it reaches down to -117.
    backing->setPosition({384, panelSize.height / 2 + 83});
    backing->setTextureRect(Rect(0, 0, panelSize.width, panelSize.height + 2 * iDiffY));

    categoryPanel.addPanel(this, {384, 83});

    // The four tabs sit in a holder that never scrolls and slides as one piece.
    tabHolder = ui::ScrollView::create();
    addChild(tabHolder);
    tabHolder->setContentSize({panelSize.width, 0.9f * panelSize.height});
    tabHolder->setPosition({0, 45});
    tabHolder->setInnerContainerSize({768, 0.9f * panelSize.height});
    tabHolder->setDirection(ui::ScrollView::Direction::HORIZONTAL);
    tabHolder->setScrollBarEnabled(false);
    tabHolder->setBounceEnabled(false);
    // Turns off dragging of the holder itself; the tab buttons inside have their own touch
    // handling.
    tabHolder->setTouchEnabled(false);
    std::vector<Vec2> tabs;
    // The tab centres come out at x 110, 290, 470 and 650, measured inside the holder and not on
    // the layer.
    for (int32_t i = 1; i <= kCategories; ++i)
        tabs.push_back({110.0f + 180.0f * static_cast<float>(i - 1), tabHolder->getContentSize().height / 2});
    // The final true makes the panel slide the holder, so the tabs keep their places within it.
    categoryPanel.addTabs(
        tabHolder, tabs, [this](Ref* sender, ui::Widget::TouchEventType type) { MItem(sender, type); }, true);

    // Without swallowing, a touch the strip takes also goes on to whatever lies behind it.
    categoryPanel.addStrip(this, {1000, 45})->setSwallowTouches(false);
    categoryPanel.addThumbnails([this](Ref* sender, ui::Widget::TouchEventType type) { SelectItem(sender, type); });
}

void CardDecoration::MItem(Ref* sender, ui::Widget::TouchEventType type)
{
    categoryPanel.tabTouched(sender, type, [this] { panelInOut(false); });
}

void CardDecoration::panelInOut(bool showTabs) { categoryPanel.slide(showTabs); }

void CardDecoration::SelectItem(Ref* sender, ui::Widget::TouchEventType type)
{
    const int32_t t = categoryPanel.thumbnailTouched(sender, type);
    if (t == 0) return;
    const int32_t c = categoryPanel.currentCategory();
    if (choices.chosenItem(c) == t) {
        // A second tap takes a decoration off again; the card picture and the text stay.
        if (c == 2 || c == 3) {
            // Recording 0 lets the next tap on the same thumbnail put the decoration back on. The
            // share button, once shown, is not hidden by taking a decoration off.
            choices.setChosenItem(c, 0);
            itemSprites[c]->setVisible(false);
            buttonSound();
        }
        return;
    }
    Vec2 sparkle;
    // The text category must branch off before any use of itemSprites: the array has slots 0 to 3,
    // and the text category is 4.
    if (c == kTextCategory) {
        textLabel->setString(kInvitationTexts[t]);
        sparkle = textLabel->getPosition();
    } else {
        itemSprites[c]->setTexture(itemImage("Card", c, t));
        itemSprites[c]->setVisible(true);
        // The position belongs to cardLayer but the sparkle is placed on this layer. That works
        // while cardLayer stays unmoved and unscaled inside it.
        sparkle = itemSprites[c]->getPosition();
    }
    choices.choose(c, t);
    celebrateChoice(this, sparkle);
    // Runs after choose(), so the check is handed choices that already include this item.
    scheduleCompletionCheck(background, choices, [this] {
        shareButton->setScale(1);
        celebrateDecoration(this, overlay);
    });
}

void CardDecoration::share()
{
    buttonSound();
    SimpleEffect(shareButton);
    shareButton->runAction(FadeIn::create(2.0f));  // already opaque: it only keeps the button busy
    // The cache is emptied before the window-sized target below is allocated, so that textures
    // held by nothing else can go first.
    TextureCache::getInstance()->removeAllTextures();
    TextureCache::getInstance()->removeUnusedTextures();

    const Size window = Director::getInstance()->getWinSize();
    // This local reference keeps the target alive through the drawing and the sharePicture call,
    // which receives a bare pointer.
    RefPtr<RenderTexture> target =
        RenderTexture::create(static_cast<int>(window.width), static_cast<int>(window.height));
    target->setPosition({window.width / 2, window.height / 2});

    // From here to the flush the scene is in a temporary state: buttons hidden and the layer's
    // vertical scale set to 1, so the card is not drawn with the screen's vertical stretch.
    shareButton->setScale(0);
    overlay->setScale(0);
    setScaleY(1);
    background->setScaleY(1);
    target->begin();
    target->draw(cardLayer);
    target->end();
    // Sits between end() and sharePicture() so that the drawing is carried out before the target
    // is handed on.
    Director::getInstance()->flush();
    // Puts back the scales that init() set. A change to bgS, iSx or iSy handling there has to be
    // repeated here, or the scene would look different after a share.
    shareButton->setScale(1);
    overlay->setScale(1);
    background->setScaleY(bgS);
    setScale(iSx, iSy);

    sharePicture(target.get(), this);
}

bool CardDecoration::onTouchBegan(Touch* touch, Event*)
{
    touchPoint = touchPointIn(this, touch);
    // The panel is asked first. It answers true while it is busy or when the close button was hit,
    // so neither touch can also start a share.
    if (categoryPanel.touchBegan(touchPoint, [this] { panelInOut(true); })) return true;
    if (shareButton->getScale() > 0 && shareButton->getBoundingBox().containsPoint(touchPoint) && !isBusy(shareButton))
        share();
    return true;
}

void CardDecoration::onTouchMoved(Touch* touch, Event*) { touchPoint = touchPointIn(this, touch); }
void CardDecoration::onTouchEnded(Touch* touch, Event*) { touchPoint = touchPointIn(this, touch); }
