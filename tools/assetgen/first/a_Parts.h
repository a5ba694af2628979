// Drawing parts behind the first-version styling and henna images: the bride's face in layers,
// hair, jewellery, bodies and dresses, hands, feet and henna designs. Internal to the first recipes.
#pragma once

#include "FirstKit.h"

#include <cairo.h>

#include <functional>

namespace firstA {

using firstkit::Color;

// ---- face ------------------------------------------------------------------------------------
// Where a face sits in design space: the point between the eyes and the size (1 = the makeup
// bride, eyes 121 units apart). Inside the face frame y points up and units are makeup units.
struct FaceFrame {
    double cx = 0, eyeY = 0, scale = 1;
};
FaceFrame makeupFrame();
FaceFrame spaFrame();
void enterFace(cairo_t* cr, const FaceFrame& f);  // translate + scale; caller saves and restores

// Face-local paths.
void facePath(cairo_t* cr);                 // forehead, cheeks, jaw, chin
void neckPath(cairo_t* cr);                 // neck, flaring into the chest at about y -240
void earPath(cairo_t* cr, int side);        // side -1 left, +1 right (viewer's)
void eyePath(cairo_t* cr, int side, double grow = 0);
constexpr double kEyeX = 60.5;

// Face-local layers. Fills are the same gradient everywhere, so patches can match the skin.
void setSkinSource(cairo_t* cr);      // the face
void setBodySkinSource(cairo_t* cr);  // neck, chest and arms: one left-right gradient
void drawFaceSkin(cairo_t* cr, bool eyeHoles, bool withNeck, bool naturalLips);
void drawEyeWhites(cairo_t* cr);
void drawIrises(cairo_t* cr, Color iris);
void drawLashes(cairo_t* cr, int style);      // style 0 = the soft default lash line
void drawClosedEyes(cairo_t* cr);
void drawBrows(cairo_t* cr);
void drawLips(cairo_t* cr, int style);        // lipstick styles 1..10
void drawBlush(cairo_t* cr, int style);       // 1..10
void drawEyeShadow(cairo_t* cr, int style);   // 1..10
void drawBindi(cairo_t* cr, int style);       // 1..10
Color irisColor(int item);                     // 0..10
Color lipColor(int style);
Color blushColor(int style);
Color shadowColor(int style);

// ---- hair ------------------------------------------------------------------------------------
// Hairstyles 0..10 for the face frame; everything except a fringe keeps out of the face.
void drawHair(cairo_t* cr, int style);
Color hairColor(int style);
// Face-spa hair: back mass, front (with face hole), and the wet version of both.
void drawSpaHairBack(cairo_t* cr);
void drawSpaHairFront(cairo_t* cr, bool wet);

// ---- jewellery (face-local unless a position is given) ---------------------------------------
void drawEarring(cairo_t* cr, double x, double y, double size, int style);  // hook at (x,y), hangs down
void drawEarrings(cairo_t* cr, int style);
void drawNecklace(cairo_t* cr, int style);
void drawNath(cairo_t* cr, int style);
void drawTikka(cairo_t* cr, int style);
void drawBangles(cairo_t* cr, double x, double y, double angle, double size, int style);
void gem(cairo_t* cr, double x, double y, double r, Color c);
void pearl(cairo_t* cr, double x, double y, double r);

// ---- bodies (design space) -------------------------------------------------------
void drawSpaBody(cairo_t* cr);      // SVcharacter
void spaBodyPath(cairo_t* cr);      // its outline, face-local in the spa frame

// ---- hands, feet, henna (design space) -------------------------------------------------------
// The two hands as the henna view shows them (fingers down), one foot pair as the leg scenes show.
void handShapes(cairo_t* cr, const std::function<void()>& each);  // calls each() after each shape path
void drawHandAlone(cairo_t* cr);   // one hand around (0,0), fingers up, y up
void footShapes(cairo_t* cr, const std::function<void()>& each);
void drawFootAlone(cairo_t* cr);

// ---- whole pictures --------------------------------------------------------------------------
void drawWholeHead(cairo_t* cr, const FaceFrame& f);

// ---- thumbnails ------------------------------------------------------------------------------
// Maps the face-local region of `size` units around (cx, cy) (y up) onto a w x h image, clipped
// to the inner `fraction` of it, and paints it.
void itemFit(cairo_t* cr, int w, int h, double cx, double cy, double size, double fraction,
             const std::function<void(cairo_t*)>& paint);
// A glossy tile with `paint` drawn inside it: the face-local region of `size` units around
// (cx, cy) (y up) fills the tile's inner area, clipped to the tile.
void itemInTile(cairo_t* cr, int w, int h, Color tile, double cx, double cy, double size,
                const std::function<void(cairo_t*)>& paint);

// ---- masks -----------------------------------------------------------------------------------
// An A8 mask the size of the target, filled by `shapes` in the current user space and shrunk by
// `inset` device pixels. The caller destroys it.
cairo_surface_t* insetMask(cairo_t* cr, const std::function<void(cairo_t*)>& shapes, int inset);
// Paints `body` through `mask` (device-space A8 surface of the target's size).
void paintMasked(cairo_t* cr, cairo_surface_t* mask, const std::function<void()>& body);


}  // namespace firstA
