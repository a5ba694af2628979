// The table of levels.
#include "game/app/Levels.h"

#include "game/activities/decoration/CarDecoration.h"
#include "game/activities/decoration/DoliDecoration.h"
#include "game/activities/decoration/NamePopup.h"
#include "game/activities/decoration/RingDecoration.h"
#include "game/activities/henna/MehndiSelection.h"
#include "game/activities/story/ChatView.h"
#include "game/activities/story/WeddingView.h"
#include "game/activities/styling/DressUp.h"
#include "game/activities/styling/FaceSpa.h"
#include "game/activities/styling/MakeUp.h"
#include "game/app/GameState.h"

#include <algorithm>
#include <cctype>
#include <iterator>

using namespace stage;

namespace {

// Keeps the story's levels in one table and derives the route lookup, the last level and the
// search paths from it. Levels 7 and 8 build the same scene, so their two small factories set
// isHandMehndi first to tell it which one is meant. levelOfRoute finds a row by position, not by
// searching, so the row at index i must carry number i + 1.
Scene* handHenna()
{
    isHandMehndi = true;
    return MehndiSelection::createScene();
}

// Has to write false explicitly: the flag outlives scenes and may still be true from the hand
// level.
Scene* legHenna()
{
    isHandMehndi = false;
    return MehndiSelection::createScene();
}

// Folders of the shell's own scenes (home, level selection, overlay, popups).
const char* const kShellFolders[] = {"Common", "MainScreen"};

}  // namespace

const std::vector<Level>& levels()
{
    // Built on the first call and unchanged afterwards, so pointers from levelOfRoute stay valid
    // while the program runs.
    static const std::vector<Level> kLevels = {
        {1, "ChatView", ChatView::createScene, {"ChatView"}, "Level1.jpg"},
        {2, "RingDecoration", RingDecoration::createScene, {"Resources"}, "Level2.jpg"},
        // The details popup leads to the card without a loading pass.
        {3, "NamePopup", NamePopup::createScene, {"NamePopup", "CardDecoration"}, "Level3.jpg"},
        {4, "DoliDecoration", DoliDecoration::createScene, {"Resources"}, "Level4.jpg"},
        {5, "CarDecoration", CarDecoration::createScene, {"CarView"}, "Level5.jpg"},
        {6, "FaceSpa", FaceSpa::createScene, {"FaceSpa"}, "Level6.jpg"},
        {7, "MehndiSelection", handHenna, {"MehndiView"}, "Level7.jpg"},
        {8, "MehndiSelection", legHenna, {"MehndiView"}, "Level8.jpg"},
        {9, "MakeUp", MakeUp::createScene, {"MakeupView"}, "Level9.jpg"},
        {10, "DressUp", DressUp::createScene, {"DressupView", "MakeupView"}, "Level10.jpg"},
        {11, "WeddingView", WeddingView::createScene, {"WeddingView"}, "Level11.jpg"},
    };
    return kLevels;
}

int32_t lastLevel() { return levels().back().number; }

const Level* levelOfRoute(int32_t code)
{
    // Code 11 gives index 10; 0, 50 and 100 fall outside the range and give null, which sends the
    // router on to its other routes.
    if (code < 1 || code > lastLevel()) return nullptr;
    return &levels()[static_cast<size_t>(code - 1)];
}

std::vector<std::string> searchPaths()
{
    std::vector<std::string> folders(std::begin(kShellFolders), std::end(kShellFolders));
    for (const Level& level : levels())
        for (const char* folder : level.folders) folders.emplace_back(folder);
    auto lower = [](std::string s) {
        // tolower is undefined for negative values, hence the unsigned char parameter.
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
        return s;
    };
    // Ignoring case puts CardDecoration before CarView; a plain byte comparison would reverse
    // them, as capital V sorts before small d.
    std::sort(folders.begin(), folders.end(),
              [&](const std::string& a, const std::string& b) { return lower(a) < lower(b); });
    // unique drops only neighbouring duplicates, so it needs the sort first. MehndiView, named by
    // levels 7 and 8, is left once.
    folders.erase(std::unique(folders.begin(), folders.end()), folders.end());
    // Some rows name Resources too; it is taken out of the sorted part so that it appears once, at
    // the front.
    folders.erase(std::remove(folders.begin(), folders.end(), "Resources"), folders.end());
    folders.insert(folders.begin(), "Resources");
    folders.emplace_back("Sounds");
    return folders;
}
