// The host calling the library's native methods by name.
#include "PlatformFixture.h"

#include "platform/host/NativeMethods.h"

#include <utility>

namespace {
std::vector<std::pair<std::string, int>> nativeCalls;
JNIEnv* lastEnv = nullptr;
jclass lastClass = nullptr;
}  // namespace

// Stand-ins for the game's definitions.
extern "C" {
void Java_com_solvene_wedding_AppActivity_checkBanner(JNIEnv* env, jclass cls, jint value)
{
    nativeCalls.emplace_back("checkBanner", value);
    lastEnv = env;
    lastClass = cls;
}
void Java_com_solvene_wedding_AppActivity_adSourceReady(JNIEnv* env, jclass cls, jint value)
{
    nativeCalls.emplace_back("adSourceReady", value);
    lastEnv = env;
    lastClass = cls;
}
}

class NativeMethodsTest : public PlatformTest {
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        nativeCalls.clear();
    }
};

TEST_F(NativeMethodsTest, NamesRouteToTheirMethodWithTheValue)
{
    EXPECT_TRUE(platform::callNative("checkBanner", 1));
    EXPECT_TRUE(platform::callNative("adSourceReady", 2));
    EXPECT_TRUE(platform::callNative("adSourceReady", -7));
    EXPECT_EQ(nativeCalls, (std::vector<std::pair<std::string, int>>{
                               {"checkBanner", 1}, {"adSourceReady", 2}, {"adSourceReady", -7}}));
    EXPECT_EQ(lastEnv, platform::hostActivity::env());
    EXPECT_EQ(lastClass, platform::hostActivity::activityClass());
    // The host calling in is not a call out of the library.
    EXPECT_TRUE(callLog().calls().empty());
}

TEST_F(NativeMethodsTest, UnknownNameCallsNothing)
{
    for (const char* name :
         {"", "checkbanner", "adSourceReady ", "showBanner", "Java_com_solvene_wedding_AppActivity_checkBanner"})
        EXPECT_FALSE(platform::callNative(name, 1)) << name;
    EXPECT_TRUE(nativeCalls.empty());
}

TEST_F(NativeMethodsTest, TheClassPassedInSurvivesDeleteLocalRef)
{
    // A native method may free what it was given; the host's class must not go away.
    platform::hostActivity::env()->DeleteLocalRef(platform::hostActivity::activityClass());
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(platform::callNative("checkBanner", 1));
    EXPECT_EQ(lastClass, platform::hostActivity::activityClass());
}
