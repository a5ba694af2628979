// Reads the lists tools/scenetextures wrote; one line per route: its key, then file names.
#include "game/app/SceneTextures.h"

#include "engine/io/FileUtils.h"

#include <map>
#include <sstream>
#include <utility>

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

// Read at each loading pass: a few kilobytes, and tests play other resource roots in one process.
std::vector<std::string> listOf(const std::string& key)
{
    stage::FileUtils* files = stage::FileUtils::getInstance();
    if (files->fullPathForFilename(kSceneTexturesFile).empty()) return {};
    Lists lists = parse(files->getStringFromFile(kSceneTexturesFile));
    auto list = lists.find(key);
    return list == lists.end() ? std::vector<std::string>{} : std::move(list->second);
}

}  // namespace

std::vector<std::string> sceneTexturesOfRoute(int32_t code) { return listOf(std::to_string(code)); }

std::vector<std::string> cardSceneTextures() { return listOf("card"); }
