// The dumps' JSON writer: escaping, numbers that read back, commas and spacing in place.
#include "engine/base/Json.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace {

using nlohmann::json;

// Compares the JSON writer's text with exact expected strings and has a separate JSON parser
// accept it. Quoting is checked alone from a table of strings; the other tests build nested
// objects and arrays in the compact and the spaced layout. Calls chain and carry no commas, so the
// separators in the expected text are the writer's own work.
TEST(JsonWriter, StringsAreEscapedAndUtf8PassesThrough)
{
    // The nul case gives its length, 9, because a plain literal would end at the zero byte. In the
    // last ill-formed case F1 80 80, E1 80 and C2 are each a sequence cut short, so three
    // replacements come before the b. ED A0 80 gives three as well, since A0 may not follow ED and
    // each byte then stands alone.
    const struct {
        std::string text;
        std::string quoted;
    } cases[] = {
        {"plain", "\"plain\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"back\\slash", "\"back\\\\slash\""},
        {"two\nlines\ttab\r", "\"two\\nlines\\ttab\\r\""},
        {std::string("nul\0bell\x07", 9), "\"nul\\u0000bell\\u0007\""},
        {"\x1f\x7f", "\"\\u001f\\u007f\""},
        {"Simaran \xE2\x99\xA5 \xE0\xA4\xB0\xE0\xA4\xBE\xE0\xA4\x9C \xF0\x9F\x92\x8D",
         "\"Simaran \xE2\x99\xA5 \xE0\xA4\xB0\xE0\xA4\xBE\xE0\xA4\x9C \xF0\x9F\x92\x8D\""},
        {"bad \xff byte", "\"bad \\ufffd byte\""},
        // Ill-formed bytes: one U+FFFD per maximal subpart, as labels decode them.
        {"cut \xE2\x99", "\"cut \\ufffd\""},
        {"\xED\xA0\x80 \xF4\x90\x80\x80", "\"\\ufffd\\ufffd\\ufffd \\ufffd\\ufffd\\ufffd\\ufffd\""},
        {"\xF1\x80\x80\xE1\x80\xC2"
         "b",
         "\"\\ufffd\\ufffd\\ufffdb\""},
        {"%s%n", "\"%s%n\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(stage::json::Writer::quote(c.text), c.quoted);
        // And a JSON reader agrees (the replacement aside).
        EXPECT_TRUE(json::accept(c.quoted)) << c.quoted;
    }
}

TEST(JsonWriter, NumbersReadBackAndCommasFallIntoPlace)
{
    stage::json::Writer w;
    w.beginObject();
    // A float is written with just enough digits to read back as the same float: a third becomes
    // 0.33333334, not the longer digits of its double value.
    w.field("int", 384).field("float", 0.75f).field("third", 1.0f / 3.0f);
    w.field("time", 741 / 60.0);
    // JSON has no NaN, so it is written as 0, and negative zero loses its sign.
    w.field("nan", std::nanf("")).field("negZero", -0.0f);
    // The empty object and array need a comma before them but none inside.
    w.key("list").beginArray().value(1).value("two").beginObject().endObject().beginArray().endArray().endArray();
    // Raw text goes in untouched: its space after the colon stays even in the compact layout.
    w.key("raw").raw("{\"a\": [1]}");
    w.endObject();
    EXPECT_EQ(w.str(), "{\"int\":384,\"float\":0.75,\"third\":0.33333334,\"time\":12.35,\"nan\":0,\"negZero\":0,"
                       "\"list\":[1,\"two\",{},[]],\"raw\":{\"a\": [1]}}");
    EXPECT_TRUE(json::accept(w.str()));
}

TEST(JsonWriter, SpacedLayoutPutsASpaceAfterEachCommaAndColon)
{
    stage::json::Writer w(stage::json::Layout::Spaced);
    w.beginObject().field("t", 0.5).field("args", "x");
    w.key("list").beginArray().value(-0.0).value(true).beginObject().field("id", 7u).endObject().endArray();
    // This is -(2^53 + 1), which a double cannot hold, so the digits survive only if the integer
    // is never converted to one. The empty array also gets no space inside.
    w.key("empty").beginArray().endArray().field("big", int64_t{-9007199254740993});
    w.endObject();
    EXPECT_EQ(w.str(), "{\"t\": 0.5, \"args\": \"x\", \"list\": [0, true, {\"id\": 7}], \"empty\": [], "
                       "\"big\": -9007199254740993}");
    EXPECT_TRUE(json::accept(w.str()));
}

}  // namespace
