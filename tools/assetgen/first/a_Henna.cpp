// Hand and foot shapes for the first-version pictures that show one alone, and the inset masks
// the first versions paint through. Geometry is in a fingers-down design space; the right hand
// or foot is the mirror of the left one.
#include "a_Parts.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace firstA {

using namespace firstkit;

namespace {

// Builds hand and foot outlines as cairo paths and provides masks to paint through. The shapes are
// stored once, for one side, and a Map function moves their points for the other side. handShapes
// and footShapes put one part at a time on the path and call back, leaving the caller to fill or
// stroke it. insetMask turns such shapes into a shrunken coverage image, and paintMasked shows a
// drawing through that image; both must work on the same target so their pixels line up.
struct Finger {
    // The b values are the base, the t values the tip, and the widths are full diameters. The
    // round end goes past the tip by half a width: the middle finger, tip y 292 and width 45, ends
    // at 269.5.
    double bx, by, tx, ty, wb, wt;
};

// Left hand of the view: back of the hand, fingers pointing down, thumb towards the middle.
const Finger kFingers[5] = {
    {50, 520, 44, 404, 44, 36},    // little
    {102, 505, 96, 330, 52, 42},   // ring
    {164, 500, 162, 292, 55, 45},  // middle
    {232, 500, 238, 300, 52, 43},  // index
    {272, 640, 350, 455, 66, 48},  // thumb
};

using Map = std::function<void(double&, double&)>;

void mapped(cairo_t* cr, const Map& m, bool move, double x, double y) {
    m(x, y);
    move ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
}

// Maps the control points, not the curve itself. That is exact for a plain mirror, but approximate
// where footMap's shift varies with y.
void curveMapped(cairo_t* cr, const Map& m, double x1, double y1, double x2, double y2, double x3, double y3) {
    m(x1, y1), m(x2, y2), m(x3, y3);
    cairo_curve_to(cr, x1, y1, x2, y2, x3, y3);
}

// A tapered capsule from (ax,ay) width wa to (bx,by) width wb, round at both ends.
void capsule(cairo_t* cr, double ax, double ay, double bx, double by, double wa, double wb) {
    // Works in a frame whose x axis runs from the first point to the second, so the outline needs
    // just the length and two radii.
    double dx = bx - ax, dy = by - ay, l = std::hypot(dx, dy);
    double ang = std::atan2(dy, dx);
    cairo_save(cr);
    cairo_translate(cr, ax, ay);
    cairo_rotate(cr, ang);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, wa / 2, M_PI / 2, 3 * M_PI / 2);
    cairo_line_to(cr, l, -wb / 2);
    cairo_arc(cr, l, 0, wb / 2, -M_PI / 2, M_PI / 2);
    cairo_close_path(cr);
    cairo_restore(cr);
}

// Side 1 mirrors about the middle of a 768-wide space, so the little finger base at x 50 moves to
// 718. Side -1 leaves points alone.
Map handMap(int side) {
    return [side](double& x, double&) {
        if (side > 0) x = 768 - x;
    };
}

void palmPath(cairo_t* cr, const Map& m) {
    cairo_new_sub_path(cr);
    mapped(cr, m, true, 70, 1010);
    mapped(cr, m, false, 92, 800);
    curveMapped(cr, m, 58, 720, 30, 620, 28, 525);
    curveMapped(cr, m, 40, 492, 90, 486, 140, 490);
    mapped(cr, m, false, 268, 494);
    curveMapped(cr, m, 300, 520, 306, 600, 292, 680);
    curveMapped(cr, m, 284, 740, 272, 780, 268, 800);
    mapped(cr, m, false, 292, 1010);
    cairo_close_path(cr);
}

// The end points are mapped before the capsule is built, so the finger widths pass through the map
// unchanged.
void fingerPath(cairo_t* cr, const Map& m, const Finger& f) {
    double ax = f.bx, ay = f.by, bx = f.tx, by = f.ty;
    m(ax, ay), m(bx, by);
    capsule(cr, ax, ay, bx, by, f.wb, f.wt);
}

// Besides mirroring, side 1 shifts the toe end by 26 units in y, fading to nothing between y 300
// and 450 so the leg has no step. At y 375 the shift is 13.
Map footMap(int side) {
    return [side](double& x, double& y) {
        if (side > 0) {
            x = 771 - x;
            double s = y < 300 ? 26 : (y > 450 ? 0 : 26 * (450 - y) / 150);
            y += s;
        }
    };
}

struct Toe {
    double x, y, rx, ry;
};
const Toe kToes[5] = {{283, 136, 31, 46}, {229, 134, 20, 33}, {189, 146, 18, 30}, {153, 166, 17, 27}, {123, 192, 15, 24}};

void legPath(cairo_t* cr, const Map& m) {
    cairo_new_sub_path(cr);
    mapped(cr, m, true, 165, 990);
    curveMapped(cr, m, 168, 800, 180, 640, 192, 520);
    curveMapped(cr, m, 196, 480, 192, 440, 180, 400);
    curveMapped(cr, m, 160, 340, 130, 280, 108, 222);
    curveMapped(cr, m, 150, 200, 230, 176, 314, 172);
    curveMapped(cr, m, 318, 260, 310, 400, 308, 480);
    curveMapped(cr, m, 310, 600, 318, 800, 322, 990);
    cairo_close_path(cr);
}

void toePath(cairo_t* cr, const Map& m, const Toe& t) {
    double x = t.x, y = t.y;
    m(x, y);
    ellipse(cr, x, y, t.rx, t.ry);
}

}  // namespace

// ---- hands ----
void handShapes(cairo_t* cr, const std::function<void()>& each) {
    for (int side : {-1, 1}) {
        Map m = handMap(side);
        palmPath(cr, m);
        // The callback has to consume the path, since the builders append: a leftover palm would
        // be drawn again with the next finger.
        each();
        for (const Finger& f : kFingers) {
            fingerPath(cr, m, f);
            each();
        }
    }
}

void drawHandAlone(cairo_t* cr) {
    // the left hand turned fingers-up around its middle, for small pictures
    cairo_save(cr);
    // Design point (175, 650) lands on the origin and y is flipped. The middle fingertip centre at
    // (162, 292) ends up at (-13, 358).
    cairo_scale(cr, 1, -1);
    cairo_translate(cr, -175, -650);
    Map m = handMap(-1);
    Color skin = palette::skin(), line = rgb(0xa8684a);
    auto shapes = [&](const std::function<void()>& each) {
        palmPath(cr, m);
        each();
        for (const Finger& f : kFingers) {
            fingerPath(cr, m, f);
            each();
        }
    };
    // The outlines of the whole hand go down before the fills. The fills then hide the strokes
    // where fingers overlap the palm, leaving one continuous outline; stroking and filling part by
    // part would leave lines across the joints.
    shapes([&] { stroke(cr, line, 10); });
    shapes([&] { fill(cr, skin); });
    cairo_restore(cr);
}

// ---- feet ----
void footShapes(cairo_t* cr, const std::function<void()>& each) {
    for (int side : {-1, 1}) {
        Map m = footMap(side);
        legPath(cr, m);
        each();
        for (const Toe& t : kToes) {
            toePath(cr, m, t);
            each();
        }
    }
}

void drawFootAlone(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, -215, -540);
    // Side -1 gives the unmirrored foot, without the y shift. Design point (215, 540) lands on the
    // origin and there is no flip.
    Map m = footMap(-1);
    Color skin = palette::skin(), line = rgb(0xa8684a);
    auto shapes = [&](const std::function<void()>& each) {
        legPath(cr, m);
        each();
        for (const Toe& t : kToes) {
            toePath(cr, m, t);
            each();
        }
    };
    shapes([&] { stroke(cr, line, 10); });
    shapes([&] { fill(cr, skin); });
    cairo_restore(cr);
}

// ---- masks ----
cairo_surface_t* insetMask(cairo_t* cr, const std::function<void(cairo_t*)>& shapes, int inset) {
    // The target must be an image surface, because its pixel size sets the size of the mask. The
    // caller owns the returned mask and has to destroy it.
    cairo_surface_t* target = cairo_get_target(cr);
    int w = cairo_image_surface_get_width(target), h = cairo_image_surface_get_height(target);
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    cairo_t* m = cairo_create(mask);
    cairo_matrix_t mat;
    cairo_get_matrix(cr, &mat);
    // Copying the matrix lets the shapes use the same units as on cr, while inset below counts
    // pixels.
    cairo_set_matrix(m, &mat);
    cairo_set_source_rgba(m, 0, 0, 0, 1);
    shapes(m);
    cairo_destroy(m);
    if (inset > 0) {
        cairo_surface_flush(mask);
        uint8_t* data = cairo_image_surface_get_data(mask);
        int stride = cairo_image_surface_get_stride(mask);
        // A minimum along rows and then along columns equals the minimum over a square of 2 *
        // inset + 1 pixels. Pixels outside the image count as 0, so edges at the border shrink
        // too. With inset 2, a run covering x 10 to 19 becomes 12 to 17. Results go through this
        // buffer because later pixels still need the old neighbours; it serves both passes, hence
        // the larger dimension.
        std::vector<uint8_t> row(std::max(w, h));
        for (int y = 0; y < h; ++y) {  // horizontal minimum
            uint8_t* p = data + y * stride;
            for (int x = 0; x < w; ++x) {
                uint8_t v = 255;
                for (int k = -inset; k <= inset; ++k) v = std::min<uint8_t>(v, (x + k < 0 || x + k >= w) ? 0 : p[x + k]);
                row[x] = v;
            }
            std::copy(row.begin(), row.begin() + w, p);
        }
        for (int x = 0; x < w; ++x) {  // vertical minimum
            for (int y = 0; y < h; ++y) {
                uint8_t v = 255;
                for (int k = -inset; k <= inset; ++k)
                    v = std::min<uint8_t>(v, (y + k < 0 || y + k >= h) ? 0 : data[(y + k) * stride + x]);
                row[y] = v;
            }
            for (int y = 0; y < h; ++y) data[y * stride + x] = row[y];
        }
        // Cairo has to be told that the pixels were changed directly, just as the flush was needed
        // before reading them.
        cairo_surface_mark_dirty(mask);
    }
    return mask;
}

// Draws body into a temporary group and composites it through the mask's alpha. The mask stays
// with the caller; the group pattern is released here.
void paintMasked(cairo_t* cr, cairo_surface_t* mask, const std::function<void()>& body) {
    cairo_push_group(cr);
    body();
    cairo_pattern_t* group = cairo_pop_group(cr);
    cairo_save(cr);
    cairo_identity_matrix(cr);  // the group and the mask are both in device space
    cairo_matrix_t ident;
    cairo_matrix_init_identity(&ident);
    // The popped pattern carries the matrix of the drawing units. Left in place under the identity
    // matrix, it would scale or move the picture a second time.
    cairo_pattern_set_matrix(group, &ident);
    cairo_set_source(cr, group);
    cairo_mask_surface(cr, mask, 0, 0);
    cairo_restore(cr);
    cairo_pattern_destroy(group);
}

}  // namespace firstA
