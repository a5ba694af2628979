// The groom and the bride as simple stylised figures (bust or full length), and a hand, for the
// car, ring and ceremony first-version images.
#pragma once

#include <cairo.h>

namespace bfig {

// Everything is drawn y down around the head centre (x, y); r is the head radius in user units.
void groomBust(cairo_t* cr, double x, double y, double r);
void brideBust(cairo_t* cr, double x, double y, double r, bool withTikka = true);
// Full length, standing: the same busts over long garments reaching down to about y + 7.4 r.
void groomStanding(cairo_t* cr, double x, double y, double r);
void brideStanding(cairo_t* cr, double x, double y, double r);
// Bride's face only (no body), used for the close-up; also draws the veil behind the head.
void brideHead(cairo_t* cr, double x, double y, double r, bool withTikka);

// A right hand seen from the back, fingers along +x from the wrist at the origin, palm width
// about 1 unit; the caller sets the transform. `henna` adds a light pattern, `cuff` a sleeve colour.
struct HandStyle {
    bool henna = false;
    bool bangles = false;
    bool mirrored = false;  // thumb on the other side
    double sleeveR = 0.95, sleeveG = 0.9, sleeveB = 0.78;
};
void hand(cairo_t* cr, const HandStyle& style);
// Where, in the hand's own units, the ring sits (middle of the ring finger's first segment).
constexpr double kRingX = 1.35;
constexpr double kRingY = 0.13;
constexpr double kFingerWidth = 0.22;

}  // namespace bfig
