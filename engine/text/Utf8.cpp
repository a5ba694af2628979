// Decoding by the one rule of engine/base/Utf8Sequence.h, and encoding of code points.
#include "engine/text/Utf8.h"

#include "engine/base/Utf8Sequence.h"

namespace stage::utf8 {
namespace {

// Decodes the character starting at `i`, advancing `i` past it.
char32_t next(std::string_view text, size_t& i)
{
    // Callers keep `i` inside the text, and their loops end only if every sequence has a length of
    // at least 1.
    const Sequence sequence = sequenceAt(text, i);
    i += sequence.length;
    return sequence.codePoint;
}

}  // namespace

std::u32string decode(std::string_view text)
{
    std::u32string out;
    // Enough for any input, as each code point uses up at least one byte.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) out.push_back(next(text, i));
    return out;
}

std::string encode(std::u32string_view codePoints)
{
    std::string out;
    for (char32_t c : codePoints) {
        // Surrogates and values past the Unicode range have no UTF-8 form. Replacing them before
        // the length is chosen keeps the last branch within four bytes.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            // U+00E9 becomes C3 A9.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            // U+20AC becomes E2 82 AC: the top 4 bits, then two groups of 6.
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

size_t length(std::string_view text)
{
    // Walks the text with the same step as decode(), but builds no string.
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++count) next(text, i);
    return count;
}

std::string prefix(std::string_view text, size_t count)
{
    size_t i = 0;
    for (size_t k = 0; k < count && i < text.size(); ++k) next(text, i);
    // Cuts the original bytes where the walk stopped, so ill-formed parts are copied as they are,
    // not replaced. A count of 0 gives an empty string.
    return std::string(text.substr(0, i));
}

}  // namespace stage::utf8
