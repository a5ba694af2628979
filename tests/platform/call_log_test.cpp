// The outside-call record: engine-clock times, call order, and the dump's "calls" JSON.
#include "PlatformFixture.h"

using platform::CallLog;

using CallLogTest = PlatformTest;

// Calls are recorded with a target, a name and arguments, and each entry takes its time from the
// clock in force at that moment. Tests replace the clock to get fixed times, or leave the default
// and step the engine. This test switches the clock between records, so the first entry has to
// stay at 2 while the later ones show 9.125.
TEST_F(CallLogTest, JsonHasTheDumpShapeInCallOrder)
{
    callLog().setClock([] { return 2.0; });
    callLog().record("ads", "show", {"top_banner"});
    callLog().setClock([] { return 9.125; });
    callLog().record("host", "ShareTo", {"wedding.png"});
    callLog().record("ads", "init");
    EXPECT_EQ(callLog().toJson(),
              "[{\"t\": 2, \"to\": \"ads\", \"name\": \"show\", \"args\": [\"top_banner\"]}, "
              "{\"t\": 9.125, \"to\": \"host\", \"name\": \"ShareTo\", \"args\": [\"wedding.png\"]}, "
              "{\"t\": 9.125, \"to\": \"ads\", \"name\": \"init\", \"args\": []}]");
}

TEST_F(CallLogTest, EmptyLogIsAnEmptyList) { EXPECT_EQ(callLog().toJson(), "[]"); }

TEST_F(CallLogTest, ArgumentsAreEscapedAsData)
{
    // The json field is the expected literal with its quotes, ready to be placed in the args list.
    struct Case {
        std::string arg;
        std::string json;
    };
    // The string with a zero byte is built with an explicit length of 5, as it would otherwise end
    // at that byte.
    const Case cases[] = {
        {"Please Enter Groom Name", "\"Please Enter Groom Name\""},
        {"say \"hi\" \\ %s %n", "\"say \\\"hi\\\" \\\\ %s %n\""},
        {"line\nbreak\ttab", "\"line\\nbreak\\ttab\""},
        {std::string("nul\0x", 5), "\"nul\\u0000x\""},
        {"Ré\xe0\xa4\xb0\xe0\xa4\xbe\xe0\xa4\xae",
         "\"Ré\xe0\xa4\xb0\xe0\xa4\xbe\xe0\xa4\xae\""},  // UTF-8 passes through
        {"bad\xff\xc3", "\"bad\\ufffd\\ufffd\""},        // broken UTF-8 still gives valid JSON
    };
    for (const Case& c : cases) {
        callLog().clear();
        // Set again in each pass, because clear() also drops the injected clock.
        callLog().setClock([] { return 0.5; });
        callLog().record("messagebox", "show", {c.arg});
        EXPECT_EQ(callLog().toJson(),
                  "[{\"t\": 0.5, \"to\": \"messagebox\", \"name\": \"show\", \"args\": [" + c.json + "]}]")
            << c.json;
    }
}

TEST_F(CallLogTest, StampsTheEngineClockByDefault)
{
    // 30 frames at 60 a second put the engine clock at 0.5.
    frames(30);
    callLog().record("url", "open", {"https://example.com"});
    ASSERT_EQ(callLog().calls().size(), 1u);
    EXPECT_DOUBLE_EQ(callLog().calls()[0].t, director()->getTotalTime());
    EXPECT_NEAR(callLog().calls()[0].t, 0.5, 1e-9);
}

TEST_F(CallLogTest, ClearForgetsCallsAndTheInjectedClock)
{
    callLog().setClock([] { return 42.0; });
    callLog().record("ads", "init");
    callLog().clear();
    EXPECT_TRUE(callLog().calls().empty());
    callLog().record("ads", "init");
    // With the injected 42 gone, the engine clock is used again, and it reads 0 because no frame
    // has run.
    EXPECT_EQ(callLog().calls()[0].t, 0.0);
}
