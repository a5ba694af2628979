// Any bytes through the text and number encodings the dumps and labels rely on:
// - UTF-8: the decoding of a prefix is a prefix of the decoding, and it encodes and reads back;
// - JSON quoting: well-formed UTF-8 that a JSON reader reads as the labels' decoding;
// - Decimal: the shortest text of a double or float reads back as the same bits, and a text
//   that parses writes and reads back as the same value.
#include "engine/base/Decimal.h"
#include "engine/base/Json.h"
#include "engine/base/Utf8Sequence.h"
#include "engine/text/Utf8.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

void require(bool condition)
{
    if (!condition) __builtin_trap();
}

bool wellFormed(std::string_view text)
{
    for (size_t i = 0; i < text.size();) {
        const stage::utf8::Sequence sequence = stage::utf8::sequenceAt(text, i);
        if (!sequence.wellFormed) return false;
        i += sequence.length;
    }
    return true;
}

void checkUtf8(std::string_view text)
{
    using namespace stage::utf8;
    const std::u32string whole = decode(text);
    require(length(text) == whole.size());
    for (char32_t c : whole) require(c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF));
    // Every cut for short texts; a few for long ones, so a run stays linear.
    const size_t step = whole.size() <= 64 ? 1 : whole.size() / 7;
    for (size_t n = 0; n <= whole.size() + 1; n += step) {
        const std::string cut = prefix(text, n);
        require(text.substr(0, cut.size()) == cut);
        require(decode(cut) == whole.substr(0, n));
    }
    const std::string encoded = encode(whole);
    require(wellFormed(encoded));
    require(decode(encoded) == whole);
    if (wellFormed(text)) require(encoded == text);
}

void checkQuote(std::string_view text)
{
    const std::string quoted = stage::json::Writer::quote(text);
    require(quoted.size() >= 2 && quoted.front() == '"' && quoted.back() == '"');
    require(wellFormed(quoted));
    for (char c : quoted) require(static_cast<unsigned char>(c) >= 0x20);
    const nlohmann::json read = nlohmann::json::parse(quoted, nullptr, false);
    require(!read.is_discarded() && read.is_string());
    require(read.get<std::string>() == stage::utf8::encode(stage::utf8::decode(text)));
}

bool sameDouble(double a, double b) { return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0; }

void checkDecimal(const uint8_t* data, size_t size, std::string_view text)
{
    using namespace stage::decimal;
    if (size >= sizeof(double)) {
        double value;
        std::memcpy(&value, data, sizeof value);
        double back = 0;
        require(parse(shortest(value), back));
        require(sameDouble(back, value));
    }
    if (size >= sizeof(float)) {
        float value;
        std::memcpy(&value, data, sizeof value);
        const std::string written = shortest(value);
        double back = 0;
        require(parse(written, back));
        const float asFloat = std::strtof(written.c_str(), nullptr);
        require((std::isnan(value) && std::isnan(asFloat)) || std::memcmp(&asFloat, &value, sizeof value) == 0);
    }
    double read = 12345.0;
    if (parse(text, read)) {
        double again = 0;
        require(parse(shortest(read), again));
        require(sameDouble(again, read));
    } else {
        require(read == 12345.0);  // a refused text leaves the value as it was
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkUtf8(text);
    checkQuote(text);
    checkDecimal(data, size, text);
    return 0;
}
