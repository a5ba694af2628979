// The makeup bride's frames and the shapes her topic files share: face, eyes, hairline, gems.
#include "art/Bride.h"
#include "art/BrideShapes.h"

#include "kit/Design.h"
#include "kit/Head.h"
#include "kit/Paint.h"

#include <algorithm>
#include <cmath>

namespace assetgen::art::bride {

using namespace kit;
using namespace kit::palette;

// The head painters below share one set of local coordinates, with the face round (0, 0) and y
// growing downwards. The two frames place that same drawing with different origins and a different
// last argument, 1.0 against 0.5, so the numbers in the painters are written once and serve both.
void makeupFrame(cairo_t* cr) { localFrame(cr, kMakeupOriginX, kMakeupOriginY, 1.0); }
void dressupFrame(cairo_t* cr) { localFrame(cr, kDressupOriginX, kDressupOriginY, 0.5); }

Rgba skinTone() { return skin(); }
Rgba outline() { return withAlpha(skinLine(), 0.85); }

// ---- the head's shapes: the kit's head at the close-up's proportions ---------------------------

void facePath(cairo_t* cr) { kit::facePath(cr, kCloseUpHead); }
void eyePath(cairo_t* cr, double s) { kit::eyePath(cr, kCloseUpHead, s); }
void eyesPath(cairo_t* cr)
{
    eyePath(cr, 1);
    eyePath(cr, -1);
}
void upperLidPath(cairo_t* cr, double s) { kit::upperLidPath(cr, kCloseUpHead, s); }
void upperLidPoint(double s, double t, double& x, double& y)
{
    const Pt2 p = kit::upperLidPoint(kCloseUpHead, s, t);
    x = p.x;
    y = p.y;
}

// Where hair must not go: the face below the hairline, and the ears.
void faceWindow(cairo_t* cr, double partX)
{
    // The hairline from the parting to the temples, then the face's own edge round the jaw, so
    // the hair lies against the cheeks and shows no gap beside them.
    const auto& f = kCloseUpHead.faceHalf;
    const auto& h = kCloseUpHead.hairline;
    cairo_move_to(cr, partX, h[0].y);
    cairo_curve_to(cr, partX + h[1].x, h[1].y, h[2].x, h[2].y, h[3].x, h[3].y);
    for (int i = 4; i < 10; i += 3) cairo_curve_to(cr, f[i].x, f[i].y, f[i + 1].x, f[i + 1].y, f[i + 2].x, f[i + 2].y);
    cairo_curve_to(cr, -f[8].x, f[8].y, -f[7].x, f[7].y, -f[6].x, f[6].y);
    cairo_curve_to(cr, -f[5].x, f[5].y, -f[4].x, f[4].y, -h[3].x, h[3].y);
    cairo_curve_to(cr, -h[2].x, h[2].y, partX - h[1].x, h[1].y, partX, h[0].y);
    cairo_close_path(cr);
}

void earWindow(cairo_t* cr, double s)
{
    const Pt2 c = kCloseUpHead.ear, r = kCloseUpHead.earRadii;
    ellipse(cr, s * c.x, c.y, r.x + 0.5, r.y + 0.5);  // the hair meets the ear's outline
}

void clipOutsideFaceAndEars(cairo_t* cr, double partX)
{
    clipOutside(cr, [&](cairo_t* c) { faceWindow(c, partX); });
    for (double s : {-1.0, 1.0}) clipOutside(cr, [&](cairo_t* c) { earWindow(c, s); });
}

// Limits later drawing to everything except `path`. The clip intersects the one already in force
// and cannot be undone from here, so callers wrap the call in cairo_save and cairo_restore. Any
// path under construction is lost.
void clipOutside(cairo_t* cr, const std::function<void(cairo_t*)>& path)
{
    cairo_new_path(cr);
    // A point inside `path` lies in two outlines, this big square and the path itself, and the
    // even-odd rule counts two as outside. The square is in user units and has to cover the whole
    // drawing, because whatever lies beyond it is clipped away too.
    cairo_rectangle(cr, -3000, -3000, 6000, 6000);
    path(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    // The fill rule is part of cairo's state and would otherwise stay even-odd for the caller's
    // later fills, where overlapping outlines would turn into holes.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_new_path(cr);
}

// Three layers, back to front: gold setting, stone, glint. The setting extends beyond r, so a gem
// takes more room than its radius says: r = 6 gives a setting of 7.8, and for small stones the
// minimum rim of 0.8 applies, so r = 2.6 gives 3.4. The inner circle of the gradient sits up and
// to the left, matching the glint.
void gem(cairo_t* cr, double x, double y, double r, Rgba c)
{
    cairo_new_path(cr);
    circle(cr, x, y, r + std::max(0.8, r * 0.3));
    setGold(cr, x - r, y - r, x + r, y + r);
    cairo_fill(cr);
    cairo_new_path(cr);
    circle(cr, x, y, r);
    setRadial2(cr, x - r * 0.35, y - r * 0.35, r * 0.1, x, y, r, {{0, lighter(c, 0.6)}, {0.5, c}, {1, darker(c, 0.45)}});
    cairo_fill(cr);
    cairo_new_path(cr);
    circle(cr, x - r * 0.35, y - r * 0.35, r * 0.25);
    setColor(cr, withAlpha(white(), 0.8));
    cairo_fill(cr);
}

// Unlike gem, there is no rim outside r, so r is the full visible size. The gradient starts off
// centre towards the upper left, which keeps the light on the same side as in gem and goldBead.
void pearl(cairo_t* cr, double x, double y, double r)
{
    cairo_new_path(cr);
    circle(cr, x, y, r);
    setRadial2(cr, x - r * 0.4, y - r * 0.4, r * 0.1, x, y, r, {{0, white()}, {0.7, hex(0xF1E8DA)}, {1, hex(0xC9B89E)}});
    cairo_fill(cr);
}

void goldBead(cairo_t* cr, double x, double y, double r)
{
    cairo_new_path(cr);
    circle(cr, x, y, r);
    setRadial2(cr, x - r * 0.4, y - r * 0.4, r * 0.1, x, y, r, {{0, goldLight()}, {0.6, gold()}, {1, goldDark()}});
    cairo_fill(cr);
}

// Sets the source and draws nothing; the caller fills or strokes afterwards. It takes its place
// beside setGold with the same corner arguments, which lets hoop in paintNoseRing switch metal
// with one test.
void silverFill(cairo_t* cr, double x0, double y0, double x1, double y1)
{
    setLinear(cr, x0, y0, x1, y1,
              {{0, hex(0xF4F6F8)}, {0.35, hex(0xB8C0C8)}, {0.55, hex(0xFFFFFF)}, {1, hex(0x7E8790)}});
}

// Beads along a sagging curve from (x0, y0) to (x1, y1).
void beadChain(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, double r, int count,
               bool pearls)
{
    for (int i = 0; i <= count; ++i) {
        const double t = static_cast<double>(i) / count;
        const double x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t + sag * 4 * t * (1 - t);
        if (pearls) pearl(cr, x, y, r);
        else goldBead(cr, x, y, r);
    }
}
}  // namespace assetgen::art::bride
