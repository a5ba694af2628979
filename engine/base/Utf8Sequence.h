// One UTF-8 sequence, read by the table of well-formed byte sequences. Bytes that do not form
// one stand for U+FFFD each as a maximal subpart: the longest start of a well-formed sequence
// (at least one byte), so that where the text is cut never changes how the part before it reads.
#pragma once

#include <cstddef>
#include <string_view>

namespace stage::utf8 {

constexpr char32_t kReplacement = 0xFFFD;

struct Sequence {
    char32_t codePoint;  // kReplacement when ill-formed
    size_t length;       // bytes taken, 1 to 4
    bool wellFormed;
};

// The sequence starting at `i` (i < text.size()).
Sequence sequenceAt(std::string_view text, size_t i);

}  // namespace stage::utf8
