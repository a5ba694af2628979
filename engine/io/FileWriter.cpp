// The disk writer: POSIX descriptors, so short writes, the flush and the close are all checked.
#include "engine/io/FileWriter.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace stage {
namespace {

// Writes a file through POSIX calls and puts it in place by a rename, each step reporting failure
// as a message, empty on success. writeWholeFile() takes a FileWriter through open, write and
// close in that order, and DiskWriter carries its descriptor between them. errno has to be turned
// into text right after a failed call, before another call overwrites it.
std::string lastError() { return std::strerror(errno); }

class DiskWriter : public FileWriter {
public:
    ~DiskWriter() override
    {
        if (_fd >= 0) ::close(_fd);
    }

    std::string open(const std::string& path) override
    {
        _fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        return _fd < 0 ? lastError() : "";
    }

    std::string write(const uint8_t* data, size_t size) override
    {
        // One call may take only part: if 4 of 10 bytes are written, the next starts at byte 4
        // with 6 left.
        while (size > 0) {
            const ssize_t n = ::write(_fd, data, size);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return lastError();
            if (n == 0) return "nothing written";
            data += n;
            size -= static_cast<size_t>(n);
        }
        return "";
    }

    std::string close() override
    {
        if (_fd < 0) return "";
        std::string error;
        if (::fsync(_fd) != 0 && errno != EINVAL) error = lastError();  // EINVAL: a device without sync
        if (::close(_fd) != 0 && error.empty()) error = lastError();
        // Cleared even after a failed close, so the destructor does not close the same number
        // again.
        _fd = -1;
        return error;
    }

private:
    int _fd = -1;
};

}  // namespace

std::unique_ptr<FileWriter> makeDiskWriter() { return std::make_unique<DiskWriter>(); }

std::string writeWholeFile(FileWriter& writer, const uint8_t* data, size_t size, const std::string& fullPath)
{
    // Two writes to the same path share this name, so they must not overlap.
    const std::string partial = fullPath + ".partial";
    std::string error = writer.open(partial);
    if (error.empty()) {
        error = writer.write(data, size);
        // Closed even after a failed write, whose error is then the one kept.
        const std::string closeError = writer.close();
        if (error.empty()) error = closeError;
    }
    std::error_code ec;
    if (error.empty()) {
        std::filesystem::rename(partial, fullPath, ec);
        if (ec) error = ec.message();
    }
    if (!error.empty()) std::filesystem::remove(partial, ec);
    return error;
}

}  // namespace stage
