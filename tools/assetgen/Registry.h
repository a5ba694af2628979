// The list of every resource file assetgen can write, and how each is drawn.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

namespace assetgen {

// Who wins when two recipes register the same file: the higher priority. First versions keep
// the default; the full-quality recipes register with kFullQuality.
constexpr int kFirstVersion = 0;
constexpr int kFullQuality = 10;

// One generated image. `draw` paints into a cleared (fully transparent) ARGB32 surface of
// width x height pixels; ".jpg" files are flattened onto opaque black before encoding.
struct Asset {
    std::string folder;  // search-path folder, e.g. "MakeupView"
    std::string file;    // exact file name, e.g. "MVuse11.png"
    int width = 0;
    int height = 0;
    std::function<void(cairo_t* cr, int width, int height)> draw;
    int priority = kFirstVersion;
    std::string source{};  // the file that registered it (add() fills it in)
};

// Every asset registered so far, in registration order (duplicates included).
std::vector<Asset>& registry();

// `source` defaults to the file of the call, so each recipe names its own source file.
inline void add(Asset asset, const char* source = __builtin_FILE())
{
    if (asset.source.empty()) asset.source = source;
    registry().push_back(std::move(asset));
}

// Runs `body` at static-initialisation time, so each recipe file registers its own assets.
struct Recipes {
    explicit Recipes(void (*body)()) { body(); }
};

}  // namespace assetgen
