// Selector terms and value comparison, on the dump's own field names and number forms.
#include "hosts/headless/NodeSelector.h"

#include "hosts/headless/NumberText.h"

#include <optional>

namespace hosts {
namespace {

// Turns selector text into checked field and value pairs, and compares such values with what the
// dump holds. The table below gives each field its kind of comparison and, for lists, the number
// of elements. readSelector looks up the field of each term and passes the value through
// checkFieldValue, so fieldEquals can later take the expected text as well formed. Nothing is kept
// between calls: values stay text and are parsed again at each comparison.
constexpr NodeField kNodeFields[] = {
    {"type", FieldKind::Text, 1},      {"class", FieldKind::Text, 1},        {"name", FieldKind::Text, 1},
    {"image", FieldKind::Text, 1},     {"text", FieldKind::Text, 1},         {"x", FieldKind::Number, 1},
    {"y", FieldKind::Number, 1},       {"z", FieldKind::Number, 1},          {"globalZ", FieldKind::Number, 1},
    {"tag", FieldKind::Number, 1},     {"anchor", FieldKind::Numbers, 2},    {"scaleX", FieldKind::Number, 1},
    {"scaleY", FieldKind::Number, 1},  {"rotation", FieldKind::Number, 1},   {"flipX", FieldKind::Flag, 1},
    {"flipY", FieldKind::Flag, 1},     {"opacity", FieldKind::Number, 1},    {"visible", FieldKind::Flag, 1},
    {"actions", FieldKind::Number, 1}, {"box", FieldKind::Numbers, 4},       {"page", FieldKind::Number, 1},
    {"offset", FieldKind::Numbers, 2}, {"touchEnabled", FieldKind::Flag, 1},
};

// "in=CLASS" compares with the ancestors' class, so it reads as a text.
constexpr NodeField kAncestorClass{"in", FieldKind::Text, 1};

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trim(std::string_view s)
{
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// The numbers of a Numbers value: blanks or commas between them, brackets around them allowed.
std::optional<std::vector<double>> numberList(std::string_view text)
{
    text = trim(text);
    // The size test comes first because front() and back() need a non-empty view. A bracket
    // without its partner stays in the text and fails as a number: "[1 2" stops at "[1".
    if (text.size() >= 2 && text.front() == '[' && text.back() == ']') text = text.substr(1, text.size() - 2);
    std::vector<double> numbers;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (isBlank(text[i]) || text[i] == ',')) ++i;
        const size_t start = i;
        while (i < text.size() && !isBlank(text[i]) && text[i] != ',') ++i;
        // Separators at the end leave no word to read, so "1, 2," gives two numbers. Empty text
        // gives an empty list, not nullopt; the count check in checkFieldValue turns that down.
        if (i == start) break;
        const auto n = parsePlainDecimal(text.substr(start, i - start));
        if (!n) return std::nullopt;
        numbers.push_back(*n);
    }
    return numbers;
}

bool sameNumber(double actual, double expected)
{
    // A float printed with more digits than a script writes is a different double: 70.4 and
    // 70.4000015 match only once both are rounded to single precision.
    return actual == expected || static_cast<float>(actual) == static_cast<float>(expected);
}

}  // namespace

// The result points into the static table, so it stays valid and must not be freed. "in" is not in
// the table and gives null here, which is why readSelector tests for it before calling this.
const NodeField* findNodeField(std::string_view name)
{
    for (const NodeField& f : kNodeFields)
        if (name == f.name) return &f;
    return nullptr;
}

std::string nodeFieldNames()
{
    std::string names;
    for (const NodeField& f : kNodeFields) names += (names.empty() ? "" : ", ") + std::string(f.name);
    return names;
}

std::string checkFieldValue(const NodeField& field, std::string_view value)
{
    switch (field.kind) {
    case FieldKind::Text: return "";
    case FieldKind::Number:
        return parsePlainDecimal(value)
                   ? ""
                   : std::string(field.name) + " wants a number, not \"" + std::string(value) + "\"";
    case FieldKind::Flag:
        return value == "true" || value == "false"
                   ? ""
                   : std::string(field.name) + " wants true or false, not \"" + std::string(value) + "\"";
    case FieldKind::Numbers: {
        const auto numbers = numberList(value);
        // The count must match exactly: "1 2 3" is refused for "box", which holds four, and for
        // "anchor", which holds two.
        if (numbers && numbers->size() == static_cast<size_t>(field.count)) return "";
        return std::string(field.name) + " wants " + std::to_string(field.count) + " numbers, not \"" +
               std::string(value) + "\"";
    }
    }
    return "bad value";
}

// Terms are appended to `out` as they are read. On an error `out` may already hold the earlier
// ones, while `rest` and `out.source` are left untouched. Text that starts with no term is no
// error: it returns "" with nothing appended, so callers test `terms.empty()` themselves.
std::string readSelector(std::string_view text, NodeSelector& out, std::string_view& rest)
{
    size_t i = 0;
    size_t end = 0;  // just past the last term
    for (;;) {
        while (i < text.size() && isBlank(text[i])) ++i;
        size_t wordEnd = i;
        while (wordEnd < text.size() && !isBlank(text[wordEnd])) ++wordEnd;
        const std::string_view word = text.substr(i, wordEnd - i);
        const size_t eq = word.find('=');
        // `end` still marks the last good term here, so the word that stops the loop goes to
        // `rest`: "name=a opacity 255" leaves "opacity 255".
        if (word.empty() || eq == std::string_view::npos) break;

        NodeTerm term;
        term.field = std::string(word.substr(0, eq));
        size_t termEnd = wordEnd;
        // `word` stops at the first blank, even inside quotes, so the closing quote is searched
        // for in the whole text. For text="a b" at the start, `open` is 5, `close` 9 and `termEnd`
        // 10. There is no escape: the next quote ends the value.
        if (eq + 1 < word.size() && word[eq + 1] == '"') {
            const size_t open = i + eq + 1;
            const size_t close = text.find('"', open + 1);
            if (close == std::string_view::npos) return "unclosed quote in \"" + std::string(text.substr(i)) + "\"";
            termEnd = close + 1;
            if (termEnd < text.size() && !isBlank(text[termEnd]))
                return "a blank must follow the closing quote of \"" + std::string(text.substr(i, termEnd - i)) + "\"";
            term.value = std::string(text.substr(open + 1, close - open - 1));
        } else {
            term.value = std::string(word.substr(eq + 1));
        }

        const NodeField* field = term.field == kAncestorClass.name ? &kAncestorClass : findNodeField(term.field);
        if (!field) return "unknown node field \"" + term.field + "\" (known: " + nodeFieldNames() + ", and in=CLASS)";
        // Such fields can still be checked by "expect node", which looks up its field and calls
        // checkFieldValue itself.
        if (field->kind == FieldKind::Numbers)
            return "\"" + term.field + "\" holds several numbers and cannot select a node";
        if (std::string error = checkFieldValue(*field, term.value); !error.empty()) return error;
        out.terms.push_back(std::move(term));
        i = end = termEnd;
    }
    out.source = std::string(trim(text.substr(0, end)));
    rest = trim(text.substr(std::min(end, text.size())));
    return "";
}

// A dump value of another JSON kind is unequal, never converted: the string "255" does not match
// the number 255.
bool fieldEquals(const JsonValue& actual, const NodeField& field, std::string_view expected)
{
    switch (field.kind) {
    case FieldKind::Text: return actual.kind == JsonValue::Kind::String && actual.text == expected;
    // Any expected text but "true" counts as false here, so the value must have passed
    // checkFieldValue.
    case FieldKind::Flag: return actual.kind == JsonValue::Kind::Bool && actual.flag == (expected == "true");
    case FieldKind::Number: {
        const auto n = parsePlainDecimal(expected);
        return n && actual.kind == JsonValue::Kind::Number && sameNumber(actual.number, *n);
    }
    case FieldKind::Numbers: {
        const auto numbers = numberList(expected);
        // The length is compared with the dump's own array, not with `field.count`; elements are
        // then compared by position.
        if (!numbers || actual.kind != JsonValue::Kind::Array || actual.items.size() != numbers->size()) return false;
        for (size_t i = 0; i < numbers->size(); ++i)
            if (actual.items[i].kind != JsonValue::Kind::Number || !sameNumber(actual.items[i].number, (*numbers)[i]))
                return false;
        return true;
    }
    }
    return false;
}

std::string describeValue(const JsonValue& value)
{
    switch (value.kind) {
    case JsonValue::Kind::Null: return "null";
    case JsonValue::Kind::Bool: return value.flag ? "true" : "false";
    // The number's own text is shown, so a message has the digits of the dump rather than a
    // reformatted double.
    case JsonValue::Kind::Number: return value.text;
    case JsonValue::Kind::String: return "\"" + value.text + "\"";
    case JsonValue::Kind::Array: {
        std::string out = "[";
        // The opening bracket is one character, so a longer `out` means an element is already
        // there and needs a separator before the next.
        for (const JsonValue& item : value.items) out += (out.size() > 1 ? ", " : "") + describeValue(item);
        return out + "]";
    }
    case JsonValue::Kind::Object: return "{...}";
    }
    return "?";
}

}  // namespace hosts
