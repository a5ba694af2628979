// Level 3, the details popup: typing into its five boxes, the checks of next, skip, the guards.
#include "GameFixture.h"

#include "engine/base/Random.h"
#include "engine/text/Label.h"
#include "engine/ui/EditBox.h"
#include "game/activities/decoration/LocalCalendar.h"
#include "game/activities/decoration/NamePopup.h"
#include "hosts/common/TextInput.h"

#include <string>

using namespace stage;
using stage::ui::EditBox;

namespace {
// Where the boxes and buttons stand, in the popup's layer.
const Vec2 kGroomBox{394, 668}, kBrideBox{393, 507}, kDayBox{240, 326}, kMonthBox{383, 326}, kYearBox{547, 327};
const Vec2 kNext{384, 240}, kClose{709, 920};
// Compared word for word with what the message box receives. Day, month and year share one
// message, so a date failure does not tell which box was wrong.
const char* const kGroomMessage = "Please Enter Groom Name";
const char* const kBrideMessage = "Please Enter Bride Name";
const char* const kDateMessage = "Please Enter Wedding Date";

// Skip picks a day every month has: 1 to 28, written without a leading zero.
bool isDayOfAnyMonth(const std::string& text)
{
    if (text.empty() || text.size() > 2 || text[0] == '0') {
        return false;
    }
    for (char ch : text) {
        if (ch < '0' || ch > '9') {
            return false;
        }
    }
    // Only one or two digits get this far, so stoi can neither throw nor overflow, and the ban on
    // a leading zero already makes the value at least 1. "28" passes, "29" does not.
    return std::stoi(text) <= 28;
}
}  // namespace

// Every test starts with the popup open, reached through route 3. Input goes to the box that has
// the focus, so each helper taps its box first. Results are read from editName, where 1 and 2 are
// groom and bride and 3 to 5 are day, month and year, from the log of message boxes and sounds,
// and from the name of the scene. Tests that run several cases shut the app down and launch again
// for each, so that every case starts from the default values.
class InvitationPopup : public GameTest {
public:
    void SetUp() override
    {
        setLocalCalendarToday(std::nullopt);
        ASSERT_NO_FATAL_FAILURE(launch());
        ASSERT_NO_FATAL_FAILURE(enter(3, "NamePopup"));
        popup = layer<NamePopup>();
    }
    void TearDown() override
    {
        // The day set for a test is not part of the launched app, so it is cleared before and
        // after each test and cannot reach the next one.
        setLocalCalendarToday(std::nullopt);
        GameTest::TearDown();
    }
    void tapAt(Vec2 p) { tap(p.x, p.y); }
    // The platform keyboard, one character at a time, into the box at `box`.
    void typeInto(Vec2 box, const std::string& text)
    {
        tapAt(box);
        ASSERT_TRUE(hosts::typeIntoFocusedEditBox(text));
        frames(1);
    }
    // Unlike typing, pasting gets past the digits-only filter of the numeric boxes. Typing "1x2y3"
    // leaves "12", while a pasted "1a" stays as it is and has to be caught by the check behind
    // next.
    void pasteInto(Vec2 box, const std::string& text)
    {
        tapAt(box);
        ASSERT_NE(EditBox::getFocused(), nullptr);
        ASSERT_TRUE(hosts::pasteIntoFocusedEditBox(text));
        frames(1);
    }
    void eraseWithDeleteKey(Vec2 box)
    {
        tapAt(box);
        // One character goes per call. The loop ends when nothing could be deleted or the box is
        // empty, and the focused box is only read after a successful delete.
        while (hosts::deleteBackwardInFocusedEditBox() && !EditBox::getFocused()->getText().empty()) {}
        frames(1);
    }
    // The tags 1 to 5 are also the indices into editName. Null means that the popup has no such
    // box.
    EditBox* boxWithTag(int tag)
    {
        for (EditBox* box : findAll<EditBox>(popup))
            if (box->getTag() == tag) return box;
        return nullptr;
    }
    // Counts since the launch, not since the last tap, so a second failed tap is expected to give
    // 2.
    int messages(const std::string& text) { return callCount("messagebox", "show", text); }

    NamePopup* popup = nullptr;
};

TEST_F(InvitationPopup, RouteFiftyOpensThePopupToo)
{
    // SetUp has already opened the popup through route 3, so the app has to start afresh for this
    // route to be tried.
    hosts::shutDownApp();
    ASSERT_NO_FATAL_FAILURE(launch());
    ASSERT_NO_FATAL_FAILURE(enter(50, "NamePopup"));
}

TEST_F(InvitationPopup, BuildsTheBoardBoxesAndButtonsWhereTheyBelong)
{
    struct Expected {
        int tag;
        Vec2 position;
        Size size;
        const char* placeholder;
        int maxLength;
        EditBox::InputMode mode;
    };
    const Expected boxes[] = {
        {1, {394, 668}, {425, 65}, "Enter here", 15, EditBox::InputMode::SINGLE_LINE},
        {2, {393, 507}, {425, 65}, "Enter here", 15, EditBox::InputMode::SINGLE_LINE},
        {3, {240, 326}, {113, 65}, "DD", 2, EditBox::InputMode::NUMERIC},
        {4, {383, 326}, {113, 65}, "MM", 2, EditBox::InputMode::NUMERIC},
        {5, {547, 327}, {113, 65}, "YYYY", 4, EditBox::InputMode::NUMERIC},
    };
    ASSERT_EQ(findAll<EditBox>(popup).size(), 5u);
    for (const Expected& e : boxes) {
        SCOPED_TRACE(e.tag);
        EditBox* box = boxWithTag(e.tag);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getParent(), popup);
        EXPECT_NEAR(box->getPosition().x, e.position.x, 1e-3);
        EXPECT_NEAR(box->getPosition().y, e.position.y, 1e-3);
        EXPECT_NEAR(box->getContentSize().width, e.size.width, 1e-3);
        EXPECT_NEAR(box->getContentSize().height, e.size.height, 1e-3);
        EXPECT_EQ(box->getText(), "") << "the boxes start empty whatever editName holds";
        EXPECT_EQ(box->getPlaceholder(), e.placeholder);
        EXPECT_EQ(box->getMaxLength(), e.maxLength);
        EXPECT_EQ(box->getInputMode(), e.mode);
        EXPECT_EQ(box->getInputFlag(), EditBox::InputFlag::INITIAL_CAPS_WORD);
        EXPECT_EQ(box->getFontName(), "Krungthep.ttf");
        EXPECT_EQ(box->getFontSize(), 40);
        EXPECT_EQ(box->getFontColor(), (Color4B{255, 255, 255, 255}));
        EXPECT_EQ(box->getPlaceholderFontColor(), (Color4B{255, 255, 255, 255}));
    }
    struct Picture {
        const char* image;
        Vec2 position;
        float scale;
    };
    const Picture pictures[] = {
        {"NPpopup.png", {400, 515}, 1.1f},  {"NPtitleBride.png", {391, 586}, 1}, {"NPtitleGroom.png", {408, 744}, 1},
        {"NPtitleDate.png", {420, 400}, 1}, {"NPnextButton.png", {384, 240}, 1}, {"uiClose.png", {709, 920}, 1},
    };
    for (const Picture& p : pictures) {
        SCOPED_TRACE(p.image);
        auto sprites = spritesShowing(popup, p.image);
        // Each picture must appear exactly once, so a sprite that was added twice fails as well as
        // a missing one.
        ASSERT_EQ(sprites.size(), 1u);
        EXPECT_NEAR(sprites[0]->getPosition().x, p.position.x, 1e-3);
        EXPECT_NEAR(sprites[0]->getPosition().y, p.position.y, 1e-3);
        EXPECT_FLOAT_EQ(sprites[0]->getScale(), p.scale);
    }
    auto level = spritesShowing(popup, "uiLevel.png");
    ASSERT_EQ(level.size(), 1u);
    EXPECT_EQ(level[0]->getScale(), 0) << "the popup has no level button";
}

TEST_F(InvitationPopup, NextAtOnceOpensTheCardWithTheValuesAlreadyInEditName)
{
    // No box has been touched. That is not the same as a box that was filled and emptied again: an
    // untouched box leaves its value in editName and passes, an emptied one leaves nothing and is
    // refused.
    tapAt(kNext);
    frames(1);
    EXPECT_EQ(scene(), "CardDecoration");
    EXPECT_EQ(messages(kGroomMessage) + messages(kBrideMessage) + messages(kDateMessage), 0);
    EXPECT_EQ(editName[1], "Raj");
    EXPECT_EQ(editName[2], "Simaran");
    EXPECT_EQ(editName[3], "8");
    EXPECT_EQ(editName[4], "3");
    EXPECT_EQ(editName[5], "2018");
    EXPECT_EQ(effectCount("Other button.mp3"), 1);
}

TEST_F(InvitationPopup, TypedEntriesReachEditNameAndTheCard)
{
    ASSERT_NO_FATAL_FAILURE(typeInto(kGroomBox, "arjun kapoor"));
    ASSERT_NO_FATAL_FAILURE(typeInto(kBrideBox, "meera"));
    ASSERT_NO_FATAL_FAILURE(typeInto(kDayBox, "21"));
    ASSERT_NO_FATAL_FAILURE(typeInto(kMonthBox, "11"));
    ASSERT_NO_FATAL_FAILURE(typeInto(kYearBox, "2027"));
    // The keyboard's shift capitalises every word; the numeric boxes take digits only.
    EXPECT_EQ(editName[1], "Arjun Kapoor");
    EXPECT_EQ(editName[2], "Meera");
    EXPECT_EQ(editName[3], "21");
    EXPECT_EQ(editName[4], "11");
    EXPECT_EQ(editName[5], "2027");
    tapAt(kNext);
    frames(1);
    ASSERT_EQ(scene(), "CardDecoration");
    std::vector<std::string> shown;
    // The scene has changed, so the labels are collected from the new main layer. The texts are
    // looked up in any order.
    for (Label* label : findAll<Label>(hosts::mainLayer())) shown.push_back(label->getString());
    for (const char* text : {"Arjun Kapoor", "Meera", "Wedding\nCeremony\non\n21/11/2027"})
        EXPECT_NE(std::find(shown.begin(), shown.end(), text), shown.end()) << text;
}

TEST_F(InvitationPopup, MaximumLengthsAndTheNumericFilterHold)
{
    ASSERT_NO_FATAL_FAILURE(typeInto(kGroomBox, "Abcdefghijklmnopqrst"));
    ASSERT_NO_FATAL_FAILURE(typeInto(kDayBox, "1x2y3"));
    ASSERT_NO_FATAL_FAILURE(typeInto(kYearBox, "202789"));
    // Twenty letters are typed and the first 15 stay. In the day box x and y are dropped, 1 and 2
    // fill the two places, and the 3 finds no room.
    EXPECT_EQ(editName[1], "Abcdefghijklmno");
    EXPECT_EQ(editName[3], "12");
    EXPECT_EQ(editName[5], "2027");
}

TEST_F(InvitationPopup, EachFailedCheckShowsItsOneMessageAndKeepsThePopup)
{
    struct Case {
        const char* what;
        std::function<void(InvitationPopup&)> enter;
        const char* message;
    };
    // Two kinds of failure: a box emptied after typing, and a date part with something other than
    // the digits 0 to 9. Full-width digits count as the second kind. The steps receive the fixture
    // as an argument, so the lambdas capture nothing.
    const Case cases[] = {
        {"groom typed then deleted",
         [](InvitationPopup& t) {
             t.typeInto(kGroomBox, "Vikram");
             t.eraseWithDeleteKey(kGroomBox);
         },
         kGroomMessage},
        {"bride typed then deleted",
         [](InvitationPopup& t) {
             t.typeInto(kBrideBox, "Anaya");
             t.eraseWithDeleteKey(kBrideBox);
         },
         kBrideMessage},
        {"both names deleted: the groom comes first",
         [](InvitationPopup& t) {
             // The bride is emptied before the groom, yet the groom's message is expected: the
             // order of the checks decides, not the order of the edits.
             t.typeInto(kBrideBox, "A");
             t.eraseWithDeleteKey(kBrideBox);
             t.typeInto(kGroomBox, "B");
             t.eraseWithDeleteKey(kGroomBox);
         },
         kGroomMessage},
        {"day cleared",
         [](InvitationPopup& t) {
             t.typeInto(kDayBox, "9");
             t.tapAt(kDayBox);
             hosts::clearFocusedEditBox();
         },
         kDateMessage},
        {"month cleared",
         [](InvitationPopup& t) {
             t.typeInto(kMonthBox, "9");
             t.eraseWithDeleteKey(kMonthBox);
         },
         kDateMessage},
        {"year cleared",
         [](InvitationPopup& t) {
             t.typeInto(kYearBox, "2020");
             t.eraseWithDeleteKey(kYearBox);
         },
         kDateMessage},
        {"a letter pasted into the day", [](InvitationPopup& t) { t.pasteInto(kDayBox, "1a"); }, kDateMessage},
        {"a space pasted into the month", [](InvitationPopup& t) { t.pasteInto(kMonthBox, " 4"); }, kDateMessage},
        {"full-width digits pasted into the year", [](InvitationPopup& t) { t.pasteInto(kYearBox, "\uFF12\uFF10"); },
         kDateMessage},
        {"a minus sign pasted into the year", [](InvitationPopup& t) { t.pasteInto(kYearBox, "-202"); }, kDateMessage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without a fresh start, a value spoiled by one case would still be there in the next, and
        // its message could come first.
        hosts::shutDownApp();
        ASSERT_NO_FATAL_FAILURE(launch());
        ASSERT_NO_FATAL_FAILURE(enter(3, "NamePopup"));
        popup = layer<NamePopup>();
        c.enter(*this);
        // Taken after the case's own input and before the tap, so it shows whether the failed
        // check itself changes an entry.
        const std::map<int, std::string> before = {
            {1, editName[1]}, {2, editName[2]}, {3, editName[3]}, {4, editName[4]}, {5, editName[5]}};
        tapAt(kNext);
        wait(0.5);
        EXPECT_EQ(scene(), "NamePopup");
        EXPECT_EQ(messages(c.message), 1);
        // The expected message was counted once above. A total of 1 over all three texts rules out
        // a second, different one.
        EXPECT_EQ(messages(kGroomMessage) + messages(kBrideMessage) + messages(kDateMessage), 1)
            << "one message per tap";
        for (const auto& [index, value] : before) EXPECT_EQ(editName[index], value) << "nothing is cleared";
        // A message does not lock the popup: the next tap checks again.
        tapAt(kNext);
        wait(0.5);
        EXPECT_EQ(messages(c.message), 2);
    }
}

TEST_F(InvitationPopup, MessagesAreTitledAlert)
{
    ASSERT_NO_FATAL_FAILURE(typeInto(kGroomBox, "X"));
    eraseWithDeleteKey(kGroomBox);
    tapAt(kNext);
    int alerts = 0;
    // The whole argument list is compared, so the title has to match as well as the text.
    for (const auto& call : platform::CallLog::instance().calls())
        if (call.to == "messagebox" && call.args == std::vector<std::string>{kGroomMessage, "Alert"}) ++alerts;
    EXPECT_EQ(alerts, 1);
}

TEST_F(InvitationPopup, DatesAreNotRangeChecked)
{
    // Day 0, month 13 and a year of one digit all pass, because it is enough that each part
    // consists of digits.
    ASSERT_NO_FATAL_FAILURE(typeInto(kDayBox, "0"));
    ASSERT_NO_FATAL_FAILURE(typeInto(kMonthBox, "13"));
    ASSERT_NO_FATAL_FAILURE(typeInto(kYearBox, "7"));
    tapAt(kNext);
    frames(1);
    EXPECT_EQ(scene(), "CardDecoration");
}

TEST_F(InvitationPopup, ASecondTapOnNextBeforeTheCardOpensDoesNothing)
{
    // Two quick taps delivered before the next frame: the listener is off after the first.
    const Vec2 px = hosts::designToWindow(kNext);
    finger.down(px);
    finger.up(px);
    finger.down(px);
    finger.up(px);
    frames(1);
    EXPECT_EQ(scene(), "CardDecoration");
    // Both taps were delivered, but only the first made a sound.
    EXPECT_EQ(effectCount("Other button.mp3"), 1);
}

TEST_F(InvitationPopup, SkipFillsDefaultNamesAndADayInTheComingMonth)
{
    struct Case {
        CalendarDay today;
        const char* month;
        const char* year;
    };
    // December rolls over into January of the next year, November does not. The 31st of January
    // gives February, and the day itself is not carried over: any day from 1 to 28 will do.
    const Case cases[] = {
        {{15, 12, 2026}, "1", "2027"},
        {{31, 1, 2026}, "2", "2026"},
        {{1, 11, 2030}, "12", "2030"},
        {{29, 2, 2028}, "3", "2028"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.today.month);
        hosts::shutDownApp();
        ASSERT_NO_FATAL_FAILURE(launch());
        ASSERT_NO_FATAL_FAILURE(enter(3, "NamePopup"));
        // Set after the launch and before the tap, which is when the coming month is worked out.
        setLocalCalendarToday(c.today);
        tapAt(kClose);
        EXPECT_EQ(editName[1], "Raj");
        // Skip writes "Simran", while the value present from the start is "Simaran". The two
        // spellings are separate values and the tests tell them apart.
        EXPECT_EQ(editName[2], "Simran");
        EXPECT_TRUE(isDayOfAnyMonth(editName[3])) << editName[3];
        EXPECT_EQ(editName[4], c.month);
        EXPECT_EQ(editName[5], c.year);
        // The entries are already filled at the tap; only the change of scene is delayed. The
        // waits of 0.3 and 0.1 s stand on either side of that moment.
        wait(0.3);
        EXPECT_EQ(scene(), "NamePopup") << "the card opens 0.4 s after the tap";
        // The popup takes no more taps: neither next nor close.
        tapAt(kNext);
        tapAt(kClose);
        // The single sound belongs to the first tap on close, so neither of the two later taps was
        // taken.
        EXPECT_EQ(effectCount("Other button.mp3"), 1);
        EXPECT_EQ(messages(kGroomMessage), 0);
        wait(0.1);
        EXPECT_EQ(scene(), "CardDecoration");
    }
}

TEST_F(InvitationPopup, SkipDaysSpreadOverOneToTwentyEight)
{
    std::set<std::string> days;
    for (int run = 0; run < 40; ++run) {
        hosts::shutDownApp();
        ASSERT_NO_FATAL_FAILURE(launch());
        ASSERT_NO_FATAL_FAILURE(enter(3, "NamePopup"));
        Random::global().setSeed(1000 + run);  // launch starts every run from the same seed
        tapAt(kClose);
        days.insert(editName[3]);
        EXPECT_GE(std::stoi(editName[3]), 1);
        EXPECT_LE(std::stoi(editName[3]), 28);
    }
    // Forty even draws from 28 days would give about 21 different ones, so more than 10 leaves
    // ample room, while a fixed day would give just one.
    EXPECT_GT(days.size(), 10u) << "the day comes from the random source";
}

TEST_F(InvitationPopup, TypedTextLeftBehindStaysInEditName)
{
    ASSERT_NO_FATAL_FAILURE(typeInto(kGroomBox, "Kabir"));
    wait(2.1);
    backKey();
    // Leaving takes a while, so up to 600 frames are allowed and the loop stops as soon as the
    // level screen is there.
    for (int i = 0; i < 600 && scene() != "LevelScreen"; ++i) frames(1);
    ASSERT_EQ(scene(), "LevelScreen");
    // The name is stored while it is typed, not when next is tapped, and going back does not undo
    // it.
    EXPECT_EQ(editName[1], "Kabir");
    EXPECT_EQ(editName[2], "Simaran");
}

TEST_F(InvitationPopup, PlaceholdersAndFullDatesFitInsideTheirBoxes)
{
    // The box keeps 8 units free on either side of its text.
    const auto shownWidth = [this](int tag) { return boxWithTag(tag)->getDisplayLabel()->getContentSize().width; };
    // With 8 units free on each side, 409 units remain in a name box and 97 in a date box.
    EXPECT_LE(shownWidth(1), 425 - 16) << "Enter here";
    EXPECT_LE(shownWidth(3), 113 - 16) << "DD";
    EXPECT_LE(shownWidth(4), 113 - 16) << "MM";
    EXPECT_LE(shownWidth(5), 113 - 16) << "YYYY";
    ASSERT_NO_FATAL_FAILURE(typeInto(kDayBox, "28"));
    ASSERT_NO_FATAL_FAILURE(typeInto(kMonthBox, "12"));
    ASSERT_NO_FATAL_FAILURE(typeInto(kYearBox, "2088"));
    for (int tag : {3, 4, 5}) EXPECT_LE(shownWidth(tag), 113 - 16) << editName[tag];
    // The four digits must fit at the size the box was given, not because the label was made
    // smaller.
    EXPECT_EQ(boxWithTag(5)->getDisplayLabel()->getFontSize(), 40) << "typed digits keep the full size";
}

TEST_F(InvitationPopup, NextAndSkipAnswerOnShortAndTallScreensToo)
{
    struct Screen {
        int w, h;
    };
    for (const Screen& s : {Screen{1536, 2048}, Screen{1440, 3120}}) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        for (const bool skip : {false, true}) {
            hosts::shutDownApp();
            ASSERT_NO_FATAL_FAILURE(launch(s.w, s.h));
            ASSERT_NO_FATAL_FAILURE(enter(3, "NamePopup"));
            // A name of its own makes the two ways out distinguishable: next keeps "Dev", skip
            // replaces it with "Raj".
            ASSERT_NO_FATAL_FAILURE(typeInto(kGroomBox, "Dev"));
            EXPECT_EQ(editName[1], "Dev");
            tapAt(skip ? kClose : kNext);
            // Long enough for both: next opens the card at once, skip only after 0.4 s.
            wait(0.5);
            EXPECT_EQ(scene(), "CardDecoration");
            EXPECT_EQ(editName[1], skip ? "Raj" : "Dev");
        }
    }
}
