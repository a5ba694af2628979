// The two hands and two feet of the henna scenes and their ten designs each. Geometry is in the
// henna view's design space (hands fingers-down, as the view shows them); the right hand or foot
// is the mirror of the left one.
#include "a_Parts.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace firstA {

using namespace firstkit;

namespace {

struct Finger {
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

void curveMapped(cairo_t* cr, const Map& m, double x1, double y1, double x2, double y2, double x3, double y3) {
    m(x1, y1), m(x2, y2), m(x3, y3);
    cairo_curve_to(cr, x1, y1, x2, y2, x3, y3);
}

// A tapered capsule from (ax,ay) width wa to (bx,by) width wb, round at both ends.
void capsule(cairo_t* cr, double ax, double ay, double bx, double by, double wa, double wb) {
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

void fingerPath(cairo_t* cr, const Map& m, const Finger& f) {
    double ax = f.bx, ay = f.by, bx = f.tx, by = f.ty;
    m(ax, ay), m(bx, by);
    capsule(cr, ax, ay, bx, by, f.wb, f.wt);
}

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
        each();
        for (const Finger& f : kFingers) {
            fingerPath(cr, m, f);
            each();
        }
    }
}

static void nailShapes(cairo_t* cr, double grow, const std::function<void()>& each) {
    for (int side : {-1, 1}) {
        Map m = handMap(side);
        for (const Finger& f : kFingers) {
            double dx = f.tx - f.bx, dy = f.ty - f.by, l = std::hypot(dx, dy);
            double ux = dx / l, uy = dy / l;
            double cx = f.tx - ux * f.wt * 0.36, cy = f.ty - uy * f.wt * 0.36;
            m(cx, cy);
            double ang = std::atan2(uy, side > 0 ? -ux : ux);
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            cairo_rotate(cr, ang);
            ellipse(cr, 0, 0, f.wt * 0.36 + grow, f.wt * 0.27 + grow);
            cairo_restore(cr);
            each();
        }
    }
}

void drawHands(cairo_t* cr) {
    Color skin = palette::skin(), line = rgb(0xa8684a);
    // outline: every shape stroked wide first, then all filled, so only the outside edge shows
    handShapes(cr, [&] { stroke(cr, line, 5); });
    handShapes(cr, [&] {
        fillLinear(cr, 0, 1010, 0, 290, {{0, shade(skin, 0.95)}, {0.6, skin}, {1, shade(skin, 1.04)}});
    });
    for (int side : {-1, 1}) {
        Map m = handMap(side);
        // knuckle creases and the gaps between fingers
        for (int i = 0; i < 4; ++i) {
            const Finger& f = kFingers[i];
            for (double t : {0.35, 0.68}) {
                double x = f.bx + (f.tx - f.bx) * t, y = f.by + (f.ty - f.by) * t;
                double w = (f.wb + (f.wt - f.wb) * t) * 0.28;
                double x0 = x - w, x1 = x + w, y0 = y, y1 = y;
                m(x0, y0), m(x1, y1);
                cairo_move_to(cr, x0, y0 + 2);
                cairo_curve_to(cr, x0, y0 - 3, x1, y1 - 3, x1, y1 + 2);
            }
        }
        stroke(cr, withAlpha(palette::skinShade(), 0.9), 2.2);
        // wrist bone
        double wx = 250, wy = 830;
        m(wx, wy);
        ellipse(cr, wx, wy, 12, 8);
        fill(cr, withAlpha(palette::skinShade(), 0.35));
    }
    nailShapes(cr, 0, [&] { fill(cr, rgb(0xf6d0c4)); });
}

void drawNails(cairo_t* cr) {
    nailShapes(cr, 1.5, [&] {
        fillLinear(cr, 0, 500, 0, 280, {{0, rgb(0xc8406a)}, {1, rgb(0xf27a9a)}}, true);
        stroke(cr, rgb(0x9a2a4a), 1.5);
    });
    nailShapes(cr, -5, [&] { fill(cr, Color{1, 1, 1, 0.35}); });
}

void drawHandAlone(cairo_t* cr) {
    // the left hand turned fingers-up around its middle, for small pictures
    cairo_save(cr);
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

void drawFeet(cairo_t* cr) {
    Color skin = palette::skin(), line = rgb(0xa8684a);
    footShapes(cr, [&] { stroke(cr, line, 5); });
    footShapes(cr, [&] {
        fillLinear(cr, 0, 990, 0, 90, {{0, shade(skin, 0.96)}, {0.5, skin}, {1, shade(skin, 1.03)}});
    });
    for (int side : {-1, 1}) {
        Map m = footMap(side);
        for (const Toe& t : kToes) {
            double x = t.x, y = t.y - t.ry * 0.45;
            m(x, y);
            ellipse(cr, x, y, t.rx * 0.55, t.ry * 0.35);
            fill(cr, rgb(0xf2cfc2));
        }
        // ankle bone
        double ax = 300, ay = 470;
        m(ax, ay);
        ellipse(cr, ax, ay, 10, 16);
        fill(cr, withAlpha(palette::skinShade(), 0.35));
    }
}

void drawFootAlone(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, -215, -540);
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

// ---- henna designs ----
namespace {

struct Design {
    int petals, rings;
    int fingerStyle;  // 0 bands, 1 caps, 2 vines, 3 lattice caps
    int wristStyle;   // 0 scallops, 1 lines and dots, 2 lattice band
    bool paisley, lattice, vine;
};

Design designOf(int n) {
    static const Design d[10] = {
        {12, 3, 0, 0, false, false, true}, {8, 2, 1, 1, true, false, false},  {16, 4, 2, 2, false, true, false},
        {10, 3, 3, 0, true, false, true},  {14, 2, 1, 2, false, false, true}, {6, 3, 0, 1, true, true, false},
        {18, 4, 3, 1, false, false, false}, {9, 2, 2, 0, true, false, true},  {12, 4, 1, 2, true, true, true},
        {20, 3, 0, 0, false, true, true},
    };
    return d[((n - 1) % 10 + 10) % 10];
}

void inkMandala(cairo_t* cr, double cx, double cy, double r, const Design& d, Color ink, double lw) {
    cairo_set_line_width(cr, lw);
    setColor(cr, ink);
    circle(cr, cx, cy, r * 0.16);
    cairo_fill(cr);
    for (int k = 1; k <= d.rings; ++k) {
        double rr = r * (0.16 + 0.84 * k / d.rings);
        double rin = r * (0.16 + 0.84 * (k - 1) / d.rings);
        int n = d.petals + (k - 1) * 2;
        for (int i = 0; i < n; ++i) {
            double a = 2 * M_PI * (i + (k % 2) * 0.5) / n;
            petal(cr, cx + std::cos(a) * rin, cy + std::sin(a) * rin, rr - rin, (rr - rin) * 0.9 * 6.0 / std::max(6, n / 2), a);
            setColor(cr, ink);
            cairo_stroke(cr);
            circle(cr, cx + std::cos(a) * (rin + (rr - rin) * 0.45), cy + std::sin(a) * (rin + (rr - rin) * 0.45), lw * 0.9);
            cairo_fill(cr);
        }
        circle(cr, cx, cy, rr);
        cairo_stroke(cr);
    }
    for (int i = 0; i < d.petals * 2; ++i) {
        double a = M_PI * i / d.petals;
        circle(cr, cx + std::cos(a) * (r + lw * 2.5), cy + std::sin(a) * (r + lw * 2.5), lw * 1.1);
        cairo_fill(cr);
    }
}

void inkLattice(cairo_t* cr, double x0, double y0, double x1, double y1, double step, Color ink, double lw) {
    setColor(cr, ink);
    cairo_set_line_width(cr, lw * 0.7);
    for (double t = -(y1 - y0); t < (x1 - x0); t += step) {
        cairo_move_to(cr, x0 + t, y0);
        cairo_line_to(cr, x0 + t + (y1 - y0), y1);
        cairo_move_to(cr, x0 + t, y1);
        cairo_line_to(cr, x0 + t + (y1 - y0), y0);
    }
    cairo_stroke(cr);
}

void inkPaisley(cairo_t* cr, double x, double y, double s, double ang, Color ink, double lw) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, ang);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -s);
    cairo_curve_to(cr, s * 0.9, -s * 0.9, s * 0.9, s * 0.5, 0, s * 0.55);
    cairo_curve_to(cr, -s * 0.6, s * 0.6, -s * 0.7, 0, -s * 0.2, -s * 0.1);
    cairo_curve_to(cr, s * 0.2, -s * 0.2, s * 0.1, -s * 0.7, 0, -s);
    cairo_set_line_width(cr, lw);
    setColor(cr, ink);
    cairo_stroke(cr);
    circle(cr, s * 0.1, s * 0.15, s * 0.18);
    cairo_fill(cr);
    cairo_restore(cr);
}

void inkBand(cairo_t* cr, double x0, double x1, double y, double h, int style, Color ink, double lw) {
    setColor(cr, ink);
    cairo_set_line_width(cr, lw);
    cairo_move_to(cr, x0, y - h / 2);
    cairo_line_to(cr, x1, y - h / 2);
    cairo_move_to(cr, x0, y + h / 2);
    cairo_line_to(cr, x1, y + h / 2);
    cairo_stroke(cr);
    double step = h * 0.9;
    for (double x = x0; x < x1; x += step) {
        if (style == 0) {
            cairo_new_path(cr);
            cairo_arc(cr, x + step / 2, y - h / 2, step / 2, 0, M_PI);
            cairo_stroke(cr);
            circle(cr, x + step / 2, y + h * 0.15, lw);
            cairo_fill(cr);
        } else if (style == 1) {
            circle(cr, x + step / 2, y, lw * 1.3);
            cairo_fill(cr);
        } else {
            cairo_move_to(cr, x, y - h / 2);
            cairo_line_to(cr, x + step, y + h / 2);
            cairo_move_to(cr, x + step, y - h / 2);
            cairo_line_to(cr, x, y + h / 2);
            cairo_stroke(cr);
        }
    }
}

void inkVine(cairo_t* cr, double x0, double y0, double x1, double y1, double bend, Color ink, double lw) {
    setColor(cr, ink);
    cairo_set_line_width(cr, lw);
    double mx = (x0 + x1) / 2 + bend, my = (y0 + y1) / 2;
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, mx, my, mx, my, x1, y1);
    cairo_stroke(cr);
    for (int i = 1; i < 6; ++i) {
        double t = i / 6.0;
        double x = (1 - t) * (1 - t) * x0 + 2 * t * (1 - t) * mx + t * t * x1;
        double y = (1 - t) * (1 - t) * y0 + 2 * t * (1 - t) * my + t * t * y1;
        petal(cr, x, y, 16, 9, (i % 2 ? 0.6 : 2.5) + std::atan2(y1 - y0, x1 - x0));
        cairo_fill(cr);
    }
}

void handDesign(cairo_t* cr, const Design& d, Color ink, int side) {
    Map m = handMap(side);
    double lw = 3.2;
    auto P = [&](double x, double y, double& ox, double& oy) {
        ox = x, oy = y;
        m(ox, oy);
    };
    double cx, cy;
    P(168, 650, cx, cy);
    if (d.lattice) {
        double ax, ay;
        P(40, 700, ax, ay);
        double bx, by;
        P(290, 790, bx, by);
        cairo_save(cr);
        cairo_rectangle(cr, std::min(ax, bx), ay, std::abs(bx - ax), by - ay);
        cairo_clip(cr);
        inkLattice(cr, std::min(ax, bx), ay, std::max(ax, bx), by, 22, ink, lw);
        cairo_restore(cr);
    }
    inkMandala(cr, cx, cy, d.lattice ? 62 : 80, d, ink, lw);
    // fingers
    for (int i = 0; i < 5; ++i) {
        const Finger& f = kFingers[i];
        double dx = f.tx - f.bx, dy = f.ty - f.by, l = std::hypot(dx, dy);
        double ux = dx / l, uy = dy / l;
        auto at = [&](double t, double& x, double& y) { P(f.bx + dx * t, f.by + dy * t, x, y); };
        double w = f.wt;
        if (d.fingerStyle == 1 || d.fingerStyle == 3) {  // filled tip cap
            double x, y;
            at(1.0, x, y);
            cairo_save(cr);
            double ax, ay;
            at(0.82, ax, ay);
            cairo_rectangle(cr, x - w, std::min(y, ay) - w, 2 * w, std::abs(ay - y) + w);
            cairo_clip(cr);
            double fx0 = f.bx, fy0 = f.by, fx1 = f.tx, fy1 = f.ty;
            m(fx0, fy0), m(fx1, fy1);
            capsule(cr, fx0, fy0, fx1, fy1, f.wb, f.wt);
            setColor(cr, ink);
            if (d.fingerStyle == 1)
                cairo_fill(cr);
            else {
                cairo_clip(cr);
                inkLattice(cr, x - w, ay - w, x + w, y + w, 9, ink, lw);
            }
            cairo_restore(cr);
        }
        // bands across the finger
        for (double t : {0.35, 0.55, 0.72}) {
            if (d.fingerStyle == 2 && t > 0.4) break;
            double x, y;
            at(t, x, y);
            double hw = (f.wb + (f.wt - f.wb) * t) * 0.55;
            double nx = -uy, ny = ux;
            if (side > 0) nx = -nx;
            cairo_move_to(cr, x - nx * hw, y - ny * hw);
            cairo_line_to(cr, x + nx * hw, y + ny * hw);
            setColor(cr, ink);
            cairo_set_line_width(cr, lw);
            cairo_stroke(cr);
            if (d.fingerStyle == 0) {
                double x2, y2;
                at(t + 0.08, x2, y2);
                circle(cr, x2, y2, lw * 1.1);
                cairo_fill(cr);
            }
        }
        if (d.fingerStyle == 2) {  // vine up the finger
            double x0, y0, x1, y1;
            at(0.4, x0, y0);
            at(0.95, x1, y1);
            inkVine(cr, x0, y0, x1, y1, side * 6, ink, lw * 0.8);
        }
    }
    if (d.paisley) {
        double px, py;
        P(250, 745, px, py);
        inkPaisley(cr, px, py, 34, side > 0 ? 0.5 : -0.5, ink, lw);
        P(70, 560, px, py);
        inkPaisley(cr, px, py, 24, side > 0 ? 2.6 : -2.6, ink, lw);
    }
    if (d.vine) {
        double ax, ay, bx, by;
        P(230, 720, ax, ay);
        P(330, 470, bx, by);
        inkVine(cr, ax, ay, bx, by, side * -20, ink, lw);
    }
    // wrist
    double wx0, wx1, wy;
    P(60, 835, wx0, wy);
    P(320, 835, wx1, wy);
    inkBand(cr, std::min(wx0, wx1), std::max(wx0, wx1), 835, 26, d.wristStyle, ink, lw);
    inkBand(cr, std::min(wx0, wx1), std::max(wx0, wx1), 880, 14, (d.wristStyle + 1) % 3, ink, lw);
}

void footDesign(cairo_t* cr, const Design& d, Color ink, int side) {
    Map m = footMap(side);
    double lw = 3.2;
    auto P = [&](double x, double y, double& ox, double& oy) {
        ox = x, oy = y;
        m(ox, oy);
    };
    // toe tips filled, toe bands
    for (const Toe& t : kToes) {
        double x, y;
        P(t.x, t.y, x, y);
        cairo_save(cr);
        cairo_rectangle(cr, x - t.rx - 2, y - t.ry - 2, 2 * t.rx + 4, t.ry * 0.9);
        cairo_clip(cr);
        ellipse(cr, x, y, t.rx, t.ry);
        setColor(cr, ink);
        if (d.fingerStyle == 3) {
            cairo_clip(cr);
            inkLattice(cr, x - t.rx, y - t.ry, x + t.rx, y + t.ry, 8, ink, lw);
        } else {
            cairo_fill(cr);
        }
        cairo_restore(cr);
        cairo_move_to(cr, x - t.rx * 0.8, y + t.ry * 0.3);
        cairo_line_to(cr, x + t.rx * 0.8, y + t.ry * 0.3);
        cairo_set_line_width(cr, lw);
        setColor(cr, ink);
        cairo_stroke(cr);
        if (d.fingerStyle != 1) {
            circle(cr, x, y + t.ry * 0.6, lw);
            cairo_fill(cr);
        }
    }
    // band along the toe bases
    double ax, ay, bx, by;
    P(120, 238, ax, ay);
    P(312, 200, bx, by);
    cairo_move_to(cr, ax, ay);
    cairo_line_to(cr, bx, by);
    cairo_set_line_width(cr, lw);
    setColor(cr, ink);
    cairo_stroke(cr);
    for (int i = 0; i <= 8; ++i) {
        double t = i / 8.0;
        circle(cr, ax + (bx - ax) * t, ay + (by - ay) * t + 12, lw * 1.1);
        cairo_fill(cr);
    }
    double cx, cy;
    P(236, 330, cx, cy);
    if (d.lattice) {
        double lx, ly;
        P(200, 560, lx, ly);
        cairo_save(cr);
        cairo_rectangle(cr, lx - 110, 540, 220, 150);
        cairo_clip(cr);
        inkLattice(cr, lx - 110, 540, lx + 110, 690, 22, ink, lw);
        cairo_restore(cr);
    }
    inkMandala(cr, cx, cy, 60, d, ink, lw);
    if (d.paisley) {
        double px, py;
        P(250, 430, px, py);
        inkPaisley(cr, px, py, 28, side > 0 ? 3.0 : -3.0, ink, lw);
    }
    if (d.vine) {
        double x0, y0, x1, y1;
        P(255, 440, x0, y0);
        P(250, 760, x1, y1);
        inkVine(cr, x0, y0, x1, y1, side * 20, ink, lw);
    }
    double l0, r0, ly;
    P(170, 500, l0, ly);
    P(330, 500, r0, ly);
    inkBand(cr, std::min(l0, r0), std::max(l0, r0), 505, 26, d.wristStyle, ink, lw);
    inkBand(cr, std::min(l0, r0), std::max(l0, r0), 730, 20, (d.wristStyle + 2) % 3, ink, lw);
}

}  // namespace

void drawHandHenna(cairo_t* cr, int design, Color ink) {
    Design d = designOf(design);
    cairo_surface_t* mask = insetMask(cr, [](cairo_t* c) { handShapes(c, [c] { cairo_fill(c); }); }, 4);
    paintMasked(cr, mask, [&] {
        for (int side : {-1, 1}) handDesign(cr, d, ink, side);
    });
    cairo_surface_destroy(mask);
}

void drawFootHenna(cairo_t* cr, int design, Color ink) {
    Design d = designOf(design);
    cairo_surface_t* mask = insetMask(cr, [](cairo_t* c) { footShapes(c, [c] { cairo_fill(c); }); }, 4);
    paintMasked(cr, mask, [&] {
        for (int side : {-1, 1}) footDesign(cr, d, ink, side);
    });
    cairo_surface_destroy(mask);
}

// ---- masks ----
cairo_surface_t* insetMask(cairo_t* cr, const std::function<void(cairo_t*)>& shapes, int inset) {
    cairo_surface_t* target = cairo_get_target(cr);
    int w = cairo_image_surface_get_width(target), h = cairo_image_surface_get_height(target);
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    cairo_t* m = cairo_create(mask);
    cairo_matrix_t mat;
    cairo_get_matrix(cr, &mat);
    cairo_set_matrix(m, &mat);
    cairo_set_source_rgba(m, 0, 0, 0, 1);
    shapes(m);
    cairo_destroy(m);
    if (inset > 0) {
        cairo_surface_flush(mask);
        uint8_t* data = cairo_image_surface_get_data(mask);
        int stride = cairo_image_surface_get_stride(mask);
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
        cairo_surface_mark_dirty(mask);
    }
    return mask;
}

void paintMasked(cairo_t* cr, cairo_surface_t* mask, const std::function<void()>& body) {
    cairo_push_group(cr);
    body();
    cairo_pattern_t* group = cairo_pop_group(cr);
    cairo_save(cr);
    cairo_identity_matrix(cr);  // the group and the mask are both in device space
    cairo_matrix_t ident;
    cairo_matrix_init_identity(&ident);
    cairo_pattern_set_matrix(group, &ident);
    cairo_set_source(cr, group);
    cairo_mask_surface(cr, mask, 0, 0);
    cairo_restore(cr);
    cairo_pattern_destroy(group);
}

void flippedDesignSpace(cairo_t* cr, int width, int height, double cx, double cy) {
    cairo_matrix_t m;
    cairo_matrix_init(&m, 1, 0, 0, 1, width / 2.0 - cx, height / 2.0 - cy);
    cairo_transform(cr, &m);
}

}  // namespace firstA
