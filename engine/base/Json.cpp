// The state dumps' JSON writer.
#include "engine/base/Json.h"

#include "engine/base/Decimal.h"
#include "engine/base/Utf8Sequence.h"

#include <cmath>
#include <cstdio>

namespace stage::json {
namespace {

// Appends the quoted form to `out`, for keys, string values and quote() alike. Each pass consumes
// one whole sequence, so `i` always stands at the start of the next one.
void appendString(std::string& out, std::string_view text)
{
    out += '"';
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const utf8::Sequence sequence = utf8::sequenceAt(text, i);
        if (!sequence.wellFormed) {
            out += "\\ufffd";  // one per maximal subpart, as labels show it
            i += sequence.length;
            continue;
        }
        if (sequence.length > 1) {
            out.append(text.substr(i, sequence.length));
            i += sequence.length;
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

// Runs before anything is written as an element. In [1,2] the 1 finds false and sets it to true;
// the 2 finds true and writes the comma. At top level no container is open, so nothing is
// separated.
void Writer::beforeValue()
{
    // key() has already placed the comma for this pair, so its value must not add another.
    if (_afterKey) {
        _afterKey = false;
        return;
    }
    if (!_hasElement.empty()) {
        if (_hasElement.back()) _out += _layout == Layout::Spaced ? ", " : ",";
        _hasElement.back() = true;
    }
}

Writer& Writer::beginObject()
{
    beforeValue();
    _out += '{';
    // Pushed after beforeValue(), which has to mark the parent's entry, not this one.
    _hasElement.push_back(false);
    return *this;
}

Writer& Writer::endObject()
{
    _out += '}';
    // pop_back() on an empty vector is undefined, hence the check for an end without a begin.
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
    // -0 compares equal to 0, so it takes the "0" branch too. Widening to double first would print
    // a third as 0.3333333432674408.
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

// `json` must hold exactly one value: an empty text still counts as an element and leaves a bare
// comma or colon.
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
