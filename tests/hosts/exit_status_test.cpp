// The real executable: exit statuses, messages naming the line, nothing written outside --out, and
// what a headless launch loads.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

struct RunResult {
    // Stays -1 unless the command exited normally, so it cannot be mistaken for one of the
    // program's own statuses.
    int status = -1;
    std::string err;
};

// Runs the built program through the shell and judges it from outside, by exit status, standard
// error and the files it leaves. Everything lives under one root folder: scripts, the captured
// error text, the empty cwd the program starts in, and the out folder, which run() leaves to the
// program to create.
class Executable : public ::testing::Test {
protected:
    void SetUp() override
    {
        binary = fs::path(WEDDING_BINARY_DIR) / "wedding";
        // Skipping here leaves root empty, and TearDown still runs after a skipped SetUp, which is
        // why it checks root before deleting.
        if (!fs::is_regular_file(binary)) GTEST_SKIP() << "build the wedding target first: " << binary;
        // The process id keeps test programs running in parallel apart. Tests within one process
        // share the name, so the folder is wiped before each of them.
        root = fs::path(::testing::TempDir()) / ("wedding-exit-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "cwd");
    }
    void TearDown() override
    {
        if (!root.empty()) fs::remove_all(root);
    }

    fs::path writeScript(const std::string& name, const std::string& text)
    {
        const fs::path path = root / name;
        std::ofstream(path) << text;
        return path;
    }

    // Runs from an empty working folder, so stray files would show.
    RunResult run(const std::string& args, const std::string& stdinText = "")
    {
        const fs::path errFile = root / "stderr.txt";
        // A cross build's program runs under its emulator (empty natively).
        std::string command = "cd '" + (root / "cwd").string() + "' && " WEDDING_EMULATOR " ";
        // Given text goes through a file redirected to standard input. Otherwise input comes from
        // /dev/null, so the program can never sit waiting on a terminal.
        if (!stdinText.empty()) {
            std::ofstream(root / "stdin.txt") << stdinText;
            command += "'" + binary.string() + "' " + args + " < '" + (root / "stdin.txt").string() + "'";
        } else {
            command += "'" + binary.string() + "' " + args + " < /dev/null";
        }
        command += " > /dev/null 2> '" + errFile.string() + "'";
        // std::system returns a wait status, not the exit code, so it has to be decoded: a program
        // that exits with 2 gives 2 only after WEXITSTATUS.
        const int raw = std::system(command.c_str());
        RunResult result;
        result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        std::ifstream in(errFile);
        std::stringstream text;
        text << in.rdbuf();
        result.err = text.str();
        return result;
    }

    std::string out() const { return (root / "out").string(); }

    fs::path binary, root;
};

TEST_F(Executable, UsageErrorsExitTwo)
{
    const RunResult unknown = run("--headless --frobnicate");
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.err.find("unknown option --frobnicate"), std::string::npos) << unknown.err;

    // A script that cannot be read says why, in the system's words.
    const fs::path locked = writeScript("locked.script", "wait 1\n");
    // With no permission bits set, opening the file is refused for an ordinary user. For root the
    // bits do not apply, so the reason below becomes null and the loop skips that case.
    fs::permissions(locked, fs::perms::none);
    const bool permissionsHold = geteuid() != 0;  // root reads it anyway
    const struct {
        fs::path script;
        const char* reason;
    } unreadable[] = {
        {root / "nope.script", "No such file or directory"},
        {root, "Is a directory"},
        {locked, permissionsHold ? "Permission denied" : nullptr},
    };
    for (const auto& c : unreadable) {
        if (!c.reason) continue;
        const RunResult r = run("--headless --script '" + c.script.string() + "' --out '" + out() + "'");
        EXPECT_EQ(r.status, 2) << c.script;
        EXPECT_NE(r.err.find("cannot read the script \"" + c.script.string() + "\": " + c.reason), std::string::npos)
            << r.err;
    }
}

// SDL and what it brings (sound servers, display clients) cost every launch milliseconds: a
// headless run, which opens neither a window nor a sound device, never loads them.
TEST_F(Executable, AHeadlessRunLoadsNoWindowOrSoundLibrary)
{
    // The shot makes the run draw, so libEGL is expected among the loaded objects.
    const fs::path script = writeScript("one-frame.script", "wait 0.0166\nshot s.png\n");
    // The loader names every object it opens.
    setenv("LD_DEBUG", "files", 1);
    // The variable set in this process is inherited by the shell and the program, and the loader's
    // trace lands in the captured standard error. It is unset straight after, so later runs are
    // not flooded.
    const RunResult r = run("--headless --script '" + script.string() + "' --out '" + out() + "'");
    unsetenv("LD_DEBUG");
    ASSERT_EQ(r.status, 0) << r.err;
    // Seeing libEGL proves that the trace was printed. Without that evidence, the absence of the
    // names below would mean nothing.
    if (r.err.find("libEGL") == std::string::npos) GTEST_SKIP() << "the loader printed nothing (LD_DEBUG unsupported)";
    for (const char* library : {"libSDL2-2.0", "libSDL2_mixer", "libpulse"})
        EXPECT_EQ(r.err.find(std::string("file=") + library), std::string::npos) << library << " was loaded";
}

TEST_F(Executable, MalformedScriptExitsTwoNamingFileAndLine)
{
    const fs::path script = writeScript("bad.script", "wait 1\n# fine so far\ntap 10\n");
    const RunResult r = run("--headless --script '" + script.string() + "' --out '" + out() + "'");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(script.string() + ":3: expected \"tap X Y\""), std::string::npos) << r.err;
}

TEST_F(Executable, FailedExpectExitsOneNamingTheLine)
{
    const fs::path script = writeScript("expect.script", "wait 0.1\nexpect scene NoSuchScene\nshot never.png\n");
    const RunResult r = run("--headless --script '" + script.string() + "' --out '" + out() + "'");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(script.string() + ":2: expect scene NoSuchScene failed"), std::string::npos) << r.err;
    // The shot follows the failed line, so its absence shows that the script stopped there.
    EXPECT_FALSE(fs::exists(root / "out" / "never.png"));
}

TEST_F(Executable, ScriptFromStandardInputWritesOnlyUnderOut)
{
    const RunResult r = run("--headless --script - --out '" + out() + "'", "wait 0.1\nshot s.png\ndump d.json\n");
    ASSERT_EQ(r.status, 0) << r.err;

    std::ifstream png(root / "out" / "s.png", std::ios::binary);
    // Zeroed, so that a missing or short file gives a clean mismatch instead of reading
    // uninitialised bytes.
    char signature[8] = {};
    png.read(signature, 8);
    EXPECT_EQ(std::string(signature, 8), "\x89PNG\r\n\x1a\n");

    std::ifstream dumpFile(root / "out" / "d.json");
    const nlohmann::json dump = nlohmann::json::parse(dumpFile);
    // 0.1 s at 60 frames a second is 6 frames; the shot and the dump add none.
    EXPECT_EQ(dump["frame"], 6);
    EXPECT_EQ(dump["screen"], (nlohmann::json{{"w", 1080}, {"h", 1920}}));
    EXPECT_EQ(dump["ended"], false);

    EXPECT_TRUE(fs::is_empty(root / "cwd")) << "files were written into the working folder";
    // The default writable folder lies inside the out folder, which keeps the game's own saves
    // under it too.
    EXPECT_TRUE(fs::is_directory(root / "out" / "writable"));
}

// A file that cannot be opened yields an empty string, which the size check on the splash picture
// rejects.
std::string fileBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST_F(Executable, ShotsAreTheSameBytesOnEveryRunAndAFileHoldsTheLastShotOfItsName)
{
    // The splash, then the home screen twice at one moment: once under its own name, once over
    // the splash's file.
    const std::string script = "wait 1\nshot splash.png\nshot again.png\nwait 1.5\nshot home.png\nshot again.png\n";
    // Holds the pictures of the first pass, with which the second pass is compared byte for byte.
    std::string first[3];
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        // Cleared so that the second pass cannot succeed on pictures left by the first.
        fs::remove_all(root / "out");
        // The loop variable hides the method of the same name, hence the explicit this.
        const RunResult r = this->run("--headless --script - --out '" + out() + "'", script);
        ASSERT_EQ(r.status, 0) << r.err;
        const std::string shots[3] = {fileBytes(root / "out" / "splash.png"), fileBytes(root / "out" / "home.png"),
                                      fileBytes(root / "out" / "again.png")};
        EXPECT_GT(shots[0].size(), 1000u);
        // Proves the waits carried the app from one picture to another; were the two alike, the
        // check on again.png would say nothing.
        EXPECT_NE(shots[0], shots[1]);
        EXPECT_EQ(shots[2], shots[1]) << "again.png must be the later of its two shots";
        for (int i = 0; i < 3; ++i) {
            if (run == 0)
                first[i] = shots[i];
            else
                EXPECT_EQ(shots[i], first[i]) << "shot " << i << " differs between runs";
        }
    }
    // A leftover partial file would mean that a picture was never moved to its final name.
    EXPECT_FALSE(fs::exists(root / "out" / "again.png.partial"));
}

TEST_F(Executable, AShotThatCannotBeWrittenExitsThreeNamingItsLine)
{
    fs::create_directories(root / "out" / "taken.png");  // a folder where the picture would go
    const RunResult r = run("--headless --script - --out '" + out() + "'", "wait 0.1\nshot taken.png\nwait 0.5\n");
    EXPECT_EQ(r.status, 3);
    // A script read from standard input has no path, so messages call it <stdin>.
    EXPECT_NE(r.err.find("<stdin>:2: shot taken.png: cannot write"), std::string::npos) << r.err;
    // The failed shot must leave the folder in its way untouched.
    EXPECT_TRUE(fs::is_directory(root / "out" / "taken.png"));
}

}  // namespace
