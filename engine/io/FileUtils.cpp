// Search-path lookup and whole-file reading.
#include "engine/io/FileUtils.h"

#include "engine/base/Log.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace stage {

// Turns resource names into full paths, reads whole files, and writes them through a FileWriter.
// Reads go through fullPathForFilename(), which asks the cache and then lookup(). The cache holds
// only names that were found, so a missing file is searched for again on the next request.
// Changing the root or the search paths empties it, as an old entry could point into the wrong
// folder. Callers share one instance, built on first use.
FileUtils* FileUtils::getInstance()
{
    static FileUtils instance;
    return &instance;
}

void FileUtils::setResourceRoot(const std::string& root)
{
    _root = root;
    _cache.clear();
}

void FileUtils::addSearchPath(const std::string& path)
{
    _searchPaths.push_back(path);
    _cache.clear();
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths)
{
    _searchPaths = paths;
    _cache.clear();
}

// The resource root and the writable path stay as they are.
void FileUtils::reset()
{
    _searchPaths.clear();
    _cache.clear();
    _writerFactory = nullptr;
}

static bool isRegularFile(const fs::path& p)
{
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

std::string FileUtils::lookup(const std::string& name) const
{
    if (name.empty()) return {};
    const fs::path asGiven(name);
    // An absolute name skips the folders, since joining it to one would discard the folder anyway.
    if (!asGiven.is_absolute()) {
        for (const std::string& dir : _searchPaths) {
            fs::path base(dir);
            // With root "res", search path "hd" and name "a.png", the order is res/hd/a.png,
            // res/a.png, then a.png in the working directory.
            if (base.is_relative() && !_root.empty()) base = fs::path(_root) / base;
            const fs::path candidate = base / asGiven;
            if (isRegularFile(candidate)) return candidate.string();
        }
        if (!_root.empty() && isRegularFile(fs::path(_root) / asGiven)) return (fs::path(_root) / asGiven).string();
    }
    if (isRegularFile(asGiven)) return asGiven.string();
    return {};
}

std::string FileUtils::fullPathForFilename(const std::string& name)
{
    auto it = _cache.find(name);
    if (it != _cache.end()) return it->second;
    std::string path = lookup(name);
    if (path.empty()) {
        log::warnOnce("missing:" + name, "missing file \"" + name + "\" (not in any search path)");
        return {};
    }
    _cache.emplace(name, path);
    return path;
}

bool FileUtils::isFileExist(const std::string& name)
{
    if (_cache.count(name)) return true;
    return !lookup(name).empty();
}

// A missing, an unreadable and an empty file all give an empty result, so a caller that must tell
// them apart needs isFileExist() as well.
std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& name)
{
    const std::string path = fullPathForFilename(name);
    if (path.empty()) return {};
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        log::warnOnce("unreadable:" + path, "cannot read \"" + path + "\"");
        return {};
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string FileUtils::getStringFromFile(const std::string& name)
{
    const std::vector<uint8_t> data = getDataFromFile(name);
    return {data.begin(), data.end()};
}

void FileUtils::setWritablePath(const std::string& path)
{
    _writablePath = path;
    // The slash lets a file name be appended directly. An empty path stays empty, as a lone slash
    // would mean the root folder.
    if (!_writablePath.empty() && _writablePath.back() != '/') _writablePath += '/';
}

bool FileUtils::writeDataToFile(const std::vector<uint8_t>& data, const std::string& fullPath)
{
    const std::string error = writeWholeFile(*makeWriter(), data.data(), data.size(), fullPath);
    if (error.empty()) return true;
    log::error("could not write \"" + fullPath + "\": " + error);
    return false;
}

std::unique_ptr<FileWriter> FileUtils::makeWriter() const
{
    return _writerFactory ? _writerFactory() : makeDiskWriter();
}

void FileUtils::setFileWriterFactory(FileWriterFactory factory) { _writerFactory = std::move(factory); }

}  // namespace stage
