// A scene preview: sprites as the game places them (centre, anchor, scale, flip, opacity) on
// a screen whose visible height is 1024 + 2 * iDiffY design units.
#pragma once

#include <cairo.h>

#include <map>
#include <string>
#include <vector>

namespace assetgen::preview {

struct Sprite {
    std::string file;
    double x = 0, y = 0;
    double scaleX = 1, scaleY = 1;
    double anchorX = 0.5, anchorY = 0.5;
    bool flipX = false;
    double opacity = 1;
    double extraHeight = 0;  // texture rect taller than the image (edge rows stretched)
};

// A box drawn as a dashed outline with a sample text, for checking label areas.
struct LabelBox {
    double x = 0, y = 0, width = 0, height = 0;
    std::string text;
    double size = 30;
    bool yellow = false;  // the popup's yellow-with-outline style, else black
};

struct ScenePreview {
    std::string name;
    double diffY = 0;
    std::vector<Sprite> sprites;
    std::vector<LabelBox> labels;
};

// Loads images by file name from the resource folders, once each.
class ImageLookup {
public:
    explicit ImageLookup(std::string resourceDir, std::map<std::string, std::string> folderOf)
        : _dir(std::move(resourceDir)), _folderOf(std::move(folderOf)) {}
    ~ImageLookup();
    cairo_surface_t* get(const std::string& file);  // nullptr when missing

private:
    std::string _dir;
    std::map<std::string, std::string> _folderOf;
    std::map<std::string, cairo_surface_t*> _cache;
};

cairo_surface_t* composeScene(const ScenePreview& scene, ImageLookup& images, std::vector<std::string>* missing);

// The scenes this generator knows how to preview.
std::vector<ScenePreview> sceneList();

}  // namespace assetgen::preview
