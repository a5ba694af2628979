// The desktop window's input on the real game: clicks in a window half the phone's size play it,
// Escape and Backspace are the back key unless a box has focus, typing fills the invitation's
// boxes, and a window without focus pauses the game until it has focus again.
#include "GameFixture.h"

#include "engine/audio/AudioEngine.h"
#include "engine/text/Label.h"
#include "engine/ui/EditBox.h"
#include "game/app/MainScreen.h"
#include "hosts/common/TextInput.h"
#include "hosts/desktop/DesktopInput.h"

#include <cstring>

namespace {

class DesktopInputTest : public GameTest {
protected:
    // A 540 x 960 phone in a 270 x 480 window: every mouse point is half the device pixel.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(launch(540, 960));
        input.setWindowSize(270, 480);
    }

    // The first shown node whose image is `image`, or null.
    static stage::Node* nodeShowing(const std::string& image)
    {
        for (stage::Node* node : findAll<stage::Node>(hosts::mainLayer()))
            if (imageOf(node) == image && node->isVisible()) return node;
        return nullptr;
    }

    void mouse(Uint32 type, stage::Vec2 devicePixel)
    {
        SDL_Event event{};
        event.type = type;
        event.button.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = static_cast<Sint32>(devicePixel.x / 2);
        event.button.y = static_cast<Sint32>(devicePixel.y / 2) + bandHeight;
        input.handle(event);
        frames(1);
    }
    void click(const stage::Node* node)
    {
        ASSERT_NE(node, nullptr);
        const stage::Vec2 at = hosts::nodeCentreInWindow(node);
        mouse(SDL_MOUSEBUTTONDOWN, at);
        mouse(SDL_MOUSEBUTTONUP, at);
    }
    void key(SDL_Keycode code, Uint16 mod = KMOD_NONE)
    {
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event event{};
            event.type = type;
            event.key.type = type;
            event.key.keysym.sym = code;
            event.key.keysym.mod = mod;
            input.handle(event);
        }
        frames(1);
    }
    void text(const char* typed)
    {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        std::strncpy(event.text.text, typed, sizeof event.text.text - 1);
        input.handle(event);
        frames(1);
    }
    void window(Uint8 what)
    {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        input.handle(event);
    }
    static bool waitFor(const std::string& sceneClass)
    {
        for (int i = 0; i < 600 && scene() != sceneClass; ++i) frames(1);
        return scene() == sceneClass;
    }
    static std::string chatText()
    {
        std::string all;
        for (stage::Label* label : findAll<stage::Label>(hosts::mainLayer())) all += label->getString() + "|";
        return all;
    }

    hosts::DesktopInput input{{540, 960}};
    int bandHeight = 0;  // the window's bands above and below the phone, in mouse pixels
};

TEST_F(DesktopInputTest, ClicksPlayIntoALevelAndEscapeAndBackspaceGoBack)
{
    wait(3.5);
    ASSERT_EQ(scene(), "MainScreen");
    ASSERT_NO_FATAL_FAILURE(click(nodeShowing("HomePlay.png")));
    ASSERT_TRUE(waitFor("LevelScreen"));
    wait(1.6);
    ASSERT_NO_FATAL_FAILURE(click(nodeShowing("Level1.jpg")));
    ASSERT_TRUE(waitFor("ChatView"));

    // Escape in a level is the back key (the overlay listens from 2 s on): it leads to level selection.
    wait(2.2);
    key(SDLK_ESCAPE);
    ASSERT_TRUE(waitFor("Loading"));
    ASSERT_TRUE(waitFor("LevelScreen"));

    // Backspace on the home screen asks before the app exits; Escape takes the question back.
    hooks::route(100);
    ASSERT_TRUE(waitFor("MainScreen"));
    wait(2.1);  // the home screen listens for the back key from 2 s on
    key(SDLK_BACKSPACE);
    EXPECT_NE(hosts::mainLayer()->getChildByTag(MainScreen::kExitPopupTag), nullptr);
    key(SDLK_ESCAPE);
    EXPECT_EQ(hosts::mainLayer()->getChildByTag(MainScreen::kExitPopupTag), nullptr);
    EXPECT_EQ(endCount, 0);
}

TEST_F(DesktopInputTest, TypingFillsTheInvitationsBoxesAndItsKeysEditThem)
{
    ASSERT_NO_FATAL_FAILURE(enter(3, "NamePopup"));
    wait(0.5);
    stage::ui::EditBox* groom = nullptr;
    for (auto* box : findAll<stage::ui::EditBox>(hosts::mainLayer()))
        if (box->getTag() == 1) groom = box;
    ASSERT_NO_FATAL_FAILURE(click(groom));
    ASSERT_TRUE(hosts::hasFocusedEditBox());
    text("arj");
    text("un");
    EXPECT_EQ(groom->getText(), "Arjun");  // the popup capitalises names
    // With a box focused, Backspace deletes and Escape only closes the keyboard.
    key(SDLK_BACKSPACE);
    EXPECT_EQ(groom->getText(), "Arju");
    key(SDLK_ESCAPE);
    EXPECT_FALSE(hosts::hasFocusedEditBox());
    EXPECT_EQ(groom->getText(), "Arju");
    wait(1);
    EXPECT_EQ(scene(), "NamePopup");
    // Without focus, typing goes nowhere.
    text("x");
    EXPECT_EQ(groom->getText(), "Arju");
}

// Tab and Shift+Tab go through the invitation's five boxes in their order, Enter goes on to the next,
// and on the last one it closes the keyboard; the focused box shows its caret.
TEST_F(DesktopInputTest, TabShiftTabAndEnterGoThroughTheInvitationsBoxes)
{
    enter(3, "NamePopup");
    wait(0.5);
    stage::ui::EditBox* boxes[6] = {};
    for (auto* box : findAll<stage::ui::EditBox>(hosts::mainLayer())) boxes[box->getTag()] = box;
    auto focused = [] { return stage::ui::EditBox::getFocused() ? stage::ui::EditBox::getFocused()->getTag() : 0; };
    click(boxes[1]);
    ASSERT_EQ(focused(), 1);
    const char* entries[] = {"", "arjun", "meera", "14", "2", "2027"};
    for (int tag = 1; tag <= 5; ++tag) {
        EXPECT_EQ(focused(), tag);
        EXPECT_TRUE(boxes[tag]->getCaret()->isVisible()) << "box " << tag;
        text(entries[tag]);
        if (tag < 5) key(SDLK_TAB);
    }
    key(SDLK_TAB, KMOD_LSHIFT);
    EXPECT_EQ(focused(), 4);
    EXPECT_FALSE(boxes[5]->getCaret()->isVisible());
    key(SDLK_RETURN);
    EXPECT_EQ(focused(), 5) << "Enter goes on to the next box";
    key(SDLK_RETURN);
    EXPECT_EQ(focused(), 0) << "Enter on the last box closes the keyboard";
    EXPECT_FALSE(boxes[5]->getCaret()->isVisible());
    const char* shown[] = {"", "Arjun", "Meera", "14", "2", "2027"};
    for (int tag = 1; tag <= 5; ++tag) EXPECT_EQ(boxes[tag]->getText(), shown[tag]);
    EXPECT_EQ(scene(), "NamePopup");
}

// A window taller than the phone shows it centred between bands: a click lands where the art is
// (stretched over the whole window, it would miss Play), and a press on a band reaches nothing.
TEST_F(DesktopInputTest, InATallerWindowClicksLandOnThePhoneBetweenTheBands)
{
    bandHeight = 160;  // the 270 x 480 phone in the middle of a 270 x 800 window
    input.setWindowSize(270, 800);
    wait(3.5);
    ASSERT_EQ(scene(), "MainScreen");
    SDL_Event band{};
    band.type = band.button.type = SDL_MOUSEBUTTONDOWN;
    band.button.button = SDL_BUTTON_LEFT;
    band.button.x = 135;
    band.button.y = 40;
    input.handle(band);
    band.type = band.button.type = SDL_MOUSEBUTTONUP;
    input.handle(band);
    wait(1);
    EXPECT_EQ(scene(), "MainScreen");
    click(nodeShowing("HomePlay.png"));
    EXPECT_TRUE(waitFor("LevelScreen"));
}

TEST_F(DesktopInputTest, AWindowWithoutFocusPausesTheGameUntilItHasFocusAgain)
{
    ASSERT_NO_FATAL_FAILURE(enter(1, "ChatView"));
    wait(1.1);  // the first line has begun to type
    const std::string typing = chatText();

    window(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_TRUE(input.inBackground());
    EXPECT_TRUE(stage::Director::getInstance()->isPaused());
    wait(2);
    EXPECT_EQ(chatText(), typing);  // nothing moved on

    // Minimised as well, and back: one return to the foreground, when both are over.
    window(SDL_WINDOWEVENT_MINIMIZED);
    window(SDL_WINDOWEVENT_RESTORED);
    EXPECT_TRUE(stage::Director::getInstance()->isPaused());
    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_FALSE(input.inBackground());
    EXPECT_FALSE(stage::Director::getInstance()->isPaused());
    wait(0.3);
    EXPECT_NE(chatText(), typing);  // the line types on from where it was
}

TEST_F(DesktopInputTest, AButtonHeldAsTheWindowLosesFocusIsLetGo)
{
    wait(3.5);
    ASSERT_EQ(scene(), "MainScreen");
    const stage::Vec2 play = hosts::nodeCentreInWindow(nodeShowing("HomePlay.png"));
    mouse(SDL_MOUSEBUTTONDOWN, play);
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    // The release comes after focus came back, and without its press nothing is played.
    mouse(SDL_MOUSEBUTTONUP, play);
    wait(1);
    EXPECT_EQ(scene(), "MainScreen");
}

}  // namespace
