// The festive background recipe shared by the full-screen pictures.
#include "kit/Backdrop.h"

#include "kit/Blur.h"
#include "kit/Design.h"
#include "kit/Paint.h"
#include "kit/Patterns.h"
#include "kit/Random.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace assetgen::kit {

// Paints the festive backdrop and wraps 768-wide painters so that they fill a canvas with
// kWideMargin more at each side. The addWide functions hand their painters to widePainter, whose
// result goes to addPicture together with the widened size. When that result runs, it paints the
// picture off-screen once, copies it to the middle, then fills each margin from a neighbour's
// painter or from a mirror image. Strips get gold posts painted over the finished margins. The
// backdrop itself is built in layers from the gradient up to the vignette.
void garlandBorder(cairo_t* cr, int width, double top, double beadRadius, int swags)
{
    // One swag more at each side, for rooms drawn on past their edges.
    const double step = static_cast<double>(width) / swags;
    // There is one string more than there are swags, as strings hang at both ends of a swag. With
    // width 768 and 4 swags the step is 192, so strings hang from x = -192 to 960.
    for (int i = -1; i <= swags + 1; ++i)
        garlandString(cr, i * step, top + beadRadius, beadRadius * 7.5, beadRadius * 0.9);
    for (int i = -1; i <= swags; ++i) garlandSwag(cr, i * step, top, (i + 1) * step, top, beadRadius * 3.2, beadRadius);
}

void vignette(cairo_t* cr, int width, int height, double strength)
{
    // Half the diagonal, so the corners lie exactly r from the centre. For 768 x 1024 r is 640:
    // the middle stays clear out to 288, and a corner gets (640 - 288) / 384, about 92% of the
    // strength.
    const double r = std::hypot(width, height) / 2;
    setRadial(cr, width / 2.0, height / 2.0, r * 0.45, r * 1.05,
              {{0, withAlpha(palette::ink(), 0)}, {1, withAlpha(palette::ink(), strength)}});
    cairo_paint(cr);
}

namespace {

cairo_surface_t* painted(const PicturePainter& draw, int width, int height)
{
    // The new surface starts fully transparent, so whatever the painter leaves bare stays
    // see-through. The caller owns the returned surface and must destroy it.
    cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* c = cairo_create(picture);
    draw(c, width, height);
    cairo_destroy(c);
    return picture;
}

// The margin between `seam` and `outer`: `picture` mirrored about the seam, shaded darker
// outwards where it is opaque.
void mirroredMargin(cairo_t* cr, cairo_surface_t* picture, double seam, double outer)
{
    // Together with the flip, this sends x to 2 * seam - x. For the left seam at 48, picture
    // columns 48 to 96 land on 48 to 0. The caller's clip keeps the rest of the mirrored picture
    // off the middle.
    cairo_translate(cr, 2 * seam, 0);
    cairo_scale(cr, -1, 1);
    cairo_set_source_surface(cr, picture, kWideMargin, 0);
    cairo_paint(cr);
    // The gradient is given in mirrored coordinates, where the outer edge sits at 2 * seam -
    // outer. It therefore runs from clear at the seam to 0.3 at the canvas edge on either side.
    setLinear(cr, seam, 0, 2 * seam - outer, 0,
              {{0, withAlpha(palette::ink(), 0)}, {1, withAlpha(palette::ink(), 0.3)}});
    // Using the picture as the mask keeps the shading off its transparent pixels, which a plain
    // paint would darken.
    cairo_mask_surface(cr, picture, kWideMargin, 0);
}

}  // namespace

namespace {

// The picture 768 wide in the middle of a canvas kWideMargin wider at each side, its sides carried
// on into the neighbours or mirrored.
PicturePainter widePainter(PicturePainter draw, PicturePainter leftNeighbour, PicturePainter rightNeighbour)
{
    const int inner = static_cast<int>(kDesignWidth);
    // The painters are captured by copy, because this function has returned by the time the
    // closure runs.
    return [=](cairo_t* cr, int width, int h) {
        cairo_surface_t* picture = painted(draw, inner, h);
        cairo_save(cr);
        cairo_set_source_surface(cr, picture, kWideMargin, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        const struct {
            double seam, outer;
            const PicturePainter& neighbour;
        } sides[] = {{kWideMargin, 0, leftNeighbour},
                     {kWideMargin + inner, static_cast<double>(width), rightNeighbour}};
        for (const auto& side : sides) {
            cairo_save(cr);
            // The clip is the margin strip itself, 0 to 48 on the left and 816 to 864 on the right
            // of an 864-wide canvas.
            cairo_rectangle(cr, std::min(side.seam, side.outer), 0, kWideMargin, h);
            cairo_clip(cr);
            if (side.neighbour) {
                cairo_surface_t* next = painted(side.neighbour, inner, h);
                // The left neighbour starts at 48 - 768 = -720, so its last 48 columns fill the
                // margin. The right one starts at 816 and shows its first 48.
                cairo_set_source_surface(cr, next, side.outer == 0 ? kWideMargin - inner : kWideMargin + inner, 0);
                cairo_paint(cr);
                cairo_surface_destroy(next);
            } else {
                mirroredMargin(cr, picture, side.seam, side.outer);
            }
            cairo_restore(cr);
        }
        cairo_surface_destroy(picture);
    };
}

// A gold post just outside each side of the design width, from `top` to `bottom`: a scrolling
// strip is cut off at that width, and on wide screens its tiles then slide in under a frame.
void stripEnds(cairo_t* cr, int width, double top, double bottom)
{
    constexpr double kPost = 14;
    // Nothing past the given rows, shadows included: the band's clear rows stay clear.
    cairo_save(cr);
    cairo_rectangle(cr, 0, top, width, bottom - top);
    cairo_clip(cr);
    for (double inner : {static_cast<double>(kWideMargin), static_cast<double>(width - kWideMargin)}) {
        // Both posts stand wholly in the margins, flush with the design width: 34 to 48 on the
        // left and 816 to 830 on the right of an 864-wide canvas.
        const double x = inner < width / 2.0 ? inner - kPost : inner;
        auto post = [&](cairo_t* c) { roundedRect(c, x, top, kPost, bottom - top, kPost / 2); };
        // The shadow's x offset changes sign so that both posts cast it inwards, onto the strip.
        dropShadow(cr, post, 6, inner < width / 2.0 ? 3 : -3, 0, withAlpha(palette::ink(), 0.55));
        cairo_new_path(cr);
        post(cr);
        setLinear(cr, x, 0, x + kPost, 0,
                  {{0, hex(0x8A5A10)}, {0.35, hex(0xFFE9A6)}, {0.6, hex(0xE9B949)}, {1, hex(0x7A4A0E)}});
        fillOutlined(cr, palette::goldDark(), 1);
        for (double y : {top + kPost, bottom - kPost}) {
            cairo_new_path(cr);
            // The knob's radius of 8.68 exceeds the post's half width of 7, so it bulges about 1.7
            // at each side.
            circle(cr, x + kPost / 2, y, kPost * 0.62);
            setRadial2(cr, x + kPost * 0.35, y - 3, 1, x + kPost / 2, y, kPost * 0.62,
                       {{0, hex(0xFFF4C8)}, {1, hex(0xB8860B)}});
            fillOutlined(cr, palette::goldDark(), 1);
        }
    }
    cairo_restore(cr);
}

}  // namespace

void addWidePicture(const std::string& folder, const std::string& file, int height, PicturePainter draw,
                    PicturePainter leftNeighbour, PicturePainter rightNeighbour, const char* source)
{
    addPicture(folder, file, static_cast<int>(kDesignWidth) + 2 * kWideMargin, height,
               widePainter(std::move(draw), std::move(leftNeighbour), std::move(rightNeighbour)), source);
}

void addWideStrip(const std::string& folder, const std::string& file, int height, PicturePainter draw, double postTop,
                  double postBottom, PicturePainter leftNeighbour, PicturePainter rightNeighbour, const char* source)
{
    const PicturePainter wide = widePainter(std::move(draw), std::move(leftNeighbour), std::move(rightNeighbour));
    addPicture(
        folder, file, static_cast<int>(kDesignWidth) + 2 * kWideMargin, height,
        [=](cairo_t* cr, int w, int h) {
            wide(cr, w, h);
            stripEnds(cr, w, postTop, postBottom);
        },
        source);
}

PicturePainter shiftedBy(PicturePainter draw, double dx)
{
    return [draw = std::move(draw), dx](cairo_t* cr, int w, int h) {
        // The shift stays on the context afterwards. widePainter runs neighbours on a context of
        // their own, so it goes no further there.
        cairo_translate(cr, dx, 0);
        draw(cr, w, h);
    };
}

void addWideRoom(const std::string& folder, const std::string& file, int height, PicturePainter draw,
                 const char* source)
{
    // Shifted right by 768, the room's own x from -48 to 0 lands on the last 48 columns, which the
    // left margin shows. The painter runs three times and must draw the same each time for the
    // edges to meet.
    addWidePicture(folder, file, height, draw, shiftedBy(draw, kDesignWidth), shiftedBy(draw, -kDesignWidth), source);
}

void backdrop(cairo_t* cr, int width, int height, const BackdropStyle& style)
{
    Rng rng(style.seed);
    setLinear(cr, 0, 0, 0, height, {{0, style.top}, {0.5, style.middle}, {1, style.bottom}});
    cairo_paint(cr);
    MandalaStyle m;
    m.line = withAlpha(palette::ivory(), style.mandalaAlpha);
    // A 768-wide picture gets lines of 2.56; below a width of 450 the floor of 1.5 keeps them
    // visible.
    m.lineWidth = std::max(1.5, width / 300.0);
    m.petals = 16;
    mandala(cr, width * style.mandalaX, height * style.mandalaY, width * style.mandalaRadius, m);
    bokeh(cr, rng, 0, 0, width, height, style.bokehCount, withAlpha(hex(0xFFE6B0), 0.28), width * 0.012, width * 0.045);
    // Integer division: 40 bokeh lights bring 13 sparkles, and fewer than 3 bring none.
    for (int i = 0; i < style.bokehCount / 3; ++i)
        sparkle(cr, rng.unit() * width, rng.unit() * height, rng.range(3, 8), withAlpha(hex(0xFFF4C8), 0.55));
    if (style.garlands) garlandBorder(cr, width, -4, width / 64.0, 4);
    // Painted last, so it darkens the garlands and lights as well as the gradient.
    vignette(cr, width, height, 0.35);
}

}  // namespace assetgen::kit
