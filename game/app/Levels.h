// The levels in the order of the story: everything the shell knows of a level is its row here.
// The router builds a level's scene from it, the level selection has one page per row, the
// overlay's next button stops at the last one, the launch adds each level's art folders to the
// search paths, and the loading pass preloads what the row's scene loads (SceneTextures.h).
#pragma once

#include "engine/scene/Scene.h"

#include <cstdint>
#include <string>
#include <vector>

struct Level {
    int32_t number;                    // its route code and its page on the level selection, from 1
    const char* scene;                 // the class the router builds, as dumps and tests name it
    stage::Scene* (*create)();         // builds the scene (some routes set a global first)
    std::vector<const char*> folders;  // where its art lives (tools/assetgen registers it there)
    std::string picture;               // its picture on the level selection
};

// Every level, number 1 first; numbers run 1, 2, ... without gaps.
const std::vector<Level>& levels();

// The highest level number: the overlay's next button stays there.
int32_t lastLevel();

// The level with route code `code`, or null (the selection, home and the popup's return are
// routes but not levels).
const Level* levelOfRoute(int32_t code);

// The launch's search paths: "Resources" first (shared pictures, fonts, particles), the shell's
// and every level's folders in alphabetical order, "Sounds" last.
std::vector<std::string> searchPaths();
