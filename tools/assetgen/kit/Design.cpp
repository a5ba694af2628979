// Design-space windows: one affine transform per cut, nothing rasterised twice.
#include "kit/Design.h"

namespace assetgen::kit {

// Cairo applies the last call to a point first: the design centre moves to the origin, y flips (x
// too with flipX), then the origin moves to the image centre. In a 200 x 100 image centred on
// (384, 512), design point (394, 522) lands on pixel (110, 40), or (90, 40) when mirrored.
void designWindow(cairo_t* cr, int width, int height, double cx, double cy, bool flipX)
{
    cairo_translate(cr, width / 2.0, height / 2.0);
    cairo_scale(cr, flipX ? -1 : 1, -1);
    cairo_translate(cr, -cx, -cy);
}

// The negative y scale cancels the window's own flip, so y runs down again inside the frame.
void localFrame(cairo_t* cr, double x, double y, double scale)
{
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, -scale);
}

void uprightAt(cairo_t* cr, double x, double y)
{
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1, -1);
}

void addDesignLayers(const std::string& folder, int priority, const std::vector<DesignLayer>& layers,
                     const char* source)
{
    for (const DesignLayer& layer : layers) {
        Asset a;
        a.folder = folder;
        a.file = layer.file;
        a.width = layer.width;
        a.height = layer.height;
        a.priority = priority;
        // Captures the layer by value, so the stored painter does not depend on the caller's
        // vector.
        a.draw = [layer](cairo_t* cr, int w, int h) {
            cairo_save(cr);
            designWindow(cr, w, h, layer.cx, layer.cy, layer.flipX);
            layer.paint(cr);
            cairo_restore(cr);
        };
        add(std::move(a), source);
    }
}

void addPicture(const std::string& folder, const std::string& file, int width, int height,
                std::function<void(cairo_t*, int, int)> draw, const char* source)
{
    Asset a;
    a.folder = folder;
    a.file = file;
    a.width = width;
    a.height = height;
    a.priority = kFullQuality;
    a.draw = std::move(draw);
    add(std::move(a), source);
}

}  // namespace assetgen::kit
