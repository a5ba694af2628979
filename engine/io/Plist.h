// XML property lists (as particle systems are stored) read into a small tree of values.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace stage {

class PlistValue {
public:
    enum class Type { Invalid, Dict, Array, String, Real, Integer, Bool, Data, Date };

    Type type = Type::Invalid;
    std::map<std::string, PlistValue> dict;
    std::vector<PlistValue> array;
    std::string string;  // strings and dates (ISO 8601 text as written)
    double number = 0;   // reals and integers
    bool boolean = false;
    std::vector<uint8_t> bytes;

    bool isValid() const { return type != Type::Invalid; }
    bool isNumber() const { return type == Type::Real || type == Type::Integer; }

    // The dict entry for `key`, or null (also when this is not a dict).
    const PlistValue* find(const std::string& key) const;
    // Reals, integers and booleans as numbers; numeric strings too, since some tools write numbers that way.
    double asNumber(double fallback = 0) const;
    // Convenience for dicts: the entry as a number / string, or the fallback when absent or of another kind.
    double numberAt(const std::string& key, double fallback = 0) const;
    std::string stringAt(const std::string& key, const std::string& fallback = {}) const;
};

// The value inside <plist>…</plist>; Invalid with `error` set when the text is not a well-formed plist.
PlistValue parsePlist(std::string_view xml, std::string* error = nullptr);
// Reads and parses a file by full path; a missing file is an error like any other.
PlistValue readPlistFile(const std::string& path, std::string* error = nullptr);

}  // namespace stage
