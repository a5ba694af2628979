// A small streaming JSON writer for state dumps: objects, arrays, escaped strings, tidy numbers.
// Escaping is the engine's (engine/base/Json.h), so every dump writer agrees.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hosts {

// Writes compact JSON into a string. Commas are placed automatically; the caller pairs
// begin/end calls. Keys are only given inside objects.
class JsonWriter {
public:
    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();
    JsonWriter& key(std::string_view name);

    JsonWriter& value(std::string_view text);
    JsonWriter& value(const char* text) { return value(std::string_view(text ? text : "")); }
    JsonWriter& value(const std::string& text) { return value(std::string_view(text)); }
    JsonWriter& value(bool flag);
    JsonWriter& value(int number);
    JsonWriter& value(unsigned number);
    JsonWriter& value(int64_t number);
    JsonWriter& value(uint64_t number);
    // Shortest text that reads back as the same float (384, 0.75, 1.3333334).
    JsonWriter& value(float number);
    // Shortest text that reads back as the same double (741 / 60.0 prints as 12.35).
    JsonWriter& value(double number);
    JsonWriter& null();
    // Already-formed JSON (another module's toJson()); inserted as one value, unchecked.
    JsonWriter& raw(std::string_view json);

    // Shorthand for key(name).value(v).
    template <typename T>
    JsonWriter& field(std::string_view name, const T& v)
    {
        key(name);
        return value(v);
    }

    const std::string& str() const { return _out; }

    // The quoted, escaped form of `text`: UTF-8 passes through, control characters are escaped.
    static std::string quote(std::string_view text);

private:
    void beforeValue();

    std::string _out;
    // Per open container: whether it already holds an element.
    std::vector<bool> _hasElement;
    bool _afterKey = false;
};

}  // namespace hosts
