// Reads JSON text back into values: enough for the host to look at its own state dump.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hosts {

struct JsonValue {
    enum class Kind { Null, Bool, Number, String, Array, Object };
    Kind kind = Kind::Null;
    bool flag = false;
    double number = 0;
    std::string text;                                        // a string's text; a number as it was written
    std::vector<JsonValue> items;                            // an array's elements
    std::vector<std::pair<std::string, JsonValue>> members;  // an object's members, in order

    // The member named `key` of an object, or null.
    const JsonValue* find(std::string_view key) const;
};

// Nullopt, with `error` saying where, for text that is not one JSON value (or nests deeper than 256).
std::optional<JsonValue> parseJson(std::string_view text, std::string* error = nullptr);

}  // namespace hosts
