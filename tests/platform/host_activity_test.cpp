// The JNI-shaped host activity stand-in: method lookup, calls recorded and acted on, local references.
#include "PlatformFixture.h"

#include "platform/host/JniHelper.h"

#include <memory>

using platform::kHostActivityClass;

namespace {

// The library's calling pattern: look up, skip silently when missing, call, free the local references.
bool callHost(const char* method)
{
    JniMethodInfo info;
    // A failed lookup leaves no local reference behind, so the early return has nothing to free.
    if (!JniHelper::getStaticMethodInfo(info, kHostActivityClass, method, "()V")) return false;
    info.env->CallStaticVoidMethod(info.classID, info.methodID);
    info.env->DeleteLocalRef(info.classID);
    return true;
}

// Same pattern with one string argument. Two local references are live during the call, the class
// and the string, and both must be freed.
bool callHostWithText(const char* method, const std::string& text)
{
    JniMethodInfo info;
    if (!JniHelper::getStaticMethodInfo(info, kHostActivityClass, method, "(Ljava/lang/String;)V")) return false;
    jstring argument = info.env->NewStringUTF(text.c_str());
    info.env->CallStaticVoidMethod(info.classID, info.methodID, argument);
    info.env->DeleteLocalRef(argument);
    info.env->DeleteLocalRef(info.classID);
    return true;
}

// Notes each call under the name the host method is looked up by, so playTo is written as "PlayTo"
// and the list compares directly with the names the test called.
class RecordingBehaviour : public platform::HostActivityBehaviour {
public:
    explicit RecordingBehaviour(std::vector<std::string>& seen) : seen(seen) {}
    void showBanner() override { seen.push_back("showBanner"); }
    void hideBanner() override { seen.push_back("hideBanner"); }
    void showInterstitialAd() override { seen.push_back("showInterstitialAd"); }
    void playTo() override { seen.push_back("PlayTo"); }
    void shareTo(const std::string& fileName) override { seen.push_back("ShareTo " + fileName); }
    // Refers to a vector owned by the test. It stays readable after the behaviour has been moved
    // into the host, and it must outlive any call that reaches the behaviour.
    std::vector<std::string>& seen;
};

}  // namespace

using HostActivityTest = PlatformTest;

TEST_F(HostActivityTest, EachMethodIsRecordedAndHandedToTheBehaviour)
{
    std::vector<std::string> seen;
    platform::hostActivity::setBehaviour(std::make_unique<RecordingBehaviour>(seen));
    // Moves the clock on before any call is made: 12 frames at 60 per second give the time 0.2
    // that the recorded calls are checked for.
    frames(12);
    for (const char* method : {"showBanner", "hideBanner", "showInterstitialAd", "PlayTo"})
        EXPECT_TRUE(callHost(method)) << method;
    EXPECT_TRUE(callHostWithText("ShareTo", "wedding.png"));

    EXPECT_EQ(seen, (std::vector<std::string>{"showBanner", "hideBanner", "showInterstitialAd", "PlayTo",
                                              "ShareTo wedding.png"}));
    const std::vector<platform::OutsideCall>& calls = callLog().calls();
    // Fatal on a wrong count, because the checks below index up to calls[4].
    ASSERT_EQ(calls.size(), 5u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(calls[i].to, "host");
        EXPECT_TRUE(calls[i].args.empty());
        EXPECT_NEAR(calls[i].t, 0.2, 1e-9);
    }
    EXPECT_EQ(calls[4].name, "ShareTo");
    EXPECT_EQ(calls[4].args, std::vector<std::string>{"wedding.png"});
    // Zero after five successful calls means both helpers gave back every reference they took.
    EXPECT_EQ(platform::hostActivity::liveLocalRefs(), 0u);
    EXPECT_TRUE(messages.empty());
}

TEST_F(HostActivityTest, WithoutBehaviourCallsAreOnlyRecorded)
{
    // The lookup does not depend on a behaviour, so both helpers still return true and the log
    // still fills.
    EXPECT_TRUE(callHost("PlayTo"));
    EXPECT_TRUE(callHostWithText("ShareTo", "wedding.png"));
    EXPECT_EQ(callLog().callsTo("host").size(), 2u);
}

TEST_F(HostActivityTest, MissingMethodIsSkippedSilently)
{
    // Class, name and signature must all match for a lookup to succeed; each case spoils just one
    // of the three.
    struct Case {
        const char* className;
        const char* method;
        const char* signature;
    };
    const Case cases[] = {
        {kHostActivityClass, "showRewardedAd", "()V"},
        {kHostActivityClass, "ShareTo", "()V"},                   // wrong signature
        {kHostActivityClass, "PlayTo", "(Ljava/lang/String;)V"},  // wrong signature
        {"org/other/MainActivity", "showBanner", "()V"},          // wrong class
        {kHostActivityClass, "showbanner", "()V"},                // names are case-sensitive
        {nullptr, "showBanner", "()V"},
        {kHostActivityClass, nullptr, "()V"},
    };
    for (const Case& c : cases) {
        // A new info for each case, so nothing left by one lookup can pass for the result of the
        // next.
        JniMethodInfo info;
        EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, c.className, c.method, c.signature))
            << (c.method ? c.method : "null");
        EXPECT_EQ(info.env, nullptr);
        EXPECT_EQ(info.methodID, nullptr);
    }
    EXPECT_TRUE(callLog().calls().empty());
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(platform::hostActivity::liveLocalRefs(), 0u);
}

TEST_F(HostActivityTest, RemovedMethodLooksMissingLikeAnOlderHost)
{
    platform::hostActivity::removeMethod("showInterstitialAd");
    EXPECT_FALSE(callHost("showInterstitialAd"));
    EXPECT_TRUE(callHost("showBanner"));
    // Only showBanner counts, since a failed lookup makes callHost return before it calls
    // anything.
    EXPECT_EQ(callLog().calls().size(), 1u);
    platform::hostActivity::reset();
    EXPECT_TRUE(callHost("showInterstitialAd"));
}

TEST_F(HostActivityTest, SharedTextIsPassedAsData)
{
    std::vector<std::string> seen;
    platform::hostActivity::setBehaviour(std::make_unique<RecordingBehaviour>(seen));
    // Format specifiers, shell syntax, a parent path and non-ASCII bytes must all arrive byte for
    // byte. The text may not contain a zero byte, because callHostWithText passes c_str() and the
    // string would end there.
    const std::string tricky = "%s%n \"$(rm -rf ~)\" ../wedding.png \xe0\xa4\xb5";
    EXPECT_TRUE(callHostWithText("ShareTo", tricky));
    EXPECT_EQ(seen, std::vector<std::string>{"ShareTo " + tricky});
    EXPECT_EQ(callLog().calls().back().args, std::vector<std::string>{tricky});
}

TEST_F(HostActivityTest, BadReferencesAreReportedNotFollowed)
{
    JniMethodInfo info;
    ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, kHostActivityClass, "ShareTo", "(Ljava/lang/String;)V"));
    jstring text = info.env->NewStringUTF("wedding.png");
    // One reference is the class from the lookup, the other is the new string.
    EXPECT_EQ(platform::hostActivity::liveLocalRefs(), 2u);
    info.env->DeleteLocalRef(text);
    info.env->DeleteLocalRef(text);  // twice: reported, not freed again
    EXPECT_EQ(messages.size(), 1u);
    info.env->CallStaticVoidMethod(info.classID, info.methodID, text);  // a freed string
    info.env->CallStaticVoidMethod(info.classID, info.methodID);        // missing its string
    // One message from the double delete and one from each of the two bad calls: 1 + 2 = 3.
    EXPECT_EQ(messages.size(), 3u);
    EXPECT_TRUE(callLog().calls().empty());
    // The class reference is still live after the refused calls; freeing it takes the count from 1
    // to 0.
    info.env->DeleteLocalRef(info.classID);
    EXPECT_EQ(platform::hostActivity::liveLocalRefs(), 0u);
}
