// Writing one file's bytes, step by step: the file layer's seam, so a test can fail a write part way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace stage {

// Each step returns "" or what went wrong. close() is called once after open(), whatever happened.
class FileWriter {
public:
    virtual ~FileWriter() = default;
    // Creates or truncates `path`.
    virtual std::string open(const std::string& path) = 0;
    // All `size` bytes, or an error.
    virtual std::string write(const uint8_t* data, size_t size) = 0;
    // Flushes to the device and closes; a full disk may only show here.
    virtual std::string close() = 0;
};

using FileWriterFactory = std::function<std::unique_ptr<FileWriter>()>;

// The real writer, on the operating system's files.
std::unique_ptr<FileWriter> makeDiskWriter();

// Writes `size` bytes as `fullPath`, whole: with `writer` into "<fullPath>.partial" beside it, then
// renamed over it, so a reader never sees half a file. On a failure anywhere the partial file is
// removed and the old file stays as it was. Returns what went wrong, or "". Logs nothing, so any
// thread may call it with its own writer.
std::string writeWholeFile(FileWriter& writer, const uint8_t* data, size_t size, const std::string& fullPath);

}  // namespace stage
