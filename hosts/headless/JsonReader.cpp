// A strict recursive-descent JSON reader; strings come back as UTF-8.
#include "hosts/headless/JsonReader.h"

#include "hosts/headless/NumberText.h"

namespace hosts {
namespace {

// Reads a JSON text into a tree of JsonValue in one forward pass. The reading methods share a
// position that each moves past what it has consumed, and the first character of a value decides
// which of them takes over. Objects and arrays come back to readValue for their contents, one
// level deeper. A false return travels straight up to document(), which turns it into a message
// with an offset. Position and error are not reset, so a Reader serves for one document.
constexpr int kMaxDepth = 256;

// Holds only a view of the text, which must outlive the reader; the values it produces own their
// strings.
class Reader {
public:
    explicit Reader(std::string_view text) : _text(text) {}

    std::optional<JsonValue> document(std::string* error)
    {
        JsonValue value;
        bool ok = readValue(value, 0);
        skipBlanks();
        // Without this check "1 2" would pass as the number 1.
        if (ok && _pos != _text.size()) ok = fail("text after the value");
        if (!ok) {
            // The offset is where reading stopped: "[1 2]" fails at 3, after the blank. For a bad
            // escape it is already past the offending character.
            if (error) *error = _error + " at offset " + std::to_string(_pos);
            return std::nullopt;
        }
        return value;
    }

private:
    bool fail(const char* what)
    {
        // The first reason is kept; returning false lets callers fail and return in one statement.
        if (_error.empty()) _error = what;
        return false;
    }

    void skipBlanks()
    {
        while (_pos < _text.size() &&
               (_text[_pos] == ' ' || _text[_pos] == '\t' || _text[_pos] == '\n' || _text[_pos] == '\r'))
            ++_pos;
    }

    // Blanks are consumed even when `c` is not found, which is harmless because they mean nothing
    // between tokens.
    bool take(char c)
    {
        skipBlanks();
        if (_pos < _text.size() && _text[_pos] == c) {
            ++_pos;
            return true;
        }
        return false;
    }

    bool word(std::string_view w)
    {
        if (_text.substr(_pos, w.size()) != w) return fail("unknown word");
        _pos += w.size();
        return true;
    }

    // `out` must be a fresh value, as the callers here pass: "false" does not write the flag, and
    // strings and members are appended.
    bool readValue(JsonValue& out, int depth)
    {
        // Bounds the recursion, and so the stack a deeply nested text can use. The outermost value
        // is at depth 0, so a value inside 257 nested arrays is refused.
        if (depth > kMaxDepth) return fail("nested too deep");
        skipBlanks();
        if (_pos >= _text.size()) return fail("missing value");
        const char c = _text[_pos];
        switch (c) {
        case '{': return readObject(out, depth);
        case '[': return readArray(out, depth);
        case '"': out.kind = JsonValue::Kind::String; return readString(out.text);
        case 't':
            out.kind = JsonValue::Kind::Bool;
            out.flag = true;
            return word("true");
        case 'f': out.kind = JsonValue::Kind::Bool; return word("false");
        case 'n': out.kind = JsonValue::Kind::Null; return word("null");
        default: return readNumber(out);
        }
    }

    bool readObject(JsonValue& out, int depth)
    {
        out.kind = JsonValue::Kind::Object;
        ++_pos;
        if (take('}')) return true;
        do {
            skipBlanks();
            std::string key;
            // Checked here because readString skips its first character unseen. It also refuses a
            // trailing comma, as a key must follow each comma.
            if (_pos >= _text.size() || _text[_pos] != '"') return fail("expected a key");
            if (!readString(key)) return false;
            if (!take(':')) return fail("expected ':'");
            JsonValue value;
            if (!readValue(value, depth + 1)) return false;
            // Repeated keys are all kept, in written order; find() returns the first.
            out.members.emplace_back(std::move(key), std::move(value));
        } while (take(','));
        return take('}') || fail("expected ',' or '}'");
    }

    bool readArray(JsonValue& out, int depth)
    {
        out.kind = JsonValue::Kind::Array;
        ++_pos;
        if (take(']')) return true;
        do {
            JsonValue value;
            if (!readValue(value, depth + 1)) return false;
            out.items.push_back(std::move(value));
        } while (take(','));
        return take(']') || fail("expected ',' or ']'");
    }

    bool readNumber(JsonValue& out)
    {
        const size_t start = _pos;
        // Gathers the run of characters a number may contain without checking their order, so
        // "1-2" goes to parseJsonNumber whole.
        while (_pos < _text.size() && std::string_view("+-.eE0123456789").find(_text[_pos]) != std::string_view::npos)
            ++_pos;
        const std::string_view written = _text.substr(start, _pos - start);
        const auto value = parseJsonNumber(written);
        if (!value) return fail("bad number");
        out.kind = JsonValue::Kind::Number;
        out.number = *value;
        // The spelling is kept beside the value, so 1.50 can still be told from 1.5.
        out.text = std::string(written);
        return true;
    }

    bool hex4(unsigned& out)
    {
        if (_pos + 4 > _text.size()) return fail("short \\u escape");
        out = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = _text[_pos++];
            // Each digit shifts the earlier ones up four bits: "00e9" runs through 0, 0, 14 and
            // ends at 233.
            out <<= 4;
            if (c >= '0' && c <= '9')
                out |= unsigned(c - '0');
            else if (c >= 'a' && c <= 'f')
                out |= unsigned(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                out |= unsigned(c - 'A' + 10);
            else
                return fail("bad \\u escape");
        }
        return true;
    }

    // Expects a code point up to 0x10FFFF that is no surrogate, which readString ensures. 0x20AC
    // takes the three-byte branch and becomes E2 82 AC.
    static void appendUtf8(std::string& out, unsigned cp)
    {
        if (cp < 0x80) {
            out += char(cp);
        } else if (cp < 0x800) {
            out += char(0xC0 | (cp >> 6));
            out += char(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += char(0xE0 | (cp >> 12));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        } else {
            out += char(0xF0 | (cp >> 18));
            out += char(0x80 | ((cp >> 12) & 0x3F));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        }
    }

    bool readString(std::string& out)
    {
        ++_pos;  // the opening quote
        while (_pos < _text.size()) {
            const char c = _text[_pos++];
            if (c == '"') return true;
            // The cast matters where char is signed: bytes of 0x80 and above would be negative
            // there and be refused as control characters.
            if (static_cast<unsigned char>(c) < 0x20) return fail("control character in a string");
            if (c != '\\') {
                out += c;
                continue;
            }
            // A backslash as the last character leaves the loop and is reported as an unterminated
            // string.
            if (_pos >= _text.size()) break;
            const char e = _text[_pos++];
            switch (e) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '/': out += '/'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': {
                unsigned cp = 0;
                if (!hex4(cp)) return false;
                // Characters above 0xFFFF are written as two escapes: D83D and DE00 combine to
                // 0x10000 + 0xF400 + 0x200 = 0x1F600.
                if (cp >= 0xD800 && cp < 0xDC00 && _text.substr(_pos, 2) == "\\u") {
                    // If the second escape is no low half, reading returns here so that it is
                    // decoded by itself: D83D followed by 0041 gives U+FFFD and then "A".
                    const size_t back = _pos;
                    _pos += 2;
                    unsigned low = 0;
                    if (!hex4(low)) return false;
                    if (low >= 0xDC00 && low < 0xE000)
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    else
                        _pos = back;
                }
                // A lone surrogate is no character.
                appendUtf8(out, cp >= 0xD800 && cp < 0xE000 ? 0xFFFD : cp);
                break;
            }
            default: return fail("bad escape");
            }
        }
        return fail("unterminated string");
    }

    std::string_view _text;
    size_t _pos = 0;
    std::string _error;
};

}  // namespace

// Searches in order and returns null when the key is absent, or when the value is no object, since
// only readObject fills the members. The pointer refers into this value and lasts no longer than
// it.
const JsonValue* JsonValue::find(std::string_view key) const
{
    for (const auto& [name, value] : members)
        if (name == key) return &value;
    return nullptr;
}

// `error` may be null, and is left untouched on success.
std::optional<JsonValue> parseJson(std::string_view text, std::string* error) { return Reader(text).document(error); }

}  // namespace hosts
