// Small helpers for writing JSON text: strings escaped (invalid UTF-8 replaced), numbers that read back exactly.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace stage::json {

// Appends `text` as a quoted JSON string; bytes that are not valid UTF-8 become U+FFFD.
void appendString(std::string& out, std::string_view text);
// Shortest text that reads back as the same value; NaN and infinities (not JSON) become 0.
void appendNumber(std::string& out, double value);
void appendNumber(std::string& out, float value);
void appendNumber(std::string& out, int64_t value);
void appendNumber(std::string& out, uint64_t value);
inline void appendNumber(std::string& out, int value) { appendNumber(out, static_cast<int64_t>(value)); }
inline void appendNumber(std::string& out, unsigned value) { appendNumber(out, static_cast<uint64_t>(value)); }
void appendBool(std::string& out, bool value);

}  // namespace stage::json
