// The invitation details popup: a lacquered board with an ivory card inside, three captions,
// the dark fields the white typing shows on, and the next button.
#include "art/Icons.h"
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

// Every picture registered at the end of the file passes this same folder name, so the whole popup
// set moves together if it changes.
constexpr const char* kFolder = "NamePopup";

// A jharokha arch over the board's top edge: the outline of a temple window's crown.
void archPath(cairo_t* cr, double cx, double baseY, double halfWidth, double height)
{
    // Four curves run from the left foot over the tip to the right foot, and the right half
    // mirrors the left. The halves of each side meet at 0.18 of the half width and 0.82 of the
    // height; for 128 by 78 that is about 23 px off centre and 64 px up. A change to one side's
    // factors needs the same change on the other. Nothing here clears the current path, so the
    // arch can be appended to another shape.
    cairo_move_to(cr, cx - halfWidth, baseY);
    cairo_curve_to(cr, cx - halfWidth * 0.95, baseY - height * 0.55, cx - halfWidth * 0.45, baseY - height * 0.7,
                   cx - halfWidth * 0.18, baseY - height * 0.82);
    cairo_curve_to(cr, cx - halfWidth * 0.06, baseY - height * 0.88, cx - halfWidth * 0.02, baseY - height * 0.95, cx,
                   baseY - height);
    cairo_curve_to(cr, cx + halfWidth * 0.02, baseY - height * 0.95, cx + halfWidth * 0.06, baseY - height * 0.88,
                   cx + halfWidth * 0.18, baseY - height * 0.82);
    cairo_curve_to(cr, cx + halfWidth * 0.45, baseY - height * 0.7, cx + halfWidth * 0.95, baseY - height * 0.55,
                   cx + halfWidth, baseY);
    cairo_close_path(cr);
}

// A small kalash (pot) with mango leaves and a coconut, the sign of a good beginning.
void kalash(cairo_t* cr, double cx, double baseY, double size)
{
    const double s = size;
    // The leaves go down first so that the coconut and the pot cover their stems. Angles fan out
    // around straight up (-kPi / 2) by up to 0.84 radians each way.
    for (int i = -2; i <= 2; ++i) leaf(cr, cx + i * s * 0.1, baseY - s * 0.62, -kPi / 2 + i * 0.42, s * 0.34, leaf());
    cairo_new_path(cr);
    ellipse(cr, cx, baseY - s * 0.78, s * 0.17, s * 0.2);
    setRadial(cr, cx - s * 0.05, baseY - s * 0.84, 0, s * 0.22, {{0, hex(0xB07A48)}, {1, hex(0x6A4222)}});
    fillOutlined(cr, hex(0x4A2C14), 1.2);
    auto pot = [&](cairo_t* c) {
        cairo_move_to(c, cx - s * 0.16, baseY - s * 0.6);
        cairo_curve_to(c, cx - s * 0.5, baseY - s * 0.45, cx - s * 0.42, baseY - s * 0.05, cx - s * 0.2, baseY);
        cairo_line_to(c, cx + s * 0.2, baseY);
        cairo_curve_to(c, cx + s * 0.42, baseY - s * 0.05, cx + s * 0.5, baseY - s * 0.45, cx + s * 0.16, baseY - s * 0.6);
        cairo_close_path(c);
    };
    cairo_new_path(cr);
    pot(cr);
    setGold(cr, cx - s * 0.45, 0, cx + s * 0.45, 0);
    fillOutlined(cr, goldDark(), 1.4);
    cairo_new_path(cr);
    // The band is a plain rectangle with no clip. Its half width of 0.36 stays just inside the pot
    // wall, which is about 0.38 from the centre at this height, so a wider band would stick out.
    cairo_rectangle(cr, cx - s * 0.36, baseY - s * 0.36, s * 0.72, s * 0.07);
    setColor(cr, red());
    cairo_fill(cr);
    cairo_new_path(cr);
    star(cr, cx, baseY - s * 0.2, 8, s * 0.08, s * 0.035);
    setColor(cr, red());
    cairo_fill(cr);
}

void board(cairo_t* cr, int w, int h)
{
    const double archH = 62;          // the crown reaches above the frame's top edge
    // At 490 by 628 the frame is 466 by 550 and starts at (12, 62). It ends at 612, which leaves
    // 16 px at the bottom for the shadow.
    const double x = 12, y = archH, fw = w - 24, fh = h - archH - 16;
    auto frame = [&](cairo_t* c) {
        // The arch's foot sits 18 px below the frame's top edge so that the two shapes overlap and
        // fill as one silhouette. Under cairo's default winding rule both outlines must run the
        // same way round, or the overlap would become a hole. The tip lands at y + 18 - (archH +
        // 16), which is 2 px from the picture's top whatever archH is.
        roundedRect(c, x, y, fw, fh, 30);
        archPath(c, w / 2.0, y + 18, 128, archH + 16);
    };
    dropShadow(cr, frame, 10, 0, 7, withAlpha(ink(), 0.55));
    // Lacquered maroon frame with a gold edge.
    cairo_new_path(cr);
    frame(cr);
    setLinear(cr, 0, 0, 0, h, {{0, hex(0x8E1634)}, {0.5, hex(0x6B0F1A)}, {1, hex(0x4E0A14)}});
    cairo_fill(cr);
    cairo_new_path(cr);
    // Inset by 3 with the radius cut from 30 to 27, so the corners stay concentric with the frame.
    // The 5 px stroke then keeps half a pixel clear of the outer edge.
    roundedRect(cr, x + 3, y + 3, fw - 6, fh - 6, 27);
    setGold(cr, 0, y, w, y + fh);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_new_path(cr);
    archPath(cr, w / 2.0, y + 18, 122, archH + 10);
    setGold(cr, w / 2.0 - 120, 0, w / 2.0 + 120, 0);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // Paisleys along the lacquer, between the paper and the gold edge.
    for (int i = 0; i < 9; ++i) {
        // Nine centres spread over eight gaps: at this width they run from 52 to 438 in steps of
        // 48.25.
        const double px = x + 40 + i * (fw - 80) / 8.0;
        paisley(cr, px, y + fh - 9, 10, (i % 2) ? 0.3 : kPi - 0.3, withAlpha(goldLight(), 0.7), withAlpha(gold(), 0.3), 1, false);
    }
    // Rays of gold inside the crown, behind the kalash.
    scoped(cr, [&] {
        cairo_new_path(cr);
        // The clip trims the rays, whose 140 px length overshoots the crown. It has to end with
        // this scope, or the kalash and the card would be cut to the arch too.
        archPath(cr, w / 2.0, y + 18, 118, archH + 6);
        cairo_clip(cr);
        for (int i = 0; i < 15; ++i) {
            // Angles from kPi to 2 * kPi point upwards because y grows downwards. The half step
            // centres the fan: i = 7 gives 1.5 * kPi, straight up.
            const double a = kPi + kPi * (i + 0.5) / 15;
            cairo_new_path(cr);
            cairo_move_to(cr, w / 2.0, y + 14);
            cairo_line_to(cr, w / 2.0 + 140 * std::cos(a - 0.05), y + 14 + 140 * std::sin(a - 0.05));
            cairo_line_to(cr, w / 2.0 + 140 * std::cos(a + 0.05), y + 14 + 140 * std::sin(a + 0.05));
            cairo_close_path(cr);
            setColor(cr, withAlpha(goldLight(), 0.18));
            cairo_fill(cr);
        }
    });
    kalash(cr, w / 2.0, y + 12, 64);
    // Marigold swags along the frame's top, either side of the crown.
    garlandSwag(cr, x + 26, y + 6, w / 2.0 - 118, y + 6, 8, 5.5);
    garlandSwag(cr, w / 2.0 + 118, y + 6, x + fw - 26, y + 6, 8, 5.5);

    // The ivory card.
    const double px = x + 22, py = y + 22, pw = fw - 44, ph = fh - 44;
    // One outline serves the fill, the clip and the edge shade, so they can't drift apart. Here
    // the card is 422 by 506 at (34, 84).
    auto paper = [&](cairo_t* c) { roundedRect(c, px, py, pw, ph, 16); };
    cairo_new_path(cr);
    paper(cr);
    setLinear(cr, 0, py, 0, py + ph, {{0, hex(0xFFF9EE)}, {0.6, hex(0xFBEFD8)}, {1, hex(0xF3DFBC)}});
    cairo_fill(cr);
    scoped(cr, [&] {
        cairo_new_path(cr);
        paper(cr);
        cairo_clip(cr);
        MandalaStyle m;
        m.line = withAlpha(hex(0xC9A050), 0.2);
        m.lineWidth = 1.6;
        m.petals = 20;
        mandala(cr, w / 2.0, py + ph * 0.52, pw * 0.46, m);
        // A soft inner shade along the edges, as on thick card stock.
        cairo_new_path(cr);
        // The stroke is centred on the card's edge and the clip drops its outer half, so 13 of the
        // 26 px remain as shade.
        paper(cr);
        cairo_set_line_width(cr, 26);
        setColor(cr, withAlpha(hex(0xD9B57A), 0.18));
        cairo_stroke(cr);
    });
    // Double gold rule inside the card.
    for (double inset : {9.0, 15.0}) {
        cairo_new_path(cr);
        roundedRect(cr, px + inset, py + inset, pw - 2 * inset, ph - 2 * inset, 12);
        setColor(cr, withAlpha(goldDark(), inset < 10 ? 0.9 : 0.5));
        cairo_set_line_width(cr, inset < 10 ? 2 : 1);
        cairo_stroke(cr);
    }
    // Corner ornaments: a paisley pair and a bead in each corner.
    for (int sx = 0; sx < 2; ++sx)
        for (int sy = 0; sy < 2; ++sy) {
            const double cx = sx ? px + pw - 34 : px + 34, cy = sy ? py + ph - 34 : py + 34;
            // The direction from the card's centre to this corner, for example kPi / 4 at the
            // bottom right. Adding kPi turns the paisley back towards the centre, while the bead
            // moves 14 px further out.
            const double toward = std::atan2(sy ? 1 : -1, sx ? 1 : -1);
            paisley(cr, cx, cy, 24, toward + kPi, goldDark(), withAlpha(gold(), 0.55), 1.4, true);
            cairo_new_path(cr);
            circle(cr, cx + (sx ? 14 : -14), cy + (sy ? 14 : -14), 3.5);
            setColor(cr, red());
            cairo_fill(cr);
        }
}

void caption(cairo_t* cr, int w, int h, const char* text)
{
    TextStyle style;
    style.font = Font::Script;
    // The 110 px held back keep room for the flourishes. In a 320 px picture, text filling the
    // full 210 px still leaves each one 33 px, from 115 to 148 px off centre.
    style.size = fitSize(cr, text, Font::Script, 36, w - 110);
    style.fill = {{0, hex(0x9E0F28)}, {1, hex(0x5A0A14)}};
    style.outline = withAlpha(hex(0xFFF4DA), 0.95);
    style.outlineWidth = 2.5;
    style.shadow = withAlpha(ink(), 0.3);
    style.shadowBlur = 2;
    style.shadowDy = 1.5;
    // The font must be set before measuring, since textWidth is given only the context and the
    // text.
    setFont(cr, style.font, style.size);
    const double tw = textWidth(cr, text);
    const double cy = h / 2.0;
    for (int side = -1; side <= 1; side += 2) {
        const double x0 = w / 2.0 + side * (tw / 2 + 10), x1 = w / 2.0 + side * (w / 2.0 - 12);
        cairo_new_path(cr);
        cairo_move_to(cr, x0, cy);
        cairo_curve_to(cr, (x0 + x1) / 2, cy - side * 0 - 6, (x0 + x1) / 2, cy + 6, x1, cy);
        // On the left side x1 is smaller than x0, so the ends are sorted to run the gold from left
        // to right on both sides.
        setGold(cr, std::min(x0, x1), cy - 4, std::max(x0, x1), cy + 4);
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
        cairo_new_path(cr);
        star(cr, x1, cy, 4, 6, 2);
        setColor(cr, goldDark());
        cairo_fill(cr);
        leaf(cr, (x0 + x1) / 2, cy - 2, side > 0 ? -0.7 : -kPi + 0.7, 9, withAlpha(emerald(), 0.9));
        leaf(cr, (x0 + x1) / 2, cy + 2, side > 0 ? 0.7 : kPi - 0.7, 9, withAlpha(emerald(), 0.9));
    }
    // The y value is the baseline, so it's lowered by a third of the type size to look centred; at
    // size 36 that is about 12 px.
    drawText(cr, text, w / 2.0, cy + style.size * 0.33, style);
}

// Drawn at the size the edit box stretches it to: dark enough for white text, with a gold rim.
void field(cairo_t* cr, int w, int h)
{
    // The 2.5 px inset leaves room for the 3 px rim, which is centred on this outline and so stops
    // 1 px short of the picture's edge.
    auto body = [&](cairo_t* c) { roundedRect(c, 2.5, 2.5, w - 5, h - 5, 16); };
    cairo_new_path(cr);
    body(cr);
    setLinear(cr, 0, 0, 0, h, {{0, hex(0x4A0614)}, {0.5, hex(0x6E0E24)}, {1, hex(0x8E1634)}});
    cairo_fill(cr);
    // Inner shadow along the top: the field is sunk into the card.
    scoped(cr, [&] {
        cairo_new_path(cr);
        body(cr);
        cairo_clip(cr);
        cairo_new_path(cr);
        roundedRect(cr, 2.5, 2.5, w - 5, h * 0.45, 16);
        // The shade reaches zero alpha at h * 0.45, slightly above the rectangle's lower end, so
        // no hard line shows across the field.
        setLinear(cr, 0, 2, 0, h * 0.45, {{0, withAlpha(ink(), 0.45)}, {1, withAlpha(ink(), 0)}});
        cairo_fill(cr);
    });
    cairo_new_path(cr);
    body(cr);
    setGold(cr, 0, 0, w, h);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_new_path(cr);
    roundedRect(cr, 7, 7, w - 14, h - 14, 11);
    setColor(cr, withAlpha(goldLight(), 0.22));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void nextButton(cairo_t* cr, int w, int h)
{
    pillButton(cr, 8, 8, w - 16, h - 22, textButtonColors(hex(0x963C06)), "", 0);
    TextStyle style;
    style.size = 38;
    style.fill = {{0, white()}, {1, hex(0xFFF1D6)}};
    style.outline = hex(0x8A3A04);
    style.outlineWidth = 2.5;
    style.shadowBlur = 2;
    // The middle of the pill, not of the picture: the pill is h - 22 tall and starts at 8, so a
    // height of 92 gives 43. The label and the icon both hang from it.
    const double cy = 8 + (h - 22) / 2.0;
    // Shifted 22 px left of centre to make room for the arrow icon on the right.
    drawText(cr, "Next", w / 2.0 - 22, cy + 13.5, style);
    scoped(cr, [&] {
        // Translate comes before scale; the other way round, the offset would be multiplied by 17
        // as well. The scope keeps both from leaking into later drawing.
        cairo_translate(cr, w - 58, cy);
        cairo_scale(cr, 17, 17);
        art::nextIcon(cr);
    });
}

void registerAll()
{
    addPicture(kFolder, "NPpopup.png", 490, 628, board);
    // A painter takes only the context and the size, so a small lambda supplies each caption's
    // text. The three share one size, which keeps their type and flourishes consistent.
    addPicture(kFolder, "NPtitleGroom.png", 320, 56, [](cairo_t* cr, int w, int h) { caption(cr, w, h, "Groom Name"); });
    addPicture(kFolder, "NPtitleBride.png", 320, 56, [](cairo_t* cr, int w, int h) { caption(cr, w, h, "Bride Name"); });
    addPicture(kFolder, "NPtitleDate.png", 320, 56, [](cairo_t* cr, int w, int h) { caption(cr, w, h, "Wedding Date"); });
    addPicture(kFolder, "NPenterLine.png", 425, 65, field);
    // The same painter at a narrower width: field derives its shape from w and h, while the corner
    // radius and rim stay fixed, so both boxes match.
    addPicture(kFolder, "NPenterLine2.png", 113, 65, field);
    addPicture(kFolder, "NPnextButton.png", 230, 92, nextButton);
}

// Constructed during static initialisation, which is how registerAll gets handed over without any
// caller naming this file. Nothing else refers to the object, so a linker may drop it if this file
// is packed into a static library.
Recipes recipes(registerAll);

}  // namespace

}  // namespace assetgen
