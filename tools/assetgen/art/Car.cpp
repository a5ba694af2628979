// The car scene: a festive evening street, the couple seated, five open cars facing left and five
// decorations (marigold garlands, a ribbon and bow, roses, hearts and balloons, flower strings)
// that share the cars' belt line, so each fits every car.
#include "art/Car.h"
#include "kit/Backdrop.h"
#include "kit/Blur.h"
#include "kit/Characters.h"
#include "kit/Design.h"
#include "kit/Paint.h"
#include "kit/Patterns.h"
#include "kit/Text.h"
#include "kit/Thumbnail.h"
#include "kit/Ui.h"

#include <cmath>
#include <string>

namespace assetgen {

namespace {

using namespace kit;
using namespace kit::palette;
using namespace car;

constexpr const char* kFolder = "CarView";

// ---- the couple -----------------------------------------------------------------------------

void groom(cairo_t* cr)
{
    cairo_translate(cr, 278, 446);
    cairo_scale(cr, 0.8, 0.8);  // in scale with the car, shoulders at the door line
    drawBody(cr, groomLook(), Pose::HandsClasped, 260);
    FaceOptions face;
    face.gazeX = 3;
    face.smile = 0.8;
    drawHead(cr, groomLook(), face);
}

void bride(cairo_t* cr)
{
    cairo_translate(cr, 457, 493);
    cairo_scale(cr, 0.75, 0.75);
    drawBody(cr, brideLook(), Pose::HandsClasped, 200);
    FaceOptions face;
    face.gazeX = -3;
    face.smile = 0.8;
    drawHead(cr, brideLook(), face);
}

// ---- scene pieces ---------------------------------------------------------------------------

// The near side of the road, at the picture's foot: a kerb painted in black and yellow, a
// pavement and a bed of marigold bushes with small lamps between them. Flat bands, as the
// picture is stretched up to 1.6 times in height on tall screens.
void nearPavement(cairo_t* cr, int w, int h, double kerb)
{
    for (int i = 0; i * 48 < w; ++i) {
        cairo_new_path(cr);
        cairo_rectangle(cr, i * 48, kerb, 48, 12);
        setLinear(cr, 0, kerb, 0, kerb + 12, i % 2 ? Stops{{0, hex(0xF2C230)}, {1, hex(0xB88A10)}} : Stops{{0, hex(0x3A3440)}, {1, hex(0x1A1620)}});
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, kerb + 12, w, h - kerb - 12);
    setLinear(cr, 0, kerb + 12, 0, h, {{0, hex(0x8A7A78)}, {1, hex(0x5A4E52)}});
    cairo_fill(cr);
    // Paving slabs, then the flower bed along the picture's foot.
    for (int i = 0; i * 64 < w; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, i * 64.0, kerb + 12);
        cairo_line_to(cr, i * 64.0 + (i * 64.0 - w / 2.0) * 0.12, h - 40);
        setColor(cr, withAlpha(hex(0x3A3038), 0.35));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    // Short brass bollards along the kerb, hung with marigold swags: low enough to stay clear
    // of the car's wheels on the squattest screen.
    const double postTop = kerb + 22, postFoot = kerb + 50;
    for (int i = -1; i * 96 < w + 96; ++i) {
        const double x = i * 96.0 + 48;
        cairo_new_path(cr);
        ellipse(cr, x, postFoot + 2, 12, 4);
        setColor(cr, withAlpha(ink(), 0.35));
        cairo_fill(cr);
        cairo_new_path(cr);
        roundedRect(cr, x - 5, postTop, 10, postFoot - postTop, 3);
        setGold(cr, x - 5, 0, x + 5, 0);
        fillOutlined(cr, goldDark(), 1);
        cairo_new_path(cr);
        circle(cr, x, postTop - 3, 7);
        setRadial2(cr, x - 2, postTop - 6, 1, x, postTop - 3, 7, {{0, hex(0xFFF2B0)}, {1, hex(0xB8860B)}});
        fillOutlined(cr, goldDark(), 1);
    }
    for (int i = -1; i * 96 < w; ++i) garlandSwag(cr, i * 96.0 + 48, postTop + 2, i * 96.0 + 144, postTop + 2, 11, 4);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, h - 40, w, 40);
    setLinear(cr, 0, h - 40, 0, h, {{0, hex(0x4A2E1E)}, {1, hex(0x2E1A10)}});
    cairo_fill(cr);
    Rng rng("car-pavement");
    for (int i = 0; i < 9; ++i) {
        const double x = 16 + i * 92.0, y = h - 22;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, 1, 0.75);
        for (int k = 0; k < 5; ++k) leaf(cr, 0, 0, -kPi / 2 + (k - 2) * 0.5, 42, k % 2 ? hex(0x2E7D32) : hex(0x388E3C));
        for (int k = 0; k < 6; ++k)
            marigold(cr, (k - 2.5) * 13 + rng.range(-3, 3), -22 - (k % 2) * 14 + rng.range(-3, 3), 11,
                     k % 2 ? marigold() : hex(0xFFC233));
        cairo_restore(cr);
        diya(cr, x + 46, h - 16, 26);
    }
}

void background(cairo_t* cr, int w, int h)
{
    // Evening sky over a lit wedding venue; the road at the bottom is deep enough for tall screens.
    setLinear(cr, 0, 0, 0, h, {{0, hex(0x2A1248)}, {0.45, hex(0x8A3A78)}, {0.62, hex(0xF08A5A)}, {0.72, hex(0x5A2A50)}, {1, hex(0x2A2430)}});
    cairo_paint(cr);
    Rng rng("car-bg");
    for (int i = 0; i < 40; ++i) sparkle(cr, rng.range(0, w), rng.range(0, h * 0.35), rng.range(1.5, 3.5), withAlpha(white(), 0.7));
    // The venue: domes and arches.
    // The far kerb sits behind the car's sill at every height, never under its wheels.
    const double horizon = h - 334;
    auto venue = [&](cairo_t* c) {
        cairo_move_to(c, 0, horizon);
        cairo_line_to(c, 0, horizon - 170);
        for (double x : {120.0, 384.0, 648.0}) {
            const double r = x == 384 ? 90 : 58, base = horizon - (x == 384 ? 250 : 190);
            cairo_line_to(c, x - r - 30, horizon - 170);
            cairo_line_to(c, x - r, base);
            cairo_curve_to(c, x - r, base - r * 1.2, x - 6, base - r * 1.3, x, base - r * 1.8);
            cairo_curve_to(c, x + 6, base - r * 1.3, x + r, base - r * 1.2, x + r, base);
            cairo_line_to(c, x + r + 30, horizon - 170);
        }
        cairo_line_to(c, w, horizon - 170);
        cairo_line_to(c, w, horizon);
        cairo_close_path(c);
    };
    cairo_new_path(cr);
    venue(cr);
    setLinear(cr, 0, horizon - 420, 0, horizon, {{0, hex(0x6A2A62)}, {1, hex(0x3A1840)}});
    cairo_fill(cr);
    // Strings of lights swinging across the sky.
    for (int k = 0; k < 3; ++k) {
        const double y0 = 300 + k * 70;
        for (int i = 0; i <= 24; ++i) {
            const double x = i * w / 24.0, y = y0 + 44 * std::sin(kPi * i / 24.0);
            cairo_new_path(cr);
            circle(cr, x, y, 10);
            setRadial(cr, x, y, 0, 10, {{0, hex(0xFFF4C0)}, {0.5, withAlpha(hex(0xFFC060), 0.7)}, {1, withAlpha(hex(0xFFB040), 0)}});
            cairo_fill(cr);
        }
    }
    garlandBorder(cr, w, -4, 9, 4);
    // The road.
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, horizon, w, h - horizon);
    setLinear(cr, 0, horizon, 0, h, {{0, hex(0x5A5260)}, {1, hex(0x262230)}});
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, horizon, w, 10);
    setColor(cr, hex(0xC8B0A0));
    cairo_fill(cr);
    // The lights strung over the street, mirrored on the evening road as long soft streaks: they
    // run down the road, so the stretch of tall screens only lengthens them.
    const double kerb = h - 94;
    for (int i = 0; i <= 24; ++i) {
        const double x = i * w / 24.0 + rng.range(-6, 6), length = rng.range(0.45, 0.8) * (kerb - horizon - 40);
        const double top = horizon + 18 + rng.range(0, 24);
        cairo_new_path(cr);
        cairo_rectangle(cr, x - 7, top, 14, length);
        setLinear(cr, 0, top, 0, top + length,
                  {{0, withAlpha(hex(0xFFC870), 0.0)}, {0.15, withAlpha(hex(0xFFC870), 0.16)}, {1, withAlpha(hex(0xFFC870), 0)}});
        cairo_fill(cr);
        cairo_new_path(cr);
        cairo_rectangle(cr, x - 2, top + 6, 4, length * 0.7);
        setLinear(cr, 0, top, 0, top + length * 0.7,
                  {{0, withAlpha(hex(0xFFF0C0), 0.0)}, {0.2, withAlpha(hex(0xFFF0C0), 0.22)}, {1, withAlpha(hex(0xFFF0C0), 0)}});
        cairo_fill(cr);
    }
    // The venue's lights mirrored on the road, long and soft.
    for (int i = 0; i < 9; ++i) {
        const double x = 30 + i * 88 + rng.range(-10, 10), y = horizon + 60 + rng.range(0, 90);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, 1, 0.22);
        cairo_new_path(cr);
        circle(cr, 0, 0, 46);
        setRadial(cr, 0, 0, 0, 46, {{0, withAlpha(hex(0xFFC870), 0.22)}, {1, withAlpha(hex(0xFFC870), 0)}});
        cairo_fill(cr);
        cairo_restore(cr);
    }
    for (int i = 0; i < 6; ++i) {
        cairo_new_path(cr);
        roundedRect(cr, i * 140 - 20, kerb - 44, 90, 10, 5);
        setColor(cr, withAlpha(hex(0xF4E8C0), 0.7));
        cairo_fill(cr);
    }
    for (int i = 0; i < 60; ++i) {
        cairo_new_path(cr);
        petal(cr, rng.range(0, w), rng.range(horizon + 20, kerb - 6), rng.range(0, 2 * kPi), rng.range(10, 16), rng.range(6, 9));
        setColor(cr, withAlpha(rng.chance(0.5) ? marigold() : rose(), 0.7));
        cairo_fill(cr);
    }
    nearPavement(cr, w, h, kerb);
}

void panel(cairo_t* cr, int w, int h) { ornatePanel(cr, 6, 6, w - 12, h - 12, 26, hex(0x24508E), hex(0x122A56)); }

// Tab 1 shows a car and the other one a small bow with flowers. The icon is drawn in a moved
// frame, undone at the end.
void tab(cairo_t* cr, int w, int h, int i)
{
    pillButton(cr, 8, 10, w - 16, h - 24, buttonColors(i == 1 ? hex(0xD0142C) : hex(0xE8307A)), "", 1);
    cairo_save(cr);
    cairo_translate(cr, w / 2.0, h / 2.0 - 6);
    if (i == 1) {
        cairo_scale(cr, 0.2, 0.2);
        // Written in car units because the scale is already in force: it brings the car's point
        // (386, 700) to the middle of the button, where a car of about 700 units shrinks to about
        // 140.
        cairo_translate(cr, -386, -700);
        drawCar(cr, 1);
    } else {
        bow(cr, -30, -6, 26, hex(0xFFD0E4));
        marigold(cr, 28, -4, 17, marigold());
        marigold(cr, 48, 12, 12, yellow());
        rose(cr, 14, 18, 12, red());
    }
    cairo_restore(cr);
}

void downFrame(cairo_t* cr)
{
    // Turns the y-up layer space into the y-down frame used above, so y becomes kDesignHeight - y.
    // The translation must come before the flip; the other order would push everything outside the
    // layer. Thumbnails and tabs are already y down and skip this.
    cairo_translate(cr, 0, kDesignHeight);
    cairo_scale(cr, 1, -1);
}

void registerAll()
{
    // Screens wider than 3:4 see past the ends of the panel (rows 132-312 of this picture there):
    // posts frame its strip of tiles.
    addWideStrip(kFolder, "CarBg.jpg", 1024, background, 136, 308);
    addPicture(kFolder, "CarPanel.png", 768, 180, panel);
    for (int i = 1; i <= 2; ++i)
        addPicture(kFolder, "CarTool" + std::to_string(i) + ".png", 230, 150,
                   [i](cairo_t* cr, int w, int h) { tab(cr, w, h, i); });

    std::vector<DesignLayer> layers = {
        {"CarBoy.png", 270, 558, 220, 440, [](cairo_t* cr) {
             downFrame(cr);
             groom(cr);
         }},
        {"CarGirl.png", 465, 494, 220, 380, [](cairo_t* cr) {
             downFrame(cr);
             bride(cr);
         }},
    };
    for (int t = 1; t <= 5; ++t) {
        layers.push_back({"Car1" + std::to_string(t) + ".png", 384, 362, 800, 520, [t](cairo_t* cr) {
                              downFrame(cr);
                              drawCar(cr, t);
                          }});
        layers.push_back({"Car2" + std::to_string(t) + ".png", 355, 394, 800, 480, [t](cairo_t* cr) {
                              downFrame(cr);
                              drawDecoration(cr, t);
                          }});
    }
    addDesignLayers(kFolder, kFullQuality, layers);

    for (int t = 1; t <= 5; ++t) {
        addPicture(kFolder, "CarThumb1" + std::to_string(t) + ".png", 150, 150, [t](cairo_t* cr, int w, int h) {
            // As wide as the tile's face allows: a long low car reads by its shape only when large.
            thumbnailTile(cr, w, h, hex(0xBFD8F4));
            cairo_save(cr);
            cairo_new_path(cr);
            roundedRect(cr, 13, 11, w - 26, h - 26, 21);
            cairo_clip(cr);
            drawFitted(cr, {0, 0, static_cast<double>(w), static_cast<double>(h) - 6}, {24, 536, 744, 372}, w * 0.075,
                       [t](cairo_t* c) { drawCar(c, t); });
            cairo_restore(cr);
        });
        addPicture(kFolder, "CarThumb2" + std::to_string(t) + ".png", 150, 150, [t](cairo_t* cr, int w, int h) {
            // The decoration is what matters: fitted to its own extent over a pale car.
            thumbnailTile(cr, w, h, hex(0xF8D0E0));
            cairo_save(cr);
            cairo_new_path(cr);
            roundedRect(cr, 13, 11, w - 26, h - 26, 21);
            cairo_clip(cr);
            drawFitted(cr, {0, 0, static_cast<double>(w), static_cast<double>(h)}, decorationBounds(t), w * 0.1,
                       [t](cairo_t* c) {
                           ghostCar(c);
                           drawDecoration(c, t);
                       });
            cairo_restore(cr);
        });
    }
}

// Hands registerAll over while the program starts; nothing else here refers to that function, so
// without this object the scene's pictures would not be registered.
Recipes recipes(registerAll);

}  // namespace

}  // namespace assetgen
