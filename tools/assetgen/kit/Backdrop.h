// Full-screen festive backgrounds: a warm gradient, a faint mandala watermark, marigold
// garlands along the top and soft bokeh lights. Drawn in image pixels, y down.
#pragma once

#include "kit/Color.h"

#include <cairo.h>

#include <functional>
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

// Screens wider than 3:4 see past the 768-unit design width (1600 x 1920 shows 853 units
// across). A full-screen picture or full-width band registered here is painted 768 wide, as
// `draw` expects, and carried on for kWideMargin more at each side, so such screens show no
// black bars; narrower screens never see the margins. A side goes on into `leftNeighbour` or
// `rightNeighbour` when one is given (a picture the game places right beside this one), else it
// is this picture mirrored about its edge, a little darker.
constexpr int kWideMargin = 48;
using PicturePainter = std::function<void(cairo_t*, int, int)>;
void addWidePicture(const std::string& folder, const std::string& file, int height, PicturePainter draw,
                    PicturePainter leftNeighbour = {}, PicturePainter rightNeighbour = {},
                    const char* source = __builtin_FILE());
// The same for a band under a scrolling strip of tiles, which the game cuts off at the design
// width: a gold post stands just outside each side of it, from row `postTop` to `postBottom`.
void addWideStrip(const std::string& folder, const std::string& file, int height, PicturePainter draw, double postTop,
                  double postBottom, PicturePainter leftNeighbour = {}, PicturePainter rightNeighbour = {},
                  const char* source = __builtin_FILE());
// `draw` moved right by `dx`: as a neighbour, a picture drawn on past its own side.
PicturePainter shiftedBy(PicturePainter draw, double dx);
// The same for a picture whose painter draws on past its sides (x below 0 and past 768): wide
// screens see more of the room instead of a mirror, which would double what stands at an edge.
void addWideRoom(const std::string& folder, const std::string& file, int height, PicturePainter draw,
                 const char* source = __builtin_FILE());

}  // namespace assetgen::kit
