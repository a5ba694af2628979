// UTF-8 text as the engine handles it: decoding to code points and cutting at whole characters.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace stage::utf8 {

// Code points of `text`; each ill-formed part becomes one U+FFFD per maximal subpart (a truncated
// sequence is one, a byte that cannot start or continue one is one), so the decoding of a prefix
// is a prefix of the decoding.
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view codePoints);
// Number of characters (code points), counted as decode() would.
size_t length(std::string_view text);
// The first `count` whole characters of `text` (all of it when it is shorter).
std::string prefix(std::string_view text, size_t count);

}  // namespace stage::utf8
