// Level 3, the invitation card: what it shows at start, the four categories, the celebration and
// the share of the card alone.
#include "DecorationFixture.h"
#include "engine/FailingWriter.h"

#include "engine/io/FileUtils.h"
#include "engine/io/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gl/GLRenderer.h"
#include "engine/render/gl/HeadlessContext.h"
#include "engine/text/Label.h"
#include "engine/text/Utf8.h"
#include "engine/ui/EditBox.h"
#include "game/activities/decoration/CardDecoration.h"
#include "game/app/SharePicture.h"
#include "hosts/common/TextInput.h"
#include "platform/CallLog.h"

#include <filesystem>
#include <fstream>

using namespace stage;

namespace {
// Expected strings for the card's first label, compared whole, line breaks included. kText1 is the
// text shown at start; thumbnails 3, 4 and 5 of category 4 bring kText3, kText4 and kText5, and
// thumbnail 10 brings kText5 once more.
const char* const kText1 =
    "Solicit Your Gracious Presence & Blessings On The Auspicious Occasion Of The Marriage Ceremony Of Beloved";
const char* const kText5 = "To Share Our Happiness On This Auspicious Day\nPlease Join Us For The Wedding Ceremony Of";
const char* const kText3 =
    "''Destiny brought them together and now love will seal their bond....forever''\nPlease join us to celebrate the "
    "Wedding Ceremony of";
const char* const kText4 =
    "||Shree Ganeshaya Namah||\nCordially invite you and your family To bless the auspicious Wedding Ceremony of "
    "beloved";
// Day 8, month 3 and year 2018 joined by slashes without padding. The three line breaks make the
// four lines that the start test counts.
const char* const kDefaultDate = "Wedding\nCeremony\non\n8/3/2018";
}  // namespace

// Drives the card by touch and reads the result back from its nodes. open() must run first in each
// test: it walks through the popup and fills the node pointers below, which every helper and check
// then uses. A test that launches again has to call open() again, because the pointers belong to
// the card that was on screen before. The helpers work in design units of a 768 x 1024 area and
// build on each other: choose() opens a category, taps a thumbnail and closes the category, which
// brings the tabs back into reach for the next call.
class InvitationCard : public DecorationTest {
protected:
    // Through the details popup, where `typing` may fill in the boxes first, into the card.
    void open(int width = 1080, int height = 1920, const std::function<void()>& typing = {})
    {
        ASSERT_NO_FATAL_FAILURE(launch(width, height));
        ASSERT_NO_FATAL_FAILURE(enter(3, "NamePopup"));
        // Runs while the popup is still the scene and before the tap on its next button, so
        // whatever is entered is already stored when the card builds its labels. The default
        // argument is an empty function, which tests as false and is skipped.
        if (typing) typing();
        tap(384, 240);
        // The card gets at most ten frames to appear. The loop itself does not fail on a timeout;
        // the check of the scene name after it does.
        for (int i = 0; i < 10 && scene() != "CardDecoration"; ++i) frames(1);
        ASSERT_EQ(scene(), "CardDecoration");
        card = layer<CardDecoration>();
        tabs = buttonsNamed(card, "CardTool");
        thumbnails = buttonsNamed(card, "CardThumb");
        // The counts are checked before anything is indexed, since the tests reach into these
        // lists with fixed numbers such as tabs[i - 1] for tab i.
        ASSERT_EQ(tabs.size(), 4u);
        ASSERT_EQ(thumbnails.size(), 10u);
        auto panels = spritesShowing(card, "CardPanel.png");
        ASSERT_EQ(panels.size(), 2u);
        // Both sprites show the same image, so only the search order tells them apart: the backing
        // comes first and the panel second. The two scroll views below are told apart the same
        // way, so a change in the order of the children would swap them.
        backing = panels[0];
        panel = panels[1];
        close = only(card, "uiClose.png");
        share = only(card, "uiShare.png");
        background = only(card, "CardBg.jpg");
        auto views = findAll<ui::ScrollView>(card);
        ASSERT_EQ(views.size(), 2u);
        tabHolder = views[0];
        strip = views[1];
        labels = findAll<Label>(card);
        ASSERT_EQ(labels.size(), 5u);
        // The layer that holds the card is found through the first label. The start test confirms
        // that all five labels share this parent, and the share tests draw it alone as their
        // reference picture.
        cardLayer = labels[0]->getParent();
    }
    // A name typed into the popup's box at (x, y) as the platform pastes it.
    static void pasteInto(GameTest& t, float x, float y, const std::string& text)
    {
        // Text is pasted into whichever box has the focus, so the tap has to come first and the
        // focus is checked before pasting. The cast requires t to be an InvitationCard, which
        // holds for the callers here: they pass their own test object.
        static_cast<InvitationCard&>(t).tap(x, y);
        ASSERT_NE(ui::EditBox::getFocused(), nullptr);
        ASSERT_TRUE(hosts::pasteIntoFocusedEditBox(text));
        frames(1);
    }
    float panelHeight() const { return panel->getContentSize().height; }
    // i counts from 1. The centres stand 180 apart from 110, so tab 4 is at 650, and the height is
    // the middle of a holder that starts at 45 and is 0.9 of the panel high. It only hits while no
    // category is open, because an open one has moved the holder to x = -1000.
    void tapTab(int i) { tap(110.0f + 180 * (i - 1), 45 + 0.45f * panelHeight()); }
    void openCategory(int c)
    {
        // The wait lets the strip slide in and the close button arrive at x = 716, and it also
        // outlasts the 0.4 s for which a tab tap keeps the panel busy.
        tapTab(c);
        wait(0.75);
    }
    void closeCategory()
    {
        // The place of the close button while a category is open; at rest it stands at x = 1716,
        // outside the design area. The wait of 0.85 s outlasts the 0.8 s for which closing ignores
        // the tabs, so another category can be opened straight away.
        tap(716, 333);
        wait(0.85);
    }
    // Scrolls the strip by dragging until thumbnail t is in view, then taps it.
    void tapThumbnail(int t)
    {
        const float y = 45 + panelHeight() / 2;
        for (int attempt = 0; attempt < 4; ++attempt) {
            // Where the thumbnail's centre is now: the strip's own place, plus how far its content
            // is scrolled, plus the place within the content. Unscrolled and with the strip at 0,
            // thumbnail 10 is at 110 + 1800 = 1910, far out of view.
            const float x = strip->getPositionX() + strip->getInnerContainerPosition().x + 110 + 200 * (t - 1);
            if (x > 60 && x < 700) {
                tap(x, y);
                return;
            }
            // How far the content must move to bring the thumbnail to the middle at 384. A
            // positive shift means it lies to the right, so the finger starts near the right edge
            // and moves left.
            const float shift = x - 384;
            const float from = shift > 0 ? 700 : 68;
            // The clamp keeps the finger on the screen: from 700 it goes no further than 80, from
            // 68 no further than 688. Thumbnail 10 needs a shift of 1526, so it takes more than
            // one drag.
            drag({from, y}, {from - std::clamp(shift, -620.0f, 620.0f), y}, 1.0);
            // The next attempt reads the position afresh, so the strip must have come to rest by
            // then.
            wait(2);
        }
        ADD_FAILURE() << "thumbnail " << t << " never came into view";
    }
    void choose(int c, int t)
    {
        openCategory(c);
        tapThumbnail(t);
        wait(0.45);
        closeCategory();
    }
    // Matches the whole string as it is at the moment of the call. Null means that no label shows
    // it, which a test also uses to prove that a default name has gone.
    Label* labelShowing(const std::string& text)
    {
        for (Label* label : labels)
            if (label->getString() == text) return label;
        return nullptr;
    }

    CardDecoration* card = nullptr;
    Node* cardLayer = nullptr;
    std::vector<ui::Button*> tabs, thumbnails;
    std::vector<Label*> labels;
    Sprite *panel = nullptr, *backing = nullptr, *close = nullptr, *share = nullptr, *background = nullptr;
    ui::ScrollView *tabHolder = nullptr, *strip = nullptr;
};

TEST_F(InvitationCard, StartsWithTheFirstCardTheFirstTextAndTheNamesAndDateFromEditName)
{
    ASSERT_NO_FATAL_FAILURE(open());
    // The digits in the image names are the category and the thumbnail, so Card24.png is thumbnail
    // 4 of category 2. The sprites of categories 2 and 3 already have an image and a place at
    // start but stay hidden until something is chosen.
    Sprite* first = only(cardLayer, "Card11.png");
    Sprite* frame = only(cardLayer, "Card24.png");
    Sprite* motif = only(cardLayer, "Card31.png");
    EXPECT_EQ(first->getPosition(), Vec2(395, 611));
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(frame->getPosition(), Vec2(393, 610));
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(motif->getPosition(), Vec2(393, 461));
    EXPECT_FALSE(motif->isVisible());

    struct Expected {
        const char* text;
        float fontSize;
        Vec2 position;
        Size box;
    };
    const Expected expected[] = {
        {kText1, 30, {384, 760}, {468, 230}}, {kDefaultDate, 25, {215, 450}, {370, 120}},
        {"Raj", 40, {218, 620}, {160, 40}},   {"Simaran", 40, {218, 550}, {160, 40}},
        {"And", 25, {218, 585}, {160, 25}},
    };
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(expected[i].text);
        Label* label = labels[i];  // in drawing order: text, date, groom, bride, "And"
        EXPECT_EQ(label->getString(), expected[i].text);
        EXPECT_EQ(label->getParent(), cardLayer);
        EXPECT_EQ(label->getTTFConfig().fontFilePath, "DroidSans-Bold.ttf");
        // This is the size the label was given. Shrinking does not show here but in
        // getRenderingFontSize(), which the test with long names reads.
        EXPECT_EQ(label->getFontSize(), expected[i].fontSize);
        EXPECT_EQ(label->getPosition(), expected[i].position);
        EXPECT_EQ(label->getDimensions(), expected[i].box);
        EXPECT_EQ(label->getOverflow(), Label::Overflow::SHRINK);
        EXPECT_EQ(label->getHorizontalAlignment(), TextHAlignment::CENTER);
        EXPECT_EQ(label->getVerticalAlignment(), TextVAlignment::TOP);
        EXPECT_EQ(label->getTextColor(), (Color4B{255, 255, 255, 255}));
    }
    EXPECT_EQ(labels[1]->getStringNumLines(), 4);

    // Panel, tabs, strip, close and share buttons.
    EXPECT_EQ(panel->getPosition(), Vec2(384, 83));
    EXPECT_EQ(backing->getAnchorPoint(), Vec2(0.5f, 1));
    // The anchor is the middle of the top edge, so the backing hangs down from half the panel's
    // height above 83, and the extra 2 * iDiffY in its height extends it downwards.
    EXPECT_NEAR(backing->getPositionY(), panelHeight() / 2 + 83, 1e-3);
    EXPECT_NEAR(backing->getTextureRect().size.height, panelHeight() + 2 * iDiffY, 1e-2);
    EXPECT_EQ(tabHolder->getPosition(), Vec2(0, 45));
    EXPECT_FALSE(tabHolder->isTouchEnabled());
    EXPECT_FALSE(tabHolder->isBounceEnabled());
    EXPECT_NEAR(tabHolder->getContentSize().height, 0.9f * panelHeight(), 1e-3);
    // The content is exactly as wide as the design area, which leaves nothing to scroll sideways.
    EXPECT_NEAR(tabHolder->getInnerContainerSize().width, 768, 1e-3);
    for (int i = 1; i <= 4; ++i) {
        ui::Button* tab = tabs[i - 1];
        EXPECT_EQ(tab->getTag(), i);
        EXPECT_EQ(tab->getNormalImage(), "CardTool" + std::to_string(i) + ".png");
        EXPECT_NEAR(tab->getPositionX(), 110 + 180 * (i - 1), 1e-3);
        EXPECT_NEAR(tab->getPositionY(), 0.45f * panelHeight(), 1e-3);
    }
    // Parked to the right of the 768 wide area. Opening a category moves everything 1000 to the
    // left: the strip to 0, the close button from 1716 to 716 and the tab holder to -1000.
    EXPECT_EQ(strip->getPosition(), Vec2(1000, 45));
    EXPECT_FALSE(strip->isSwallowTouches());
    EXPECT_NEAR(strip->getInnerContainerSize().width, panel->getContentSize().width * 2.66f, 0.5);
    for (int t = 1; t <= 10; ++t) {
        // The strip starts with the pictures of category 1. The thumbnail number follows the
        // category directly, so the tenth image is CardThumb110.png.
        EXPECT_EQ(thumbnails[t - 1]->getNormalImage(), "CardThumb1" + std::to_string(t) + ".png");
        EXPECT_NEAR(thumbnails[t - 1]->getPositionX(), 110 + 200 * (t - 1), 1e-3);
    }
    EXPECT_EQ(close->getPosition(), Vec2(1716, 333));
    EXPECT_EQ(close->getLocalZOrder(), 100);
    Sprite* level = overlayOf(card)->getLevelButton();
    // The share button lies exactly on the level button at scale 0. The celebration reverses the
    // two scales, so one takes the place of the other.
    EXPECT_EQ(share->getPosition(), level->getPosition());
    EXPECT_EQ(share->getScale(), 0);
    EXPECT_EQ(share->getLocalZOrder(), 100);
    EXPECT_EQ(background->getOpacity(), 255);
}

TEST_F(InvitationCard, LongNamesShrinkIntoTheirBoxesInsteadOfBeingCut)
{
    ASSERT_NO_FATAL_FAILURE(open(1080, 1920, [this] {
        ASSERT_NO_FATAL_FAILURE(
            pasteInto(*this, 394, 668, "Bartholomewsson Fitzgerald"));  // cut to 15 characters by the box
        // Exactly 15 characters, so the box keeps all of it, and the wide letters make it a hard
        // case for the width of the label.
        ASSERT_NO_FATAL_FAILURE(pasteInto(*this, 393, 507, "Wwwwww Mmmmmmmm"));
    }));
    for (const char* name : {"Bartholomewsson", "Wwwwww Mmmmmmmm"}) {
        SCOPED_TRACE(name);
        Label* label = labelShowing(name);
        ASSERT_NE(label, nullptr);
        const TextLayout& layout = label->getLayout();
        // A rendering size below the configured 40 shows that the label did shrink. The text must
        // then fit the 160 x 40 box, with half a unit allowed for rounding.
        EXPECT_LT(label->getRenderingFontSize(), 40);
        EXPECT_TRUE(layout.fits);
        EXPECT_LE(layout.textSize.width, 160.5f);
        EXPECT_LE(layout.textSize.height, 40.5f);
        // Collects the letters that were really laid out and compares them with the name. Spaces
        // are dropped on both sides, so only a missing, added or changed letter fails, wherever
        // the layout puts the spaces.
        std::u32string drawn;
        for (const PlacedGlyph& glyph : layout.glyphs)
            if (glyph.codePoint != U' ') drawn.push_back(glyph.codePoint);
        std::string letters = name;
        letters.erase(std::remove(letters.begin(), letters.end(), ' '), letters.end());
        EXPECT_EQ(utf8::encode(drawn), letters) << "every letter is drawn";
    }
    EXPECT_EQ(labelShowing("Raj"), nullptr);
}

TEST_F(InvitationCard, TextThumbnailsSetTheTextAndTenRepeatsFive)
{
    ASSERT_NO_FATAL_FAILURE(open());
    openCategory(4);
    struct Case {
        int thumbnail;
        const char* text;
    };
    // The category stays open for all four cases. Thumbnail 10 comes right after 5, so its case
    // shows that the text stays kText5 and does not become another one.
    const Case cases[] = {{3, kText3}, {4, kText4}, {5, kText5}, {10, kText5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.thumbnail);
        tapThumbnail(c.thumbnail);
        EXPECT_EQ(labels[0]->getString(), c.text);
        ASSERT_FALSE(sparkles(card).empty());
        EXPECT_EQ(sparkles(card).back()->getPosition(), Vec2(384, 760));
        wait(0.5);
    }
}

TEST_F(InvitationCard, ASecondTapRemovesADecorationButOnlyPulsesTheCardAndTheText)
{
    ASSERT_NO_FATAL_FAILURE(open());
    Sprite* item2 = only(cardLayer, "Card24.png");
    Sprite* item3 = only(cardLayer, "Card31.png");
    struct Case {
        int category, thumbnail;
        bool removes;
        Sprite* sprite;  // null for the text
    };
    // Each thumbnail differs from the image its sprite starts with (Card11, Card24, Card31), so
    // the new texture name proves that the first tap was taken. The text has no sprite and is
    // checked once after the loop.
    const Case cases[] = {
        {1, 3, false, only(cardLayer, "Card11.png")}, {2, 2, true, item2}, {3, 4, true, item3}, {4, 2, false, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        openCategory(c.category);
        tapThumbnail(c.thumbnail);
        const std::string chosenImage = "Card" + std::to_string(c.category) + std::to_string(c.thumbnail) + ".png";
        if (c.sprite) {
            EXPECT_EQ(c.sprite->getTextureName(), chosenImage);
            EXPECT_TRUE(c.sprite->isVisible());
            EXPECT_EQ(sparkles(card).back()->getPosition(), c.sprite->getPosition());
        }
        wait(0.45);
        // Both marks are taken after the first tap has settled, so its sparkle and its sounds
        // belong to the baseline and only the second tap can change the result.
        const size_t bursts = sparkles(card).size();
        const size_t mark = soundMark();
        tapThumbnail(c.thumbnail);
        wait(0.45);
        EXPECT_EQ(sparkles(card).size(), bursts) << "no sparkle for a second tap";
        const auto sounds = effectsSince(mark);
        if (c.removes) {
            EXPECT_FALSE(c.sprite->isVisible());
            EXPECT_EQ(sounds, std::vector<std::string>{"Other button.mp3"});
        } else {
            EXPECT_TRUE(sounds.empty());
            if (c.sprite) {
                EXPECT_TRUE(c.sprite->isVisible());
            }
        }
        // Choosing it once more counts as a new choice again.
        if (c.removes) {
            tapThumbnail(c.thumbnail);
            EXPECT_TRUE(c.sprite->isVisible());
            EXPECT_EQ(sparkles(card).size(), bursts + 1);
            wait(0.45);
        }
        closeCategory();
    }
    // The text of thumbnail 2 is still there after its second tap, so the tap did not clear it.
    EXPECT_EQ(labels[0]->getString(), "Request the pleasure of the company with your beloved family to grace the "
                                      "Marriage Ceremony of");
}

TEST_F(InvitationCard, TheCelebrationNeedsAllFourCategoriesAndThenOffersTheShare)
{
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_NO_FATAL_FAILURE(choose(2, 1));
    ASSERT_NO_FATAL_FAILURE(choose(3, 1));
    ASSERT_NO_FATAL_FAILURE(choose(4, 6));
    // Longer than the two seconds or so that a celebration takes to bring up the share button, so
    // its absence afterwards means something.
    wait(2.5);
    EXPECT_EQ(share->getScale(), 0) << "the first card shown at start is not a choice";
    EXPECT_EQ(effectCount("FullParticle.mp3"), 0);
    EXPECT_EQ(background->getOpacity(), 255);

    openCategory(1);
    tapThumbnail(1);  // the card it already shows, chosen now
    // Together the two waits bracket the moment the share button appears: not yet after 1.9 s,
    // there after 2.1 s.
    wait(1.9);
    EXPECT_EQ(share->getScale(), 0);
    wait(0.2);
    EXPECT_EQ(share->getScale(), 1);
    // One step below the 255 checked above, before the last category was chosen.
    EXPECT_EQ(background->getOpacity(), 254);
    EXPECT_EQ(effectCount("FullParticle.mp3"), 1);
    CommonClass* overlay = overlayOf(card);
    EXPECT_EQ(overlay->getLevelButton()->getScale(), 0);
    // The next button is only compared loosely, while the share and level buttons must have
    // exactly swapped their scales.
    EXPECT_GT(overlay->getNextButton()->getScale(), 0.5f);
    EXPECT_EQ(share->getPosition(), overlay->getLevelButton()->getPosition());

    // Later choices sparkle but do not celebrate again.
    tapThumbnail(2);
    wait(2.5);
    EXPECT_EQ(effectCount("FullParticle.mp3"), 1);
}

TEST_F(InvitationCard, TheTabHolderNeverScrollsAndTheTabsStayReachable)
{
    ASSERT_NO_FATAL_FAILURE(open());
    const float y = 45 + 0.45f * panelHeight();
    // A sideways drag of 600 units along the row of tabs. Neither the content nor the tabs may
    // move, and a tap on tab 4 must still open its category afterwards.
    drag({650, y}, {50, y}, 0.3);
    wait(1);
    EXPECT_EQ(tabHolder->getInnerContainerPosition(), Vec2(0, 0));
    for (int i = 1; i <= 4; ++i) EXPECT_NEAR(tabs[i - 1]->getPositionX(), 110 + 180 * (i - 1), 1e-3);
    openCategory(4);
    EXPECT_NEAR(strip->getPositionX(), 0, 1e-3);
    EXPECT_NEAR(tabHolder->getPositionX(), -1000, 1e-3);
    EXPECT_NEAR(close->getPositionX(), 716, 1e-3);
}

TEST_F(InvitationCard, BusyTimesDifferForTabsAndTheCloseButton)
{
    ASSERT_NO_FATAL_FAILURE(open());
    // A tab keeps the panel busy for 0.4 s only: the close button answers once it has arrived.
    tapTab(2);
    wait(0.72);
    EXPECT_NEAR(close->getPositionX(), 716, 1e-3);
    const size_t beforeClose = soundMark();
    tap(716, 333);
    // A tap that is ignored makes no sound, so the sound is the evidence that the button answered.
    // The checks below rest on the same rule.
    EXPECT_EQ(effectsSince(beforeClose), std::vector<std::string>{"tap button.mp3"}) << "the close tap was taken";
    // The close tap keeps it busy for 0.8 s: a tab tap at 0.7 s is ignored, one after 0.8 s is not.
    wait(0.7 - 2.0 / 60);
    const size_t mark = soundMark();
    tapTab(3);
    EXPECT_TRUE(effectsSince(mark).empty());
    wait(0.15);
    tapTab(3);
    // The mark dates from before the ignored tap, so a single sound for both taps proves that
    // exactly one was taken. The second came about 0.85 s after the close tap.
    EXPECT_EQ(effectsSince(mark), std::vector<std::string>{"tap button.mp3"});
}

// The shared picture needs a GPU: the fixture's headless one stands in for the phone's.
class InvitationCardShare : public InvitationCard {
protected:
    // Needs open() first. Chooses thumbnail 3 in each of the four categories, which sets off the
    // celebration, and waits until the share button stands at full size.
    void completeCard()
    {
        ASSERT_NO_FATAL_FAILURE(useGpu());
        for (int c = 1; c <= 4; ++c) ASSERT_NO_FATAL_FAILURE(choose(c, 3));
        wait(2.5);
        ASSERT_EQ(share->getScale(), 1);
    }
    // Before launching again within one test.
    void dropGpu()
    {
        // The director lets go of the renderer before it is destroyed, and the context goes last,
        // after what was built on it. The next completeCard() sets everything up again.
        Director::getInstance()->setRenderer(nullptr);
        frameRenderer.reset();
        gpu.reset();
        gpuContext.reset();
    }
    std::filesystem::path sharedFile() const
    {
        return std::filesystem::path(FileUtils::getInstance()->getWritablePath()) / "wedding.png";
    }
    // The reference for the shared picture: the card's layer drawn by itself at design size. It
    // needs the GPU that completeCard() sets up.
    Image drawCardAlone()
    {
        RefPtr<RenderTexture> target = RenderTexture::create(768, 1024);
        target->begin();
        target->draw(cardLayer);
        target->end();
        return target->readPixels();
    }
    Image drawWholeScene()
    {
        RefPtr<RenderTexture> target = RenderTexture::create(768, 1024);
        // The screen fit is taken off while drawing, so the scene comes out in the same design
        // units as the card alone, and it is put back before the method returns.
        card->setScale(1, 1);
        background->setScaleY(1);
        target->begin();
        target->draw(card);
        target->end();
        background->setScaleY(bgS);
        card->setScale(iSx, iSy);
        return target->readPixels();
    }
    static size_t differingPixels(const Image& a, const Image& b)
    {
        // Counts a pixel once as soon as one of its four channels is off by more than 2: 100
        // against 102 is equal, 100 against 103 is not. If the sizes differ, only the common
        // length is compared.
        size_t n = 0;
        for (size_t i = 0; i + 3 < a.rgba.size() && i + 3 < b.rgba.size(); i += 4)
            for (int c = 0; c < 4; ++c)
                if (std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c])) > 2) {
                    ++n;
                    break;
                }
        return n;
    }
    static Image readPng(const std::filesystem::path& path)
    {
        // Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty
        // list, which is what decode() then receives.
        std::ifstream file(path, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), {});
        return Image::decode(bytes);
    }
};

TEST_F(InvitationCardShare, TheSharedPictureIsTheCardAloneAndGoesToTheHostAfterAMoment)
{
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_NO_FATAL_FAILURE(completeCard());
    // The picture and the two drawings made after it have to show the same moment, so everything
    // that moves is halted. Widgets keep their actions, and the share button is one of them.
    for (Node* n : findAll<Node>(card))
        if (!dynamic_cast<ui::Widget*>(n)) n->stopAllActions();  // the flowers stop where they are
    const size_t mark = soundMark();
    tap(share->getPositionX(), share->getPositionY());
    EXPECT_EQ(effectsSince(mark), std::vector<std::string>{"Other button.mp3"});
    ASSERT_TRUE(std::filesystem::exists(sharedFile()));
    const Image picture = readPng(sharedFile());
    EXPECT_EQ(picture.width, 768);
    EXPECT_EQ(picture.height, 1024);
    EXPECT_GT(share->getScale(), 0.85f) << "back after the picture, pulsing from its press";
    EXPECT_EQ(overlayOf(card)->getScale(), 1);
    EXPECT_FLOAT_EQ(card->getScaleY(), iSy);
    EXPECT_FLOAT_EQ(background->getScaleY(), bgS);

    const Image cardAlone = drawCardAlone();
    const Image whole = drawWholeScene();
    // The control for the next check: if the whole scene looked much like the card alone, a close
    // match would prove nothing. Of 786432 pixels, 20000 are about 2.5 percent and 200 about 0.03
    // percent.
    EXPECT_GT(differingPixels(cardAlone, whole), 20000u);
    EXPECT_LT(differingPixels(picture, cardAlone), 200u) << "only the card is in the picture";
    // Transparent where there is no card: the panel's corner is not in it.
    EXPECT_EQ(picture.rgba[(1023 * 768 + 5) * 4 + 3], 0);

    // The file is written during the tap, but the host hears of it only between 0.25 and 0.35 s
    // later.
    EXPECT_EQ(callCount("host", "ShareTo"), 0);
    wait(0.25);
    EXPECT_EQ(callCount("host", "ShareTo"), 0);
    wait(0.1);
    EXPECT_EQ(callCount("host", "ShareTo", "wedding.png"), 1);

    // Busy for 2 s after a share; later the card can be shared again.
    wait(1.0);
    // About 1.35 s after the first share, so the tap is ignored. The third tap comes at about 2.85
    // s and is taken.
    tap(share->getPositionX(), share->getPositionY());
    wait(0.5);
    EXPECT_EQ(callCount("host", "ShareTo"), 1);
    wait(1.0);
    tap(share->getPositionX(), share->getPositionY());
    wait(0.5);
    EXPECT_EQ(callCount("host", "ShareTo"), 2);
}

TEST_F(InvitationCardShare, APictureThatCannotBeSavedIsNotHandedOn)
{
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_NO_FATAL_FAILURE(completeCard());
    // A folder already has the name of the picture, so no file can be written there. Only the
    // message may follow, and the wait runs past the moment at which the host would have been
    // called.
    std::filesystem::create_directories(sharedFile());  // a folder where the picture should go
    tap(share->getPositionX(), share->getPositionY());
    wait(0.5);
    EXPECT_EQ(callCount("host", "ShareTo"), 0);
    EXPECT_EQ(callCount("messagebox", "show", kPictureNotSavedMessage), 1);
    EXPECT_EQ(scene(), "CardDecoration");
}

TEST_F(InvitationCardShare, OnAFullDiskTheLastPictureIsKeptAndThePlayerIsTold)
{
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_NO_FATAL_FAILURE(completeCard());
    tap(share->getPositionX(), share->getPositionY());
    wait(0.5);
    ASSERT_EQ(callCount("host", "ShareTo"), 1);
    const auto bytes = [this] {
        std::ifstream file(sharedFile(), std::ios::binary);
        return std::vector<uint8_t>((std::istreambuf_iterator<char>(file)), {});
    };
    const std::vector<uint8_t> first = bytes();

    // Installed only after one share has succeeded, so there is a good picture on the disk that
    // the failed save could damage.
    FailingWriter::install(FailingWriter::At::Write, 4096);
    ASSERT_NO_FATAL_FAILURE(choose(3, 5));  // another picture, so a half-written one would show
    wait(2.5);
    tap(share->getPositionX(), share->getPositionY());
    wait(0.5);
    EXPECT_EQ(callCount("host", "ShareTo"), 1) << "nothing handed on";
    EXPECT_EQ(bytes(), first) << "the last good picture is kept";
    // The unfinished file next to the picture has to be gone too.
    EXPECT_FALSE(std::filesystem::exists(sharedFile().string() + ".partial"));
    const auto boxes = platform::CallLog::instance().callsTo("messagebox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].args, (std::vector<std::string>{kPictureNotSavedMessage, "Alert"}));
    EXPECT_EQ(scene(), "CardDecoration");
    // The factory sits on the shared FileUtils instance, so it is taken out before the test ends.
    FileUtils::getInstance()->setFileWriterFactory(nullptr);
}

TEST_F(InvitationCardShare, HostileNamesAreShownAsTextAndNothingElse)
{
    struct Case {
        const char* what;
        std::string typed;
        std::string shown;  // what the box keeps (at most 15 characters)
    };
    // Typed and shown are the same unless the text is too long or malformed. The bytes FF, FE and
    // the lone C3 each become one U+FFFD. That literal is split before the letter a because a hex
    // escape would take it as a further digit.
    const Case cases[] = {
        {"format directives", "%s %n %x %d%%", "%s %n %x %d%%"},
        {"quotes", "'Raj' \"R\" `r`", "'Raj' \"R\" `r`"},
        {"slashes and dots", "../../etc/pass", "../../etc/pass"},
        {"backslashes", "C:\\x\\..\\y", "C:\\x\\..\\y"},
        {"very long", std::string(400, 'A'), std::string(15, 'A')},
        {"emoji", "Raj \U0001F48D\U0001F470", "Raj \U0001F48D\U0001F470"},
        {"invalid UTF-8",
         "R\xff\xfe"
         "a\xc3",
         "R\uFFFD\uFFFD"
         "a\uFFFD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hosts::shutDownApp();
        ASSERT_NO_FATAL_FAILURE(open(1080, 1920, [&] {
            ASSERT_NO_FATAL_FAILURE(pasteInto(*this, 394, 668, c.typed));
            ASSERT_NO_FATAL_FAILURE(pasteInto(*this, 393, 507, c.typed));
            // Only the day is entered, so the date on the card must read 1/3/2018, with month and
            // year left at their defaults.
            ASSERT_NO_FATAL_FAILURE(pasteInto(*this, 240, 326, "1"));
        }));
        EXPECT_EQ(editName[1], c.shown);
        EXPECT_EQ(labels[2]->getString(), c.shown);
        EXPECT_EQ(labels[3]->getString(), c.shown);
        EXPECT_EQ(labels[1]->getString(), "Wedding\nCeremony\non\n1/3/2018");
        ASSERT_NO_FATAL_FAILURE(completeCard());
        tap(share->getPositionX(), share->getPositionY());
        wait(0.5);
        EXPECT_EQ(callCount("host", "ShareTo", "wedding.png"), 1);
        std::vector<std::string> written;
        // The walk includes subfolders and lists folders as well as files, so anything created
        // from a typed name inside the writable folder would appear beside the picture.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(writable))
            written.push_back(entry.path().filename().string());
        EXPECT_EQ(written, std::vector<std::string>{"wedding.png"}) << "the names never name a file";
        dropGpu();
    }
}

// The card fits every screen of the fit table the same way: only the share button follows the
// overlay's level button, and the shared picture is always the 768 x 1024 design area. Without
// extra height the banner strip is hidden and both buttons stand 120 higher, clear of the text.
TEST_F(InvitationCardShare, OnShortNormalAndTallScreensTheShareSitsOnTheLevelButtonAndWorks)
{
    struct Screen {
        int w, h;
    };
    for (const Screen& s : {Screen{1080, 1920}, Screen{1536, 2048}, Screen{1440, 3120}}) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        hosts::shutDownApp();
        ASSERT_NO_FATAL_FAILURE(open(s.w, s.h));
        const Sprite* level = overlayOf(card)->getLevelButton();
        const bool shortScreen = iDiffY < 100;
        // The two 120s cancel on a short screen, which leaves iDiffYBtn + 1024 less 0.55 of the
        // button's height. On other screens the buttons stand 120 lower.
        const float levelY =
            (iDiffYBtn - 120) + 1024 - 0.55f * level->getContentSize().height + (shortScreen ? 120 : 0);
        EXPECT_NEAR(level->getPositionY(), levelY, 1e-2);
        EXPECT_NEAR(overlayOf(card)->getNextButton()->getPositionY(), levelY, 1e-2);
        EXPECT_NEAR(share->getPositionY(), levelY, 1e-2);
        EXPECT_EQ(overlayOf(card)->getBannerStrip()->getOpacity(), shortScreen || !isStrip ? 0 : 255);
        EXPECT_NEAR(share->getPositionX(), 0.55f * level->getContentSize().width, 1e-2);
        EXPECT_EQ(panel->getPosition(), Vec2(384, 83));
        EXPECT_EQ(only(cardLayer, "Card11.png")->getPosition(), Vec2(395, 611));
        ASSERT_NO_FATAL_FAILURE(completeCard());
        tap(share->getPositionX(), share->getPositionY());
        // Just past the 0.35 s by which the host has been given the picture.
        wait(0.4);
        EXPECT_EQ(callCount("host", "ShareTo", "wedding.png"), 1);
        const Image picture = readPng(sharedFile());
        EXPECT_EQ(picture.width, 768);
        EXPECT_EQ(picture.height, 1024);
        dropGpu();
    }
}
