// The disk writer failing like a full disk: at open, after `failAfter` bytes reached the file, or at close.
#pragma once

#include "engine/io/FileUtils.h"
#include "engine/io/FileWriter.h"

#include <memory>
#include <string>

struct FailingWriter : stage::FileWriter {
    enum class At { Open, Write, Close };
    At at = At::Write;
    size_t failAfter = 0;
    std::unique_ptr<stage::FileWriter> disk = stage::makeDiskWriter();

    std::string open(const std::string& path) override
    {
        return at == At::Open ? "No space left on device" : disk->open(path);
    }
    std::string write(const uint8_t* data, size_t size) override
    {
        if (at != At::Write || size <= failAfter) return disk->write(data, size);
        const std::string error = disk->write(data, failAfter);
        return error.empty() ? "No space left on device" : error;
    }
    std::string close() override
    {
        const std::string error = disk->close();
        return at == At::Close && error.empty() ? "Input/output error" : error;
    }

    // Every later write of the file layer fails this way, until the factory is reset.
    static void install(At at, size_t failAfter = 0)
    {
        stage::FileUtils::getInstance()->setFileWriterFactory([at, failAfter] {
            auto writer = std::make_unique<FailingWriter>();
            writer->at = at;
            writer->failAfter = failAfter;
            return writer;
        });
    }
};
