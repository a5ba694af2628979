// First versions of the ring scene: background, the two hands, panels, rings and thumbnails.
#include <cmath>
#include <string>

#include "Registry.h"
#include "b_figures.h"
#include "b_kit.h"
#include "b_rings.h"

namespace {
using namespace bkit;
constexpr double kPi = 3.14159265358979323846;
const char* kFolder = "Resources";
const char* kVersion = "first-b1";

// Each hand is placed so that its ring finger passes exactly through the ring sprite's centre.
struct HandPose {
    double ringX, ringDesignY;  // ring sprite centre
    double angle;               // finger direction, screen radians (y down)
    double scale;               // pixels per hand unit
    bfig::HandStyle style;
};

// With y down, an angle of 0.75 pi points the fingers to the lower left. The ring centre is at
// screen (412, 730), since sy(294) = 730.
HandPose lowerHand() {
    HandPose p{412, 294, kPi * 0.75, 150, {}};
    p.style.sleeveR = 0.96;  // groom: cream sherwani cuff
    p.style.sleeveG = 0.9;
    p.style.sleeveB = 0.76;
    return p;
}

// Points the opposite way to lowerHand, to the upper right, with the ring centre at screen (312,
// 232).
HandPose upperHand() {
    HandPose p{312, 792, -kPi * 0.25, 150, {}};
    p.style.henna = true;  // bride: henna and bangles
    p.style.bangles = true;
    return p;
}

// Moves the origin to the wrist and aligns +x with the fingers.
void enterHand(cairo_t* cr, const HandPose& p) {
    // A mirrored hand has its ring finger on the other side of the x axis.
    const double ry = p.style.mirrored ? -bfig::kRingY : bfig::kRingY;
    const double c = std::cos(p.angle), s = std::sin(p.angle);
    // Rotates and scales the hand's ring point, then subtracts it from the sprite centre. The
    // result is the wrist position that brings the finger under the ring.
    const double wx = p.ringX - (bfig::kRingX * c - ry * s) * p.scale;
    const double wy = sy(p.ringDesignY) - (bfig::kRingX * s + ry * c) * p.scale;
    // The order matters: hand units are scaled first, then turned, then moved. Scaling before the
    // translate call would multiply the wrist position by p.scale as well.
    cairo_translate(cr, wx, wy);
    cairo_rotate(cr, p.angle);
    cairo_scale(cr, p.scale, p.scale);
}

void drawHand(cairo_t* cr, const HandPose& p) {
    cairo_save(cr);
    enterHand(cr, p);
    // Shadow on the velvet below.
    bkit::shadow(cr, [&](cairo_t* c) {
        // The arm reaches 4 units back, 600 px at scale 150, and overlaps the palm block by 0.2 so
        // that no gap opens between them.
        cairo_rectangle(c, -4, -0.5, 4.2, 1.0);
        roundRect(c, 0, -0.5, 1.9, 1.0, 0.3);
    }, 0.12, 0.18, 0.25, 0.35);
    bfig::hand(cr, p.style);
    cairo_restore(cr);
}

// Unlike drawHand this sets no scale. The ring is drawn in pixels, so the finger width is
// multiplied by p.scale instead, and the shared pose keeps ring and hand in line.
void drawRingOnHand(cairo_t* cr, const HandPose& p, const brings::RingDesign& d) {
    cairo_save(cr);
    cairo_translate(cr, p.ringX, sy(p.ringDesignY));
    cairo_rotate(cr, p.angle);
    brings::drawOnFinger(cr, d, bfig::kFingerWidth * p.scale);
    cairo_restore(cr);
}

void background(cairo_t* cr, int w, int h) {
    backdrop(cr, w, h, hex(0x7A1238), hex(0xE0607E), hex(0xFFD6E0), 301, false);
    // Velvet sheen and scattered rose petals.
    Rng rng(302);
    for (int i = 0; i < 26; ++i) {
        const double x = rng.range(0, w), y = rng.range(0, h), a = rng.range(0, 2 * kPi);
        petal(cr, x, y, rng.range(14, 26), rng.range(6, 10), a);
        set(cr, rng.uni() < 0.5 ? hex(0xF4A0B8) : hex(0xD8345F), 0.45);
        cairo_fill(cr);
    }
}

void registerAll() {
    assetgen::add({kFolder, "RingBg.jpg", 768, 1024, kVersion, [](cairo_t* cr, int w, int h) { background(cr, w, h); }});
    assetgen::add({kFolder, "RingHand1.png", 1046, 890, kVersion, [](cairo_t* cr, int w, int h) {
                       // The image covers screen x -96 to 950 and y 222 to 1112, so the arm can
                       // run past the 768 x 1024 screen. The ring centre falls at image point
                       // (508, 508).
                       frame(cr, w, h, 427, 357);
                       drawHand(cr, lowerHand());
                   }});
    assetgen::add({kFolder, "RingHand2.png", 1076, 800, kVersion, [](cairo_t* cr, int w, int h) {
                       frame(cr, w, h, 338, 699);
                       drawHand(cr, upperHand());
                   }});
    // The pleats take the last 60 of the 220 rows.
    assetgen::add({kFolder, "RingPanel1.png", 768, 220, "first-b2",
                   [](cairo_t* cr, int w, int h) { stretchedPanel(cr, w, h, hex(0x7A0F2E), 311, 160); }});
    assetgen::add({kFolder, "RingPanel2.png", 768, 152, kVersion,
                   [](cairo_t* cr, int w, int h) { panel(cr, w, h, hex(0x7A0F2E), 312); }});
    for (int hand = 1; hand <= 2; ++hand) {
        for (int t = 1; t <= 10; ++t) {
            // The two numbers are joined as text, not added: hand 1 with item 10 gives "110", hand
            // 2 with item 3 gives "23".
            const std::string n = std::to_string(hand) + std::to_string(t);
            // hand and t are captured by value, because references to the loop variables would
            // dangle once the loops end.
            assetgen::add({kFolder, "Ring" + n + ".png", 84, 84, kVersion, [hand, t](cairo_t* cr, int w, int h) {
                               const HandPose p = hand == 1 ? lowerHand() : upperHand();
                               frame(cr, w, h, p.ringX, p.ringDesignY);
                               drawRingOnHand(cr, p, brings::design(hand, t));
                           }});
            assetgen::add({kFolder, "RingThumb" + n + ".png", 140, 140, kVersion, [hand, t](cairo_t* cr, int w, int h) {
                               tile(cr, w, h, hand == 1 ? hex(0xF7D9E3) : hex(0xFBE3C8));
                               // Both drawing functions for rings expect the origin at the ring's
                               // centre, so it is moved to the middle of the tile, 2 px low.
                               cairo_translate(cr, w / 2.0, h / 2.0 + 2);
                               brings::drawStandalone(cr, brings::design(hand, t), w * 0.78);
                           }});
        }
    }
}

assetgen::Recipes recipes(registerAll);
}  // namespace
