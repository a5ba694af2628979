// The JSON reader the host uses on its own dumps: what the writer writes reads back exactly,
// and malformed text is refused with where it went wrong.
#include "engine/base/Json.h"
#include "hosts/headless/JsonReader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using hosts::JsonValue;
using hosts::parseJson;

// Builds a document with the engine's writer and reads it with the host's parser. The literal
// expectations pin both sides, so matching mistakes in the two would not cancel out.
TEST(JsonReader, ReadsBackWhatTheWriterWrote)
{
    stage::json::Writer w;
    w.beginObject();
    w.field("text", "Raj \"&\" Simaran\n\xE2\x99\xA5 \\ %d\x01");
    // 4/3 has no exact float. The writer must print 1.3333334, the shortest text that reads back
    // as the same float.
    w.field("scaleY", 1.0f / 0.75f).field("tag", -1).field("on", true).field("off", false);
    w.key("box").beginArray().value(0.5f).value(-170.66667f).endArray();
    w.key("none").null();
    w.key("children").beginArray().beginObject().field("type", "Sprite").endObject().endArray();
    w.endObject();

    std::string error;
    const auto v = parseJson(w.str(), &error);
    // Stops here on a failed parse, because everything below dereferences v.
    ASSERT_TRUE(v) << error << "\n" << w.str();
    ASSERT_EQ(v->kind, JsonValue::Kind::Object);
    EXPECT_EQ(v->find("text")->text, "Raj \"&\" Simaran\n\xE2\x99\xA5 \\ %d\x01");
    // A number keeps its source text beside its double value, so the exact spelling can be
    // checked.
    EXPECT_EQ(v->find("scaleY")->text, "1.3333334");
    // The double read from 1.3333334 is not the double nearest to the float, so the two are equal
    // only after narrowing.
    EXPECT_EQ(static_cast<float>(v->find("scaleY")->number), 1.0f / 0.75f);
    EXPECT_EQ(v->find("tag")->number, -1);
    EXPECT_TRUE(v->find("on")->flag);
    EXPECT_EQ(v->find("off")->kind, JsonValue::Kind::Bool);
    EXPECT_FALSE(v->find("off")->flag);
    ASSERT_EQ(v->find("box")->items.size(), 2u);
    EXPECT_EQ(static_cast<float>(v->find("box")->items[1].number), -170.66667f);  // floats print shortest
    EXPECT_EQ(v->find("none")->kind, JsonValue::Kind::Null);
    EXPECT_EQ(v->find("children")->items.at(0).find("type")->text, "Sprite");
    EXPECT_EQ(v->find("missing"), nullptr);
    // Members keep their order.
    EXPECT_EQ(v->members.front().first, "text");
    EXPECT_EQ(v->members.back().first, "children");
}

TEST(JsonReader, Escapes)
{
    // Raw strings pass the backslashes to the parser untouched. The pair d83d, dc8d combines as
    // 0x10000 + (0x3d << 10) + 0x8d = 0x1f48d, four bytes in UTF-8; a lone half becomes the
    // replacement character U+FFFD.
    const struct {
        const char* json;
        std::string text;
    } cases[] = {
        {R"("\"\\\/\b\f\n\r\t")", "\"\\/\b\f\n\r\t"},
        {R"("\u0041\u00e9\u20AC")", "A\xC3\xA9\xE2\x82\xAC"},
        {R"("\ud83d\udc8d")", "\xF0\x9F\x92\x8D"},  // a surrogate pair: one ring
        {R"("\ud83d x")", "\xEF\xBF\xBD x"},        // a lone half is no character
        {R"("")", ""},
    };
    for (const auto& c : cases) {
        const auto v = parseJson(c.json);
        ASSERT_TRUE(v) << c.json;
        EXPECT_EQ(v->text, c.text) << c.json;
    }
}

TEST(JsonReader, RefusesMalformedText)
{
    // Covers text that stops early, misplaced commas and colons, bad string contents, cut-off
    // words, number forms JSON forbids, and extra text after a complete value.
    const char* cases[] = {
        "",       "{",           "[1,]",    "{\"a\" 1}",  "{\"a\":1,}", "{a:1}", "[1 2]",
        "\"open", "\"tab\tin\"", "\"\\x\"", "\"\\u12\"",  "tru",        "nul",   "01",
        "1.",     "-",           "[1] [2]", "{\"a\":1}}", "'a'",
    };
    for (const char* text : cases) {
        std::string error;
        EXPECT_FALSE(parseJson(text, &error)) << "accepted: " << text;
        EXPECT_NE(error.find("at offset"), std::string::npos) << text << ": " << error;
    }
    // Spaces and a final newline around the tokens are legal, so a parser that refused everything
    // would fail here.
    EXPECT_TRUE(parseJson(" [ 1 , {\"a\" : [ ] } ]\n"));
}

TEST(JsonReader, DeepNestingIsRefusedNotACrash)
{
    // The nesting limit lies somewhere between these two depths. The second input must be turned
    // away by that limit before recursion could exhaust the stack.
    EXPECT_TRUE(parseJson(std::string(200, '[') + std::string(200, ']')));
    std::string error;
    EXPECT_FALSE(parseJson(std::string(100000, '[') + std::string(100000, ']'), &error));
    EXPECT_NE(error.find("nested too deep"), std::string::npos) << error;
}

}  // namespace
