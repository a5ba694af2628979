// White button glyphs, authored in a unit frame (about -1..1) centred on the button.
#pragma once

#include <cairo.h>

namespace assetgen::art {

void levelIcon(cairo_t* cr);      // grid of squares
void nextIcon(cairo_t* cr);       // right arrow (flipped by the game for "back")
void homeIcon(cairo_t* cr);       // house
void closeIcon(cairo_t* cr);      // X
void shareIcon(cairo_t* cr);      // three joined nodes
void soundOnIcon(cairo_t* cr);    // speaker with waves
void soundOffIcon(cairo_t* cr);   // speaker, crossed
void rateIcon(cairo_t* cr);       // star
void moreIcon(cairo_t* cr);       // plus
void privacyIcon(cairo_t* cr);    // shield with a keyhole

}  // namespace assetgen::art
