// xdg-open through fork/exec: argv is built here, and the child never runs a shell.
#include "platform/desktop/XdgOpen.h"

#include "engine/base/Log.h"

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace platform::desktop {
namespace {

bool startsWithIgnoringCase(const std::string& text, const char* prefix)
{
    const size_t length = std::strlen(prefix);
    return text.size() >= length && strncasecmp(text.c_str(), prefix, length) == 0;
}

// execvp's argument list, made before fork: after it only async-signal-safe calls.
std::vector<char*> execArgs(const std::vector<std::string>& argv)
{
    std::vector<char*> args;
    // One slot more than the arguments, for the null that ends the list. The pointers lead into
    // argv's own strings, so argv must stay alive and unchanged until exec.
    args.reserve(argv.size() + 1);
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    return args;
}

}  // namespace

// The scheme must stand at the very start, so a text beginning with "-" can never reach xdg-open
// as an option.
bool isOpenableUrl(const std::string& url)
{
    const bool knownScheme = startsWithIgnoringCase(url, "https://") || startsWithIgnoringCase(url, "http://") ||
                             startsWithIgnoringCase(url, "mailto:");
    if (!knownScheme) return false;
    // Read as unsigned: a signed char would make UTF-8 bytes above 0x7F negative, and the test for
    // blanks and control characters would refuse them.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F) return false;
    return true;
}

// An empty list means refused; callers test for that instead of checking the URL again.
std::vector<std::string> xdgOpenArgv(const std::string& url)
{
    if (!isOpenableUrl(url)) return {};
    return {"xdg-open", url};
}

// True means only that the program started: nobody waits for the grandchild, so its exit status is
// lost.
bool spawnDetached(const std::vector<std::string>& argv)
{
    if (argv.empty()) return false;
    // Everything the children need is prepared before fork: after it only async-signal-safe calls.
    std::vector<char*> args = execArgs(argv);

    // The grandchild reports a failed exec through this pipe; a successful exec closes it unwritten.
    int errorPipe[2];
    if (pipe2(errorPipe, O_CLOEXEC) != 0) {
        stage::log::warn(std::string("cannot start ") + argv[0] + ": " + std::strerror(errno));
        return false;
    }
    const pid_t child = fork();
    if (child < 0) {
        close(errorPipe[0]);
        close(errorPipe[1]);
        stage::log::warn(std::string("cannot start ") + argv[0] + ": " + std::strerror(errno));
        return false;
    }
    if (child == 0) {
        // Fork twice so the program is adopted by init and never left as our zombie.
        close(errorPipe[0]);
        // A session of its own keeps the terminal's signals, such as Ctrl+C, from reaching the
        // started program.
        setsid();
        const pid_t grandchild = fork();
        if (grandchild == 0) {
            execvp(args[0], args.data());
            const int error = errno;
            (void)!write(errorPipe[1], &error, sizeof error);
            // _exit skips the exit handlers and stdio buffers copied from the parent, which exit
            // would run and flush a second time.
            _exit(127);
        }
        // Without a grandchild nobody else can report, so the child sends the fork's error through
        // the same pipe.
        if (grandchild < 0) {
            const int error = errno;
            (void)!write(errorPipe[1], &error, sizeof error);
        }
        _exit(0);
    }
    // The parent's write end must go before the read below, which otherwise would never see the
    // end of the pipe and would block forever.
    close(errorPipe[1]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    int execError = 0;
    ssize_t got;
    while ((got = read(errorPipe[0], &execError, sizeof execError)) < 0 && errno == EINTR) {}
    close(errorPipe[0]);
    // Zero bytes mean the pipe closed on a successful exec; otherwise the bytes are the errno,
    // e.g. ENOENT when the program is not in PATH.
    if (got > 0) {
        stage::log::warn(std::string("cannot start ") + argv[0] + ": " + std::strerror(execError));
        return false;
    }
    return true;
}

namespace {

struct RunningOpen {
    pid_t pid;
    std::string url;
};
// Children not yet reaped, so the system cannot give their pids to other processes while they are
// listed here.
std::vector<RunningOpen> s_running;

// xdg-open's exit statuses, as its manual gives them.
std::string exitReason(int status)
{
    // Tested first, because WEXITSTATUS has a meaning only for a process that exited by itself.
    if (WIFSIGNALED(status)) return std::string("xdg-open was stopped by ") + strsignal(WTERMSIG(status));
    switch (WEXITSTATUS(status)) {
    case 1: return "xdg-open found an error on its command line";
    case 2: return "the file does not exist";
    case 3: return "no browser could start";
    case 4: return "the browser failed to open it";
    default: return "xdg-open ended with status " + std::to_string(WEXITSTATUS(status));
    }
}

// As spawnDetached, but forked once and kept, so that its exit status can be read later; its
// output goes nowhere (xdg-open lists every browser it looked for).
pid_t spawnWatched(const std::vector<std::string>& argv)
{
    std::vector<char*> args = execArgs(argv);
    int errorPipe[2];
    if (pipe2(errorPipe, O_CLOEXEC) != 0) {
        stage::log::warn(std::string("cannot start ") + argv[0] + ": " + std::strerror(errno));
        return -1;
    }
    // The copies dup2 makes do not inherit O_CLOEXEC, so they outlive the exec while this
    // descriptor closes. If the open fails, the child keeps the host's streams.
    const int quiet = open("/dev/null", O_RDWR | O_CLOEXEC);
    const pid_t child = fork();
    if (child == 0) {
        close(errorPipe[0]);
        setsid();
        if (quiet >= 0) {
            dup2(quiet, STDIN_FILENO);
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
        }
        execvp(args[0], args.data());
        const int error = errno;
        (void)!write(errorPipe[1], &error, sizeof error);
        _exit(127);
    }
    // Saved at once, since the close calls may overwrite errno.
    const int forkError = errno;
    if (quiet >= 0) close(quiet);
    close(errorPipe[1]);
    if (child < 0) {
        close(errorPipe[0]);
        stage::log::warn(std::string("cannot start ") + argv[0] + ": " + std::strerror(forkError));
        return -1;
    }
    int execError = 0;
    ssize_t got;
    while ((got = read(errorPipe[0], &execError, sizeof execError)) < 0 && errno == EINTR) {}
    close(errorPipe[0]);
    if (got > 0) {
        // This pid is not handed to the caller, so it must be reaped here or it would stay a
        // zombie.
        while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {}
        stage::log::warn(std::string("cannot start ") + argv[0] + ": " + std::strerror(execError));
        return -1;
    }
    return child;
}

}  // namespace

// True says that xdg-open started, not that a page opened; a later failure comes out of
// collectFailedOpens.
bool openUrlWithXdgOpen(const std::string& url)
{
    const std::vector<std::string> argv = xdgOpenArgv(url);
    if (argv.empty()) {
        stage::log::warn("refusing to open \"" + url + "\": not an http, https or mailto address");
        return false;
    }
    const pid_t pid = spawnWatched(argv);
    if (pid < 0) return false;
    s_running.push_back({pid, url});
    return true;
}

// Never blocks, and reports each failure once. It also reaps the finished children, so it has to
// be called repeatedly while the host runs.
std::vector<FailedOpen> collectFailedOpens()
{
    std::vector<FailedOpen> failed;
    // No increment here: erasing entry 1 of 3 moves entry 2 into its place, and the same index
    // must be looked at again.
    for (size_t i = 0; i < s_running.size();) {
        int status = 0;
        const pid_t done = waitpid(s_running[i].pid, &status, WNOHANG);
        if (done == 0 || (done < 0 && errno == EINTR)) {
            ++i;
            continue;
        }
        // Exit status 0 is dropped silently, as is a child waitpid can no longer find, which has
        // no status to explain.
        if (done > 0 && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
            failed.push_back({s_running[i].url, exitReason(status)});
            stage::log::warn("cannot open \"" + s_running[i].url + "\": " + failed.back().reason);
        }
        s_running.erase(s_running.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return failed;
}

}  // namespace platform::desktop
