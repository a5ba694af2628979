// The state dumps' JSON writer.
#include "engine/base/Json.h"

#include "engine/base/Decimal.h"

#include <cmath>
#include <cstdio>

namespace stage::json {
namespace {

// Length of the valid UTF-8 sequence at `i`, or 0 when the bytes there are not one.
size_t utf8SequenceLength(std::string_view text, size_t i)
{
    // Going through unsigned char keeps bytes from 0x80 up positive where char is signed, so the
    // range tests below hold.
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    size_t length = 0;
    uint32_t code = 0;
    if (lead < 0x80) return 1;
    // C0 and C1 could only begin overlong forms, and F5 upward only values past U+10FFFF, so they
    // fall through to 0 together with stray continuation bytes.
    if (lead >= 0xC2 && lead <= 0xDF) { length = 2; code = lead & 0x1F; }
    else if (lead >= 0xE0 && lead <= 0xEF) { length = 3; code = lead & 0x0F; }
    else if (lead >= 0xF0 && lead <= 0xF4) { length = 4; code = lead & 0x07; }
    else return 0;
    // A sequence cut off by the end of the text is refused before its missing bytes are read.
    if (i + length > text.size()) return 0;
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: E2 82 AC starts as 2, becomes 0x82, then 0x20AC.
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    if ((length == 3 && code < 0x800) || (length == 4 && (code < 0x10000 || code > 0x10FFFF))) return 0;
    if (code >= 0xD800 && code <= 0xDFFF) return 0;
    return length;
}

void appendString(std::string& out, std::string_view text)
{
    out += '"';
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const size_t length = utf8SequenceLength(text, i);
        // Only one byte is skipped, so reading picks up again at the next possible lead byte; E2
        // 82 before a quote gives two replacements and the quote is still escaped.
        if (length == 0) {
            out += "\\ufffd";
            ++i;
            continue;
        }
        if (length > 1) {
            out.append(text.substr(i, length));
            i += length;
            continue;
        }
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20 || c == 0x7F) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                out += escaped;
            } else {
                out += static_cast<char>(c);
            }
        }
        ++i;
    }
    out += '"';
}

}  // namespace

// Runs before every key and value and places the comma. In {"a":1,"b":2} the key "a" finds false
// and sets it true, its value only clears _afterKey, and the key "b" finds true and writes the
// comma.
void Writer::beforeValue()
{
    if (_afterKey) {
        _afterKey = false;
        return;
    }
    // With no container open, top-level values are written without a separator.
    if (!_hasElement.empty()) {
        if (_hasElement.back()) _out += _layout == Layout::Spaced ? ", " : ",";
        _hasElement.back() = true;
    }
}

Writer& Writer::beginObject()
{
    beforeValue();
    _out += '{';
    // Pushed after beforeValue(), which has to mark the parent's entry and not this new one.
    _hasElement.push_back(false);
    return *this;
}

Writer& Writer::endObject()
{
    _out += '}';
    if (!_hasElement.empty()) _hasElement.pop_back();
    return *this;
}

Writer& Writer::beginArray()
{
    beforeValue();
    _out += '[';
    _hasElement.push_back(false);
    return *this;
}

Writer& Writer::endArray()
{
    _out += ']';
    if (!_hasElement.empty()) _hasElement.pop_back();
    return *this;
}

Writer& Writer::key(std::string_view name)
{
    beforeValue();
    appendString(_out, name);
    _out += _layout == Layout::Spaced ? ": " : ":";
    // The next value belongs to this key, so it must not get a comma of its own.
    _afterKey = true;
    return *this;
}

Writer& Writer::value(std::string_view text)
{
    beforeValue();
    appendString(_out, text);
    return *this;
}

Writer& Writer::value(bool flag)
{
    beforeValue();
    _out += flag ? "true" : "false";
    return *this;
}

Writer& Writer::value(int64_t number)
{
    beforeValue();
    _out += std::to_string(number);
    return *this;
}

Writer& Writer::value(uint64_t number)
{
    beforeValue();
    _out += std::to_string(number);
    return *this;
}

Writer& Writer::value(float number)
{
    beforeValue();
    // Stays in float: widened to double first, 0.1f would print as 0.10000000149011612.
    _out += std::isfinite(number) && number != 0 ? decimal::shortest(number) : "0";
    return *this;
}

Writer& Writer::value(double number)
{
    beforeValue();
    _out += std::isfinite(number) && number != 0 ? decimal::shortest(number) : "0";
    return *this;
}

Writer& Writer::null()
{
    beforeValue();
    _out += "null";
    return *this;
}

Writer& Writer::raw(std::string_view json)
{
    beforeValue();
    _out += json;
    return *this;
}

std::string Writer::quote(std::string_view text)
{
    std::string out;
    appendString(out, text);
    return out;
}

}  // namespace stage::json
