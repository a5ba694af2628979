// The illustration of each level's activity, drawn centred on the origin (y down) within
// about 440 x 420 units, for the level selection pictures.
#pragma once

#include <cairo.h>

namespace assetgen::art {

void chatScene(cairo_t* cr);
void ringsScene(cairo_t* cr);
void cardScene(cairo_t* cr);
void doliScene(cairo_t* cr);
void carScene(cairo_t* cr);
void spaScene(cairo_t* cr);
void hennaHandScene(cairo_t* cr);
void hennaFeetScene(cairo_t* cr);
void makeupScene(cairo_t* cr);
void dressScene(cairo_t* cr);
void fireScene(cairo_t* cr);

}  // namespace assetgen::art
