// Level 1: the chat, typed letter by letter, with arrows between the two half-scenes.
#include "GameFixture.h"

#include "engine/text/Label.h"
#include "game/activities/story/ChatView.h"

using namespace stage;

namespace {

// The conversation as the player reads it, typed here letter for letter: "\u2026" is the
// ellipsis, "\u2019" the curly apostrophe, and the double spaces belong to the lines.
const std::string kLines[] = {
    "Hey\u2026",
    "Hello, How are you?",
    "Am fine. And what about you?",
    "Am also fine.",
    "What will do in the evening time?",
    "Nothing special.",
    "Can you join our office party with me?",
    "Ok. But I don\u2019t know anyone in  this party. So am not interested.",
    "Actually, my office employs want to meet you.  So they organize a party for you.",
    "Ok. Can you pick up me at home in the party time.",
    "Why not.",
    "see you in the evening.",
    "ok. Bye take care.",
};

}  // namespace

// SetUp brings the game to the running chat and picks out the label, the two bubbles and the two
// arrows. The tests then move time on with wait and frames, and read text, opacity and position
// from those pointers. The pointers belong to that ChatView, so they hold good just as long as its
// scene does.
class Chat : public GameTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(launch());
        wait(2.1);
        hooks::route(1);
        // Step until the chat is the running scene: its timers start on this frame.
        for (int i = 0; i < 400 && scene() != "ChatView"; ++i) frames(1);
        // The loop above gives up after 400 frames, so this stops the test before a wrong scene is
        // searched for chat sprites.
        ASSERT_EQ(scene(), "ChatView");
        chat = layer<ChatView>();
        label = findAll<Label>(chat).front();
        auto bubbles = spritesShowing(chat, "ChatPopup.png");
        ASSERT_EQ(bubbles.size(), 2u);
        // The order in which the bubbles are found decides whose they are: first the boy's, then
        // the girl's.
        boyBubble = bubbles[0];
        girlBubble = bubbles[1];
        // The overlay's next button shows the same picture, so an arrow must also be a direct
        // child of the chat. The mirrored one points left.
        for (Sprite* s : spritesShowing(chat, "uiNext.png"))
            if (s->getParent() == chat) (s->isFlippedX() ? leftArrow : rightArrow) = s;
        ASSERT_TRUE(leftArrow && rightArrow);
    }
    // Waits until the current line is typed (an arrow shows or the chat completes).
    void waitForLineEnd()
    {
        // An arrow at opacity 255 ends the wait. The last line brings no arrow, so there the loop
        // runs its full 600 frames, about ten seconds at 60 frames a second.
        for (int i = 0; i < 600 && rightArrow->getOpacity() != 255 && leftArrow->getOpacity() != 255; ++i) frames(1);
    }
    void tapArrow(Sprite* arrow) { tap(arrow->getPosition().x, arrow->getPosition().y); }

    ChatView* chat = nullptr;
    Label* label = nullptr;
    Sprite *boyBubble = nullptr, *girlBubble = nullptr, *leftArrow = nullptr, *rightArrow = nullptr;
};

TEST_F(Chat, FirstLineStartsAfterOneSecondInTheBoysBubbleTypedInFourSteps)
{
    // One frame short of the second, bubble and text must still be empty. The single frame at the
    // end of these checks crosses the mark.
    wait(1.0 - 1.0 / 60);
    EXPECT_EQ(boyBubble->getOpacity(), 0);
    EXPECT_EQ(label->getString(), "");
    frames(1);
    EXPECT_EQ(boyBubble->getOpacity(), 255);
    EXPECT_NEAR(label->getPosition().x, 412, 1e-3);
    EXPECT_NEAR(label->getPosition().y, 830 - iDiffY, 1e-3);
    std::vector<std::string> seen;
    for (int i = 0; i < 20; ++i) {
        frames(1);
        // A string is stored when it differs from the one before, so a letter that stays for
        // several frames counts as one step.
        if (seen.empty() || seen.back() != label->getString()) seen.push_back(label->getString());
    }
    // The ellipsis arrives in one step although it takes three bytes in UTF-8. Typing byte by byte
    // would leave broken strings in this list.
    EXPECT_EQ(seen, (std::vector<std::string>{"", "H", "He", "Hey", "Hey\u2026"}));
    EXPECT_EQ(rightArrow->getOpacity(), 255);
    EXPECT_EQ(leftArrow->getOpacity(), 0);
}

TEST_F(Chat, TapsOnAnInvisibleArrowOrDuringTypingDoNothing)
{
    tapArrow(rightArrow);  // before the first line
    tapArrow(leftArrow);
    wait(1.1);
    waitForLineEnd();
    tapArrow(rightArrow);
    wait(1.05);  // line 1 starts and is being typed
    // The next line starts 1 s after the tap, so at 1.05 s it is barely under way. Without these
    // two checks the taps below might fall before or after the typing and prove nothing.
    ASSERT_FALSE(label->getString().empty());
    ASSERT_NE(label->getString(), kLines[1]) << "still typing";
    // A slide moves the bubble's parent, not the bubble itself, so the parent's position is
    // compared.
    const Vec2 girlSideBefore = girlBubble->getParent()->getPosition();
    tapArrow(leftArrow);
    tapArrow(rightArrow);
    wait(0.6);
    EXPECT_EQ(girlBubble->getParent()->getPosition(), girlSideBefore) << "no slide while typing";
}

TEST_F(Chat, ArrowsAlternateAndTheLastLineCompletesTheLevelOnce)
{
    wait(1.0);
    for (int line = 0; line < 13; ++line) {
        SCOPED_TRACE(line);
        waitForLineEnd();
        wait(0.1);
        EXPECT_EQ(label->getString(), kLines[line]);
        if (line == 12) {
            EXPECT_EQ(rightArrow->getOpacity() + leftArrow->getOpacity(), 0) << "no arrow after the last line";
            break;
        }
        Sprite* expected = line % 2 == 0 ? rightArrow : leftArrow;
        Sprite* other = line % 2 == 0 ? leftArrow : rightArrow;
        EXPECT_EQ(expected->getOpacity(), 255);
        EXPECT_EQ(other->getOpacity(), 0);
        tapArrow(expected);
        // The tap clears the text at once, while the next line waits for its second.
        EXPECT_EQ(label->getString(), "");
        wait(1.0);
    }
    wait(0.5);
    EXPECT_EQ(effectCount("FullParticle.mp3"), 1);
    auto nexts = spritesShowing(chat, "uiNext.png");
    int pulsing = 0;
    // The overlay's buttons sit deeper than the chat's own children, and a hidden one has an x
    // scale of 0.
    for (Sprite* s : nexts)
        if (s->getParent() != chat && s->getScaleX() > 0) ++pulsing;
    EXPECT_EQ(pulsing, 1) << "the overlay's next button shows";
    wait(5);
    EXPECT_EQ(effectCount("FullParticle.mp3"), 1) << "ViewComplete exactly once";
}

TEST(ChatDialogue, KeepsItsSpecialCharactersAndDoubleSpaces)
{
    EXPECT_EQ(std::string(ChatView::kDialogue[0]), "Hey\xE2\x80\xA6");
    EXPECT_NE(std::string(ChatView::kDialogue[7]).find("don\xE2\x80\x99t"), std::string::npos);
    EXPECT_NE(std::string(ChatView::kDialogue[7]).find("in  this"), std::string::npos);
    EXPECT_NE(std::string(ChatView::kDialogue[8]).find("you.  So"), std::string::npos);
}
