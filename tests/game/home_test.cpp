// The home screen: its buttons, the exit popup, sound, share.
#include "GameFixture.h"
#include "engine/FailingWriter.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/MenuItem.h"
#include "game/app/MainScreen.h"
#include "game/app/SharePicture.h"
#include "platform/CallLog.h"

#include <filesystem>
#include <fstream>
#include <iterator>

using namespace stage;

namespace {
// Rest positions of the six buttons, by tag (privacy's y depends on the screen).
Vec2 restPosition(int tag)
{
    // Indexed by tag: 0 play, 1 sound, 2 share, 3 rate, 4 more, 5 privacy. The array is rebuilt on
    // each call because iDiffYBtn changes with the screen that launch sets up. There is no range
    // check, so a tag must be 0 to 5.
    const Vec2 positions[6] = {{364, 190}, {556, 150}, {704, 150}, {183, 150}, {56, 150}, {678, iDiffYBtn + 980}};
    return positions[tag];
}
}  // namespace

// Starts each test on a home screen that is about 0.1 s old. The buttons are still sliding in and
// the back key is not yet alive, so tests wait about 1 s before tapping and 2 s before pressing
// the key.
class Home : public GameTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(launch());
        wait(2.1);
        ASSERT_EQ(scene(), "MainScreen");
        home = layer<MainScreen>();
    }
    // Aims at the place of rest, not at the button's present position, so it hits only once the
    // button has finished sliding in.
    void tapButton(int tag) { tap(restPosition(tag).x, restPosition(tag).y); }
    ui::Button* button(int tag)
    {
        for (ui::Button* b : findAll<ui::Button>(home))
            if (b->getTag() == tag) return b;
        return nullptr;
    }
    // Belongs to the scene it was fetched from. After a relaunch or a change of scene it must be
    // fetched again with layer<MainScreen>().
    MainScreen* home = nullptr;
};

TEST_F(Home, BackKeyOpensTheExitPopupOnlyAfterTwoSecondsAndASecondKeyClosesIt)
{
    // The screen is only about 0.1 s old here, so this key is ignored; it must not be stored up
    // either, as the next one has to open the popup, not close it.
    backKey();
    EXPECT_EQ(home->getChildByTag(MainScreen::kExitPopupTag), nullptr);
    wait(2);
    backKey();
    Node* popup = home->getChildByTag(MainScreen::kExitPopupTag);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLocalZOrder(), 50000);
    EXPECT_EQ(popup->getGlobalZOrder(), 1000);
    backKey();
    EXPECT_EQ(home->getChildByTag(MainScreen::kExitPopupTag), nullptr);
}

TEST_F(Home, TheExitPopupsMessageAndButtonsSitOnItsBox)
{
    wait(2);
    backKey();
    Node* popup = home->getChildByTag(MainScreen::kExitPopupTag);
    ASSERT_NE(popup, nullptr);
    const auto backdrops = spritesShowing(popup, "DarkBlack.png");
    const auto boxes = spritesShowing(popup, "Box.png");
    const auto labels = findAll<Label>(popup);
    ASSERT_EQ(backdrops.size(), 1u);
    ASSERT_EQ(boxes.size(), 1u);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(backdrops[0]->getPosition(), Vec2(384, 512));
    EXPECT_EQ(backdrops[0]->getOpacity(), 200);
    EXPECT_EQ(backdrops[0]->getScale(), 2);
    const Sprite* box = boxes[0];
    EXPECT_EQ(box->getPosition(), Vec2(384, 412));
    const Rect boxArea = box->getBoundingBox();
    // Touching edges count as inside, so a child exactly as wide as the box still passes.
    auto inside = [](const Rect& outer, const Rect& inner) {
        return inner.getMinX() >= outer.getMinX() && inner.getMaxX() <= outer.getMaxX() &&
               inner.getMinY() >= outer.getMinY() && inner.getMaxY() <= outer.getMaxY();
    };

    // The message: wrapped inside 0.68 x 0.8 of the box, from the top, 20 above the box's centre.
    const Label* message = labels[0];
    EXPECT_EQ(message->getString(), "Are you sure you want to exit?");
    EXPECT_EQ(message->getPosition(), Vec2(384, 432));
    EXPECT_NEAR(message->getDimensions().width, 0.68f * box->getContentSize().width, 1e-3);
    EXPECT_NEAR(message->getDimensions().height, 0.8f * box->getContentSize().height, 1e-3);
    EXPECT_EQ(message->getHorizontalAlignment(), TextHAlignment::CENTER);
    EXPECT_EQ(message->getVerticalAlignment(), TextVAlignment::TOP);
    EXPECT_EQ(message->getFontSize(), 50);
    EXPECT_EQ(message->getTextColor(), (Color4B{255, 252, 59, 255}));
    EXPECT_GT(message->getStringNumLines(), 1) << "it wraps within the box";
    EXPECT_TRUE(inside(boxArea, message->getBoundingBox())) << "the message lies on its box";
    // The label's area is 0.8 of the box's height and reaches down behind the buttons. What
    // matters is the last line of text, so the height of the laid-out text is taken from the
    // area's top, where the text begins.
    const float textBottom = message->getBoundingBox().getMaxY() - message->getLayout().textSize.height;

    // Yes on the right, no on the left, on the box's lower part under the text.
    struct Item {
        const char* image;
        Vec2 position;
    };
    for (const Item& item : {Item{"BoxYes.png", {524, 332}}, Item{"BoxNo.png", {244, 332}}}) {
        SCOPED_TRACE(item.image);
        MenuItemSprite* found = nullptr;
        // The items carry no name here, so they are told apart by the picture of their normal
        // state; an item whose look is not a sprite is passed over.
        for (MenuItemSprite* m : findAll<MenuItemSprite>(popup))
            if (auto* look = dynamic_cast<Sprite*>(m->getNormalImage()); look && look->getTextureName() == item.image)
                found = m;
        ASSERT_NE(found, nullptr);
        // An item's position is relative to its menu. Only with the menu at the origin can the
        // positions and boxes below be compared with those of the popup's box.
        EXPECT_EQ(found->getParent()->getPosition(), Vec2(0, 0)) << "the menu adds no offset";
        EXPECT_EQ(found->getPosition(), item.position);
        EXPECT_TRUE(inside(boxArea, found->getBoundingBox()));
        EXPECT_LT(found->getBoundingBox().getMaxY(), textBottom) << "below the message";
    }
}

TEST_F(Home, WhileThePopupIsShownNoButtonReacts)
{
    wait(2);
    backKey();
    // The sound button shows a result at once when pressed, because isSound flips, so an unchanged
    // isSound proves that the tap was swallowed.
    tapButton(1);
    EXPECT_TRUE(isSound);
    EXPECT_EQ(scene(), "MainScreen");
}

TEST_F(Home, ExitPopupYesTwiceEndsTheAppOnce)
{
    wait(2);
    backKey();
    tap(524, 332);
    tap(524, 332);
    EXPECT_EQ(endCount, 1);
    EXPECT_TRUE(Director::getInstance()->isEnded());
}

TEST_F(Home, ExitPopupNoThenYesClosesWithoutExiting)
{
    wait(2);
    backKey();
    tap(244, 332);
    // Lands where the yes button was a moment ago; the closed popup must not react any more.
    tap(524, 332);
    EXPECT_EQ(endCount, 0);
    EXPECT_EQ(home->getChildByTag(MainScreen::kExitPopupTag), nullptr);
}

TEST_F(Home, AfterPlayTheOtherButtonsDoNothing)
{
    // All buttons are at rest after this, so the taps on sound and rate are refused because play
    // was pressed and not because they were still sliding.
    wait(1);
    tapButton(0);
    tapButton(1);
    tapButton(3);
    EXPECT_TRUE(isSound);
    EXPECT_EQ(callCount("host", "PlayTo"), 0);
    wait(0.4);
    EXPECT_EQ(scene(), "Loading");
    EXPECT_EQ(tempNext, 0);
    EXPECT_FALSE(isFullAd) << "play does not make an interstitial due";
}

TEST_F(Home, SoundSettingIsShownAndAppliedOnTheNextVisit)
{
    wait(1);
    tapButton(1);
    EXPECT_FALSE(isSound);
    EXPECT_EQ(imageOf(button(1)), "uiSoundOff.png");
    EXPECT_EQ(AudioEngine::getRecorder()->getEffectsVolume(), 0);
    // Leads away and back to a new home screen, which has to take the setting from isSound, as the
    // old buttons are gone.
    hooks::route(100);
    wait(4.2);
    ASSERT_EQ(scene(), "MainScreen");
    home = layer<MainScreen>();
    EXPECT_EQ(imageOf(button(1)), "uiSoundOff.png");
    EXPECT_EQ(AudioEngine::getRecorder()->getEffectsVolume(), 0);
    EXPECT_EQ(AudioEngine::getRecorder()->getBackgroundMusicVolume(), 0);
}

TEST_F(Home, ButtonsStillSlidingInIgnorePressesButPlayDoesNot)
{
    // SetUp's wait ends at no exact point of the slide, so the app is launched again and stopped
    // just as the home screen appears.
    TearDown();
    ASSERT_NO_FATAL_FAILURE(launch());
    wait(2.0);  // the home screen has just been entered; rate starts sliding at 0.2 s
    ASSERT_EQ(scene(), "MainScreen");
    home = layer<MainScreen>();
    wait(0.3);
    ui::Button* rate = button(3);
    ASSERT_GT(rate->getNumberOfRunningActions(), 0u);
    // Taps the button where it is at this moment. At the place of rest the tap could simply miss
    // and would prove nothing.
    tap(rate->getPosition().x, rate->getPosition().y);
    EXPECT_EQ(callCount("host", "PlayTo"), 0);
    wait(1);
    tapButton(3);
    EXPECT_EQ(callCount("host", "PlayTo"), 1);
}

TEST_F(Home, MoreAndPrivacyOpenTheConfiguredAddresses)
{
    wait(1);
    tapButton(4);
    wait(0.5);
    tapButton(5);
    const auto opened = platform::CallLog::instance().callsTo("url");
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].args, (std::vector<std::string>{"https://play.google.com/store/apps/developer?id=Solvene"}))
        << "more: the maker's page in the store";
    EXPECT_EQ(opened[1].args, (std::vector<std::string>{"https://solvene.example.com/privacy-policy.html"}))
        << "privacy: the policy page";
}

TEST_F(Home, SharePictureIsTheWholeDesignAreaWithoutTheButtons)
{
    ASSERT_NO_FATAL_FAILURE(useGpu());
    wait(1);
    // Freeze the animations first so the shared picture and the one drawn below match.
    for (Node* n : findAll<Node>(home))
        if (!dynamic_cast<ui::Button*>(n)) n->stopAllActions();
    tapButton(2);
    const std::string path = FileUtils::getInstance()->getWritablePath() + "/wedding.png";
    std::ifstream file(path, std::ios::binary);
    ASSERT_TRUE(file.good()) << path;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), {});
    const Image picture = Image::decode(bytes);
    EXPECT_EQ(picture.width, 768);
    EXPECT_EQ(picture.height, 1024);
    for (int tag = 0; tag < 6; ++tag) EXPECT_TRUE(button(tag)->isVisible());
    // The picture is drawn with the screen's own scale taken off, so buttons and scale must be
    // back in place as soon as the tap is handled, before ShareTo is called.
    EXPECT_FLOAT_EQ(home->getScaleY(), iSy);
    EXPECT_EQ(callCount("host", "ShareTo"), 0);
    wait(0.35);
    EXPECT_EQ(callCount("host", "ShareTo"), 1);

    // The same screen drawn here without the buttons gives the same picture; with them, not.
    Sprite* background = spritesShowing(home, "Homebg.jpg").front();
    // Draws the scene unscaled into a 768 x 1024 target, then puts back the buttons and the scales
    // so that the second call starts from the same state.
    const auto drawHome = [&](bool withButtons) {
        RefPtr<RenderTexture> target = RenderTexture::create(768, 1024);
        for (int tag = 0; tag < 6; ++tag) button(tag)->setVisible(withButtons);
        home->setScaleY(1);
        background->setScaleY(1);
        target->begin();
        target->draw(home);
        target->end();
        for (int tag = 0; tag < 6; ++tag) button(tag)->setVisible(true);
        background->setScaleY(bgS);
        home->setScale(iSx, iSy);
        return target->readPixels();
    };
    // Counts pixels, not channels: the break leaves a pixel at its first channel that is off by
    // more than 2, a margin for rounding. If the sizes differ, only the common part is compared.
    const auto differingPixels = [](const Image& a, const Image& b) {
        size_t n = 0;
        for (size_t i = 0; i + 3 < a.rgba.size() && i + 3 < b.rgba.size(); i += 4)
            for (int c = 0; c < 4; ++c)
                if (std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c])) > 2) {
                    ++n;
                    break;
                }
        return n;
    };
    const Image withoutButtons = drawHome(false);
    const Image withButtons = drawHome(true);
    // Shows first that the buttons make more than 1000 pixels differ. Without this, the small
    // difference below would say nothing about them being absent.
    EXPECT_GT(differingPixels(withoutButtons, withButtons), 1000u);
    EXPECT_LT(differingPixels(picture, withoutButtons), 200u) << "the share picture shows no buttons";
}

TEST_F(Home, OnAFullDiskTheLastPictureIsKeptNothingIsSharedAndThePlayerIsTold)
{
    ASSERT_NO_FATAL_FAILURE(useGpu());
    wait(1);
    tapButton(2);
    wait(0.35);
    ASSERT_EQ(callCount("host", "ShareTo"), 1);
    const std::filesystem::path path =
        std::filesystem::path(FileUtils::getInstance()->getWritablePath()) / "wedding.png";
    const auto bytes = [&path] {
        std::ifstream file(path, std::ios::binary);
        return std::vector<uint8_t>((std::istreambuf_iterator<char>(file)), {});
    };
    const std::vector<uint8_t> first = bytes();
    // The writer is set to fail with a limit of 4096 bytes, so the picture must be larger than
    // that for the failure to strike in the middle of it.
    ASSERT_GT(first.size(), 4096u);

    for (const FailingWriter::At at : {FailingWriter::At::Write, FailingWriter::At::Close}) {
        // Forgets the share that worked and the previous round's message box, so the counts below
        // belong to this round alone.
        platform::CallLog::instance().clear();
        FailingWriter::install(at, 4096);
        wait(1);  // the button is busy for a second after a share
        tapButton(2);
        wait(0.35);
        EXPECT_EQ(callCount("host", "ShareTo"), 0) << "nothing handed on";
        EXPECT_EQ(bytes(), first) << "the last good picture is kept";
        // Nothing half-written may stay beside the picture after a failure, whether it came while
        // writing or on closing.
        EXPECT_FALSE(std::filesystem::exists(path.string() + ".partial"));
        const auto boxes = platform::CallLog::instance().callsTo("messagebox");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].args, (std::vector<std::string>{kPictureNotSavedMessage, "Alert"}));
        for (int tag = 0; tag < 6; ++tag) EXPECT_TRUE(button(tag)->isVisible());
    }
    // The factory is shared by the whole program, so the normal writer has to return before other
    // tests save files.
    FileUtils::getInstance()->setFileWriterFactory(nullptr);
}

TEST_F(Home, AfterPlayTheBackKeyOpensNoPopup)
{
    // The back key must be alive by now; otherwise the missing popup would only show that the key
    // came too early.
    wait(2);
    tapButton(0);
    backKey();
    EXPECT_EQ(home->getChildByTag(MainScreen::kExitPopupTag), nullptr);
    wait(0.4);
    EXPECT_EQ(scene(), "Loading");
}

TEST_F(Home, SharePictureFillsItsWidthOnScreensWiderThanThreeByFour)
{
    TearDown();
    ASSERT_NO_FATAL_FAILURE(launch(1600, 1920));  // iSx = 0.9
    wait(2.1);
    home = layer<MainScreen>();
    ASSERT_NO_FATAL_FAILURE(useGpu());
    wait(1);
    tapButton(2);
    std::ifstream file(FileUtils::getInstance()->getWritablePath() + "/wedding.png", std::ios::binary);
    const Image picture = Image::decode({std::istreambuf_iterator<char>(file), {}});
    ASSERT_EQ(picture.width, 768);
    // Reads the alpha of pixels two from the left and right edges, in a high, a middle and a low
    // row. Drawn at the screen's 0.9, the scene would cover only about 691 of the 768 columns and
    // leave an edge transparent.
    for (int y : {10, 512, 1000})
        for (int x : {2, 765}) EXPECT_EQ(picture.rgba[(y * 768 + x) * 4 + 3], 255) << x << "," << y;
    // The width scale is taken off for the picture alone and must be back on the screen
    // afterwards.
    EXPECT_FLOAT_EQ(home->getScaleX(), 0.9f);
}
