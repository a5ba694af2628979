// Follows a recipe file's local includes and the implementations of the headers it includes.
#include "Sources.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace assetgen {

namespace fs = std::filesystem;

namespace {

uint64_t fnv1a(uint64_t h, const std::string& text)
{
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    return h;
}

constexpr uint64_t kFnvStart = 1469598103934665603ULL;

std::string hex(uint64_t v)
{
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

bool readFile(const fs::path& path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}

std::vector<std::string> quotedIncludes(const std::string& text)
{
    std::vector<std::string> names;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        const size_t hash = line.find_first_not_of(" \t");
        if (hash == std::string::npos || line.compare(hash, 8, "#include") != 0) continue;
        const size_t open = line.find('"', hash);
        const size_t close = open == std::string::npos ? open : line.find('"', open + 1);
        if (close != std::string::npos) names.push_back(line.substr(open + 1, close - open - 1));
    }
    return names;
}

bool isIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The functions a recipe file defines for other files: definitions inside a `namespace art {`
// block, or named `art::...` at the start of a line. Its own helpers sit in an anonymous namespace.
std::set<std::string> sharedDefinitions(const std::string& text)
{
    std::set<std::string> names;
    std::istringstream lines(text);
    std::string line;
    bool inArt = false;
    while (std::getline(lines, line)) {
        if (line.rfind("namespace art {", 0) == 0 || line.rfind("namespace assetgen::art {", 0) == 0) {
            inArt = true;
            continue;
        }
        if (line.rfind("}  // namespace art", 0) == 0 || line.rfind("}  // namespace assetgen::art", 0) == 0) {
            inArt = false;
            continue;
        }
        // A definition starts at the line's start: a type, then the name and its parameters.
        if (line.empty() || !isIdentifierChar(line[0])) continue;
        const size_t paren = line.find('(');
        if (paren == std::string::npos) continue;
        size_t start = paren;
        while (start > 0 && (isIdentifierChar(line[start - 1]) || line[start - 1] == ':')) --start;
        const std::string qualified = line.substr(start, paren - start);
        const size_t last = qualified.rfind(':');
        const std::string name = last == std::string::npos ? qualified : qualified.substr(last + 1);
        if (!name.empty() && (inArt || qualified.rfind("art::", 0) == 0)) names.insert(name);
    }
    return names;
}

// Whether `text` names any of `names` as a function: NAME( with no identifier just before it.
bool declaresAny(const std::string& text, const std::set<std::string>& names)
{
    for (const std::string& name : names)
        for (size_t at = text.find(name + "("); at != std::string::npos; at = text.find(name + "(", at + 1))
            if (at == 0 || !isIdentifierChar(text[at - 1])) return true;
    return false;
}

// The generator executable's own bytes: what a recipe is drawn from when its sources are gone.
const std::string& executableDigest()
{
    static const std::string digest = [] {
        std::string bytes;
        readFile("/proc/self/exe", bytes);
        return "exe-" + hex(fnv1a(kFnvStart, bytes));
    }();
    return digest;
}

}  // namespace

SourceDigests::SourceDigests(const std::string& root) : _root(fs::path(root).lexically_normal().string()) {}

SourceDigests& SourceDigests::forThisGenerator()
{
    static SourceDigests digests(fs::path(__FILE__).parent_path().string());
    return digests;
}

const SourceDigests::Scanned& SourceDigests::scan(const std::string& path)
{
    auto it = _files.find(path);
    if (it != _files.end()) return it->second;
    Scanned scanned;
    scanned.readable = readFile(path, scanned.text);
    if (scanned.readable)
        for (const std::string& name : quotedIncludes(scanned.text)) {
            const std::string resolved = resolve(path, name);
            if (!resolved.empty()) scanned.includes.push_back(resolved);
        }
    return _files.emplace(path, std::move(scanned)).first->second;
}

std::string SourceDigests::resolve(const std::string& including, const std::string& name) const
{
    std::error_code ec;
    for (const fs::path& base : {fs::path(including).parent_path(), fs::path(_root)}) {
        const fs::path candidate = (base / name).lexically_normal();
        if (fs::is_regular_file(candidate, ec)) return candidate.string();
    }
    return "";  // a system or engine header: not drawing code
}

const std::vector<std::string>& SourceDigests::implementationsOf(const std::string& header)
{
    if (!_listed) {
        _listed = true;
        std::error_code ec;
        for (const char* folder : {"art", "kit"})
            for (const auto& entry : fs::directory_iterator(fs::path(_root) / folder, ec))
                if (entry.path().extension() == ".cpp") {
                    const std::string path = entry.path().lexically_normal().string();
                    const std::string& text = scan(path).text;
                    if (text.find("Recipes ") == std::string::npos)
                        _implementationFiles.push_back(path);
                    else if (std::set<std::string> names = sharedDefinitions(text); !names.empty())
                        _sharingRecipeFiles.emplace(path, std::move(names));
                }
        std::sort(_implementationFiles.begin(), _implementationFiles.end());
    }
    auto it = _implementations.find(header);
    if (it != _implementations.end()) return it->second;
    // A kit header is implemented in kit/, a shared art header in art/: art that uses the kit
    // does not implement it.
    std::vector<std::string> found;
    const fs::path folder = fs::path(header).parent_path();
    for (const std::string& cpp : _implementationFiles) {
        if (fs::path(cpp).parent_path() != folder) continue;
        if (includesReach(cpp, header)) found.push_back(cpp);
    }
    // A recipe file implements a header only with what it defines for others: one that merely
    // draws with the header's functions does not.
    for (const auto& [cpp, names] : _sharingRecipeFiles) {
        if (fs::path(cpp).parent_path() != folder) continue;
        if (includesReach(cpp, header) && declaresAny(scan(header).text, names)) found.push_back(cpp);
    }
    std::sort(found.begin(), found.end());
    return _implementations.emplace(header, std::move(found)).first->second;
}

// Through other local headers too: a painter file that includes its topic's small header, which
// includes the topic's main one, implements the main one.
bool SourceDigests::includesReach(const std::string& file, const std::string& header)
{
    std::vector<std::string> todo = scan(file).includes;
    std::set<std::string> seen;
    for (size_t next = 0; next < todo.size(); ++next) {
        const std::string included = todo[next];
        if (included == header) return true;
        if (!seen.insert(included).second) continue;
        const std::vector<std::string> further = scan(included).includes;
        todo.insert(todo.end(), further.begin(), further.end());
    }
    return false;
}

std::vector<std::string> SourceDigests::filesBehind(const std::string& sourceFile)
{
    std::lock_guard<std::mutex> guard(_lock);
    const std::string start = fs::path(sourceFile).lexically_normal().string();
    // The encoders decide the bytes of every file.
    std::vector<std::string> todo = {start, (fs::path(_root) / "ImageFile.cpp").string(),
                                     (fs::path(_root) / "ImageFile.h").string()};
    std::set<std::string> seen;
    std::vector<std::string> files;
    for (size_t next = 0; next < todo.size(); ++next) {
        const std::string file = todo[next];
        if (!seen.insert(file).second) continue;
        files.push_back(file);
        const std::vector<std::string> includes = scan(file).includes;
        for (const std::string& header : includes) {
            todo.push_back(header);
            for (const std::string& cpp : implementationsOf(header)) todo.push_back(cpp);
        }
    }
    std::sort(files.begin() + 1, files.end());
    return files;
}

std::string SourceDigests::of(const std::string& sourceFile)
{
    {
        std::lock_guard<std::mutex> guard(_lock);
        auto it = _digests.find(sourceFile);
        if (it != _digests.end()) return it->second;
        if (sourceFile.empty() || !scan(fs::path(sourceFile).lexically_normal().string()).readable)
            return _digests[sourceFile] = executableDigest();
    }
    uint64_t h = kFnvStart;
    for (const std::string& file : filesBehind(sourceFile)) {
        std::lock_guard<std::mutex> guard(_lock);
        // Named relative to the root, so a moved tree keeps its stamps.
        h = fnv1a(h, fs::path(file).lexically_relative(_root).string());
        h = fnv1a(h, std::string(1, '\0'));
        h = fnv1a(h, scan(file).text);
        h = fnv1a(h, std::string(1, '\0'));
    }
    std::lock_guard<std::mutex> guard(_lock);
    return _digests[sourceFile] = hex(h);
}

}  // namespace assetgen
