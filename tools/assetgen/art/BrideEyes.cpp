// The bride's eyes: whites, the eleven iris colours and the eye close-up of the thumbnails.
#include "art/Bride.h"
#include "art/BrideShapes.h"

#include "kit/Blur.h"
#include "kit/Head.h"
#include "kit/Paint.h"
#include "kit/Patterns.h"

#include <algorithm>
#include <cmath>

namespace assetgen::art::bride {

using namespace kit;
using namespace kit::palette;

// ---- eyes ---------------------------------------------------------------------------------

void paintEyeWhites(cairo_t* cr)
{
    // Both eyes go into one path and share one fill. The gradient runs only down the y axis, so
    // each eye gets the same shade under its upper lid.
    cairo_new_path(cr);
    eyesPath(cr);
    setLinear(cr, 0, -18, 0, 12, {{0, hex(0xE4D8D2)}, {0.45, hex(0xFFFDFB)}, {1, hex(0xF4ECE8)}});
    cairo_fill(cr);
}

// Out-of-range items are clamped rather than rejected: -3 gives the colour of item 0, and 12 gives
// that of item 10.
Rgba irisColour(int item)
{
    static const uint32_t colours[11] = {0x6A4020, 0x3A2214, 0x8A9A30, 0xD0701A, 0x3E8A4A, 0x2F74C0,
                                         0x7E8C98, 0x9A4AD0, 0x30C8C8, 0x9CCCF4, 0xF0C858};
    return hex(colours[std::clamp(item, 0, 10)]);
}

void paintIrises(cairo_t* cr, int item)
{
    const Rgba c = irisColour(item);
    for (double s : {-1.0, 1.0}) {
        // A clip can only shrink, so each eye needs its own save and restore; without them the
        // second eye would be clipped to the first and vanish.
        cairo_save(cr);
        cairo_new_path(cr);
        eyePath(cr, s);
        cairo_clip(cr);
        const double x = s * 61, y = -1;
        cairo_new_path(cr);
        circle(cr, x, y, 15);
        // The gradient's inner circle sits 4 units below the centre, which puts the glow in the
        // lower iris.
        setRadial2(cr, x, y + 4, 2, x, y, 15, {{0, lighter(c, 0.45)}, {0.55, c}, {0.9, darker(c, 0.45)}, {1, darker(c, 0.7)}});
        cairo_fill(cr);
        // Fibres round the pupil.
        for (int i = 0; i < 16; ++i) {
            // Sixteen spokes, 22.5 degrees apart, run from the pupil's edge at radius 6 to 13,
            // short of the iris rim at 15.
            const double a = i * kPi / 8;
            cairo_new_path(cr);
            cairo_move_to(cr, x + 6 * std::cos(a), y + 6 * std::sin(a));
            cairo_line_to(cr, x + 13 * std::cos(a), y + 13 * std::sin(a));
            setColor(cr, withAlpha(lighter(c, 0.55), 0.35));
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
        cairo_new_path(cr);
        circle(cr, x, y, 6);
        setColor(cr, hex(0x120A08));
        cairo_fill(cr);
        cairo_new_path(cr);
        // The highlights' offsets are not multiplied by s, so both eyes catch the light from the
        // same side.
        circle(cr, x - 5, y - 5, 3.2);
        setColor(cr, withAlpha(white(), 0.95));
        cairo_fill(cr);
        cairo_new_path(cr);
        circle(cr, x + 5, y + 4, 1.4);
        setColor(cr, withAlpha(white(), 0.7));
        cairo_fill(cr);
        // The lid's shadow on the top of the eye.
        cairo_new_path(cr);
        eyePath(cr, s);
        setLinear(cr, 0, -18, 0, -4, {{0, withAlpha(hex(0x5A2A20), 0.35)}, {1, withAlpha(hex(0x5A2A20), 0)}});
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

// Item 0 means no liner or no shadow, but for the iris it is a real colour.
void paintEyeCloseUp(cairo_t* cr, int irisItem, int linerItem, int shadowItem)
{
    paintSkinPatch(cr, 61, -6, 58, 40);
    cairo_save(cr);
    cairo_new_path(cr);
    eyePath(cr, 1);
    // These are the stops of paintEyeWhites; change both together or the thumbnail's eye will
    // differ.
    setLinear(cr, 0, -18, 0, 12, {{0, hex(0xE4D8D2)}, {0.45, hex(0xFFFDFB)}, {1, hex(0xF4ECE8)}});
    cairo_fill(cr);
    cairo_restore(cr);
    // Only the right eye's pieces: clip to the right half.
    cairo_save(cr);
    // The painters called below draw both eyes. The clip starts at x = 10, so the left iris,
    // spanning -76 to -46, is dropped.
    cairo_new_path(cr);
    cairo_rectangle(cr, 10, -80, 140, 140);
    cairo_clip(cr);
    paintIrises(cr, irisItem);
    cairo_new_path(cr);
    creasePath(cr, kCloseUpHead, 1);
    setColor(cr, withAlpha(skinLine(), 0.55));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    if (shadowItem) paintEyeShadow(cr, shadowItem);
    if (linerItem) paintEyeliner(cr, linerItem);
    paintBrows(cr);
    cairo_restore(cr);
}

}  // namespace assetgen::art::bride
