// The invitation card: the card layer with its pictures and five labels, and its share.
#include "game/activities/decoration/CardDecoration.h"

#include "engine/action/Composite.h"
#include "engine/action/Instants.h"
#include "engine/action/Intervals.h"
#include "engine/director/Director.h"
#include "game/app/GameState.h"
#include "game/app/Helpers.h"
#include "game/app/SceneSkeleton.h"

using namespace stage;

const char* const CardDecoration::kInvitationTexts[kThumbnailCount + 1] = {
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

    closeButton = createSprite(this, "uiClose.png", {1716, 333}, 100);
    shareButton = createSprite(this, "uiShare.png", overlay->getLevelButton()->getPosition(), 100);
    shareButton->setScale(0);

    background = createSprite(this, "CardBg.jpg", {384, 512});
    background->setScaleY(bgS);

    createCard();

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

    // The names and the date are shown as they were typed: plain text, never a pattern.
    textLabel = cardLabel(cardLayer, kInvitationTexts[1], 30, {384, 760}, {468, 230});
    const std::string date = "Wedding\nCeremony\non\n" + editName[3] + "/" + editName[4] + "/" + editName[5];
    cardLabel(cardLayer, date, 25, {215, 450}, {370, 120});
    cardLabel(cardLayer, editName[1], 40, {218, 620}, {160, 40});
    cardLabel(cardLayer, editName[2], 40, {218, 550}, {160, 40});
    cardLabel(cardLayer, "And", 25, {218, 585}, {160, 25});
}

bool CardDecoration::onTouchBegan(Touch* touch, Event*)
{
    touchPoint = touchPointIn(this, touch);
    return true;
}

void CardDecoration::onTouchMoved(Touch* touch, Event*) { touchPoint = touchPointIn(this, touch); }
void CardDecoration::onTouchEnded(Touch* touch, Event*) { touchPoint = touchPointIn(this, touch); }
