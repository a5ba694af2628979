// UTF-8 decoding of ill-formed text: one U+FFFD per maximal subpart, so a prefix decodes as a prefix.
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

#include <string>

using namespace stage;

namespace {

// Ill-formed text of every kind, each with its decoding.
const struct Case {
    const char* name;
    // The first text is split into several literals because a \x escape takes in each hex digit
    // that follows: "\xC2b" would be read as one escape.
    std::string text;
    // A sequence that starts well and is cut short gives one U+FFFD, as F0 9F 92 does. In E0 80 AF
    // the second byte is already not allowed after E0, so each of the three bytes gives its own.
    std::u32string codePoints;
} kCases[] = {
    {"the standard's own example",
     "a\xF1\x80\x80\xE1\x80\xC2"
     "b\x80"
     "c\x80\xBF"
     "d",
     U"a\uFFFD\uFFFD\uFFFDb\uFFFDc\uFFFD\uFFFDd"},
    {"a typed name gone wrong", "\xE9\x37\xE9\xB7\x41\x41\xF2\xED\xAD\xAD\xAD\xAD\xFF\x2B",
     U"\uFFFD7\uFFFDAA\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD+"},
    {"cut at the end", "a\xF0\x9F\x92", U"a\uFFFD"},
    {"cut before a character", "\xE1\x80\xE1\x80\x80", U"\uFFFD\u1000"},
    {"overlong three bytes", "\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},
    {"smallest three bytes", "\xE0\xA0\x80", U"\u0800"},
    {"overlong four bytes", "\xF0\x8F\xBF\xBF", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
    {"smallest four bytes", "\xF0\x90\x80\x80", U"\U00010000"},
    {"a surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
    {"a surrogate cut short", "\xED\xA0", U"\uFFFD\uFFFD"},
    {"an overlong form cut short", "\xF0\x80\x80", U"\uFFFD\uFFFD\uFFFD"},
    {"last before the surrogates", "\xED\x9F\xBF", U"\uD7FF"},
    {"largest code point", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
    {"past the largest", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
    {"leads that never start one", "\xC0\xC1\xF5\xFF\x80z", U"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFDz"},
    {"a two-byte lead and a space", "\xC3 \xC3\xA9", U"\uFFFD \u00E9"},
};

}  // namespace

TEST(Utf8, IllFormedTextIsOneReplacementPerMaximalSubpart)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(utf8::decode(c.text), c.codePoints);
        EXPECT_EQ(utf8::length(c.text), c.codePoints.size());
        // The encoded text is not compared with the original bytes, since U+FFFD encodes to its
        // own three bytes and not to the broken ones it replaced.
        EXPECT_EQ(utf8::decode(utf8::encode(c.codePoints)), c.codePoints) << "the decoding encodes and reads back";
    }
}

TEST(Utf8, APrefixOfNCharactersHasNCharactersAndDecodesAsThePrefixOfTheDecoding)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::u32string whole = utf8::decode(c.text);
        // Goes one past the length to cover a request for more characters than there are; substr
        // likewise stops at the end.
        for (size_t n = 0; n <= whole.size() + 1; ++n) {
            SCOPED_TRACE(n);
            const std::string cut = utf8::prefix(c.text, n);
            // For "a\xF0\x9F\x92", n = 1 must give "a" alone and n = 2 all four bytes, as the cut
            // sequence counts as one character.
            EXPECT_EQ(utf8::decode(cut), whole.substr(0, n));
            // The cut has to return the broken bytes as they were, without putting the replacement
            // character in their place.
            EXPECT_EQ(c.text.compare(0, cut.size(), cut), 0) << "a prefix of the bytes";
        }
        // Asking for the exact length must also keep ill-formed bytes at the very end.
        EXPECT_EQ(utf8::prefix(c.text, whole.size()), c.text);
    }
}
