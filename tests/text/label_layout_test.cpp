// Where labels put their lines: wrapping, explicit breaks, alignment, box sizes and shrink-to-fit.
#include "TextFixture.h"

#include <algorithm>
#include <cmath>

using namespace stage;

using LabelLayout = LabelTest;

namespace {

// Measures with a label that has no box, so the cases below get their widths from the font itself
// and need no hard-coded numbers.
float textWidth(const std::string& text, float size = 30)
{
    return Label::createWithTTF(text, kOpenSansBold, size)->getContentSize().width;
}

}  // namespace

TEST_F(LabelLayout, BreaksLinesAtSpacesNewlinesAndOverlongWords)
{
    // One unit more than this width keeps both words on a line, and one unit less forces a break
    // between them.
    const float twoWords = textWidth("Hello world");
    struct Case {
        const char* text;
        // A width of 0 means no limit, so only explicit newlines break the text.
        float width;
        bool anyCharacter;
        // An empty line between two newlines counts as a line, which is why "one\ntwo\n\nfour"
        // gives four. Empty text gives no lines at all, not one empty one.
        std::vector<std::string> lines;
    } cases[] = {
        {"Hello world again", twoWords + 1, false, {"Hello world", "again"}},
        {"Hello world", twoWords - 1, false, {"Hello", "world"}},
        // The spaces at a wrap vanish; spaces inside a line (the chat's double spaces) stay.
        {"Hello    world", twoWords - 1, false, {"Hello", "world"}},
        {"in  this party", 0, false, {"in  this party"}},
        {"one\ntwo\n\nfour", 0, false, {"one", "two", "", "four"}},
        {"one\ntwo", 1000, false, {"one", "two"}},
        {"", 200, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Label* label = Label::createWithTTF(c.text, kOpenSansBold, 30, Size(c.width, 0));
        label->setLineBreakWithoutSpace(c.anyCharacter);
        EXPECT_EQ(lineTexts(label), c.lines);
        EXPECT_EQ(label->getStringNumLines(), static_cast<int>(c.lines.size()));
    }
}

TEST_F(LabelLayout, WrappedLinesStayInsideTheBoxWidth)
{
    const std::string text = "Actually, my office employs want to meet you.  So they organize a party for you.";
    // This word is wider than the box on its own, so it has to be cut inside even when breaking at
    // any character is off.
    const std::string word = "Supercalifragilisticexpialidocious";
    for (bool anyCharacter : {false, true}) {
        for (const std::string& t : {text, word}) {
            SCOPED_TRACE(t + (anyCharacter ? " (any character)" : ""));
            Label* label = Label::createWithTTF(t, kOpenSansBold, 30, Size(150, 0));
            label->setLineBreakWithoutSpace(anyCharacter);
            EXPECT_GT(label->getStringNumLines(), 1);
            // The small excess allows for rounding when the widths of glyphs are summed as floats.
            for (const TextLine& line : label->getLayout().lines) EXPECT_LE(line.width, 150.01f);
            // Nothing is lost: every character but the spaces dropped at wraps is laid out.
            std::string joined;
            for (const std::string& line : lineTexts(label)) joined += line;
            std::string withoutSpaces = t;
            // Spaces are taken out of both sides because those at a wrap are dropped while those
            // inside a line stay, so they cannot be matched one for one.
            std::erase(withoutSpaces, ' ');
            std::erase(joined, ' ');
            EXPECT_EQ(joined, withoutSpaces);
        }
    }
}

TEST_F(LabelLayout, ContentSizeIsTheBoxWhenSetElseTheTextExtent)
{
    Label* free = Label::createWithTTF("Loading.", kOpenSansBold, 100);
    EXPECT_EQ(free->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_GT(free->getContentSize().width, 200);
    // One line of text is about one em tall.
    EXPECT_NEAR(free->getContentSize().height, 100, 10);

    Label* boxed = Label::createWithTTF("Loading.", kOpenSansBold, 100, Size(500, 300));
    EXPECT_EQ(boxed->getContentSize(), Size(500, 300));

    Label* widthOnly = Label::createWithTTF("one two three four five six", kOpenSansBold, 30);
    // Only the width is fixed here, so the height has to follow the wrapped text.
    widthOnly->setWidth(120);
    EXPECT_EQ(widthOnly->getContentSize().width, 120);
    EXPECT_NEAR(widthOnly->getContentSize().height, widthOnly->getLayout().textSize.height, 1e-3);

    // A maximum line width wraps, but the content keeps to the text.
    Label* maxWidth = Label::createWithTTF("one two three four five six", kOpenSansBold, 30);
    // Unlike setWidth, this only limits the wrapping: the content may end up narrower than 120,
    // hence the check for at most and not for equality.
    maxWidth->setMaxLineWidth(120);
    EXPECT_GT(maxWidth->getStringNumLines(), 1);
    EXPECT_LE(maxWidth->getContentSize().width, 120);

    // The height of 10 is far too small on purpose, so the test can see it replaced by the height
    // of the text.
    Label* resized = Label::createWithTTF("one two three four five six", kOpenSansBold, 30, Size(120, 10));
    resized->setOverflow(Label::Overflow::RESIZE_HEIGHT);
    EXPECT_EQ(resized->getContentSize().width, 120);
    EXPECT_NEAR(resized->getContentSize().height, resized->getLayout().textSize.height, 1e-3);
    // At size 30 a line is about 30 high, so more than 60 means that the text really took more
    // than two lines.
    EXPECT_GT(resized->getContentSize().height, 60);
}

TEST_F(LabelLayout, AlignsLinesInsideTheBox)
{
    const Size box(300, 200);
    struct Case {
        TextHAlignment h;
        TextVAlignment v;
    } cases[] = {
        {TextHAlignment::LEFT, TextVAlignment::TOP},      {TextHAlignment::CENTER, TextVAlignment::TOP},
        {TextHAlignment::RIGHT, TextVAlignment::TOP},     {TextHAlignment::LEFT, TextVAlignment::CENTER},
        {TextHAlignment::CENTER, TextVAlignment::CENTER}, {TextHAlignment::RIGHT, TextVAlignment::BOTTOM},
    };
    for (const Case& c : cases) {
        // Both enum values are packed into one number for the failure message: a horizontal 1 with
        // a vertical 2 shows as 12.
        SCOPED_TRACE(static_cast<int>(c.h) * 10 + static_cast<int>(c.v));
        Label* label = Label::createWithTTF("Wide first line\nshort", kOpenSansBold, 30, box, c.h, c.v);
        const TextLayout& layout = label->getLayout();
        ASSERT_EQ(layout.lines.size(), 2u);
        for (const TextLine& line : layout.lines) {
            const float expectedX = c.h == TextHAlignment::LEFT     ? 0
                                    : c.h == TextHAlignment::CENTER ? (box.width - line.width) / 2
                                                                    : box.width - line.width;
            EXPECT_NEAR(line.x, expectedX, 1e-3);
        }
        // The block of lines hangs from the top, sits in the middle, or stands on the bottom.
        Label* top = Label::createWithTTF("Wide first line\nshort", kOpenSansBold, 30, box, c.h, TextVAlignment::TOP);
        const float slack = box.height - layout.textSize.height;
        const float expectedDrop = c.v == TextVAlignment::TOP ? 0 : c.v == TextVAlignment::CENTER ? slack / 2 : slack;
        // Baselines grow upwards, so the lower block has the smaller value and the top-aligned one
        // comes first in the subtraction.
        EXPECT_NEAR(top->getLayout().lines[0].baseline - layout.lines[0].baseline, expectedDrop, 1e-3);
    }
}

TEST_F(LabelLayout, CentredTextIsDrawnInTheMiddleOfItsBox)
{
    for (TextHAlignment h : {TextHAlignment::LEFT, TextHAlignment::CENTER, TextHAlignment::RIGHT}) {
        Label* label = Label::createWithTTF("Mangal Fera", kOpenSansBold, 40, Size(400, 100), h);
        const Rect rect = label->getTextureRect();
        const auto [first, last] = inkColumns(label->getTexture()->getImage());
        // Ink columns count from the left edge of the image, so the texture's own position in the
        // box is added. The last column is inclusive and needs one more to reach its right edge:
        // columns 3 to 196 in a texture starting at 100 give 103 and 297, whose middle is 200.
        const float inkLeft = rect.getMinX() + static_cast<float>(first);
        const float inkRight = rect.getMinX() + static_cast<float>(last + 1);
        SCOPED_TRACE(static_cast<int>(h));
        if (h == TextHAlignment::LEFT) {
            // The margin of 4 leaves room for the blank space a glyph carries beside its ink.
            EXPECT_NEAR(inkLeft, 0, 4);
        }
        if (h == TextHAlignment::RIGHT) {
            EXPECT_NEAR(inkRight, 400, 4);
        }
        if (h == TextHAlignment::CENTER) {
            EXPECT_NEAR((inkLeft + inkRight) / 2, 200, 2);
        }
    }
}

TEST_F(LabelLayout, ShrinkToFitLowersTheSizeUntilTheWrappedTextFits)
{
    struct Case {
        const char* text;
        float size;
        Size box;
        // Equal bounds mean that the text must keep its size exactly. An upper bound below the
        // starting size, such as 29.75 for 30, means that it must shrink.
        float smallest, largest;  // the size it may end up with
    } cases[] = {
        {"Am fine. And what about you?", 30, {315, 120}, 30, 30},
        {"Ok. But I don’t know anyone in  this party. So am not interested.", 30, {315, 120}, 25, 30},
        {"Actually, my office employs want to meet you.  So they organize a party for you.",
         30,
         {315, 120},
         18,
         29.75f},
        // One line of 40 is about 40 high: a short name keeps (almost) its size.
        {"Raj", 40, {160, 40}, 39, 40},
        {"Bartholomew Fitzgerald", 40, {160, 40}, 10, 25},
        {"Wedding\nCeremony\non\n8/3/2018", 25, {370, 120}, 25, 25},
        {"Solicit Your Gracious Presence & Blessings On The Auspicious Occasion Of The Marriage Ceremony Of Beloved",
         30,
         {468, 230},
         30,
         30},
        {"Supercalifragilisticexpialidocious", 30, {160, 40}, 5, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Label* label = Label::createWithTTF(c.text, kOpenSansBold, c.size, c.box, TextHAlignment::CENTER);
        label->setOverflow(Label::Overflow::SHRINK);
        const TextLayout& layout = label->getLayout();
        // Shrinking leaves the requested size alone; the size actually used is reported by
        // getRenderingFontSize.
        EXPECT_EQ(label->getFontSize(), c.size);
        EXPECT_GE(label->getRenderingFontSize(), c.smallest);
        EXPECT_LE(label->getRenderingFontSize(), c.largest);
        EXPECT_TRUE(layout.fits);
        EXPECT_LE(layout.textSize.height, c.box.height + 1e-3);
        for (const TextLine& line : layout.lines) EXPECT_LE(line.width, c.box.width + 1e-3);
        // The content stays the full box even when the text inside it is smaller.
        EXPECT_EQ(label->getContentSize(), c.box);
        // Words are never cut to make them fit: each one is whole on some line.
        const std::vector<std::string> lines = lineTexts(label);
        std::string text = c.text;
        // With newlines turned into spaces, the loop below needs only one separator to find the
        // words.
        std::replace(text.begin(), text.end(), '\n', ' ');
        for (size_t start = 0; start < text.size();) {
            // find returns npos after the last word, and the minimum turns that into the end of
            // the text. For "Raj" this gives end = 3, and start becomes 4, which ends the loop.
            const size_t end = std::min(text.find(' ', start), text.size());
            const std::string word = text.substr(start, end - start);
            // Two spaces in a row, as in "in  this", give an empty word between them, which is
            // skipped.
            if (!word.empty()) {
                EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
                    return line.find(word) != std::string::npos;
                })) << word;
            }
            start = end + 1;
        }
    }
}

TEST_F(LabelLayout, ShrinkingTakesTheLargestSizeThatFits)
{
    Label* label = Label::createWithTTF("Bartholomew Fitzgerald", kOpenSansBold, 40, Size(160, 40));
    label->setOverflow(Label::Overflow::SHRINK);
    const float chosen = label->getRenderingFontSize();
    // A quarter unit larger no longer fits.
    Label* larger = Label::createWithTTF("Bartholomew Fitzgerald", kOpenSansBold, chosen + 0.25f, Size(160, 40));
    EXPECT_FALSE(larger->getLayout().fits);

    // Typing the text letter by letter only ever shrinks, never grows back past the full size.
    Label* typed = Label::createWithTTF("", kOpenSansBold, 40, Size(160, 40));
    typed->setOverflow(Label::Overflow::SHRINK);
    const std::string text = "Bartholomew Fitzgerald";
    // Starting from the full size also makes the first letter obey the limit of 40.
    float previous = 40;
    for (size_t k = 1; k <= text.size(); ++k) {
        // Cutting by bytes is fine because this text is plain ASCII.
        typed->setString(text.substr(0, k));
        EXPECT_LE(typed->getRenderingFontSize(), previous + 1e-3) << k;
        previous = typed->getRenderingFontSize();
    }
    // The size must depend only on the text shown, so arriving letter by letter ends at exactly
    // the size found in one go.
    EXPECT_EQ(previous, chosen);
}

TEST_F(LabelLayout, AnOutlineMovesBoxedTextInByItsWidth)
{
    // Text that fits either way: aligned to an edge it steps in by the outline, centred it stays.
    const Size box(300, 200);
    const float outline = 4;
    struct Case {
        TextHAlignment h;
        TextVAlignment v;
        // Expected shift of each line against the label without an outline. Baselines grow
        // upwards, so top-aligned text moves down by 4 and has dy = -4.
        float dx, dy;
    } cases[] = {
        {TextHAlignment::LEFT, TextVAlignment::TOP, outline, -outline},
        {TextHAlignment::CENTER, TextVAlignment::CENTER, 0, 0},
        {TextHAlignment::RIGHT, TextVAlignment::BOTTOM, -outline, outline},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.h) * 10 + static_cast<int>(c.v));
        // The inset must not depend on the overflow mode. SHRINK is included because the text
        // still fits, so it has to stay at size 30.
        for (Label::Overflow overflow : {Label::Overflow::NONE, Label::Overflow::CLAMP, Label::Overflow::SHRINK}) {
            Label* plain = Label::createWithTTF("Wide first line\nshort", kOpenSansBold, 30, box, c.h, c.v);
            Label* outlined = Label::createWithTTF("Wide first line\nshort", kOpenSansBold, 30, box, c.h, c.v);
            plain->setOverflow(overflow);
            outlined->setOverflow(overflow);
            outlined->enableOutline({255, 0, 0, 255}, static_cast<int>(outline));
            EXPECT_EQ(outlined->getContentSize(), box);
            EXPECT_EQ(outlined->getRenderingFontSize(), 30);
            ASSERT_EQ(outlined->getLayout().lines.size(), 2u);
            for (size_t i = 0; i < 2; ++i) {
                const TextLine &a = plain->getLayout().lines[i], &b = outlined->getLayout().lines[i];
                EXPECT_NEAR(b.x - a.x, c.dx, 1e-3);
                EXPECT_NEAR(b.baseline - a.baseline, c.dy, 1e-3);
            }
            // Taking the outline off puts the text back.
            outlined->disableEffect();
            EXPECT_NEAR(outlined->getLayout().lines[0].x, plain->getLayout().lines[0].x, 1e-3);
            EXPECT_NEAR(outlined->getLayout().lines[0].baseline, plain->getLayout().lines[0].baseline, 1e-3);
        }
    }

    // Without a box there is no edge to keep off: the outline changes nothing in the layout.
    Label* free = Label::createWithTTF("Loading...\nplease wait", kOpenSansBold, 100);
    Label* freeOutlined = Label::createWithTTF("Loading...\nplease wait", kOpenSansBold, 100);
    freeOutlined->enableOutline({255, 19, 29, 255}, 5);
    EXPECT_EQ(freeOutlined->getContentSize(), free->getContentSize());
    // The loop indexes both layouts with one counter, so their glyph counts have to match first.
    ASSERT_EQ(freeOutlined->getLayout().glyphs.size(), free->getLayout().glyphs.size());
    for (size_t i = 0; i < free->getLayout().glyphs.size(); ++i) {
        // No tolerance is needed: without a box no inset is added, so the positions must be
        // identical.
        EXPECT_EQ(freeOutlined->getLayout().glyphs[i].x, free->getLayout().glyphs[i].x);
        EXPECT_EQ(freeOutlined->getLayout().glyphs[i].baseline, free->getLayout().glyphs[i].baseline);
    }
}

TEST_F(LabelLayout, OutlinedTextShrinksUntilItsOutlineFitsTheBox)
{
    struct Case {
        const char* text;
        float size;
        Size box;
        int outline;
        TextHAlignment h;
        TextVAlignment v;
    } cases[] = {
        {"Bartholomew Fitzgerald", 40, {160, 40}, 3, TextHAlignment::CENTER, TextVAlignment::CENTER},
        {"Bartholomew Fitzgerald", 40, {160, 40}, 3, TextHAlignment::LEFT, TextVAlignment::TOP},
        {"Wedding\nCeremony\non\n8/3/2018", 40, {370, 120}, 5, TextHAlignment::RIGHT, TextVAlignment::BOTTOM},
        {"Ok. But I don’t know anyone in  this party. So am not interested.",
         30,
         {315, 120},
         2,
         TextHAlignment::CENTER,
         TextVAlignment::TOP},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The same text without an outline, shrunk into the same box, gives the size to compare
        // with.
        Label* plain = Label::createWithTTF(c.text, kOpenSansBold, c.size, c.box, c.h, c.v);
        plain->setOverflow(Label::Overflow::SHRINK);
        Label* label = Label::createWithTTF(c.text, kOpenSansBold, c.size, c.box, c.h, c.v);
        label->setOverflow(Label::Overflow::SHRINK);
        label->enableOutline({255, 0, 0, 255}, c.outline);

        // Fitted into the box less the outline all round, which needs a smaller size.
        const TextLayout& layout = label->getLayout();
        const float o = static_cast<float>(c.outline);
        EXPECT_TRUE(layout.fits);
        // The comparison is strict, so each case needs text that already presses against its box.
        // Text with room to spare would keep its size, as the test above requires.
        EXPECT_LT(label->getRenderingFontSize(), plain->getRenderingFontSize());
        EXPECT_EQ(label->getContentSize(), c.box);
        // The outline is taken off twice, at the top and at the bottom: a box 120 high with an
        // outline of 5 leaves 110 for the lines.
        EXPECT_LE(layout.textSize.height, c.box.height - 2 * o + 1e-3);
        for (const TextLine& line : layout.lines) {
            // The inset holds at both sides for each line, whatever the alignment.
            EXPECT_GE(line.x, o - 1e-3);
            EXPECT_LE(line.x + line.width, c.box.width - o + 1e-3);
        }
        // And so the ink, outline included, stays in the box (a unit of rounding to whole pixels).
        const Rect ink = inkRect(label);
        EXPECT_GE(ink.getMinX(), -1);
        EXPECT_LE(ink.getMaxX(), c.box.width + 1);
        EXPECT_GE(ink.getMinY(), -1);
        EXPECT_LE(ink.getMaxY(), c.box.height + 1);
    }

    // An outline that takes the whole box leaves no room: reported, not a crash or an unwrapped line.
    Label* cramped = Label::createWithTTF("Raj Kumar", kOpenSansBold, 40, Size(8, 8));
    cramped->setOverflow(Label::Overflow::SHRINK);
    cramped->enableOutline({255, 0, 0, 255}, 5);
    EXPECT_FALSE(cramped->getLayout().fits);
    EXPECT_EQ(cramped->getContentSize(), Size(8, 8));
    // A width of 0 elsewhere means no wrapping, so this checks that having no room is not mistaken
    // for having no limit.
    EXPECT_GT(cramped->getStringNumLines(), 1);
}
