// Text as labels take it: UTF-8 characters, and fonts that are missing or broken.
#include "TextFixture.h"

#include "engine/text/FontCache.h"

#include <filesystem>
#include <fstream>

using namespace stage;

using LabelText = LabelTest;

TEST(Utf8, DecodesWholeCharactersAndReplacesBrokenOnes)
{
    struct Case {
        std::string text;
        // Each U+FFFD stands for one broken piece, not for the whole damaged run: the three bytes
        // of the surrogate give three, while the cut ellipsis gives one.
        std::u32string codePoints;
    } cases[] = {
        {"Hey\xE2\x80\xA6", U"Hey\u2026"},
        {"don\xE2\x80\x99t", U"don\u2019t"},
        {"in  this", U"in  this"},
        {"\xF0\x9F\x92\x8D", U"\U0001F48D"},
        {"a\xE2\x80", U"a\uFFFD"},                // cut off at the end
        {"\x80z", U"\uFFFDz"},                    // stray continuation byte
        {"\xC0\xAF", U"\uFFFD\uFFFD"},            // overlong '/'
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate
        {"\xE2(x", U"\uFFFD(x"},                  // the sequence breaks at '('
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(utf8::decode(c.text), c.codePoints);
        // The length must agree with decode for broken text too, with each replacement counting as
        // one character.
        EXPECT_EQ(utf8::length(c.text), c.codePoints.size());
    }
    // Covers encoding with one, three and four bytes per character.
    EXPECT_EQ(utf8::encode(U"Hey\u2026 \U0001F48D"), "Hey\xE2\x80\xA6 \xF0\x9F\x92\x8D");
    // The typing effect shows whole characters only.
    const std::vector<std::string> prefixes = {"H", "He", "Hey", "Hey…", "Hey…"};
    // The last entry repeats because k = 5 asks for more characters than the four there are, which
    // gives the whole text.
    for (size_t k = 1; k <= prefixes.size(); ++k) EXPECT_EQ(utf8::prefix("Hey…", k), prefixes[k - 1]);
    EXPECT_EQ(utf8::prefix("Hey…", 0), "");
}

TEST_F(LabelText, MultibyteCharactersAreOneGlyphEachAndInTheFonts)
{
    for (const char* font : {kOpenSansBold, kComfortaaBold}) {
        for (const std::string text : {"Hey…", "I don’t know", "Raj – Simran"}) {
            SCOPED_TRACE(std::string(font) + ": " + text);
            Label* label = Label::createWithTTF(text, font, 30);
            ASSERT_TRUE(label->hasFont());
            const TextLayout& layout = label->getLayout();
            // "Hey…" is six bytes but four characters, so a count of bytes would fail here.
            EXPECT_EQ(label->getStringLength(), utf8::length(text));
            EXPECT_EQ(layout.glyphs.size(), utf8::length(text));
            // Glyph 0 is the one a font shows for characters it lacks. The code point is cast so
            // that a failure prints it as a number.
            for (const PlacedGlyph& g : layout.glyphs) EXPECT_NE(g.glyph, 0u) << static_cast<uint32_t>(g.codePoint);
        }
    }
    // The ellipsis is drawn as three dots about as wide as "...", not as a box or as bytes.
    Label* ellipsis = Label::createWithTTF("…", kOpenSansBold, 60);
    Label* dots = Label::createWithTTF("...", kOpenSansBold, 60);
    const auto [first, last] = inkColumns(ellipsis->getTexture()->getImage());
    const auto [dotsFirst, dotsLast] = inkColumns(dots->getTexture()->getImage());
    // The two are spaced a little differently, so their ink widths only have to be close.
    EXPECT_NEAR(last - first, dotsLast - dotsFirst, 12);
}

TEST_F(LabelText, MissingFontWarnsOnceAndGivesAnEmptyLabel)
{
    Label* first = Label::createWithTTF("Loading.", "NoSuchFont.ttf", 100);
    Label* second = Label::createWithTTF("Again", "NoSuchFont.ttf", 40, Size(200, 50));
    second->setOverflow(Label::Overflow::SHRINK);
    second->enableOutline({255, 0, 0, 255}, 3);
    second->setString("Changed");
    // Two labels and several changes to the second must still add up to a single warning for the
    // name.
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings.front().find("NoSuchFont.ttf"), std::string::npos);

    EXPECT_FALSE(first->hasFont());
    EXPECT_EQ(first->getTexture(), nullptr);
    // Without a font there is no text extent, so the unboxed label is empty, while the second one
    // keeps the box it was given.
    EXPECT_EQ(first->getContentSize(), Size(0, 0));
    EXPECT_EQ(second->getContentSize(), Size(200, 50));
    EXPECT_EQ(second->getString(), "Changed");
    scene->addChild(first);
    scene->addChild(second);
    director()->mainLoop(1.0 / 60);
    EXPECT_TRUE(renderer.quads.empty());
}

TEST_F(LabelText, UnreadableFontWarnsOnceAndGivesAnEmptyLabel)
{
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "label_text_test";
    std::filesystem::create_directories(dir);
    // The temporary stream closes at the end of this statement, so the contents are on disk before
    // a label opens the file.
    std::ofstream(dir / "Broken.ttf") << "this is not a font";
    // The labels below ask for the bare file name, so its directory has to be searched first.
    FileUtils::getInstance()->addSearchPath(dir.string());

    Label* a = Label::createWithTTF("one", "Broken.ttf", 30);
    Label* b = Label::createWithTTF("two", "Broken.ttf", 30);
    // Here the file exists and is found; what fails is reading it as a font.
    EXPECT_FALSE(a->hasFont());
    EXPECT_FALSE(b->hasFont());
    EXPECT_EQ(b->getTexture(), nullptr);
    EXPECT_EQ(warnings.size(), 1u);
    std::filesystem::remove_all(dir);
}

TEST_F(LabelText, FontsAreSharedPerFileAndSize)
{
    // The cache is shared by the whole process, so faces left by other tests have to go before
    // counting.
    FontCache::instance().clear();
    Label* a = Label::createWithTTF("one", kOpenSansBold, 30);
    Label* b = Label::createWithTTF("two", kOpenSansBold, 30);
    Label* c = Label::createWithTTF("three", kOpenSansBold, 50);
    a->getTexture();
    b->getTexture();
    // Two labels with the same file and size share one face; the label at size 50 then adds the
    // second.
    EXPECT_EQ(FontCache::instance().faceCount(), 1u);
    c->getTexture();
    EXPECT_EQ(FontCache::instance().faceCount(), 2u);
}
