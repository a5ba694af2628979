// UTF-8 text as the engine handles it: decoding to code points and cutting at whole characters.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace stage::utf8 {

// Code points of `text`; each malformed or truncated sequence becomes one U+FFFD.
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view codePoints);
// Number of characters (code points), counted as decode() would.
size_t length(std::string_view text);
// The first `count` whole characters of `text` (all of it when it is shorter).
std::string prefix(std::string_view text, size_t count);

}  // namespace stage::utf8
