// The design space (768 x 1024, y up, as the game places sprites) and cutting layers out of it.
// A layered figure is painted once in design coordinates; each layer image is that painting
// seen through a window centred on the layer's position, so all layers line up by construction.
#pragma once

#include "Registry.h"

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

namespace assetgen::kit {

constexpr double kDesignWidth = 768;
constexpr double kDesignHeight = 1024;

using DesignPainter = std::function<void(cairo_t* cr)>;  // draws in design units, y up

// Sets the transform so design point (cx, cy) lands on the image centre, y up. With flipX the
// window is mirrored, for sprites the game shows flipped.
void designWindow(cairo_t* cr, int width, int height, double cx, double cy, bool flipX = false);

// Inside a design-space painter: a y-down local frame at design point (x, y), e.g. for a
// figure drawn with the character kit.
void localFrame(cairo_t* cr, double x, double y, double scale = 1.0);

// Text and other y-down drawing inside a design-space painter, centred at (x, y).
void uprightAt(cairo_t* cr, double x, double y);

struct DesignLayer {
    std::string file;
    double cx = 0, cy = 0;  // the sprite's position in the game (its centre)
    int width = 0, height = 0;
    DesignPainter paint;
    bool flipX = false;
};

// Registers one asset per layer, all cut from design-space painters.
void addDesignLayers(const std::string& folder, int priority, const std::vector<DesignLayer>& layers,
                     const char* source = __builtin_FILE());

// Convenience: a full-screen picture drawn straight in image pixels, y down.
void addPicture(const std::string& folder, const std::string& file, int width, int height,
                std::function<void(cairo_t*, int, int)> draw, const char* source = __builtin_FILE());

}  // namespace assetgen::kit
