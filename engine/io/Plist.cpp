// Property-list parsing with pugixml: <plist> holding one value of dict, array, string, real, integer, bool, data or date.
#include "engine/io/Plist.h"

#include "engine/base/Decimal.h"

#include <pugixml.hpp>

#include <charconv>
#include <cstring>
#include <fstream>
#include <iterator>

namespace stage {
namespace {

// Deep enough for any real file, shallow enough that hostile nesting cannot exhaust the stack.
constexpr int kMaxDepth = 256;

// Returns a view into the caller's text, not a copy, so that text must outlive the result. Text of
// nothing but whitespace gives an empty view.
std::string_view trimmed(std::string_view text)
{
    const char* space = " \t\r\n";
    const size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(space);
    return text.substr(first, last - first + 1);
}

// The number readers take no '+'; drop one, but only when a number follows ("+-5" stays malformed).
std::string_view withoutPlus(std::string_view text)
{
    // "+5" becomes "5", while a lone "+" is left for the number reader to refuse.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    return text;
}

// The whole text as a decimal number, whatever the C locale says the decimal point is.
bool parseDecimal(std::string_view text, double& out)
{
    const std::string_view digits = withoutPlus(trimmed(text));
    if (digits.empty()) return false;
    return decimal::parse(digits, out);
}

// Carries one document's parse. The parse methods fill their out argument and return false on
// failure, when out may be half filled; parsePlist then discards the whole value and reports the
// error kept here.
struct Parser {
    std::string error;

    // Always returns false, so a caller can fail and return in one statement. The first message is
    // the one kept.
    bool fail(const std::string& message)
    {
        if (error.empty()) error = message;
        return false;
    }

    // Joins the pieces, because a comment or a CDATA section splits an element's text into several
    // nodes. Text inside nested elements is not included.
    static std::string textOf(const pugi::xml_node& node)
    {
        std::string text;
        for (const pugi::xml_node& child : node.children())
            if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) text += child.value();
        return text;
    }

    // Tries signed, then unsigned, so values from 2^63 up to 2^64 - 1 are read as well:
    // 9223372036854775808 overflows the first attempt and passes the second. The result is a
    // double, exact for every integer only up to 2^53.
    bool parseInteger(std::string_view text, double& out)
    {
        const std::string_view digits = withoutPlus(trimmed(text));
        long long value = 0;
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // Requiring the end of the text to be reached refuses "12px", which from_chars alone would
        // read as 12.
        if (ec == std::errc() && end == digits.data() + digits.size() && !digits.empty()) {
            out = static_cast<double>(value);
            return true;
        }
        unsigned long long large = 0;
        auto [endLarge, ecLarge] = std::from_chars(digits.data(), digits.data() + digits.size(), large);
        if (ecLarge == std::errc() && endLarge == digits.data() + digits.size() && !digits.empty()) {
            out = static_cast<double>(large);
            return true;
        }
        return fail("bad <integer> \"" + std::string(text) + "\"");
    }

    bool parseReal(std::string_view text, double& out)
    {
        if (parseDecimal(text, out)) return true;
        return fail("bad <real> \"" + std::string(text) + "\"");
    }

    static int base64Digit(char c)
    {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    }

    // Collects six bits per digit and emits a byte once eight are waiting. For "TQ==", T is 19 and
    // Q is 16, so bits is 19 * 64 + 16 = 1232 with 12 bits held; shifting right by 4 gives 77, the
    // letter M, and the 4 spare bits are dropped. Missing padding is accepted.
    bool parseBase64(std::string_view text, std::vector<uint8_t>& out)
    {
        uint32_t bits = 0;
        int bitCount = 0;
        int digits = 0;
        bool padding = false;
        for (char c : text) {
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
            if (c == '=') {
                padding = true;
                continue;
            }
            const int digit = base64Digit(c);
            // Once an "=" has been seen only more of them or whitespace may follow.
            if (digit < 0 || padding) return fail("bad <data>: not base64");
            // Bits already emitted stay in the upper part and fall off the top in time; at most 12
            // are pending, so the 32 bits are enough.
            bits = (bits << 6) | static_cast<uint32_t>(digit);
            bitCount += 6;
            ++digits;
            if (bitCount >= 8) {
                bitCount -= 8;
                out.push_back(static_cast<uint8_t>((bits >> bitCount) & 0xFF));
            }
        }
        // One digit alone in its group carries only 6 bits: no whole byte, so the text was cut.
        if (digits % 4 == 1) return fail("bad <data>: truncated base64");
        return true;
    }

    // Walks the children in pairs, a key and then its value, passing over nodes that are not
    // elements. parseValue calls this for a dict and is called back for each value, with the depth
    // raised by one.
    bool parseDict(const pugi::xml_node& node, PlistValue& out, int depth)
    {
        out.type = PlistValue::Type::Dict;
        pugi::xml_node child = node.first_child();
        for (; child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) continue;
            if (std::strcmp(child.name(), "key") != 0)
                return fail(std::string("<dict> holds <") + child.name() + "> where a <key> belongs");
            const std::string key = textOf(child);
            pugi::xml_node valueNode = child.next_sibling();
            while (valueNode && valueNode.type() != pugi::node_element) valueNode = valueNode.next_sibling();
            // Two keys in a row mean the first has no value; without this test the second key
            // would be taken for the value.
            if (!valueNode || std::strcmp(valueNode.name(), "key") == 0)
                return fail("<key>" + key + "</key> has no value");
            PlistValue value;
            if (!parseValue(valueNode, value, depth + 1)) return false;
            out.dict.insert_or_assign(key, std::move(value));  // a repeated key keeps the last value
            // Moves on to the value, so that the loop's next_sibling steps to the following key.
            child = valueNode;
        }
        return true;
    }

    // Picks the reader by element name. The top value has depth 0, so depth 256 still parses and
    // 257 fails; each level uses stack through the recursion.
    bool parseValue(const pugi::xml_node& node, PlistValue& out, int depth)
    {
        if (depth > kMaxDepth) return fail("plist nested too deeply");
        const std::string_view name = node.name();
        if (name == "dict") return parseDict(node, out, depth);
        if (name == "array") {
            out.type = PlistValue::Type::Array;
            for (const pugi::xml_node& child : node.children()) {
                if (child.type() != pugi::node_element) continue;
                // The reference from emplace_back stays valid during the call, since the recursion
                // grows only the new element's own containers, not this array.
                if (!parseValue(child, out.array.emplace_back(), depth + 1)) return false;
            }
            return true;
        }
        if (name == "string" || name == "date") {
            out.type = name == "string" ? PlistValue::Type::String : PlistValue::Type::Date;
            // A date is kept as its text and not checked.
            out.string = textOf(node);
            return true;
        }
        if (name == "real") {
            out.type = PlistValue::Type::Real;
            return parseReal(textOf(node), out.number);
        }
        if (name == "integer") {
            out.type = PlistValue::Type::Integer;
            return parseInteger(textOf(node), out.number);
        }
        if (name == "true" || name == "false") {
            out.type = PlistValue::Type::Bool;
            out.boolean = name == "true";
            // The number is set too, because asNumber returns it for a Bool.
            out.number = out.boolean ? 1 : 0;
            return true;
        }
        if (name == "data") {
            out.type = PlistValue::Type::Data;
            return parseBase64(textOf(node), out.bytes);
        }
        return fail("unknown plist element <" + std::string(name) + ">");
    }
};

// Sets the message, if the caller wants one, and returns a default value, so that each error exit
// is a single return.
PlistValue failed(std::string* error, const std::string& message)
{
    if (error) *error = message;
    return {};
}

}  // namespace

// Gives null both for a missing key and for a value that is not a dict, so lookups need no type
// check first. The pointer refers into this value's dict and lasts only as long as that entry.
const PlistValue* PlistValue::find(const std::string& key) const
{
    if (type != Type::Dict) return nullptr;
    auto it = dict.find(key);
    return it == dict.end() ? nullptr : &it->second;
}

double PlistValue::asNumber(double fallback) const
{
    switch (type) {
    case Type::Real:
    case Type::Integer:
    case Type::Bool: return number;
    // A string holding a number counts as one: " 12.5 " gives 12.5, and "abc" gives the fallback.
    case Type::String: {
        double value = 0;
        return parseDecimal(string, value) ? value : fallback;
    }
    default: return fallback;
    }
}

// The fallback covers a missing key as well as a value with no numeric reading.
double PlistValue::numberAt(const std::string& key, double fallback) const
{
    const PlistValue* value = find(key);
    return value ? value->asNumber(fallback) : fallback;
}

std::string PlistValue::stringAt(const std::string& key, const std::string& fallback) const
{
    const PlistValue* value = find(key);
    // Only a String counts here; numbers and dates are not converted and give the fallback.
    return value && value->type == Type::String ? value->string : fallback;
}

PlistValue parsePlist(std::string_view xml, std::string* error)
{
    // Clears a message left by an earlier call, so after a success the string is empty.
    if (error) error->clear();
    pugi::xml_document document;
    // Keep whitespace-only text when it is all a <string> holds.
    const pugi::xml_parse_result result =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!result)
        return failed(error, std::string("malformed XML: ") + result.description() + " at offset " +
                                 std::to_string(result.offset));

    const pugi::xml_node root = document.document_element();
    if (std::strcmp(root.name(), "plist") != 0)
        return failed(error, std::string("root element is <") + root.name() + ">, not <plist>");

    pugi::xml_node valueNode;
    for (const pugi::xml_node& child : root.children()) {
        if (child.type() != pugi::node_element) continue;
        // valueNode is already set when a second element turns up, so two top-level values are
        // refused, not silently cut to one.
        if (valueNode) return failed(error, "<plist> holds more than one value");
        valueNode = child;
    }
    if (!valueNode) return failed(error, "<plist> holds no value");

    Parser parser;
    PlistValue value;
    if (!parser.parseValue(valueNode, value, 0)) return failed(error, parser.error);
    return value;
}

PlistValue readPlistFile(const std::string& path, std::string* error)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) return failed(error, "cannot open plist file \"" + path + "\"");
    // The extra parentheses around the first argument keep this from being read as a function
    // declaration.
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    PlistValue value = parsePlist(text, error);
    // Parse errors do not name the file, so the path is put in front; the failed open above
    // already includes it.
    if (!value.isValid() && error) *error = "\"" + path + "\": " + *error;
    return value;
}

}  // namespace stage
