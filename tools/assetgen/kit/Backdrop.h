// Full-screen festive backgrounds: a warm gradient, a faint mandala watermark, marigold
// garlands along the top and soft bokeh lights. Drawn in image pixels, y down.
#pragma once

#include "kit/Color.h"

#include <cairo.h>

#include <string>

namespace assetgen::kit {

struct BackdropStyle {
    Rgba top = hex(0x5E0B22);
    Rgba middle = hex(0xB0305A);
    Rgba bottom = hex(0xE8843A);
    double mandalaX = 0.5, mandalaY = 0.45;  // fractions of the picture
    double mandalaRadius = 0.42;             // fraction of the width
    double mandalaAlpha = 0.16;
    bool garlands = true;
    int bokehCount = 40;
    std::string seed = "backdrop";
};

void backdrop(cairo_t* cr, int width, int height, const BackdropStyle& style);

// Just the garland border: swags along the top edge with strings hanging between them.
void garlandBorder(cairo_t* cr, int width, double top, double beadRadius, int swags);

// A vignette that darkens the edges gently.
void vignette(cairo_t* cr, int width, int height, double strength);

}  // namespace assetgen::kit
