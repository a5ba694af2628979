// The state dump's JSON writer.
#include "hosts/common/Json.h"

#include "engine/base/Json.h"

namespace hosts {

// Builds JSON by appending to one string, with beforeValue() called ahead of each value, opening
// bracket and key to decide on a comma. _hasElement holds one flag per open container, innermost
// last, so a comma goes before every element but the first. A key takes the comma for its pair and
// sets _afterKey, so that its value adds none. In {"a":1,"b":[2]} the key b writes the comma, the
// array clears _afterKey and pushes a fresh false, and 2 follows without a comma.
void JsonWriter::beforeValue()
{
    if (_afterKey) {
        _afterKey = false;
        return;
    }
    if (!_hasElement.empty()) {
        if (_hasElement.back()) _out += ',';
        _hasElement.back() = true;
    }
}

JsonWriter& JsonWriter::beginObject()
{
    beforeValue();
    _out += '{';
    _hasElement.push_back(false);
    return *this;
}

JsonWriter& JsonWriter::endObject()
{
    _out += '}';
    // Closing needs no comma work, as the container was counted in its parent when it opened.
    // Without the test an unmatched end would pop an empty vector.
    if (!_hasElement.empty()) _hasElement.pop_back();
    return *this;
}

JsonWriter& JsonWriter::beginArray()
{
    beforeValue();
    _out += '[';
    _hasElement.push_back(false);
    return *this;
}

JsonWriter& JsonWriter::endArray()
{
    _out += ']';
    if (!_hasElement.empty()) _hasElement.pop_back();
    return *this;
}

JsonWriter& JsonWriter::key(std::string_view name)
{
    beforeValue();
    _out += quote(name);
    _out += ':';
    _afterKey = true;
    return *this;
}

JsonWriter& JsonWriter::value(std::string_view text)
{
    beforeValue();
    _out += quote(text);
    return *this;
}

JsonWriter& JsonWriter::value(bool flag)
{
    beforeValue();
    _out += flag ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::value(int number) { return value(static_cast<int64_t>(number)); }
JsonWriter& JsonWriter::value(unsigned number) { return value(static_cast<uint64_t>(number)); }

JsonWriter& JsonWriter::value(int64_t number)
{
    beforeValue();
    _out += std::to_string(number);
    return *this;
}

JsonWriter& JsonWriter::value(uint64_t number)
{
    beforeValue();
    _out += std::to_string(number);
    return *this;
}

JsonWriter& JsonWriter::value(float number)
{
    beforeValue();
    // JSON has no NaN or infinity; a broken value must not break the whole dump.
    if (number == 0) number = 0;  // no "-0"
    stage::json::appendNumber(_out, number);
    return *this;
}

JsonWriter& JsonWriter::value(double number)
{
    beforeValue();
    // Negative zero compares equal to 0, so this replaces it with plain zero.
    if (number == 0) number = 0;
    stage::json::appendNumber(_out, number);
    return *this;
}

JsonWriter& JsonWriter::null()
{
    beforeValue();
    _out += "null";
    return *this;
}

JsonWriter& JsonWriter::raw(std::string_view json)
{
    beforeValue();
    _out += json;
    return *this;
}

std::string JsonWriter::quote(std::string_view text)
{
    std::string out;
    stage::json::appendString(out, text);
    return out;
}

}  // namespace hosts
