// Ring designs shared by the ring scene's item images and thumbnails.
#pragma once

#include <cairo.h>

#include "b_kit.h"

namespace brings {

enum class Metal { Gold, RoseGold, Silver, TwoTone };
enum class Stone { None, Round, Oval, Heart, Square, Flower, Cluster, Pearl, Trio };

struct RingDesign {
    Metal metal;
    Stone stone;
    bkit::Rgb gem;
    bool halo;
};

// Ten designs per hand: hand 1 is the lower (groom's) hand, hand 2 the upper (bride's).
const RingDesign& design(int hand, int item);

// The ring worn on a finger running along +x, centred at the origin; `fw` is the finger width.
void drawOnFinger(cairo_t* cr, const RingDesign& d, double fw);
// The ring on its own, seen slightly from above, fitting a box of size x size centred at the origin.
void drawStandalone(cairo_t* cr, const RingDesign& d, double size);

}  // namespace brings
