// A scene preview: sprites as the game places them (centre, anchor, scale, flip, rotation,
// opacity, clipping) on a screen whose visible height is 1024 + 2 * iDiffY design units.
#pragma once

#include <cairo.h>

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace assetgen::preview {

// A rectangle in design units, by its lower-left corner; zero width means none.
struct ClipRect {
    double x = 0, y = 0, width = 0, height = 0;
};

struct Sprite {
    std::string file;
    double x = 0, y = 0;
    double scaleX = 1, scaleY = 1;
    double anchorX = 0.5, anchorY = 0.5;
    bool flipX = false;
    double opacity = 1;
    double extraHeight = 0;  // texture rect taller than the image (edge rows stretched)
    bool flipY = false;
    double rotation = 0;     // clockwise degrees, about the anchor
    bool blackTint = false;  // node colour black: only the image's alpha shows, in black
    ClipRect clip = {};      // what a scroll view or a half-erased canvas lets through
};

// A box drawn as a dashed outline with a sample text, for checking label areas; without text it
// marks an area the game tests against (a probe sprite's box, a tool zone).
struct LabelBox {
    double x = 0, y = 0, width = 0, height = 0;
    std::string text;
    double size = 30;
    bool yellow = false;       // the popup's yellow-with-outline style, else black
    bool white = false;        // white text (edit boxes, card labels, titles)
    double outlineWidth = 0;   // black outline around white text
    bool roundFont = false;    // the edit boxes' rounded font instead of the bold one
    bool shrinkToFit = false;  // smaller type until the wrapped text fits the box, as the labels do
};

struct ScenePreview {
    std::string name;
    double diffY = 0;
    std::vector<Sprite> sprites;
    std::vector<LabelBox> labels;
};

// Loads images by file name from the resource folders, once each; safe to share between the
// threads that compose previews (the images are only read once loaded).
class ImageLookup {
public:
    explicit ImageLookup(std::string resourceDir, std::map<std::string, std::string> folderOf)
        : _dir(std::move(resourceDir)), _folderOf(std::move(folderOf))
    {
    }
    ~ImageLookup();
    cairo_surface_t* get(const std::string& file);  // nullptr when missing
    // Pixel size of an image, for layouts that depend on it; 0 x 0 when missing.
    struct Size {
        double width = 0, height = 0;
    };
    Size size(const std::string& file);

private:
    std::string _dir;
    std::map<std::string, std::string> _folderOf;
    std::map<std::string, cairo_surface_t*> _cache;
    std::mutex _mutex;
};

cairo_surface_t* composeScene(const ScenePreview& scene, ImageLookup& images, std::vector<std::string>* missing);

// The scenes this generator knows how to preview: the shell scenes and every registered source.
std::vector<ScenePreview> sceneList(ImageLookup& images);

// A file of scene previews registers its list at start-up, like the recipes do.
using SceneMaker = std::vector<ScenePreview> (*)(ImageLookup& images);
struct SceneSource {
    explicit SceneSource(SceneMaker maker);
};

}  // namespace assetgen::preview
