// Property lists as particle files are written: every value kind, malformed input, emitter keys.
#include "ParticleFixture.h"

#include "engine/base/Log.h"
#include "engine/io/Plist.h"

#include <cmath>

using namespace stage;

namespace {

// Small XML snippets go through parsePlist, and the resulting PlistValue tree is read back by key
// or turned into an EmitterConfig. This helper wraps a body in the usual header and plist element,
// and passes the caller's optional error string through. Tests of broken documents call parsePlist
// directly, since they need control of the outermost elements too. Two levels of strictness show
// up: a malformed element makes the whole document invalid, while a well-formed value that a
// reader cannot use gives way to a fallback or default.
PlistValue parse(const std::string& body, std::string* error = nullptr)
{
    return parsePlist("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                      "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n<plist version=\"1.0\">" +
                          body + "</plist>",
                      error);
}

}  // namespace

TEST(Plist, ReadsEveryKindOfValue)
{
    std::string error;
    const PlistValue root = parse(R"(<dict>
        <key>real</key><real>-12.5e1</real>
        <key>integer</key><integer>+42</integer>
        <key>yes</key><true/>
        <key>no</key><false/>
        <key>text</key><string>a &lt;b&gt; &amp; "c"</string>
        <key>cdata</key><string><![CDATA[x<y]]></string>
        <key>space</key><string> </string>
        <key>empty</key><string/>
        <key>bytes</key><data>aGVs
            bG8=</data>
        <key>when</key><date>2018-03-08T00:00:00Z</date>
        <!-- a comment between entries -->
        <key>list</key><array><integer>1</integer><dict/><array/></array>
        <key>twice</key><real>1</real><key>twice</key><real>2</real>
    </dict>)",
                                  &error);
    // Stops the test here on failure, because the find() results below are dereferenced without a
    // null check.
    ASSERT_TRUE(root.isValid()) << error;
    EXPECT_EQ(root.numberAt("real"), -125);
    EXPECT_EQ(root.numberAt("integer"), 42);
    EXPECT_EQ(root.find("yes")->boolean, true);
    // False reads as the number 0. The fallback of 7 would show that the key had not been found or
    // not been converted.
    EXPECT_EQ(root.numberAt("no", 7), 0);
    EXPECT_EQ(root.stringAt("text"), "a <b> & \"c\"");
    EXPECT_EQ(root.stringAt("cdata"), "x<y");
    // A string of nothing but white space keeps it.
    EXPECT_EQ(root.stringAt("space"), " ");
    // An empty element is a present, empty string, so the fallback is not used.
    EXPECT_EQ(root.stringAt("empty", "absent"), "");
    // The line break and indentation inside the data element are skipped in decoding.
    EXPECT_EQ(std::string(root.find("bytes")->bytes.begin(), root.find("bytes")->bytes.end()), "hello");
    EXPECT_EQ(root.find("when")->type, PlistValue::Type::Date);
    // The empty dictionary and the empty array count as elements of their own.
    EXPECT_EQ(root.find("list")->array.size(), 3u);
    EXPECT_EQ(root.find("list")->array[1].type, PlistValue::Type::Dict);
    // When a key is repeated, the later value wins.
    EXPECT_EQ(root.numberAt("twice"), 2);
    EXPECT_EQ(root.find("absent"), nullptr);
    EXPECT_EQ(root.numberAt("absent", 3), 3);
    // A string that is not a number gives the fallback, just as a missing key does.
    EXPECT_EQ(root.numberAt("text", 3), 3);
}

TEST(Plist, NumbersWrittenAsStringsReadTheSameEverywhere)
{
    // The whole text has to be a number, apart from spaces around it: "12abc" gives the fallback,
    // not 12. A comma is not a decimal point, and hexadecimal is refused.
    struct Case {
        const char* text;
        double expected;  // the fallback, 99, when it is not a number
    } cases[] = {
        {"0.25", 0.25}, {" 0.5 ", 0.5}, {"-3", -3}, {"+7", 7},   {"1e2", 100},
        {"0x10", 99},   {"12abc", 99},  {"", 99},   {"1,5", 99}, {"+-5", 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const PlistValue v = parse(std::string("<dict><key>k</key><string>") + c.text + "</string></dict>");
        // No valid row expects 99, so a fallback cannot be mistaken for a parsed number.
        EXPECT_EQ(v.numberAt("k", 99), c.expected);
    }
}

TEST(Plist, MalformedInputIsAnErrorNeverAValue)
{
    // Each row pairs a document with a fragment that its error message has to contain, so a
    // document rejected for a different reason fails the test.
    struct Case {
        std::string xml;
        const char* errorMentions;
    } cases[] = {
        {"", "malformed XML"},
        {"<plist><dict>", "malformed XML"},
        {"<notplist/>", "<notplist>"},
        {"<plist></plist>", "no value"},
        {"<plist><true/><false/></plist>", "more than one"},
        {"<plist><dict><key>a</key></dict></plist>", "<key>a</key> has no value"},
        {"<plist><dict><key>a</key><key>b</key><real>1</real></dict></plist>", "<key>a</key> has no value"},
        {"<plist><dict><real>1</real></dict></plist>", "where a <key> belongs"},
        {"<plist><real>1,5</real></plist>", "bad <real>"},
        {"<plist><real></real></plist>", "bad <real>"},
        {"<plist><real>1e999</real></plist>", "bad <real>"},
        {"<plist><integer>+-5</integer></plist>", "bad <integer>"},
        {"<plist><integer>1.5</integer></plist>", "bad <integer>"},
        {"<plist><data>aGVsbA=x</data></plist>", "base64"},
        {"<plist><data>a</data></plist>", "truncated"},
        {"<plist><color>red</color></plist>", "unknown plist element <color>"},
        {"<plist>" + std::string(300 * 7, ' ') + "</plist>", "no value"},
    };
    // The tags are balanced, so nesting depth is the only thing wrong with this document. The
    // parser has to report it as an error, not run out of stack.
    std::string deep = "<plist>";
    for (int i = 0; i < 100000; ++i) deep += "<array>";
    for (int i = 0; i < 100000; ++i) deep += "</array>";
    deep += "</plist>";
    for (const Case& c : cases) {
        // Cut to 80 characters because one row holds 2100 spaces.
        SCOPED_TRACE(c.xml.substr(0, 80));
        std::string error;
        EXPECT_FALSE(parsePlist(c.xml, &error).isValid());
        EXPECT_NE(error.find(c.errorMentions), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(parsePlist(deep, &error).isValid());
    EXPECT_NE(error.find("nested too deeply"), std::string::npos);

    // The string still holds the nesting message from above, so finding the path in it proves that
    // a new message was written.
    EXPECT_FALSE(readPlistFile("/no/such/dir/effect.plist", &error).isValid());
    EXPECT_NE(error.find("/no/such/dir/effect.plist"), std::string::npos);
}

TEST(EmitterConfigFromPlist, ReadsTheEmitterKeys)
{
    // Some keys are left out, and gravityy is not a number although its element is accepted, so
    // the dictionary as a whole stays valid.
    const PlistValue dict = parse(R"(<dict>
        <key>maxParticles</key><integer>120</integer>
        <key>duration</key><real>2.5</real>
        <key>emitterType</key><integer>1</integer>
        <key>particleLifespan</key><real>1.5</real><key>particleLifespanVariance</key><real>0.25</real>
        <key>angle</key><real>270</real><key>angleVariance</key><real>30</real>
        <key>maxRadius</key><real>200</real><key>maxRadiusVariance</key><real>20</real>
        <key>minRadius</key><real>10</real><key>rotatePerSecond</key><real>45</real>
        <key>startColorRed</key><real>1</real><key>startColorGreen</key><real>0.5</real>
        <key>startColorBlue</key><real>0</real><key>startColorAlpha</key><real>1</real>
        <key>startColorVarianceAlpha</key><real>0.2</real>
        <key>finishColorAlpha</key><real>0</real>
        <key>finishParticleSize</key><real>-1</real>
        <key>gravityy</key><real>nan</real>
        <key>blendFuncSource</key><integer>770</integer><key>blendFuncDestination</key><integer>1</integer>
        <key>textureFileName</key><string>ParticleStar.png</string>
    </dict>)");
    ASSERT_TRUE(dict.isValid());
    const EmitterConfig c = EmitterConfig::fromPlist(dict);
    EXPECT_EQ(c.maxParticles, 120);
    EXPECT_FLOAT_EQ(c.duration, 2.5f);
    EXPECT_EQ(c.mode, EmitterConfig::Mode::RADIUS);
    // Not a key of the file but derived from two of them: 120 particles / 1.5 s = 80 a second.
    EXPECT_FLOAT_EQ(c.emissionRate, 80);
    EXPECT_FLOAT_EQ(c.lifespan.variance, 0.25f);
    EXPECT_FLOAT_EQ(c.angle.value, 270);
    EXPECT_FLOAT_EQ(c.maxRadius.variance, 20);
    EXPECT_FLOAT_EQ(c.minRadius.value, 10);
    EXPECT_FLOAT_EQ(c.rotatePerSecond.value, 45);
    // Four separate channel keys are gathered into one colour.
    EXPECT_EQ(c.startColor.value, (Color4F{1, 0.5f, 0, 1}));
    EXPECT_FLOAT_EQ(c.startColor.variance.a, 0.2f);
    EXPECT_FLOAT_EQ(c.finishColor.value.a, 0);
    // A negative finish size is kept as written, unlike the negative lifespan further down, which
    // becomes 0.
    EXPECT_FLOAT_EQ(c.finishSize.value, -1);
    EXPECT_EQ(c.gravity, Vec2(0, 0));  // not a number: as if absent
    // The file gives 770 as the source, yet the result has ONE, so blendFunc() does not simply
    // hand back the two keys.
    EXPECT_EQ(c.blendFunc(), (BlendFunc{blend::ONE, blend::ONE}));
    EXPECT_EQ(c.textureFileName, "ParticleStar.png");

    // Hostile or odd values are kept in bounds.
    const EmitterConfig odd =
        EmitterConfig::fromPlist(parse("<dict><key>maxParticles</key><real>1e9</real><key>duration</key><real>-7</real>"
                                       "<key>particleLifespan</key><real>-1</real></dict>"));
    // The particle count is capped at 10000, however much the file asks for.
    EXPECT_EQ(odd.maxParticles, 10000);
    // Any negative duration tried here ends up as -1, the value that endless systems use.
    EXPECT_EQ(odd.duration, -1);
    EXPECT_EQ(odd.lifespan.value, 0);
}

TEST(EmitterConfigFromPlist, OutOfRangeValuesWarnAndKeepTheirDefaults)
{
    // The kept flag tells whether the value should reach the config without a warning. If it is
    // false, one warning and the default are expected.
    struct Case {
        const char* key;
        const char* value;
        bool kept;
    };
    // Blend factors have to be whole numbers from an accepted set: 775 passes, while 776, 2 and
    // 770.5 do not. Speed has to fit a float, whose largest value is about 3.4e38, so 3e38 passes
    // and 1e39 does not.
    const Case cases[] = {
        {"blendFuncSource", "<real>1e19</real>", false},
        {"blendFuncSource", "<real>770.5</real>", false},
        {"blendFuncSource", "<integer>-1</integer>", false},
        {"blendFuncSource", "<integer>2</integer>", false},
        {"blendFuncSource", "<integer>776</integer>", false},
        {"blendFuncSource", "<integer>775</integer>", true},
        {"blendFuncDestination", "<integer>0</integer>", true},
        {"speed", "<real>1e39</real>", false},
        {"speed", "<real>-1e300</real>", false},
        {"speed", "<real>3e38</real>", true},
    };
    // Defaults are taken from an empty dictionary, so the test holds no copies of them that could
    // go stale.
    const EmitterConfig defaults = EmitterConfig::fromPlist(parse("<dict></dict>"));
    for (const Case& c : cases) {
        std::vector<std::string> warnings;
        // Several rows share a key, and each rejected row has to produce its own warning, so the
        // once-only state is cleared for every case.
        log::resetOnce();
        const log::Sink previous = log::setSink([&](log::Level level, const std::string& m) {
            if (level == log::Level::Warning) warnings.push_back(m);
        });
        const EmitterConfig config =
            EmitterConfig::fromPlist(parse(std::string("<dict><key>") + c.key + "</key>" + c.value + "</dict>"));
        // The sink writes to a vector local to this pass of the loop, so it has to be replaced
        // before that vector goes away.
        log::setSink(previous);
        const std::string what = std::string(c.key) + " " + c.value;
        EXPECT_EQ(warnings.size(), c.kept ? 0u : 1u) << what;
        if (!warnings.empty()) {
            EXPECT_NE(warnings[0].find(c.key), std::string::npos) << warnings[0];
        }
        if (std::string(c.key) == "speed") {
            const float expected = c.kept ? 3e38f : defaults.speed.value;
            EXPECT_FLOAT_EQ(config.speed.value, expected) << what;
        } else {
            const int got = std::string(c.key) == "blendFuncSource" ? config.blendSource : config.blendDestination;
            const int fallback =
                std::string(c.key) == "blendFuncSource" ? defaults.blendSource : defaults.blendDestination;
            // Adding 9 skips the nine characters of "<integer>", and atoi stops at the closing
            // tag, so "<integer>775</integer>" gives 775. Only kept rows get this far, and the
            // kept blend rows are all integers.
            EXPECT_EQ(got, c.kept ? std::atoi(c.value + 9) : fallback) << what;
        }
    }
}
