// Tools, icons, panels and tiles of the styling and henna scenes, each drawn to fill a w x h
// image in ordinary cairo space (y down).
#pragma once

#include "FirstKit.h"

namespace firstA {

using firstkit::Color;

// face spa
void drawSpaPanel(cairo_t* cr, int w, int h);
void drawRoseWater(cairo_t* cr, int w, int h);
void drawSoap(cairo_t* cr, int w, int h);
void drawShower(cairo_t* cr, int w, int h, double headX, double headY, double gripX, double gripY);
void drawTowelFolded(cairo_t* cr, int w, int h);
void drawTowelBunched(cairo_t* cr, int w, int h);
Color packColor(int pack);  // 1 turmeric, 2 rose, 3 mint
void drawPackBowl(cairo_t* cr, int w, int h, int pack);
void drawPackBrush(cairo_t* cr, int w, int h, int pack, double tipX, double tipY, double endX, double endY);
void drawFacialSteamer(cairo_t* cr, int w, int h);
void drawMistSprayer(cairo_t* cr, int w, int h);
void drawLather(cairo_t* cr, int w, int h);


}  // namespace firstA
