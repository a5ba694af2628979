// Reads the lists tools/scenetextures wrote; one line per route: its key, then file names.
#include "game/app/SceneTextures.h"

#include "engine/io/FileUtils.h"

#include <map>
#include <sstream>

namespace {

using Lists = std::map<std::string, std::vector<std::string>>;

Lists parse(const std::string& text)
{
    Lists lists;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string key, name;
        words >> key;
        std::vector<std::string>& names = lists[key];
        while (words >> name) names.push_back(name);
    }
    return lists;
}

// Read once per resource root (tests play other roots in the same process).
const std::vector<std::string>& listOf(const std::string& key)
{
    static std::map<std::string, Lists> byFile;
    static const std::vector<std::string> kNone;
    stage::FileUtils* files = stage::FileUtils::getInstance();
    const std::string path = files->fullPathForFilename(kSceneTexturesFile);
    if (path.empty()) return kNone;
    auto it = byFile.find(path);
    if (it == byFile.end()) it = byFile.emplace(path, parse(files->getStringFromFile(kSceneTexturesFile))).first;
    auto list = it->second.find(key);
    return list == it->second.end() ? kNone : list->second;
}

}  // namespace

const std::vector<std::string>& sceneTexturesOfRoute(int32_t code) { return listOf(std::to_string(code)); }

const std::vector<std::string>& cardSceneTextures() { return listOf("card"); }
