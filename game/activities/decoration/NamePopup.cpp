// The details popup: five edit boxes, next with its checks, and skip with default names and date.
#include "game/activities/decoration/NamePopup.h"

#include "engine/action/Composite.h"
#include "engine/action/Instants.h"
#include "engine/action/Intervals.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Scale9Sprite.h"
#include "game/activities/decoration/CardDecoration.h"
#include "game/activities/decoration/LocalCalendar.h"
#include "game/ads/SdkboxHelper.h"
#include "game/app/GameState.h"
#include "game/app/Helpers.h"
#include "game/app/SceneSkeleton.h"
#include "game/app/SceneTextures.h"
#include "platform/MessageBox.h"

using namespace stage;
using stage::ui::EditBox;

namespace {

// Collects two names and a date, then opens the card scene. A table describes the five edit boxes,
// and a box's tag is at once its row in that table and its slot in the shared editName array.
// Typing copies text into the slot of the field being edited. The next button leaves only when the
// entries pass the checks, while the close button fills in default entries and leaves after a
// short delay.
struct FieldLayout {
    const char* image;
    Vec2 position;
    Size size;
    EditBox::InputMode mode;
    int maxLength;
    const char* placeholder;
};

// By tag: groom, bride, day, month, year.
const FieldLayout kFields[NamePopup::kFieldCount + 1] = {
    {},
    {"NPenterLine.png", {394, 668}, {425, 65}, EditBox::InputMode::SINGLE_LINE, 15, "Enter here"},
    {"NPenterLine.png", {393, 507}, {425, 65}, EditBox::InputMode::SINGLE_LINE, 15, "Enter here"},
    {"NPenterLine2.png", {240, 326}, {113, 65}, EditBox::InputMode::NUMERIC, 2, "DD"},
    {"NPenterLine2.png", {383, 326}, {113, 65}, EditBox::InputMode::NUMERIC, 2, "MM"},
    {"NPenterLine2.png", {547, 327}, {113, 65}, EditBox::InputMode::NUMERIC, 4, "YYYY"},
};

// Compares single bytes, so a sign, a space or a multi-byte character fails. Empty text passes,
// which is why entryProblem tests for emptiness first.
bool allDigits(const std::string& text)
{
    for (const char byte : text)
        if (byte < '0' || byte > '9') return false;
    return true;
}

// Shared by both ways out. The card scene is created right here, so editName has to be filled
// before the call.
void openCard() { Director::getInstance()->replaceScene(TransitionFade::create(0, CardDecoration::createScene())); }

}  // namespace

Scene* NamePopup::createScene() { return createSceneWith<NamePopup>(); }

bool NamePopup::init()
{
    if (!Layer::init()) return false;
    // The card follows without a loading pass; its pictures decode while the player types.
    TextureCache::getInstance()->preload(cardSceneTextures());

    overlay = CommonClass::create();
    addChild(overlay, 1000);
    // Scaled to nothing: this screen has its own buttons to leave by.
    overlay->getLevelButton()->setScale(0);
    // Without extra height the banner strip would cover the close button.
    if (iDiffY < 100) {
        SdkboxHelper::hideBanner();
        overlay->getBannerStrip()->setOpacity(0);
    }

    background = createSprite(this, "LevelBg.jpg", {384, 512});
    background->setScaleY(bgS);
    board = createSprite(this, "NPpopup.png", {400, 515});
    board->setScale(1.1f);
    createSprite(this, "NPtitleBride.png", {391, 586});
    createSprite(this, "NPtitleGroom.png", {408, 744});
    createSprite(this, "NPtitleDate.png", {420, 400});

    createEditBoxes();

    nextButton = createSprite(this, "NPnextButton.png", {384, 240});
    closeButton = createSprite(this, "uiClose.png", {709, 920});

    touchListener = addTouchListener(this);
    setScale(iSx, iSy);
    return true;
}

void NamePopup::createEditBoxes()
{
    // Starts at 1 because row 0 of the table is an empty filler that keeps tags and indexes equal.
    for (int tag = 1; tag <= kFieldCount; ++tag) {
        const FieldLayout& field = kFields[tag];
        EditBox* box = EditBox::create(field.size, ui::Scale9Sprite::create(field.image));
        box->setInputMode(field.mode);
        box->setMaxLength(field.maxLength);
        box->setPlaceholder("Enter here");
        box->setFont("Krungthep.ttf", 40);
        box->setFontColor(Color3B::white());
        box->setPlaceholderFontColor(Color3B::white());
        box->setReturnType(EditBox::KeyboardReturnType::SEND);
        box->setInputFlag(EditBox::InputFlag::INITIAL_CAPS_WORD);
        box->setDelegate(this);
        box->setTag(tag);
        box->setVisible(true);
        addChild(box);
        editBoxes[tag] = box;
    }
    for (int tag = 1; tag <= kFieldCount; ++tag) {
        // Replaces the common placeholder set above, so the date boxes show DD, MM and YYYY.
        editBoxes[tag]->setPlaceholder(kFields[tag].placeholder);
        editBoxes[tag]->setPosition(kFields[tag].position);
    }
    // "YYYY" at full size is wider than its box and would be cut; the typed year fits.
    editBoxes[5]->setPlaceholderFontSize(34);
}

// Remembers which slot the following text changes belong to; the tag is 1 to 5.
void NamePopup::editBoxEditingDidBegin(EditBox* editBox) { activeField = editBox->getTag(); }

void NamePopup::editBoxTextChanged(EditBox* editBox, const std::string&)
{
    // The text is kept as it is: it is only ever shown, never interpreted.
    if (activeField >= 1 && activeField <= kFieldCount) editName[activeField] = editBox->getText();
}

// Checks in the order groom, bride, date and reports one problem at a time. The three date parts
// share a message: "12", "1a", "2030" fails at the month because of the letter.
std::string NamePopup::entryProblem()
{
    if (editName[1].empty()) return "Please Enter Groom Name";
    if (editName[2].empty()) return "Please Enter Bride Name";
    for (int i = 3; i <= 5; ++i)
        if (editName[i].empty() || !allDigits(editName[i])) return "Please Enter Wedding Date";
    return "";
}

void NamePopup::nextPressed()
{
    buttonSound();
    SimpleEffect(nextButton);
    const std::string problem = entryProblem();
    // Returning here leaves the touch listener enabled, so the player can correct the entry and
    // press next again.
    if (!problem.empty()) {
        platform::messageBox(problem, "Alert");
        return;
    }
    touchStop(5);
    openCard();
}

void NamePopup::skipPressed()
{
    // Disabled first, so neither button can answer during the delay before the card opens.
    touchListener->setEnabled(false);
    buttonSound();
    SimpleEffect(closeButton);
    // Overwrites all five slots, including anything already typed, so no check is needed.
    editName[1] = "Raj";
    editName[2] = "Simran";
    // The remainder is 0 to 27, giving days 1 to 28, which exist in every month, February
    // included.
    const int day = static_cast<int>(random32() % 28) + 1;
    // With a day of 28 and today in December 2030, this yields 28, 1, 2031.
    const CalendarDay date = nextCalendarMonth(localCalendarToday(), day);
    editName[3] = std::to_string(date.day);
    editName[4] = std::to_string(date.month);
    editName[5] = std::to_string(date.year);
    // The wait lets the button's effect show before the scene is replaced.
    runAction(Sequence::create(DelayTime::create(0.4f), CallFunc::create([] { openCard(); })));
}

bool NamePopup::onTouchBegan(Touch* touch, Event*)
{
    touchPoint = touchPointIn(this, touch);
    // A button still running its effect ignores further taps, so a quick double tap counts once.
    if (nextButton->getBoundingBox().containsPoint(touchPoint) && nextButton->getNumberOfRunningActions() == 0)
        nextPressed();
    else if (closeButton->getBoundingBox().containsPoint(touchPoint) && closeButton->getNumberOfRunningActions() == 0)
        skipPressed();
    return true;
}

void NamePopup::onTouchMoved(Touch* touch, Event*) { touchPoint = touchPointIn(this, touch); }
void NamePopup::onTouchEnded(Touch* touch, Event*) { touchPoint = touchPointIn(this, touch); }

// The leading :: selects the global helper; without it the name would find this one-argument
// member and not compile.
void NamePopup::touchStop(float delay) { ::touchStop(this, touchListener.get(), delay); }
