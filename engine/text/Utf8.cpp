// A strict UTF-8 decoder: overlong forms, surrogates and values past U+10FFFF are rejected.
#include "engine/text/Utf8.h"

namespace stage::utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes the character starting at `i`, advancing `i` past it (past one byte when malformed).
char32_t next(std::string_view text, size_t& i)
{
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t value = 0, minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, value = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, value = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, value = lead & 0x07, minimum = 0x10000;
    } else {
        return kReplacement;  // a stray continuation byte or an invalid lead
    }
    size_t j = i;
    for (int k = 0; k < extra; ++k, ++j) {
        // A cut-short sequence is one bad character; decoding resumes at the byte that broke it.
        if (j >= text.size() || (static_cast<unsigned char>(text[j]) & 0xC0) != 0x80) {
            i = j;
            return kReplacement;
        }
        const auto byte = static_cast<unsigned char>(text[j]);
        value = (value << 6) | (byte & 0x3F);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return kReplacement;
    i = j;
    return value;
}

}  // namespace

std::u32string decode(std::string_view text)
{
    std::u32string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) out.push_back(next(text, i));
    return out;
}

std::string encode(std::u32string_view codePoints)
{
    std::string out;
    for (char32_t c : codePoints) {
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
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
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++count) next(text, i);
    return count;
}

std::string prefix(std::string_view text, size_t count)
{
    size_t i = 0;
    for (size_t k = 0; k < count && i < text.size(); ++k) next(text, i);
    return std::string(text.substr(0, i));
}

}  // namespace stage::utf8
