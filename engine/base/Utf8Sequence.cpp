#include "engine/base/Utf8Sequence.h"

namespace stage::utf8 {

Sequence sequenceAt(std::string_view text, size_t i)
{
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) return {lead, 1, true};
    size_t length = 0;
    char32_t value = 0;
    // The second byte's range is narrower after these leads: that is what keeps out overlong
    // forms (E0, F0), surrogates (ED) and values past U+10FFFF (F4).
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, value = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, value = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return {kReplacement, 1, false};  // a continuation byte, C0, C1 or F5 to FF
    }
    for (size_t k = 1; k < length; ++k) {
        if (i + k >= text.size() || byte(i + k) < low || byte(i + k) > high) return {kReplacement, k, false};
        value = (value << 6) | (byte(i + k) & 0x3F);
        low = 0x80, high = 0xBF;
    }
    return {value, length, true};
}

}  // namespace stage::utf8
