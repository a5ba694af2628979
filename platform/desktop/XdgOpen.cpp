// xdg-open through fork/exec: argv is built here, and the child never runs a shell.
#include "platform/desktop/XdgOpen.h"

#include "engine/base/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform::desktop {
namespace {

bool startsWithIgnoringCase(const std::string& text, const char* prefix)
{
    const size_t length = std::strlen(prefix);
    return text.size() >= length && strncasecmp(text.c_str(), prefix, length) == 0;
}

}  // namespace

bool isOpenableUrl(const std::string& url)
{
    const bool knownScheme = startsWithIgnoringCase(url, "https://") || startsWithIgnoringCase(url, "http://") ||
                             startsWithIgnoringCase(url, "mailto:");
    if (!knownScheme) return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F) return false;
    return true;
}

std::vector<std::string> xdgOpenArgv(const std::string& url)
{
    if (!isOpenableUrl(url)) return {};
    return {"xdg-open", url};
}

bool spawnDetached(const std::vector<std::string>& argv)
{
    if (argv.empty()) return false;
    // Everything the children need is prepared before fork: after it only async-signal-safe calls.
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);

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
        setsid();
        const pid_t grandchild = fork();
        if (grandchild == 0) {
            execvp(args[0], args.data());
            const int error = errno;
            (void)!write(errorPipe[1], &error, sizeof error);
            _exit(127);
        }
        if (grandchild < 0) {
            const int error = errno;
            (void)!write(errorPipe[1], &error, sizeof error);
        }
        _exit(0);
    }
    close(errorPipe[1]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    int execError = 0;
    ssize_t got;
    while ((got = read(errorPipe[0], &execError, sizeof execError)) < 0 && errno == EINTR) {}
    close(errorPipe[0]);
    if (got > 0) {
        stage::log::warn(std::string("cannot start ") + argv[0] + ": " + std::strerror(execError));
        return false;
    }
    return true;
}

bool openUrlWithXdgOpen(const std::string& url)
{
    const std::vector<std::string> argv = xdgOpenArgv(url);
    if (argv.empty()) {
        stage::log::warn("refusing to open \"" + url + "\": not an http, https or mailto address");
        return false;
    }
    return spawnDetached(argv);
}

}  // namespace platform::desktop
