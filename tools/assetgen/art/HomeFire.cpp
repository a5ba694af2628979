// The sacred fire of the home screen: the fire pit's back and front halves (one centre) and
// 25 flame frames that loop seamlessly, all drawn in design space around the pit.
#include "art/SacredFire.h"
#include "kit/Blur.h"
#include "kit/Design.h"
#include "kit/Paint.h"
#include "kit/Patterns.h"
#include "kit/Random.h"

#include <cmath>
#include <string>

namespace assetgen {

namespace {

using namespace kit;
using namespace kit::palette;

constexpr double kPitX = 369, kPitY = 309;  // both halves of the pit
constexpr double kFireX = 353, kFireY = 567;
constexpr int kFrames = art::kFireFrames;

// Pit geometry in a y-down frame at the pit centre.
constexpr double kBackY = -78, kFrontY = -40;          // the opening's back and front edges
constexpr double kBackHalf = 118, kFrontHalf = 150;    // their half widths

void openingPath(cairo_t* cr)
{
    polygon(cr, {{-kBackHalf, kBackY}, {kBackHalf, kBackY}, {kFrontHalf, kFrontY}, {-kFrontHalf, kFrontY}});
}

void brass(cairo_t* cr, double x0, double x1)
{
    setLinear(cr, x0, 0, x1, 0,
              {{0, hex(0x8A4A12)}, {0.2, hex(0xD9892C)}, {0.45, hex(0xFFD27A)}, {0.6, hex(0xE6A040)},
               {0.85, hex(0xB0621A)}, {1, hex(0x7A3A0E)}});
}

void pitBack(cairo_t* cr)
{
    localFrame(cr, kPitX, kPitY);
    // Rim around the opening (the front edge is redrawn by the front half).
    cairo_new_path(cr);
    polygon(cr, {{-kBackHalf - 14, kBackY - 10}, {kBackHalf + 14, kBackY - 10}, {kFrontHalf + 16, kFrontY + 2},
                 {-kFrontHalf - 16, kFrontY + 2}});
    brass(cr, -kFrontHalf, kFrontHalf);
    fillOutlined(cr, hex(0x6A300A), 1.5);
    // Inner walls, dark and lit from below.
    cairo_new_path(cr);
    openingPath(cr);
    setLinear(cr, 0, kBackY, 0, kFrontY, {{0, hex(0x5A1E08)}, {1, hex(0x2A0A04)}});
    cairo_fill(cr);
    cairo_save(cr);
    cairo_new_path(cr);
    openingPath(cr);
    cairo_clip(cr);
    setRadial(cr, 0, kFrontY, 10, 150, {{0, withAlpha(hex(0xFFB040), 0.9)}, {0.5, withAlpha(hex(0xE05010), 0.5)},
                                        {1, withAlpha(hex(0xE05010), 0)}});
    cairo_paint(cr);
    // Crossed logs and glowing embers.
    for (int i = 0; i < 4; ++i) {
        const double x = -80 + i * 54;
        cairo_save(cr);
        cairo_translate(cr, x, kFrontY - 14);
        cairo_rotate(cr, (i % 2 ? 0.35 : -0.35));
        cairo_new_path(cr);
        roundedRect(cr, -34, -7, 68, 14, 7);
        setLinear(cr, 0, -7, 0, 7, {{0, hex(0x7A4020)}, {1, hex(0x3A1808)}});
        cairo_fill(cr);
        cairo_restore(cr);
    }
    Rng rng("pit-embers");
    for (int i = 0; i < 40; ++i) {
        const double x = rng.range(-120, 120), y = rng.range(kFrontY - 22, kFrontY - 2);
        cairo_new_path(cr);
        circle(cr, x, y, rng.range(2, 4.5));
        setColor(cr, rng.chance(0.5) ? hex(0xFFC04A) : hex(0xFF6A1A));
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// One tier of the pit's front: a band narrowing downwards, with engraved ornament.
void tier(cairo_t* cr, double top, double bottom, double topHalf, double bottomHalf, int index)
{
    cairo_new_path(cr);
    polygon(cr, {{-topHalf, top}, {topHalf, top}, {bottomHalf, bottom}, {-bottomHalf, bottom}});
    brass(cr, -topHalf, topHalf);
    fillOutlined(cr, hex(0x6A300A), 1.4);
    // A darker lip along the top edge of each tier.
    cairo_new_path(cr);
    polygon(cr, {{-topHalf, top}, {topHalf, top}, {topHalf - 2, top + 5}, {-topHalf + 2, top + 5}});
    setColor(cr, withAlpha(hex(0x5A2808), 0.55));
    cairo_fill(cr);
    const double mid = (top + bottom) / 2;
    const double half = (topHalf + bottomHalf) / 2 - 16;
    if (index == 0) {
        // Marigold-red diamonds with gold dots.
        for (double x = -half + 10; x <= half - 10; x += 30) {
            cairo_new_path(cr);
            polygon(cr, {{x, mid - 9}, {x + 8, mid}, {x, mid + 9}, {x - 8, mid}});
            setColor(cr, hex(0xB0141E));
            fillOutlined(cr, hex(0x6A1008), 1);
            cairo_new_path(cr);
            circle(cr, x + 15, mid, 2.4);
            setColor(cr, hex(0xFFF0B0));
            cairo_fill(cr);
        }
    } else if (index == 1) {
        for (double x = -half + 14; x <= half - 14; x += 44) lotus(cr, x, mid + 6, 14, hex(0xF06292), hex(0xFFD54F));
    } else {
        cairo_new_path(cr);
        cairo_move_to(cr, -half, mid);
        for (double x = -half; x <= half; x += 12) cairo_line_to(cr, x + 6, mid + ((static_cast<int>((x + half) / 12) % 2) ? -5 : 5));
        setColor(cr, withAlpha(hex(0x5A2808), 0.8));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
}

void pitFront(cairo_t* cr)
{
    // Squat enough that its foot shows above the home screen's Play button (its top at 247).
    localFrame(cr, kPitX, kPitY);
    dropShadow(cr, [](cairo_t* c) { ellipse(c, 0, 60, 150, 10); }, 8, 0, 0, withAlpha(ink(), 0.45));
    tier(cr, 32, 50, 112, 104, 2);
    tier(cr, 4, 32, 132, 118, 1);
    tier(cr, kFrontY + 2, 4, kFrontHalf + 16, 136, 0);
    // Base plate.
    cairo_new_path(cr);
    roundedRect(cr, -124, 48, 248, 12, 5);
    brass(cr, -122, 122);
    fillOutlined(cr, hex(0x6A300A), 1.4);
    // Front rim, lit by the fire.
    cairo_new_path(cr);
    polygon(cr, {{-kFrontHalf - 16, kFrontY - 6}, {kFrontHalf + 16, kFrontY - 6}, {kFrontHalf + 18, kFrontY + 4},
                 {-kFrontHalf - 18, kFrontY + 4}});
    setLinear(cr, 0, kFrontY - 6, 0, kFrontY + 4, {{0, hex(0xFFE7A0)}, {1, hex(0xC0701E)}});
    fillOutlined(cr, hex(0x6A300A), 1.2);
    // Marigold string along the front edge and flowers at its corners.
    garlandSwag(cr, -kFrontHalf + 6, kFrontY + 6, kFrontHalf - 6, kFrontY + 6, 16, 8);
    for (double s : {-1.0, 1.0}) {
        marigold(cr, s * (kFrontHalf + 6), kFrontY - 2, 13, marigoldDeep());
        leaf(cr, s * (kFrontHalf + 10), kFrontY + 8, s > 0 ? 0.6 : kPi - 0.6, 20, palette::leaf());
    }
}

// ---- flames ------------------------------------------------------------------------------------

struct Tongue {
    double x, width, height;  // base centre, base half width, height (frame units)
    int heightCycles, swayCycles;  // whole cycles per loop, so frame 25 leads back to frame 1
    double phase, sway;
};

const Tongue kTongues[] = {
    {0, 44, 290, 2, 1, 0.0, 16},   {-40, 34, 205, 3, 2, 1.3, 14}, {40, 34, 225, 2, 3, 2.6, 14},
    {-76, 26, 135, 1, 2, 3.9, 10}, {78, 26, 145, 3, 1, 5.0, 10},  {-20, 30, 245, 1, 3, 0.7, 12},
    {22, 30, 255, 3, 2, 4.4, 12},
};

// A tongue of flame: a round belly low down, narrowing in an S towards a tip that leans with
// `sway` and curls back against it.
void tonguePath(cairo_t* cr, double x, double base, double halfWidth, double height, double sway)
{
    const double tipX = x + sway, tipY = base - height;
    cairo_move_to(cr, x - halfWidth, base);
    cairo_curve_to(cr, x - halfWidth * 1.3, base - height * 0.32, x - halfWidth * 0.2 - sway * 0.6,
                   base - height * 0.66, tipX, tipY);
    cairo_curve_to(cr, tipX + halfWidth * 0.55 - sway * 0.2, base - height * 0.7, x + halfWidth * 1.3,
                   base - height * 0.36, x + halfWidth, base);
    cairo_curve_to(cr, x + halfWidth * 0.5, base + halfWidth * 0.45, x - halfWidth * 0.5, base + halfWidth * 0.45,
                   x - halfWidth, base);
    cairo_close_path(cr);
}

void flames(cairo_t* cr, int frame)
{
    // Flames rise from just behind the pit's front rim, centred on the pit.
    const double base = kPitY + 30;  // design y of the flame base
    localFrame(cr, kPitX, base);
    const double phi = 2 * kPi * frame / kFrames;
    cairo_new_path(cr);
    ellipse(cr, 0, -150, 140, 160);
    setRadial(cr, 0, -130, 10, 160, {{0, withAlpha(hex(0xFFB347), 0.5)}, {0.6, withAlpha(hex(0xFF7A1A), 0.16)},
                                     {1, withAlpha(hex(0xFF7A1A), 0)}});
    cairo_fill(cr);
    // Three nested layers of the same tongues: red outside, orange, then a yellow-white core. Each
    // fades out towards its tips and is softened, so the flames read as light rather than as cut
    // paper; the core stays the sharpest.
    const double scale[3] = {1.0, 0.74, 0.48};
    const double softness[3] = {2.6, 1.8, 1.4};
    const Stops stops[3] = {
        {{0, withAlpha(hex(0xC41E0C), 0.35)}, {0.12, withAlpha(hex(0xD8300E), 0.9)}, {0.55, hex(0xE8400E)}, {1, hex(0xF6661A)}},
        {{0, withAlpha(hex(0xF47A18), 0.45)}, {0.12, hex(0xF47A18)}, {0.6, hex(0xFF9C24)}, {1, hex(0xFFBE3A)}},
        {{0, withAlpha(hex(0xFFD45A), 0.2)}, {0.3, hex(0xFFE27A)}, {0.7, hex(0xFFF2B0)}, {1, hex(0xFFFBE6)}},
    };
    for (int layer = 0; layer < 3; ++layer) {
        const double k = scale[layer];
        blurred(cr, {-200, -340, 400, 380}, softness[layer], [&](cairo_t* c) {
            for (const Tongue& t : kTongues) {
                const double h = t.height * k * (1 + 0.15 * std::sin(t.heightCycles * phi + t.phase));
                const double sway = t.sway * k * std::sin(t.swayCycles * phi + t.phase * 1.3);
                const double w = 1.12 * t.width * (0.35 + 0.65 * k) * (1 + 0.06 * std::sin((t.heightCycles + 1) * phi + t.phase));
                cairo_new_path(c);
                tonguePath(c, t.x * (0.5 + 0.5 * k), 0, w, h, sway);
                setLinear(c, 0, -h, 0, 0, stops[layer]);
                cairo_fill(c);
            }
        });
    }
    // The white-hot heart just above the logs.
    cairo_new_path(cr);
    ellipse(cr, 0, -30, 80, 40);
    setRadial(cr, 0, -30, 4, 80, {{0, withAlpha(hex(0xFFFDF0), 0.6)}, {0.5, withAlpha(hex(0xFFF0B0), 0.3)},
                                  {1, withAlpha(hex(0xFFE080), 0)}});
    cairo_fill(cr);
    // Licks of flame breaking off the tips and embers rising, on looping paths.
    Rng rng("fire-embers");
    for (int i = 0; i < 5; ++i) {
        const double offset = rng.unit(), x0 = rng.range(-40, 40);
        const double t = std::fmod(offset + static_cast<double>(frame) / kFrames * 2, 1.0);
        const double y = -170 - t * 150, size = 14 * (1 - t);
        cairo_new_path(cr);
        teardrop(cr, x0 + 10 * std::sin(t * 2 * kPi + offset * 5), y, size * 0.45, size * 1.3);
        setColor(cr, withAlpha(mix(hex(0xF6661A), hex(0xC41E0C), t), 1 - t));
        cairo_fill(cr);
    }
    for (int i = 0; i < 16; ++i) {
        const double offset = rng.unit(), x0 = rng.range(-70, 70), drift = rng.range(-30, 30);
        const int cycles = 1 + rng.below(2);
        const double t = std::fmod(offset + cycles * static_cast<double>(frame) / kFrames, 1.0);
        const double x = x0 + drift * t + 6 * std::sin(t * 2 * kPi * 2 + offset * 7);
        const double y = -60 - t * 330;
        const double a = std::sin(t * kPi);
        cairo_new_path(cr);
        circle(cr, x, y, 2.2 + 1.5 * (1 - t));
        setColor(cr, withAlpha(mix(hex(0xFFF0A0), hex(0xFF6A1A), t), 0.9 * a));
        cairo_fill(cr);
    }
}

const Recipes recipes([] {
    std::vector<DesignLayer> layers = {
        {"HomeKund1.png", kPitX, kPitY, 380, 270, art::paintPitBack},
        {"HomeKund2.png", kPitX, kPitY, 380, 270, art::paintPitFront},
    };
    for (int f = 1; f <= kFrames; ++f)
        layers.push_back({"HomeFire" + std::to_string(f) + ".png", kFireX, kFireY, 360, 540,
                          [f](cairo_t* cr) { art::paintFlames(cr, f - 1); }});
    addDesignLayers("MainScreen", kFullQuality, layers);
});

}  // namespace

namespace art {

void paintPitBack(cairo_t* cr)
{
    cairo_save(cr);
    pitBack(cr);
    cairo_restore(cr);
}

void paintPitFront(cairo_t* cr)
{
    cairo_save(cr);
    pitFront(cr);
    cairo_restore(cr);
}

void paintFlames(cairo_t* cr, int frame)
{
    cairo_save(cr);
    flames(cr, frame);
    cairo_restore(cr);
}

}  // namespace art

}  // namespace assetgen
