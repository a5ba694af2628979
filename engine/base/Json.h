// The one JSON writer of the state dumps: objects, arrays, escaped strings, numbers that read back.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace stage::json {

enum class Layout {
    Compact,  // {"a":1,"b":[1,2]}
    Spaced,   // {"a": 1, "b": [1, 2]}
};

// Writes JSON into a string. Commas are placed automatically; the caller pairs begin/end calls
// and gives keys only inside objects.
class Writer {
public:
    explicit Writer(Layout layout = Layout::Compact) : _layout(layout) {}

    Writer& beginObject();
    Writer& endObject();
    Writer& beginArray();
    Writer& endArray();
    Writer& key(std::string_view name);

    Writer& value(std::string_view text);
    Writer& value(const char* text) { return value(std::string_view(text ? text : "")); }
    Writer& value(const std::string& text) { return value(std::string_view(text)); }
    Writer& value(bool flag);
    Writer& value(int number) { return value(static_cast<int64_t>(number)); }
    Writer& value(unsigned number) { return value(static_cast<uint64_t>(number)); }
    Writer& value(int64_t number);
    Writer& value(uint64_t number);
    // Shortest text that reads back as the same float (384, 0.75, 0.33333334). JSON has no NaN
    // or infinity: they are written 0, so one broken value cannot break a whole dump; -0 is 0.
    Writer& value(float number);
    // The same for a double (741 / 60.0 is 12.35).
    Writer& value(double number);
    Writer& null();
    // Already-formed JSON (another writer's output), inserted as one value, unchecked.
    Writer& raw(std::string_view json);

    // Shorthand for key(name).value(v).
    template <typename T>
    Writer& field(std::string_view name, const T& v)
    {
        key(name);
        return value(v);
    }

    const std::string& str() const { return _out; }

    // The quoted, escaped form of `text`: UTF-8 passes through, control characters are escaped,
    // bytes that are not UTF-8 become U+FFFD, one per maximal subpart as labels decode them.
    static std::string quote(std::string_view text);

private:
    void beforeValue();

    Layout _layout;
    std::string _out;
    // Per open container: whether it already holds an element.
    std::vector<bool> _hasElement;
    bool _afterKey = false;
};

}  // namespace stage::json
