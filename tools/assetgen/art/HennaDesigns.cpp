// Ten hand and ten foot designs, each with its own idea: a palm mandala, an Arabic vine, a
// jaali net, a paisley, a rising sun, a lotus, a chain of mandalas, a hand jewel, scattered
// flowers, chevrons. Fine cone lines, dots and small solid fills, as henna is drawn.
#include "art/HennaDesigns.h"

#include "art/HennaBody.h"
#include "kit/Paint.h"
#include "kit/Patterns.h"

#include <cmath>

namespace assetgen::henna {

using namespace kit;

namespace {

// ---- strokes in the current ink ------------------------------------------------------------

struct Pen {
    cairo_t* cr;
    Rgba ink;
    double bold = 1;  // line widths are multiplied by this (thumbnails draw bolder)

    double w(double v) const { return v * bold; }
    void width(double v) const
    {
        cairo_set_line_width(cr, w(v));
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    }
    void stroke(double w = 2.2) const
    {
        width(w);
        setColor(cr, ink);
        cairo_stroke(cr);
    }
    void fill() const
    {
        setColor(cr, ink);
        cairo_fill(cr);
    }
    void dot(double x, double y, double r) const
    {
        cairo_new_path(cr);
        circle(cr, x, y, r);
        fill();
    }
    void line(double x0, double y0, double x1, double y1, double w = 2.2) const
    {
        cairo_new_path(cr);
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        stroke(w);
    }
    void ring(double x, double y, double r, double w = 2.2) const
    {
        cairo_new_path(cr);
        circle(cr, x, y, r);
        stroke(w);
    }
    void dotsAlong(double x0, double y0, double x1, double y1, int count, double r) const
    {
        for (int i = 0; i < count; ++i) {
            const double t = count == 1 ? 0.5 : static_cast<double>(i) / (count - 1);
            dot(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, r);
        }
    }
    // A flower of `petals` outlined petals around a solid centre.
    void flower(double x, double y, double r, int petals, double turn = 0, bool filled = false) const
    {
        for (int i = 0; i < petals; ++i) {
            const double a = turn + i * 2 * kPi / petals;
            cairo_new_path(cr);
            petal(cr, x + std::cos(a) * r * 0.18, y + std::sin(a) * r * 0.18, a, r * 0.82, r * 0.55);
            if (filled) {
                setColor(cr, ink);
                cairo_fill_preserve(cr);
            }
            stroke(1.8);
        }
        dot(x, y, r * 0.2);
    }
    // A leaf with its midrib; solid when `solid`.
    void leafAt(double x, double y, double angle, double length, bool solid = false) const
    {
        cairo_new_path(cr);
        petal(cr, x, y, angle, length, length * 0.42);
        if (solid) {
            setColor(cr, ink);
            cairo_fill_preserve(cr);
        }
        stroke(1.8);
        if (!solid) line(x, y, x + std::cos(angle) * length * 0.8, y + std::sin(angle) * length * 0.8, 1.2);
    }
    void mandalaAt(double x, double y, double r, int petals, bool hatched = true) const
    {
        MandalaStyle style;
        style.line = ink;
        style.lineWidth = w(std::max(1.6, r / 40));
        style.petals = petals;
        style.hatched = hatched;
        mandala(cr, x, y, r, style);
    }
};

// Points along a digit, t = 0 at its base, 1 at its tip.
struct Along {
    double x, y, angle;  // angle: across the digit
};
Along along(const Digit& d, double t)
{
    return {d.x0 + (d.x1 - d.x0) * t, d.y0 + (d.y1 - d.y0) * t, std::atan2(d.y1 - d.y0, d.x1 - d.x0) + kPi / 2};
}

// A line across a digit at t.
void across(const Pen& p, const Digit& d, double t, double w = 2.2)
{
    const Along a = along(d, t);
    const double r = d.width * 0.6;
    p.line(a.x - std::cos(a.angle) * r, a.y - std::sin(a.angle) * r, a.x + std::cos(a.angle) * r,
           a.y + std::sin(a.angle) * r, w);
}

// The tip of a digit filled solid from t onwards, with a fine line and dots below it.
void tipCap(const Pen& p, const Digit& d, double t)
{
    cairo_save(p.cr);
    cairo_new_path(p.cr);
    digitPath(p.cr, d);
    cairo_clip(p.cr);
    const Along a = along(d, t);
    const double ux = (d.x1 - d.x0), uy = (d.y1 - d.y0);
    const double len = std::hypot(ux, uy);
    cairo_new_path(p.cr);
    // A half-plane beyond the line across the digit at t, as a big rotated rectangle.
    cairo_translate(p.cr, a.x, a.y);
    cairo_rotate(p.cr, std::atan2(uy, ux));
    cairo_rectangle(p.cr, 0, -100, len * 2, 200);
    p.fill();
    cairo_restore(p.cr);
    across(p, d, t - 0.08, 1.8);
    const Along b = along(d, t - 0.16);
    p.dot(b.x, b.y, 2.6);
}

// Bands of lines and dots across a digit.
void digitBands(const Pen& p, const Digit& d, double t, int lines)
{
    for (int i = 0; i < lines; ++i) across(p, d, t + i * 0.045, 1.8);
    const Along a = along(d, t + lines * 0.045 + 0.04);
    p.dot(a.x, a.y, 2.4);
}

// A band across a body part between y0 and y1 from x0 to x1: 0 crosshatch, 1 zigzag, 2 dots,
// 3 scallops, 4 solid triangles.
void band(const Pen& p, double x0, double x1, double y0, double y1, int kind)
{
    p.line(x0, y0, x1, y0, 2.4);
    p.line(x0, y1, x1, y1, 2.4);
    const double h = y1 - y0;
    cairo_save(p.cr);
    cairo_new_path(p.cr);
    cairo_rectangle(p.cr, x0, y0, x1 - x0, h);
    cairo_clip(p.cr);
    if (kind == 0) {
        for (double x = x0 - h; x < x1 + h; x += 12) {
            p.line(x, y0, x + h, y1, 1.4);
            p.line(x + h, y0, x, y1, 1.4);
        }
    } else if (kind == 1) {
        cairo_new_path(p.cr);
        for (double x = x0; x <= x1 + h; x += h) {
            cairo_line_to(p.cr, x, y0 + 3);
            cairo_line_to(p.cr, x + h / 2, y1 - 3);
        }
        p.stroke(1.8);
    } else if (kind == 2) {
        for (double x = x0 + 6; x < x1; x += 12) p.dot(x, (y0 + y1) / 2, 2.8);
    } else if (kind == 3) {
        for (double x = x0; x < x1 + h; x += h) {
            cairo_new_path(p.cr);
            cairo_arc(p.cr, x, y0, h * 0.5, 0, kPi);
            p.stroke(1.8);
            p.dot(x, y0 + h * 0.2, 2);
        }
    } else {
        for (double x = x0; x < x1; x += h) {
            cairo_new_path(p.cr);
            cairo_move_to(p.cr, x, y0);
            cairo_line_to(p.cr, x + h / 2, y1);
            cairo_line_to(p.cr, x + h, y0);
            cairo_close_path(p.cr);
            p.fill();
        }
    }
    cairo_restore(p.cr);
}

// A net of diagonal lines with a dot in every cell, inside the current clip.
void jaali(const Pen& p, double x0, double y0, double x1, double y1, double cell)
{
    const double h = y1 - y0;
    for (double x = x0 - h; x < x1 + h; x += cell) {
        p.line(x, y0, x + h, y1, 1.3);
        p.line(x + h, y0, x, y1, 1.3);
    }
    for (double y = y0 + cell / 2; y < y1; y += cell)
        for (double x = x0 + cell / 2; x < x1; x += cell) p.dot(x, y, 1.6);
}

// A paisley's outline with a flower and hatching inside, dots round it.
void paisleyMotif(const Pen& p, double x, double y, double size, double angle)
{
    paisley(p.cr, x, y, size, angle, p.ink, withAlpha(p.ink, 0), p.w(2.4), true);
    p.flower(x, y, size * 0.18, 6);
}

// A sunburst half-disc of rays and rings with its flat side on y = cy, opening towards `dir`.
void sunrise(const Pen& p, double cx, double cy, double r, double dir)
{
    for (double k : {0.25, 0.55, 0.85, 1.0}) {
        cairo_new_path(p.cr);
        cairo_arc(p.cr, cx, cy, r * k, dir > 0 ? 0 : kPi, dir > 0 ? kPi : 2 * kPi);
        p.stroke(k == 1.0 ? 2.6 : 1.8);
    }
    for (int i = 0; i <= 12; ++i) {
        const double a = (dir > 0 ? 0 : kPi) + i * kPi / 12;
        p.line(cx + std::cos(a) * r * 0.25, cy + std::sin(a) * r * 0.25, cx + std::cos(a) * r * 0.55,
               cy + std::sin(a) * r * 0.55, 1.6);
        if (i < 12) {
            const double b = a + kPi / 24;
            cairo_new_path(p.cr);
            petal(p.cr, cx + std::cos(b) * r * 0.57, cy + std::sin(b) * r * 0.57, b, r * 0.27, r * 0.1);
            setColor(p.cr, p.ink);
            cairo_fill(p.cr);
        }
        p.dot(cx + std::cos(a) * r * 1.08, cy + std::sin(a) * r * 1.08, 2.6);
    }
    p.dot(cx, cy, r * 0.1);
}

void lotusMotif(const Pen& p, double x, double y, double size, double dir)
{
    // Petals fanning away from the base at (x, y) towards dir (1: +y, -1: -y).
    const double base = dir > 0 ? kPi / 2 : -kPi / 2;
    for (int i = -3; i <= 3; ++i) {
        const double a = base + i * 0.32;
        const double len = size * (1 - std::abs(i) * 0.12);
        cairo_new_path(p.cr);
        petal(p.cr, x, y, a, len, size * 0.34);
        p.stroke(2.2);
        cairo_new_path(p.cr);
        petal(p.cr, x, y, a, len * 0.55, size * 0.12);
        p.fill();
    }
    cairo_new_path(p.cr);
    cairo_arc(p.cr, x, y, size * 0.22, dir > 0 ? kPi : 0, dir > 0 ? 2 * kPi : kPi);
    p.fill();
}

void chevrons(const Pen& p, double x0, double x1, double y0, double y1, double step, double depth)
{
    for (double y = y0; y < y1; y += step) {
        cairo_new_path(p.cr);
        for (double x = x0; x <= x1; x += depth * 2) {
            cairo_line_to(p.cr, x, y);
            cairo_line_to(p.cr, x + depth, y + depth);
        }
        p.stroke(2.2);
        for (double x = x0 + depth; x <= x1; x += depth * 2) p.dot(x, y + depth + 6, 1.8);
    }
}

// ---- the hand designs (left hand, fingers down; see HennaBody.h) ----------------------------

const Digit* fingers() { return kFingers; }

void fingertips(const Pen& p, double t) { for (int i = 0; i < 5; ++i) tipCap(p, fingers()[i], t); }

void handMandala(const Pen& p)
{
    p.mandalaAt(kPalmX + 2, kPalmY, 98, 16);
    fingertips(p, 0.78);
    for (int i = 0; i < 4; ++i) digitBands(p, fingers()[i], 0.38, 3);
    band(p, 44, 300, 780, 812, 0);
    p.dotsAlong(60, 826, 290, 826, 12, 2.4);
}

void handVine(const Pen& p)
{
    // A trail from the index fingertip across the palm to the outer wrist.
    const Digit& index = fingers()[3];
    vine(p.cr, index.x1, index.y1 + 10, 236, 520, 10, p.ink, p.w(2.4), 4, p.ink);
    vine(p.cr, 236, 520, 80, 860, 26, p.ink, p.w(2.4), 8, p.ink);
    p.flower(236, 520, 34, 6, 0.3, true);
    p.flower(150, 690, 26, 5, 0.1);
    p.flower(322, 520, 20, 5, 0.5, true);
    for (double t : {0.3, 0.55}) {
        const Along a = along(fingers()[4], t);
        p.leafAt(a.x, a.y, a.angle, 22, true);
    }
    for (int i = 0; i < 3; ++i) tipCap(p, fingers()[i], 0.86);
    p.dotsAlong(110, 600, 60, 740, 6, 2.2);
}

// A flower in the middle of a net: the net cleared round it, a petal ring and a solid heart.
void netFlower(const Pen& p, double x, double y, double r)
{
    cairo_new_path(p.cr);
    circle(p.cr, x, y, r + 6);
    p.stroke(2.6);
    for (int i = 0; i < 16; ++i) {
        const double a = i * 2 * kPi / 16;
        p.dot(x + std::cos(a) * (r + 13), y + std::sin(a) * (r + 13), 2.2);
    }
    p.flower(x, y, r * 0.95, 8, 0.2);
    p.flower(x, y, r * 0.5, 6, 0.5, true);
}

void handJaali(const Pen& p)
{
    const double cx = kPalmX + 6, cy = kPalmY + 10, heart = 42;
    cairo_save(p.cr);
    cairo_new_path(p.cr);
    ellipse(p.cr, cx, cy, 120, 110);
    cairo_new_sub_path(p.cr);
    cairo_arc_negative(p.cr, cx, cy, heart + 12, 2 * kPi, 0);
    cairo_clip(p.cr);
    jaali(p, 20, 470, 320, 740, 22);
    cairo_restore(p.cr);
    netFlower(p, cx, cy, heart);
    cairo_new_path(p.cr);
    ellipse(p.cr, cx, cy, 122, 112);
    p.stroke(3.4);
    // Scallops round the net, each with a dot.
    for (int i = 0; i < 24; ++i) {
        const double a = i * 2 * kPi / 24;
        const double x = cx + std::cos(a) * 130, y = cy + std::sin(a) * 120;
        cairo_new_path(p.cr);
        cairo_arc(p.cr, x, y, 8, 0, 2 * kPi);
        p.stroke(1.8);
        p.dot(x, y, 2.4);
    }
    fingertips(p, 0.86);
    for (int i = 0; i < 5; ++i) {
        const Digit& f = fingers()[i];
        cairo_save(p.cr);
        cairo_new_path(p.cr);
        digitPath(p.cr, f);
        cairo_clip(p.cr);
        const Along a = along(f, 0.72);
        cairo_new_path(p.cr);
        circle(p.cr, a.x, a.y, f.width * 0.5);
        cairo_clip(p.cr);
        jaali(p, a.x - 40, a.y - 40, a.x + 40, a.y + 40, 12);
        cairo_restore(p.cr);
        across(p, f, 0.6, 2.2);
        across(p, f, 0.84, 2.2);
    }
    band(p, 44, 300, 790, 808, 2);
    band(p, 44, 300, 826, 850, 0);
}

void handPaisley(const Pen& p)
{
    paisleyMotif(p, 130, 640, 170, -kPi * 0.62);
    for (int i = 0; i < 4; ++i) {
        const Digit& f = fingers()[i];
        for (double t : {0.45, 0.7}) {
            const Along a = along(f, t);
            p.leafAt(a.x, a.y, a.angle - kPi / 2 + 0.5, f.width * 0.4, true);
            p.leafAt(a.x, a.y, a.angle - kPi / 2 - 0.5 + kPi, f.width * 0.4, true);
        }
        tipCap(p, f, 0.9);
    }
    p.dotsAlong(260, 560, 290, 720, 6, 2.6);
    band(p, 44, 300, 800, 830, 3);
}

void handSunrise(const Pen& p)
{
    sunrise(p, kPalmX + 4, 735, 130, -1);  // rays fanning towards the fingers
    for (int i = 0; i < 5; ++i) {
        const Digit& f = fingers()[i];
        const Along a = along(f, 0.8);
        cairo_new_path(p.cr);
        cairo_arc(p.cr, a.x, a.y, f.width * 0.3, 0, 2 * kPi);
        p.stroke(2);
        p.dot(a.x, a.y, 3);
        across(p, f, 0.5, 1.8);
    }
    band(p, 44, 300, 745, 770, 4);
}

void handLotus(const Pen& p)
{
    lotusMotif(p, kPalmX + 10, 690, 120, -1);
    p.mandalaAt(kPalmX + 8, 540, 30, 10, false);
    for (int i = 0; i < 4; ++i) {
        const Digit& f = fingers()[i];
        const Along a = along(f, 0.15), b = along(f, 0.92);
        p.line(a.x, a.y, b.x, b.y, 1.8);
        for (double t : {0.35, 0.55, 0.75}) {
            const Along c = along(f, t);
            p.leafAt(c.x, c.y, c.angle - kPi / 2 + 0.7, f.width * 0.32);
            p.leafAt(c.x, c.y, c.angle - kPi / 2 - 0.7, f.width * 0.32);
        }
    }
    tipCap(p, fingers()[4], 0.8);
    band(p, 44, 300, 790, 815, 1);
}

void handChain(const Pen& p)
{
    for (double y : {520.0, 640.0, 770.0}) p.mandalaAt(kPalmX + 4, y, 52, 12, y != 640.0);
    for (int i = 0; i < 5; ++i) {
        const Digit& f = fingers()[i];
        const Along a = along(f, 0.86);
        p.dot(a.x, a.y, f.width * 0.28);
        p.ring(a.x, a.y, f.width * 0.4, 1.6);
        digitBands(p, f, 0.45, 2);
    }
    p.dotsAlong(60, 580, 60, 720, 6, 2.4);
    p.dotsAlong(285, 600, 285, 720, 5, 2.4);
}

void handJewel(const Pen& p)
{
    // A hand jewel (haath phool): a ring on the middle finger, chains to a flower, a cuff.
    const Digit& middle = fingers()[2];
    const Along ringAt = along(middle, 0.35);
    band(p, ringAt.x - 28, ringAt.x + 28, ringAt.y - 8, ringAt.y + 8, 0);
    p.dotsAlong(ringAt.x, ringAt.y + 12, kPalmX + 2, 580, 6, 2.6);
    p.flower(kPalmX + 2, 620, 46, 8, 0, false);
    p.ring(kPalmX + 2, 620, 54, 1.6);
    for (double dx : {-80.0, 80.0}) p.dotsAlong(kPalmX + 2 + dx * 0.6, 660, kPalmX + 2 + dx, 770, 7, 2.4);
    band(p, 44, 300, 770, 800, 4);
    band(p, 44, 300, 808, 826, 2);
    for (int i = 0; i < 5; ++i) tipCap(p, fingers()[i], 0.9);
}

void handFlowers(const Pen& p)
{
    const double flowers[][3] = {{90, 530, 26}, {200, 560, 30}, {130, 640, 24}, {250, 650, 22}, {90, 740, 28},
                                 {200, 740, 26}, {300, 560, 18}, {150, 850, 24}, {250, 860, 22}};
    for (int i = 0; i < 9; ++i) p.flower(flowers[i][0], flowers[i][1], flowers[i][2], 5 + i % 3, i * 0.4, i % 3 == 0);
    const double dots[][2] = {{145, 590}, {60, 620}, {190, 690}, {280, 720}, {120, 800}, {230, 800}, {170, 520}};
    for (const auto& d : dots) p.dot(d[0], d[1], 3);
    for (int i = 0; i < 4; ++i) {
        const Along a = along(fingers()[i], 0.62);
        p.flower(a.x, a.y, fingers()[i].width * 0.42, 5, i * 0.5);
    }
}

void handChevrons(const Pen& p)
{
    cairo_save(p.cr);
    cairo_new_path(p.cr);
    roundedRect(p.cr, 40, 520, 250, 230, 40);
    cairo_clip(p.cr);
    chevrons(p, 30, 300, 525, 740, 34, 16);
    cairo_restore(p.cr);
    for (int i = 0; i < 5; ++i) {
        const Digit& f = fingers()[i];
        for (double t : {0.3, 0.45, 0.6, 0.75}) across(p, f, t, t == 0.45 ? 3.5 : 1.8);
        tipCap(p, f, 0.9);
    }
    band(p, 44, 300, 770, 800, 1);
    band(p, 44, 300, 808, 830, 4);
}

// ---- the foot designs (left foot, toes down) -------------------------------------------------

const Digit* toes() { return kToes; }

void toeRings(const Pen& p, double t)
{
    for (int i = 0; i < 5; ++i) {
        across(p, toes()[i], t, 1.8);
        across(p, toes()[i], t + 0.08, 1.8);
    }
}

void anklet(const Pen& p, double y, int kind)
{
    band(p, 180, 330, y, y + 28, kind);
    p.dotsAlong(196, y + 40, 314, y + 40, 8, 2.4);
}

void footMandala(const Pen& p)
{
    p.mandalaAt(kFootX + 8, kFootY, 86, 14);
    toeRings(p, 0.35);
    anklet(p, 520, 0);
    anklet(p, 640, 3);
}

void footVine(const Pen& p)
{
    const Digit& big = toes()[0];
    vine(p.cr, big.x1, big.y1 + 20, 250, 380, 14, p.ink, p.w(2.4), 5, p.ink);
    vine(p.cr, 250, 380, 232, 900, 22, p.ink, p.w(2.4), 9, p.ink);
    p.flower(250, 380, 32, 6, 0.2, true);
    p.flower(170, 300, 22, 5);
    p.flower(280, 620, 20, 5, 0.4, true);
    for (int i = 1; i < 5; ++i) across(p, toes()[i], 0.4, 2);
}

void footJaali(const Pen& p)
{
    const double cx = kFootX + 10, cy = kFootY, heart = 34;
    cairo_save(p.cr);
    cairo_new_path(p.cr);
    ellipse(p.cr, cx, cy, 92, 100);
    cairo_new_sub_path(p.cr);
    cairo_arc_negative(p.cr, cx, cy, heart + 12, 2 * kPi, 0);
    cairo_clip(p.cr);
    jaali(p, 100, 190, 330, 410, 20);
    cairo_restore(p.cr);
    netFlower(p, cx, cy, heart);
    cairo_new_path(p.cr);
    ellipse(p.cr, kFootX + 10, kFootY, 94, 102);
    p.stroke(3);
    for (int i = 0; i < 20; ++i) {
        const double a = i * 2 * kPi / 20;
        p.dot(kFootX + 10 + std::cos(a) * 104, kFootY + std::sin(a) * 112, 2.6);
    }
    anklet(p, 500, 0);
    anklet(p, 560, 0);
    toeRings(p, 0.3);
}

void footPaisley(const Pen& p)
{
    paisleyMotif(p, 236, 250, 150, kPi * 0.55);
    paisleyMotif(p, 254, 700, 110, -kPi * 0.45);
    toeRings(p, 0.4);
    anklet(p, 520, 1);
}

void footSunrise(const Pen& p)
{
    sunrise(p, 256, 470, 110, -1);  // rays over the foot from the ankle
    for (int i = 0; i < 5; ++i) {
        const Along a = along(toes()[i], 0.4);
        p.ring(a.x, a.y, toes()[i].width * 0.28, 1.8);
        p.dot(a.x, a.y, 2.4);
    }
    anklet(p, 490, 4);
    band(p, 190, 320, 760, 780, 2);
}

void footLotus(const Pen& p)
{
    lotusMotif(p, kFootX + 16, 250, 110, 1);
    for (double y : {420.0, 600.0, 780.0}) {
        p.leafAt(254, y, kPi * 0.75, 34, true);
        p.leafAt(254, y, kPi * 0.25, 34, true);
        p.dot(254, y, 4);
    }
    p.line(254, 400, 254, 900, 2);
    toeRings(p, 0.3);
}

void footChain(const Pen& p)
{
    for (double y : {280.0, 420.0, 600.0, 780.0}) p.mandalaAt(y < 300 ? kFootX + 10 : 254, y, y < 300 ? 62 : 48, 12);
    toeRings(p, 0.45);
}

void footPayal(const Pen& p)
{
    // A foot jewel: toe rings chained to a flower on the foot, a wide anklet.
    const Digit& second = toes()[1];
    const Along ringAt = along(second, 0.35);
    p.ring(ringAt.x, ringAt.y, second.width * 0.45, 3);
    p.dotsAlong(ringAt.x, ringAt.y + 20, kFootX + 10, 290, 5, 2.6);
    p.flower(kFootX + 10, 320, 42, 8);
    p.ring(kFootX + 10, 320, 52, 1.6);
    for (double dx : {-60.0, 60.0}) p.dotsAlong(kFootX + 10 + dx * 0.6, 370, 254 + dx, 500, 6, 2.4);
    band(p, 180, 330, 505, 540, 4);
    band(p, 180, 330, 548, 566, 2);
    band(p, 180, 330, 574, 600, 0);
}

void footFlowers(const Pen& p)
{
    const double flowers[][3] = {{170, 260, 24}, {250, 250, 28}, {210, 340, 22}, {270, 400, 20}, {230, 480, 24},
                                 {250, 580, 26}, {220, 680, 22}, {280, 760, 24}, {240, 860, 22}};
    for (int i = 0; i < 9; ++i) p.flower(flowers[i][0], flowers[i][1], flowers[i][2], 5 + i % 3, i * 0.5, i % 3 == 1);
    const double dots[][2] = {{200, 300}, {290, 320}, {210, 420}, {290, 520}, {210, 620}, {290, 680}, {210, 780}};
    for (const auto& d : dots) p.dot(d[0], d[1], 3);
    for (int i = 0; i < 5; ++i) {
        const Along a = along(toes()[i], 0.45);
        p.dot(a.x, a.y, toes()[i].width * 0.16);
    }
}

void footChevrons(const Pen& p)
{
    cairo_save(p.cr);
    cairo_new_path(p.cr);
    cairo_new_path(p.cr);
    footPath(p.cr);
    cairo_clip(p.cr);
    chevrons(p, 100, 340, 220, 440, 32, 15);
    chevrons(p, 180, 340, 600, 900, 40, 15);
    cairo_restore(p.cr);
    band(p, 180, 330, 500, 530, 4);
    band(p, 180, 330, 540, 560, 1);
    toeRings(p, 0.35);
}

}  // namespace

void handDesign(cairo_t* cr, int n, Rgba ink, double bold)
{
    using Draw = void (*)(const Pen&);
    static const Draw kDesigns[kDesignCount] = {handMandala, handVine, handJaali, handPaisley, handSunrise,
                                                handLotus,   handChain, handJewel, handFlowers, handChevrons};
    const Pen pen{cr, ink, bold};
    bothSides(cr, [&] { kDesigns[(n - 1) % kDesignCount](pen); });
}

void footDesign(cairo_t* cr, int n, Rgba ink, double bold)
{
    using Draw = void (*)(const Pen&);
    static const Draw kDesigns[kDesignCount] = {footMandala, footVine, footJaali, footPaisley, footSunrise,
                                                footLotus,   footChain, footPayal, footFlowers, footChevrons};
    const Pen pen{cr, ink, bold};
    bothSides(cr, [&] { kDesigns[(n - 1) % kDesignCount](pen); });
}

}  // namespace assetgen::henna
