// Finds resource files through the search paths and owns the app's writable folder.
#pragma once

#include "engine/io/FileWriter.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace stage {

class FileUtils {
public:
    static FileUtils* getInstance();

    // Relative search paths are taken relative to this folder (the generated resources).
    void setResourceRoot(const std::string& root);
    const std::string& getResourceRoot() const { return _root; }

    // Appended at the end of the list; lookups try each in order, then the name as given.
    void addSearchPath(const std::string& path);
    void setSearchPaths(const std::vector<std::string>& paths);
    const std::vector<std::string>& getSearchPaths() const { return _searchPaths; }

    // Full path of `name`, or "" (with one warning per name) when no folder has it.
    std::string fullPathForFilename(const std::string& name);
    bool isFileExist(const std::string& name);
    // Whole file contents; empty when missing.
    std::vector<uint8_t> getDataFromFile(const std::string& name);
    std::string getStringFromFile(const std::string& name);

    void setWritablePath(const std::string& path);
    const std::string& getWritablePath() const { return _writablePath; }
    // Writes to a full path, creating no folders: into "<path>.partial" next to it, then renamed over
    // it, so a failure anywhere (an error message, false) leaves the old file as it was.
    bool writeDataToFile(const std::vector<uint8_t>& data, const std::string& fullPath);
    // What writeDataToFile writes with; null goes back to the disk (tests install failing ones).
    void setFileWriterFactory(FileWriterFactory factory);
    // A writer of that kind, for writeWholeFile on another thread.
    std::unique_ptr<FileWriter> makeWriter() const;

    // Back to no search paths, an empty cache and the disk writer (tests).
    void reset();

private:
    std::string lookup(const std::string& name) const;

    std::string _root;
    std::vector<std::string> _searchPaths;
    std::string _writablePath;
    std::map<std::string, std::string> _cache;
    FileWriterFactory _writerFactory;
};

}  // namespace stage
