// The doli's shared geometry and its three layers' painters, one topic file each: the cabin
// and pole (DoliCabin.cpp), the curtains (DoliCurtains.cpp) and the canopy (DoliRoof.cpp).
#pragma once

#include "kit/Color.h"

#include <cairo.h>

namespace assetgen::doli {

// The cabin, its window and the pole, design units, y down from the top edge; shared by all layers.
constexpr double kCabL = 252, kCabR = 518, kCabTop = 432, kCabBot = 812;
constexpr double kWinL = 288, kWinR = 482, kWinTop = 476, kWinBot = 774;
constexpr double kPoleY = 420;
constexpr double kMidX = (kCabL + kCabR) / 2;
constexpr double kEave = kCabTop + 8;  // the canopy's lower edge

inline kit::Rgba goldLine() { return kit::hex(0xF2C44E); }

// One item of a layer, drawn in design units; each layer keeps its items in a table of these.
using ItemPainter = void (*)(cairo_t* cr);

// The cabin's window opening, as a path.
void windowPath(cairo_t* cr);
// Layer 1, item 0..10: the cabin and the pole.
void drawCabin(cairo_t* cr, int item);
// Layer 2, item 0..10: the curtains and flower strings.
void drawCurtains(cairo_t* cr, int item);
// Layer 3, item 0..10: the canopy and its finial.
void drawRoof(cairo_t* cr, int item);

}  // namespace assetgen::doli
