// The shared interface of every scene: round buttons, the banner strip, the hint hand, the
// brush stamp and the exit popup.
#include "art/Icons.h"
#include "kit/Backdrop.h"
#include "kit/Blur.h"
#include "kit/Design.h"
#include "kit/Paint.h"
#include "kit/Patterns.h"
#include "kit/Text.h"
#include "kit/Ui.h"

#include <cmath>

namespace assetgen {

namespace {

using namespace kit;
using namespace kit::palette;

constexpr int kButton = 128;          // image size of the round buttons
constexpr double kButtonRadius = 52;  // 104 units across: a comfortable thumb target

void addRoundButton(const char* file, Rgba color, void (*icon)(cairo_t*))
{
    addPicture("Common", file, kButton, kButton, [color, icon](cairo_t* cr, int w, int h) {
        roundButton(cr, w / 2.0, h / 2.0 - 3, kButtonRadius, buttonColors(color), icon);
    });
}

void strip(cairo_t* cr, int w, int h)
{
    setLinear(cr, 0, 0, 0, h, {{0, hex(0x4A0614)}, {1, hex(0x7A0E24)}});
    cairo_paint(cr);
    for (int i = 0; i < 14; ++i)
        paisley(cr, 28 + i * 56, h / 2.0 - 4, 26, (i % 2) ? 0.25 : -0.25, withAlpha(goldLight(), 0.22),
                withAlpha(gold(), 0.05), 1.2, false);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, h - 12, w, 12);
    setGold(cr, 0, h - 12, 0, h);
    cairo_fill(cr);
    for (int i = 0; i < 64; ++i) {
        cairo_new_path(cr);
        circle(cr, 6 + i * 12, h - 6, 2.2);
        setColor(cr, (i % 2) ? hex(0xC8102E) : hex(0xFFF1C0));
        cairo_fill(cr);
    }
}

// A friendly pointing hand whose fingertip is the image centre, so the hint points exactly
// where the game places it (and stays there when the game rotates it).
void hintHand(cairo_t* cr, int w, int h)
{
    cairo_translate(cr, w / 2.0, h / 2.0);
    cairo_rotate(cr, -0.45);
    cairo_scale(cr, 1.2, 1.2);
    auto hand = [](cairo_t* c) {
        roundedRect(c, -12, 0, 24, 64, 12);          // index finger, tip at the origin
        roundedRect(c, -22, 46, 66, 62, 20);         // palm and curled fingers
        roundedRect(c, -36, 58, 30, 22, 11);         // thumb
    };
    // A white halo keeps the hand readable on any background.
    dropShadow(cr, hand, 5, 3, 5, withAlpha(ink(), 0.45));
    cairo_new_path(cr);
    hand(cr);
    setColor(cr, white());
    cairo_set_line_width(cr, 9);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_new_path(cr);
    hand(cr);
    setLinear(cr, -30, 0, 40, 100, {{0, lighter(skin(), 0.2)}, {0.6, skin()}, {1, skinShadow()}});
    cairo_fill(cr);
    cairo_set_line_width(cr, 2);
    setColor(cr, skinLine());
    cairo_new_path(cr);
    hand(cr);
    cairo_stroke(cr);
    // Knuckle lines of the curled fingers, the nail, the cuff.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, 14 + i * 10, 50);
        cairo_line_to(cr, 14 + i * 10, 66);
        setColor(cr, withAlpha(skinLine(), 0.8));
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    roundedRect(cr, -7, 4, 14, 14, 6);
    setColor(cr, withAlpha(white(), 0.6));
    cairo_fill(cr);
    cairo_new_path(cr);
    roundedRect(cr, -24, 104, 70, 22, 6);
    setLinear(cr, 0, 104, 0, 126, {{0, hex(0xE0243C)}, {1, hex(0x9E0F28)}});
    fillOutlined(cr, hex(0x6B0F1A), 1.5);
    cairo_new_path(cr);
    cairo_rectangle(cr, -24, 104, 70, 5);
    setGold(cr, -24, 104, 46, 109);
    cairo_fill(cr);
}

void burnBrush(cairo_t* cr, int w, int h)
{
    const double r = w / 2.0;
    setRadial(cr, r, h / 2.0, 0, r, {{0, white()}, {0.55, white()}, {0.8, withAlpha(white(), 0.55)}, {1, withAlpha(white(), 0)}});
    cairo_paint(cr);
}

void popupBox(cairo_t* cr, int w, int h)
{
    // The message label starts near the top (its box is 0.8 of this height, 20 above the
    // centre), so the frame hugs the top and the ornaments sit between the buttons below.
    ornatePanel(cr, 24, 8, w - 48, h - 40, 36, hex(0xA01848), hex(0x5A0A22));
    const double buttonsY = h / 2.0 + 80;
    lotus(cr, w / 2.0, buttonsY + 16, 46, hex(0xF48FB1), hex(0xFFD54F));
    for (double s : {-1.0, 1.0}) paisley(cr, w / 2.0 + s * 240, buttonsY + 44, 26, s > 0 ? 0.3 : kPi - 0.3, goldDark(), gold(), 1.2, false);
}

const Recipes recipes([] {
    addRoundButton("uiLevel.png", marigoldDeep(), art::levelIcon);
    addRoundButton("uiNext.png", emerald(), art::nextIcon);
    addRoundButton("uiHome.png", marigoldDeep(), art::homeIcon);
    addRoundButton("uiClose.png", red(), art::closeIcon);
    addRoundButton("uiShare.png", magenta(), art::shareIcon);
    addRoundButton("uiSoundOn.png", turquoise(), art::soundOnIcon);
    addRoundButton("uiSoundOff.png", hex(0x6F8A94), art::soundOffIcon);
    addRoundButton("uiRate.png", hex(0xF5A623), art::rateIcon);
    // The home screen puts these two close to an edge, so their discs sit off the image centre
    // (the point the game places) with clear margins: the whole disc, rim and shadow included,
    // stays on screen. More is centred 56 from the left edge: its disc is 6 to the right.
    addPicture("Common", "uiMore.png", kButton + 12, kButton, [](cairo_t* cr, int w, int h) {
        roundButton(cr, w / 2.0 + 6, h / 2.0 - 3, kButtonRadius, buttonColors(hex(0x8E44AD)), art::moreIcon);
    });
    // Privacy is centred 44 below the top edge on every screen up to an iDiffY of 260: its disc is
    // 13 lower, its top 40 above the centre.
    addPicture("Common", "uiPrivacy.png", kButton, kButton + 32, [](cairo_t* cr, int w, int h) {
        roundButton(cr, w / 2.0, h / 2.0 + 13, 50, buttonColors(hex(0x2E7DB5)), art::privacyIcon);
    });

    addWidePicture("Common", "Strip.png", 120, strip);
    addPicture("Common", "commonHint.png", 300, 300, hintHand);
    addPicture("Common", "BurnSprite.png", 48, 48, burnBrush);
    addPicture("Common", "DarkBlack.png", 400, 840, [](cairo_t* cr, int, int) {
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
    });
    addPicture("Common", "Box.png", 640, 460, popupBox);
    addPicture("Common", "BoxYes.png", 210, 104, [](cairo_t* cr, int w, int h) {
        pillButton(cr, 14, 8, w - 28, h - 30, textButtonColors(hex(0x136434)), "Yes", 38);
    });
    addPicture("Common", "BoxNo.png", 210, 104, [](cairo_t* cr, int w, int h) {
        pillButton(cr, 14, 8, w - 28, h - 30, textButtonColors(hex(0xB02424)), "No", 38);
    });
});

}  // namespace

}  // namespace assetgen
