// Edit boxes: focus by tapping, what the keyboard may type (modes, capitalisation, length in characters),
// paste, deletion, the delegate's order of calls, and the shown text.
#include "UiFixture.h"

#include "engine/io/FileUtils.h"
#include "engine/text/Utf8.h"
#include "engine/ui/EditBox.h"

using namespace stage;

namespace {

// Focuses edit boxes with simulated taps, feeds them text and checks both what they hold and which
// calls their delegate gets. RecordingDelegate turns a call-back into a string that starts with
// the box's tag, so a test can compare a whole sequence at once. The fixture puts two boxes in the
// scene with this one delegate between them, so calls from both land in a single list in the order
// they happen. Typing goes to whichever box has the focus, which is one static value for all
// boxes, so a tap has to come before the typing.
struct RecordingDelegate : ui::EditBoxDelegate {
    std::vector<std::string> calls;
    void editBoxEditingDidBegin(ui::EditBox* box) override { calls.push_back(name(box) + " began"); }
    void editBoxTextChanged(ui::EditBox* box, const std::string& text) override
    {
        calls.push_back(name(box) + " changed " + text);
    }
    void editBoxReturn(ui::EditBox* box) override { calls.push_back(name(box) + " return"); }
    void editBoxEditingDidEnd(ui::EditBox* box) override { calls.push_back(name(box) + " ended"); }
    void editBoxEditingDidEndWithAction(ui::EditBox* box, EditBoxEndAction action) override
    {
        // The last branch takes whatever is not return or tab, such as losing the focus to a tap
        // on another box.
        const char* how = action == EditBoxEndAction::RETURN            ? " ended by return"
                          : action == EditBoxEndAction::TAB_TO_NEXT     ? " ended by tab"
                          : action == EditBoxEndAction::TAB_TO_PREVIOUS ? " ended by shift-tab"
                                                                        : " ended otherwise";
        calls.push_back(name(box) + how);
    }
    // Boxes are told apart by tag alone (tag 3 gives "box3"), so boxes sharing this delegate need
    // different tags.
    static std::string name(ui::EditBox* box) { return "box" + std::to_string(box->getTag()); }
};

class EditBoxTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // FileUtils is a single shared instance, so search paths set elsewhere are cleared before
        // this fixture sets its own.
        FileUtils::getInstance()->reset();
        // makeBox names its font by bare file name, which is looked up through this path.
        FileUtils::getInstance()->setSearchPaths({"/usr/share/fonts/truetype/open-sans"});
        addImage("line.png", 90, 30);
        // The tests tap {394, 668} and {240, 326} to focus these two boxes, so a change of
        // position here has to be made there too.
        name = makeBox(1, {394, 668}, {425, 65});
        day = makeBox(3, {240, 326}, {113, 65});
        // These two calls replace the single-line mode and the limit of 15 that makeBox gave the
        // box.
        day->setInputMode(ui::EditBox::InputMode::NUMERIC);
        day->setMaxLength(2);
    }
    void TearDown() override
    {
        UiTest::TearDown();
        FileUtils::getInstance()->reset();
    }
    ui::EditBox* makeBox(int tag, Vec2 position, Size size)
    {
        ui::EditBox* box = ui::EditBox::create(size, ui::Scale9Sprite::create("line.png"));
        box->setTag(tag);
        box->setPosition(position);
        box->setFont("OpenSans-Bold.ttf", 40);
        box->setFontColor(Color3B::white());
        box->setPlaceholderFontColor(Color3B{200, 200, 0});
        box->setInputMode(ui::EditBox::InputMode::SINGLE_LINE);
        box->setMaxLength(15);
        // The box gets the address of a fixture member, which is destroyed after TearDown has run.
        box->setDelegate(&delegate);
        scene->addChild(box);
        return box;
    }
    // Types one character per call, as the hosts deliver the keyboard's input.
    static void type(const std::string& text)
    {
        // Splits the text into code points, so "ë" goes in as one call with two bytes. The focused
        // box is looked up again for each character, and some box must have the focus throughout
        // because the result is used directly.
        for (char32_t c : utf8::decode(text)) ui::EditBox::getFocused()->insertText(utf8::encode(std::u32string(1, c)));
    }

    RecordingDelegate delegate;
    ui::EditBox* name = nullptr;
    ui::EditBox* day = nullptr;
};

TEST_F(EditBoxTest, TappingGivesFocusAndTheDelegateHearsEachStepInOrder)
{
    EXPECT_EQ(ui::EditBox::getFocused(), nullptr);
    EXPECT_FALSE(name->insertText("x")) << "no typing without focus";
    tap({394, 668});
    ASSERT_EQ(ui::EditBox::getFocused(), name);
    type("Raj");
    // Deleting is reported as a text change as well, hence the second "box1 changed Ra" in the
    // list below.
    ui::EditBox::getFocused()->deleteBackward();
    tap({240, 326});  // the next box takes the focus from the first
    type("8");
    ui::EditBox::getFocused()->closeKeyboard();
    EXPECT_EQ(ui::EditBox::getFocused(), nullptr);
    // Losing the focus to another box gives "ended" and "ended otherwise" with no "return", and
    // both come before the next box's "began". Closing the keyboard counts as the return key:
    // "return", "ended", "ended by return".
    EXPECT_EQ(delegate.calls,
              (std::vector<std::string>{"box1 began", "box1 changed R", "box1 changed Ra", "box1 changed Raj",
                                        "box1 changed Ra", "box1 ended", "box1 ended otherwise", "box3 began",
                                        "box3 changed 8", "box3 return", "box3 ended", "box3 ended by return"}));
    EXPECT_EQ(name->getText(), "Ra");
    EXPECT_EQ(day->getText(), "8");
}

TEST_F(EditBoxTest, ANumericBoxRefusesLettersWhilePastePassesThemOn)
{
    tap({240, 326});
    // The "a" is refused by the numeric mode, not by the length, since one of the two places is
    // still free.
    type("1a");
    EXPECT_EQ(day->getText(), "1");
    // Empties the box so that the two pasted characters fit exactly and the paste after them meets
    // a full box.
    day->deleteBackward();
    EXPECT_TRUE(day->pasteText("1x"));
    EXPECT_EQ(day->getText(), "1x") << "the platform's paste skips the keyboard's filter";
    EXPECT_FALSE(day->pasteText("9")) << "but not the maximum length";
    // The last call still belongs to the first paste, so a refused paste tells the delegate
    // nothing.
    EXPECT_EQ(delegate.calls.back(), "box3 changed 1x");
}

TEST_F(EditBoxTest, TheMaximumLengthCountsCharactersNotBytes)
{
    // Each text is longer than its limit in characters, and a count of bytes would cut the
    // non-ASCII ones sooner. The four characters kept of the Hindi name take 12 bytes and include
    // a vowel sign that counts by itself; "a😀" is two characters in five bytes.
    struct Case {
        const char* typed;
        int maxLength;
        const char* kept;
    } cases[] = {
        {"Ravi Kumar Sharma", 15, "Ravi Kumar Shar"},
        {"Zoë Müller-Lüdenscheid", 15, "Zoë Müller-Lüde"},
        {"राजकुमार", 4, "राजक"},
        {"新郎新娘", 3, "新郎新"},
        {"a😀b", 2, "a😀"},
    };
    tap({394, 668});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Without this the text of the previous row would use up part of the new limit.
        name->clearText();
        name->setMaxLength(c.maxLength);
        name->insertText(c.typed);  // several characters in one call count one by one
        EXPECT_EQ(name->getText(), c.kept);
        EXPECT_EQ(utf8::length(name->getText()), static_cast<size_t>(c.maxLength));
    }
    // The last row left "a😀", so one deletion has to take all four bytes of the emoji.
    name->deleteBackward();
    EXPECT_EQ(name->getText(), "a") << "deleting removes a whole character";
}

TEST_F(EditBoxTest, TheShiftFlagCapitalisesAsTheKeyboardWould)
{
    // The sentence row has a word after a full stop and others after a plain space: "all" gets its
    // capital, "is" and "well" do not. The lower-case row starts from mixed case to show that
    // capitals are turned down.
    struct Case {
        ui::EditBox::InputFlag flag;
        const char* typed;
        const char* shown;
    } cases[] = {
        {ui::EditBox::InputFlag::NONE, "raj kumar", "raj kumar"},
        {ui::EditBox::InputFlag::INITIAL_CAPS_WORD, "raj kumar", "Raj Kumar"},
        {ui::EditBox::InputFlag::INITIAL_CAPS_SENTENCE, "hi. all is well", "Hi. All is well"},
        {ui::EditBox::InputFlag::INITIAL_CAPS_ALL_CHARACTERS, "raj", "RAJ"},
        {ui::EditBox::InputFlag::LOWERCASE_ALL_CHARACTERS, "RaJ", "raj"},
    };
    tap({394, 668});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        name->clearText();
        name->setInputFlag(c.flag);
        // Characters arrive one at a time, so the capital has to be decided from the text already
        // in the box: after "Raj " the "k" becomes "K".
        type(c.typed);
        EXPECT_EQ(name->getText(), c.shown);
    }
    // The same word typed under this flag would become "Raj".
    name->clearText();
    name->setInputFlag(ui::EditBox::InputFlag::INITIAL_CAPS_WORD);
    name->pasteText("raj");
    EXPECT_EQ(name->getText(), "raj") << "pasted text is left as it is";
}

TEST_F(EditBoxTest, OneLineBoxesKeepControlCharactersOut)
{
    tap({394, 668});
    type("a\nb\tc");
    EXPECT_EQ(name->getText(), "abc");
    // Paste treats a newline differently from typing: it becomes a space, while the control
    // character is dropped. "abc" plus the pasted text therefore gives "abcd e".
    name->pasteText("d\ne\x01");
    EXPECT_EQ(name->getText(), "abcd e");
    name->insertText("\xff");  // a broken byte arrives as one replacement character, never as bad UTF-8
    // Decoding and encoding again gives back the same bytes only if the stored text is valid
    // UTF-8.
    EXPECT_EQ(utf8::encode(utf8::decode(name->getText())), name->getText());
}

TEST_F(EditBoxTest, ThePlaceholderShowsWhileEmptyInItsOwnColour)
{
    name->setPlaceholder("Enter here");
    // One label shows the placeholder, the text and the password stars, so the pointer is fetched
    // once and read after every change.
    Label* label = name->getDisplayLabel();
    EXPECT_EQ(label->getString(), "Enter here");
    EXPECT_EQ(label->getTextColor(), (Color4B{200, 200, 0, 255}));
    tap({394, 668});
    type("R");
    EXPECT_EQ(label->getString(), "R");
    EXPECT_EQ(label->getTextColor(), Color4B::white());
    // The flag masks text that is already there, without waiting for another key.
    name->setInputFlag(ui::EditBox::InputFlag::PASSWORD);
    EXPECT_EQ(label->getString(), "*");
    name->clearText();
    // The placeholder is shown unmasked although the box is still in password mode.
    EXPECT_EQ(label->getString(), "Enter here");
    EXPECT_TRUE(label->hasFont());
    NodeDumpState state;
    // The dump reports the box's own text, so a visible placeholder does not appear in it.
    name->fillDumpState(state);
    EXPECT_EQ(state.text, "");
}

TEST_F(EditBoxTest, LeavingTheScreenDropsTheFocusQuietly)
{
    tap({394, 668});
    // Forgets the "began" from the tap, so the check below covers the removal alone.
    delegate.calls.clear();
    name->removeFromParent();
    // The focus goes with the removal itself, before the box is destroyed. After the next frame
    // name must not be used any more.
    EXPECT_EQ(ui::EditBox::getFocused(), nullptr);
    EXPECT_TRUE(delegate.calls.empty());
    frames(1);  // the removed box is destroyed with the frame's pool
    EXPECT_EQ(ui::EditBox::getFocused(), nullptr);
}

TEST_F(EditBoxTest, ADelegateMayEndTheEditingWhileTextArrives)
{
    // Closes the keyboard from inside the call that reports the first character, while insertText
    // still has "bc" to deliver. The "a" is already stored at that point and stays.
    struct Closer : ui::EditBoxDelegate {
        void editBoxTextChanged(ui::EditBox* box, const std::string&) override { box->closeKeyboard(); }
    } closer;
    name->setDelegate(&closer);
    tap({394, 668});
    name->insertText("abc");
    EXPECT_EQ(name->getText(), "a") << "the rest of the typing has no box to go to";
    EXPECT_EQ(ui::EditBox::getFocused(), nullptr);
}

// Tab and Shift+Tab go through the boxes the player can reach in the order they were added, round the
// end; Enter goes on to the next and on the last one is the return key.
TEST_F(EditBoxTest, TabShiftTabAndEnterWalkTheBoxesInTheOrderTheyWereAdded)
{
    // With name and day from SetUp the order of adding is box1, box3, box2, box6, box7, box5. It
    // follows neither the tags nor the positions: going by either, box2 would come before box3.
    ui::EditBox* bride = makeBox(2, {393, 507}, {425, 65});
    ui::EditBox* hidden = makeBox(6, {100, 100}, {100, 65});
    hidden->setVisible(false);
    ui::EditBox* disabled = makeBox(7, {100, 200}, {100, 65});
    disabled->setEnabled(false);
    ui::EditBox* year = makeBox(5, {547, 327}, {113, 65});
    tap({394, 668});
    ASSERT_EQ(ui::EditBox::getFocused(), name);
    // The hidden and the disabled box were added between bride and year, so the steps between
    // those two show that both are passed over, forwards as well as backwards.
    const struct {
        const char* key;
        ui::EditBox* then;
    } steps[] = {
        {"tab", day},        {"tab", bride},       {"tab", year},   {"tab", name},  // round from the last to the first
        {"shift-tab", year}, {"shift-tab", bride}, {"enter", year},
    };
    for (const auto& step : steps) {
        // The key goes to the box that has the focus now, so each step starts where the previous
        // one ended.
        ui::EditBox* box = ui::EditBox::getFocused();
        if (std::string(step.key) == "enter")
            box->enterKey();
        else
            EXPECT_TRUE(box->tabToNext(std::string(step.key) == "shift-tab"));
        EXPECT_EQ(ui::EditBox::getFocused(), step.then) << step.key << " from box" << box->getTag();
    }
    delegate.calls.clear();
    // Tab goes round from here to the first box, but Enter does not: it ends the editing.
    year->enterKey();  // the last box: the return key
    EXPECT_EQ(ui::EditBox::getFocused(), nullptr);
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"box5 return", "box5 ended", "box5 ended by return"}));
    EXPECT_FALSE(year->tabToNext()) << "no tab without the focus";

    tap({394, 668});
    delegate.calls.clear();
    // Going backwards from the first box wraps to the last. The old box finishes before the new
    // one begins, and no return is reported.
    name->tabToNext(true);
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"box1 ended", "box1 ended by shift-tab", "box5 began"}));
}

TEST_F(EditBoxTest, TheCaretBlinksAtTheEndOfTheTextOnlyWhileTheBoxHasTheFocus)
{
    Node* caret = name->getCaret();
    ASSERT_NE(caret, nullptr);
    EXPECT_FALSE(caret->isVisible());
    // Longer than a whole blink of one second, so a caret blinking without the focus would have
    // had time to show.
    seconds(1.2);
    EXPECT_FALSE(caret->isVisible()) << "no caret without the focus";
    tap({394, 668});
    EXPECT_TRUE(caret->isVisible());
    const float emptyX = caret->getPosition().x;
    type("Raj");
    const float typedX = caret->getPosition().x;
    EXPECT_GT(typedX, emptyX + 40) << "the caret follows the text";
    // Blinking, half a second on and half off; each key shows it again.
    std::vector<bool> shown;
    // Sampled 0.3, 0.6, 0.9 and 1.2 s after the last key. The caret is on up to 0.5, off up to 1.0
    // and on again up to 1.5, which gives true, false, false, true.
    for (int i = 0; i < 4; ++i) {
        seconds(0.3);
        shown.push_back(caret->isVisible());
    }
    EXPECT_EQ(shown, (std::vector<bool>{true, false, false, true}));
    seconds(0.4);  // 1.6 s: off
    EXPECT_FALSE(caret->isVisible());
    // Typed during the off half, so the caret shows because the key restarts the blinking, not
    // because its turn has come.
    type("u");
    EXPECT_TRUE(caret->isVisible());
    EXPECT_GT(caret->getPosition().x, typedX);
    ui::EditBox::getFocused()->deleteBackward();
    // Deleting the "u" takes the caret back to where "Raj" ended, within rounding.
    EXPECT_NEAR(caret->getPosition().x, typedX, 0.5f);
    // The focus moves on: the caret with it.
    tap({240, 326});
    EXPECT_FALSE(caret->isVisible());
    EXPECT_TRUE(day->getCaret()->isVisible());
    day->closeKeyboard();
    // More than one whole blink, enough to show that neither caret starts again.
    seconds(1.5);
    EXPECT_FALSE(caret->isVisible());
    EXPECT_FALSE(day->getCaret()->isVisible());
}

}  // namespace
