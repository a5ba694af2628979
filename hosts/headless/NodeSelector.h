// Names nodes by the fields the state dump shows them with: "image=uiNext.png opacity=255 in=CommonClass".
#pragma once

#include "hosts/headless/JsonReader.h"

#include <string>
#include <string_view>
#include <vector>

namespace hosts {

// How a node field is written in the dump, which decides how a script's value compares with it.
enum class FieldKind {
    Text,     // a string, compared exactly
    Number,   // compared as the dump's single-precision value: 70.4 and 70.40 both match 70.4
    Flag,     // true or false
    Numbers,  // a list of `count` numbers ("anchor", "box", "offset"), written "X Y ..." in scripts
};

struct NodeField {
    const char* name;
    FieldKind kind;
    int count;  // how many numbers a Numbers field holds
};

// The node field of the dump called `name`, or null.
const NodeField* findNodeField(std::string_view name);
// Every node field's name, for messages.
std::string nodeFieldNames();

// FIELD=VALUE: the node's dump field FIELD equals VALUE. The field "in" instead names the class of
// one of the node's ancestors.
struct NodeTerm {
    std::string field, value;
};

struct NodeSelector {
    std::vector<NodeTerm> terms;  // all of them hold
    std::string source;           // as the script wrote it, for messages
};

// Reads selector terms from the start of `text` up to the first word without '='; `rest` is what
// follows (trimmed). A value with blanks is quoted: text="ok. Bye take care.". Returns "" when the
// terms are good, else what is wrong with them.
std::string readSelector(std::string_view text, NodeSelector& out, std::string_view& rest);

// "" when `value` can be compared with `field`, else what is wrong (a number that is none, ...).
std::string checkFieldValue(const NodeField& field, std::string_view value);

// Whether a node's dump value `actual` of `field` equals the script's `expected` (already checked).
bool fieldEquals(const JsonValue& actual, const NodeField& field, std::string_view expected);

// A dump value as a message shows it: "uiNext.png" quoted, numbers as dumped, lists in brackets.
std::string describeValue(const JsonValue& value);

}  // namespace hosts
