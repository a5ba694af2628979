// Open-URL and message box: always recorded; the desktop opener starts xdg-open without a shell.
#include "PlatformFixture.h"

#include "engine/io/FileUtils.h"
#include "platform/desktop/DesktopHostActivity.h"
#include "platform/desktop/XdgOpen.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace fs = std::filesystem;
using namespace platform::desktop;

using OpenUrlTest = PlatformTest;

TEST_F(OpenUrlTest, RequestsAreRecordedThenHandedToTheOpener)
{
    EXPECT_TRUE(platform::openURL("https://example.com/privacy"));  // headless: recorded only
    std::vector<std::string> opened;
    // Answers false, the opposite of what openURL returned without an opener, so the check below
    // can tell whose answer came back.
    platform::setUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return false;
    });
    EXPECT_FALSE(platform::openURL("https://example.com/more"));  // the opener's answer comes back
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/more"});
    // Both requests are in the log, including the one whose opener answered false.
    const auto calls = callLog().callsTo("url");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].name, "open");
    EXPECT_EQ(calls[0].args, std::vector<std::string>{"https://example.com/privacy"});
}

TEST_F(OpenUrlTest, MessageBoxIsRecordedThenPresented)
{
    // Three frames at 60 per second put the first box at 0.05, checked at the end.
    frames(3);
    platform::messageBox("Please Enter Groom Name", "Alert");
    std::vector<std::string> shown;
    platform::setMessageBoxPresenter(
        [&](const std::string& text, const std::string& title) { shown.push_back(title + ": " + text); });
    // The percent signs must reach the presenter unchanged, which they would not if the text were
    // used as a format string.
    platform::messageBox("100% %s done", "Alert");
    EXPECT_EQ(shown, std::vector<std::string>{"Alert: 100% %s done"});
    const auto calls = callLog().callsTo("messagebox");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].name, "show");
    EXPECT_EQ(calls[0].args, (std::vector<std::string>{"Please Enter Groom Name", "Alert"}));
    EXPECT_NEAR(calls[0].t, 0.05, 1e-9);
}

TEST_F(OpenUrlTest, XdgOpenGetsTheUrlAsOneArgument)
{
    // Whatever shell characters an address holds, it stays one element of the argument list. The
    // scheme matches in upper case too, and mailto is accepted beside the web schemes.
    const std::string urls[] = {
        "https://example.com/store?id=com.solvene.wedding&hl=en",
        "https://example.com/a;touch${IFS}/tmp/pwned|cat'\"`id`$(id)",
        "HTTP://EXAMPLE.COM/",
        "mailto:hello@example.com",
    };
    for (const std::string& url : urls) EXPECT_EQ(xdgOpenArgv(url), (std::vector<std::string>{"xdg-open", url})) << url;
}

TEST_F(OpenUrlTest, XdgOpenRefusesWhatIsNotAWebAddress)
{
    // A leading dash could be read as an option by the program. The rest have no scheme or another
    // one, or hold a space, a line break or a zero byte. The last string needs its explicit
    // length, 20 + 1 + 1 = 22, or it would end at the zero byte and become an ordinary address.
    const std::string refused[] = {
        "",
        "--help",
        "-x https://example.com",
        "/etc/passwd",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "example.com",
        "https://example.com/a b",
        "https://example.com/\nsecond",
        std::string("https://example.com/\0x", 22),
    };
    for (const std::string& url : refused) {
        EXPECT_TRUE(xdgOpenArgv(url).empty()) << url;
        EXPECT_FALSE(openUrlWithXdgOpen(url)) << url;
    }
    // Each address goes through both functions, yet the 10 addresses leave 10 messages, not 20.
    EXPECT_EQ(messages.size(), std::size(refused));
}

// The child runs the program directly: shell syntax in an argument is just characters of a file name.
TEST_F(OpenUrlTest, SpawnedProgramSeesArgumentsLiterally)
{
    const fs::path dir = fs::path(testing::TempDir()) / "spawn_literal";
    // Leftovers of an earlier run would spoil the exact directory listing below.
    fs::remove_all(dir);
    fs::create_directories(dir);
    // A shell would cut this at the semicolon and leave a file called "a" in the directory instead
    // of this whole name.
    const std::string name = "a;touch b $(touch c) `touch d` 'e'";
    // True says only that the program started, not that the file exists yet.
    ASSERT_TRUE(spawnDetached({"touch", (dir / name).string()}));
    // Detached, so wait for it to finish.
    for (int i = 0; i < 500 && !fs::exists(dir / name); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::vector<std::string> made;
    for (const auto& entry : fs::directory_iterator(dir)) made.push_back(entry.path().filename().string());
    EXPECT_EQ(made, std::vector<std::string>{name});
    fs::remove_all(dir);
}

TEST_F(OpenUrlTest, ProgramThatCannotStartIsReported)
{
    EXPECT_FALSE(spawnDetached({"/nonexistent/xdg-open-missing", "https://example.com"}));
    EXPECT_FALSE(spawnDetached({}));
    // Both calls return false, but together they leave a single message.
    EXPECT_EQ(messages.size(), 1u);
}

// An xdg-open that starts but finds no browser is told apart from one that opened the page, once, and
// without its own chatter on the game's stderr.
TEST_F(OpenUrlTest, OpenerThatFindsNoBrowserIsReportedOnce)
{
    const fs::path dir = fs::path(testing::TempDir()) / "fake_xdg_open";
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Copied into a string, because the pointer from getenv may no longer be valid once setenv
    // changes the variable. An unset PATH becomes empty.
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    // The fake directory comes first, so its xdg-open is found before an installed one. The old
    // entries stay because the scripts still need sleep.
    setenv("PATH", (dir.string() + ":" + oldPath).c_str(), 1);
    const struct {
        const char* script;
        const char* reason;  // empty: it worked
    } cases[] = {
        {"echo 'www-browser: not found' >&2; exit 3", "no browser could start"},
        {"sleep 0.2; exit 4", "the browser failed to open it"},
        {"exit 0", ""},
    };
    for (const auto& c : cases) {
        {
            // The inner block closes the file before it is run: the text must be flushed, and
            // Linux refuses to execute a file that is still open for writing.
            std::ofstream script(dir / "xdg-open");
            script << "#!/bin/sh\n" << c.script << "\n";
        }
        // A newly created file has no execute permission, so the script could not start without
        // this.
        fs::permissions(dir / "xdg-open", fs::perms::owner_all);
        messages.clear();
        // Starting succeeds for all three scripts, even those that fail later; the exit status
        // becomes known only through collectFailedOpens.
        ASSERT_TRUE(openUrlWithXdgOpen("https://example.com/more")) << c.script;
        std::vector<FailedOpen> failed;
        // A failure shows within seconds; success is silence, given half a second here.
        for (int i = 0; i < (*c.reason ? 300 : 50) && failed.empty(); ++i) {
            // The loop ends at the first non-empty result, so a later empty one cannot overwrite
            // it. Its 300 rounds of 10 ms allow at least 3 seconds for a failure.
            failed = collectFailedOpens();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (*c.reason) {
            ASSERT_EQ(failed.size(), 1u) << c.script;
            EXPECT_EQ(failed[0].url, "https://example.com/more");
            EXPECT_EQ(failed[0].reason, c.reason);
            EXPECT_EQ(messages.size(), 1u);
        } else {
            EXPECT_TRUE(failed.empty()) << c.script;
            EXPECT_TRUE(messages.empty());
        }
        // Collecting hands a failure over once; a second call must not return it again.
        EXPECT_TRUE(collectFailedOpens().empty()) << "reported twice: " << c.script;
    }
    // The environment belongs to the whole process, so later tests would otherwise search the fake
    // directory.
    setenv("PATH", oldPath.c_str(), 1);
    fs::remove_all(dir);
}

TEST_F(OpenUrlTest, DesktopShareNamesTheWrittenPicture)
{
    const fs::path dir = fs::path(testing::TempDir()) / "share_writable";
    fs::create_directories(dir);
    stage::FileUtils::getInstance()->setWritablePath(dir.string());
    // The temporary stream closes at the end of the statement, so the picture is on disk before it
    // is shared.
    std::ofstream(dir / "wedding.png") << "png";
    DesktopHostActivity host;
    testing::internal::CaptureStdout();
    host.shareTo("wedding.png");
    // A missing file prints nothing to stdout and leaves one message that names it.
    host.shareTo("missing.png");
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(printed, "share: " + fs::absolute(dir / "wedding.png").string() + "\n");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("missing.png"), std::string::npos);
    // FileUtils is one shared instance, and the path set here must not carry over into later
    // tests.
    stage::FileUtils::getInstance()->reset();
    fs::remove_all(dir);
}
