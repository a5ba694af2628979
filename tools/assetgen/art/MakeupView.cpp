// The makeup level's pictures: the bride cut into her sixteen layers, the eleven categories of
// items on one registration each, their thumbnails, the tabs and their icons, panel and room.
#include "art/Bride.h"
#include "art/StylingTiles.h"
#include "kit/Backdrop.h"
#include "kit/Blur.h"
#include "kit/Design.h"
#include "kit/Paint.h"
#include "kit/Patterns.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace assetgen {

using namespace kit;
using namespace kit::palette;
namespace b = art::bride;

namespace {

constexpr const char* kFolder = "MakeupView";

// Wraps a painter that works in the bride's own units so that it can be used as a design layer.
// The frame is set before each painting and undone after it, so layers sharing a context don't
// pile up transforms. The painter is copied into the result, since it runs after this call has
// returned.
DesignPainter inMakeupFrame(std::function<void(cairo_t*)> paint)
{
    return [paint](cairo_t* cr) {
        cairo_save(cr);
        b::makeupFrame(cr);
        paint(cr);
        cairo_restore(cr);
    };
}

// The two numbers are joined without a separator, so hair 10 is already "MVuse110.png". Category
// 11 must therefore never have an item 0, which would get the same name; the loop that registers
// the layers starts it at 1.
std::string useName(int k, int n) { return "MVuse" + std::to_string(k) + std::to_string(n) + ".png"; }

// The room: warm rose walls, an arched alcove behind the bride, curtains and a marigold swag.
// The dais in front of the alcove, seen only below the item panel on the tallest screens (rows
// 934 on at 21:9, 966 on at 19.5:9). The game stretches this picture by bgS in height only, so
// it is drawn in flat bands and diamonds, nothing round.
void makeupDais(cairo_t* cr, int w, int h)
{
    // The rows are fixed rather than derived from h: a wooden edge 14 high, then cloth down to the
    // bottom. The picture has to be taller than 944 for any cloth to remain.
    const double top = 930, cloth = 944;
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, top, w, cloth - top);
    setLinear(cr, 0, top, 0, cloth, {{0, hex(0xC07A3A)}, {0.4, hex(0x8A4A1E)}, {1, hex(0x4A2008)}});
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, top + 4, w, 3);
    setGold(cr, 0, top + 4, 0, top + 7);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, cloth, w, h - cloth);
    setLinear(cr, 0, cloth, 0, h, {{0, hex(0x7A0E32)}, {1, hex(0x4E0820)}});
    cairo_fill(cr);
    // Soft vertical folds of the cloth.
    for (int i = 0; i < 12; ++i) {
        const double x = 32 + i * 64;
        cairo_new_path(cr);
        cairo_rectangle(cr, x - 12, cloth, 24, h - cloth);
        // Both ends of the gradient are fully transparent, so the 24 wide strip melts into the
        // cloth without visible edges.
        setLinear(cr, x - 12, 0, x + 12, 0, {{0, withAlpha(white(), 0)}, {0.5, withAlpha(white(), 0.06)}, {1, withAlpha(white(), 0)}});
        cairo_fill(cr);
    }
    // A zari band: gold rules with a row of diamonds between them.
    const double band = cloth + 22;
    for (double y : {band, band + 22}) {
        cairo_new_path(cr);
        cairo_rectangle(cr, 0, y, w, 3);
        setGold(cr, 0, y, 0, y + 3);
        cairo_fill(cr);
    }
    for (int i = 0; i < 32; ++i) {
        const double x = 12 + i * 24.0, y = band + 12.5;
        cairo_new_path(cr);
        polygon(cr, {{x, y - 6}, {x + 6, y}, {x, y + 6}, {x - 6, y}});
        setColor(cr, withAlpha(i % 2 ? goldLight() : rose(), 0.9));
        cairo_fill(cr);
    }
    // Tassels hanging from the band.
    for (int i = 0; i < 24; ++i) {
        const double x = 16 + i * 32, y = band + 25;
        cairo_new_path(cr);
        polygon(cr, {{x - 1, y}, {x + 1, y}, {x + 4, y + 18}, {x - 4, y + 18}});
        setGold(cr, x - 4, y, x + 4, y + 18);
        cairo_fill(cr);
    }
}

void makeupRoom(cairo_t* cr, int w, int h)
{
    BackdropStyle style;
    style.top = hex(0x7A1030);
    style.middle = hex(0xD0507A);
    style.bottom = hex(0xF2A27A);
    style.mandalaY = 0.4;
    style.mandalaAlpha = 0.12;
    // The backdrop's own garlands are turned off because this room hangs a swag of its own near
    // the end, over the curtains.
    style.garlands = false;
    style.bokehCount = 30;
    style.seed = "makeup-room";
    backdrop(cr, w, h, style);
    // The alcove.
    auto arch = [&](cairo_t* c, double inset) {
        // The inset moves the sides and the top inwards together, and the radius shrinks with
        // them, so the arch's centre stays put. With w = 768 the radius is 264 or 252, and both
        // arcs are centred at row 414, which leaves an even gold rim of 12.
        const double x0 = 120 + inset, x1 = w - 120 - inset, top = 150 + inset;
        const double r = (x1 - x0) / 2;
        cairo_move_to(c, x0, h);
        cairo_line_to(c, x0, top + r);
        cairo_arc(c, (x0 + x1) / 2, top + r, r, kPi, 2 * kPi);
        cairo_line_to(c, x1, h);
        cairo_close_path(c);
    };
    dropShadow(cr, [&](cairo_t* c) { arch(c, 0); }, 12, 0, 4, withAlpha(ink(), 0.35));
    cairo_new_path(cr);
    arch(cr, 0);
    setGold(cr, 120, 0, w - 120, 0);
    cairo_fill(cr);
    cairo_new_path(cr);
    arch(cr, 12);
    setLinear(cr, 0, 150, 0, h, {{0, hex(0xF7D6DA)}, {0.6, hex(0xF2B8C4)}, {1, hex(0xE890A8)}});
    cairo_fill(cr);
    // The clip keeps the mandala on the alcove's wall. It is undone right after, or the curtains
    // would be cut to the arch as well.
    cairo_save(cr);
    cairo_new_path(cr);
    arch(cr, 12);
    cairo_clip(cr);
    MandalaStyle m;
    m.line = withAlpha(white(), 0.4);
    mandala(cr, w / 2.0, 420, 250, m);
    cairo_restore(cr);
    // Curtains at both sides.
    for (int side : {0, 1}) {
        // Every x in the curtain is measured from its own edge of the picture, and dir points
        // towards the middle. One set of numbers thus draws both sides as mirror images.
        const double x0 = side ? w : 0, dir = side ? -1 : 1;
        auto curtain = [&](cairo_t* c) {
            cairo_move_to(c, x0, 0);
            cairo_line_to(c, x0 + dir * 175, 0);
            cairo_curve_to(c, x0 + dir * 120, 320, x0 + dir * 70, 430, x0 + dir * 115, h);
            cairo_line_to(c, x0, h);
            cairo_close_path(c);
        };
        // The shadow's sideways offset follows dir as well, so each curtain throws it towards the
        // middle of the room.
        dropShadow(cr, curtain, 10, static_cast<int>(dir * 5), 0, withAlpha(ink(), 0.4));
        cairo_new_path(cr);
        curtain(cr);
        setLinear(cr, x0, 0, x0 + dir * 175, 0, {{0, hex(0x6A0A22)}, {0.6, hex(0xB8102E)}, {1, hex(0x8A0E2A)}});
        cairo_fill(cr);
        cairo_save(cr);
        cairo_new_path(cr);
        curtain(cr);
        cairo_clip(cr);
        // Four folds that spread 34 apart at the top and 24 at the foot, narrowing with the
        // curtain. They are stroked inside its clip, so none can spill over the edge.
        for (int i = 1; i < 5; ++i) {
            cairo_new_path(cr);
            cairo_move_to(cr, x0 + dir * i * 34, 0);
            cairo_curve_to(cr, x0 + dir * i * 26, 320, x0 + dir * i * 14, 430, x0 + dir * i * 24, h);
            setColor(cr, withAlpha(hex(0x3A0010), 0.3));
            cairo_set_line_width(cr, 7);
            cairo_stroke(cr);
        }
        cairo_restore(cr);
        // The trim repeats the curve of the curtain's free edge, so the two sets of numbers have
        // to be changed together. It is stroked after the clip is gone; inside it, the outer half
        // of the line would be lost.
        cairo_new_path(cr);
        cairo_move_to(cr, x0 + dir * 175, 0);
        cairo_curve_to(cr, x0 + dir * 120, 320, x0 + dir * 70, 430, x0 + dir * 115, h);
        setGold(cr, 0, 0, w, 0);
        cairo_set_line_width(cr, 7);
        cairo_stroke(cr);
    }
    // The swag starts and ends 10 units outside the picture, which keeps its ends out of sight.
    garlandSwag(cr, -10, 40, w + 10, 40, 70, 16);
    // The dais goes on last, across the feet of the alcove and the curtains, both of which run
    // down to h.
    makeupDais(cr, w, h);
}

// The strip under the thumbnails: a gold lip at the top, then deep magenta that ends plain.
void itemPanel(cairo_t* cr, int w, int h)
{
    // The game stretches the last row down to the screen's edge: that row is clear, so the room
    // below the panel (the ceremony's stage front, the makeup room's floor) shows there.
    const double edge = h - 16;
    // With h = 320 the ground stops at row 304. The hem below adds 8 rows and its scallops 5 more,
    // reaching 317, so the last rows stay transparent as the stretching needs.
    cairo_rectangle(cr, 0, 0, w, edge);
    setLinear(cr, 0, 0, 0, h, {{0, hex(0xD23C7A)}, {0.35, hex(0xB0205E)}, {0.75, hex(0x8E1648)}, {1, hex(0x8E1648)}});
    cairo_fill(cr);
    cairo_save(cr);
    cairo_rectangle(cr, 0, 14, w, h * 0.6);
    cairo_clip(cr);
    MandalaStyle m;
    m.line = withAlpha(white(), 0.16);
    m.petals = 12;
    // Six mandalas, 128 apart, span 768 units. Like the other fixed counts in this panel, the
    // number has to grow if the strip gets wider.
    for (int i = 0; i < 6; ++i) mandala(cr, 64 + i * 128, 90, 56, m);
    cairo_restore(cr);
    // A woven zari border along the band's top and foot: a gold rule and a row of gold dots.
    for (double y : {22.0, 178.0}) {
        cairo_new_path(cr);
        cairo_rectangle(cr, 0, y - 1.2, w, 2.4);
        setColor(cr, withAlpha(goldLight(), 0.55));
        cairo_fill(cr);
        // The test tells the upper border from the lower one, so that both rows of dots are on the
        // inner side: at 30 for the upper and at 170 for the lower.
        const double dots = y < 100 ? y + 8 : y - 8;
        for (double x = 8; x < w; x += 16) {
            cairo_new_path(cr);
            circle(cr, x, dots, 2);
            setColor(cr, withAlpha(goldLight(), 0.45));
            cairo_fill(cr);
        }
    }
    // Below the mandalas, the stage's carved front (the ceremony's couple stand on this panel, the
    // makeup's bride sits behind it): a wooden lip, then a maroon face with arched niches, each
    // holding a gold lotus, marigold swags under the lip, down to a gold hem with scallops. It is
    // part of the panel so that it shows on every height of screen, squat ones included.
    const double lip = 190, face = 204;
    // No new path is needed before these rectangles, because each cairo_fill empties the path.
    // Replacing one with a call that preserves the path would carry its shape into the next fill.
    cairo_rectangle(cr, 0, lip, w, face - lip);
    setLinear(cr, 0, lip, 0, face, {{0, hex(0xC07A3A)}, {0.35, hex(0x8A4A1E)}, {1, hex(0x4A2008)}});
    cairo_fill(cr);
    cairo_rectangle(cr, 0, lip + 5, w, 3);
    setGold(cr, 0, lip + 5, 0, lip + 8);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, face, w, edge - face);
    setLinear(cr, 0, face, 0, edge, {{0, hex(0x4A0818)}, {0.5, hex(0x6A0E24)}, {1, hex(0x4E0A1C)}});
    cairo_fill(cr);
    for (int i = 0; i < 12; ++i) {
        // With face = 204 and edge = 304, each niche is 44 wide and stands from row 230 to 292.
        // The 64 between centres leaves 20 of plain wall between neighbours.
        const double cx = 32 + i * 64, x0 = cx - 22, x1 = cx + 22, top = face + 26, bottom = edge - 12;
        auto niche = [&](cairo_t* c, double inset) {
            cairo_move_to(c, x0 + inset, bottom);
            cairo_line_to(c, x0 + inset, top + 22);
            cairo_arc(c, cx, top + 22, 22 - inset, kPi, 2 * kPi);
            cairo_line_to(c, x1 - inset, bottom);
            cairo_close_path(c);
        };
        cairo_new_path(cr);
        niche(cr, 0);
        setGold(cr, x0, top, x1, bottom);
        cairo_fill(cr);
        cairo_new_path(cr);
        // The inset narrows the sides and the arch but leaves the foot where it was, so the gold
        // border runs up and over the niche without a bar along the floor.
        niche(cr, 3);
        setLinear(cr, 0, top, 0, bottom, {{0, hex(0x30030C)}, {1, hex(0x5E0C1E)}});
        cairo_fill(cr);
        lotus(cr, cx, bottom - 16, 16, withAlpha(gold(), 0.9), goldLight());
    }
    // The integer division plus one gives 33 scallops for w = 768; the extra one makes sure that a
    // width that isn't a multiple of 24 is still covered to its right edge.
    for (int i = 0; i < w / 24 + 1; ++i) {
        cairo_new_path(cr);
        // With y down, the angles 0 to pi give the lower half of the circle, and the fill closes
        // it along the straight upper side.
        cairo_arc(cr, 12 + i * 24, face, 6, 0, kPi);
        setGold(cr, 0, face, 0, face + 6);
        cairo_fill(cr);
    }
    for (int i = 0; i < 6; ++i) garlandSwag(cr, i * 128.0, face + 3, (i + 1) * 128.0, face + 3, 20, 7);
    // One more string than there are swags: they hang at the joins and at both ends. The first and
    // the last are centred on the picture's sides, so half of each falls outside.
    for (int i = 0; i <= 6; ++i) garlandString(cr, i * 128.0, face + 3, 36, 6);
    // A shade that deepens towards the hem. It follows the niches so that it darkens their feet as
    // well, and comes before the gold, which stays bright.
    cairo_rectangle(cr, 0, edge - 14, w, 14);
    setLinear(cr, 0, edge - 14, 0, edge, {{0, withAlpha(hex(0x3A0418), 0)}, {1, withAlpha(hex(0x3A0418), 0.5)}});
    cairo_fill(cr);
    cairo_rectangle(cr, 0, edge, w, 8);
    setGold(cr, 0, edge, 0, edge + 8);
    cairo_fill(cr);
    for (int i = 0; i < w / 24 + 1; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, 12 + i * 24, edge + 8, 5, 0, kPi);
        setGold(cr, 0, edge + 8, 0, edge + 13);
        cairo_fill(cr);
    }
    // This bar closes the space between the thumbnails' strip and the wooden lip, ending at row
    // 190 where the lip begins.
    cairo_rectangle(cr, 0, 176, w, 14);
    setGold(cr, 0, 176, 0, 190);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 0, w, 14);
    setGold(cr, 0, 0, 0, 14);
    cairo_fill(cr);
    for (int i = 0; i < 48; ++i) {
        cairo_new_path(cr);
        circle(cr, 8 + i * 16, 20, 3);
        setColor(cr, withAlpha(goldLight(), 0.9));
        cairo_fill(cr);
    }
}

// The category tab: a glossy rose tile with a gold rim.
void categoryTab(cairo_t* cr, int w, int h)
{
    // The gold body shows as a rim 5 wide round the rose face, which is inset by that much on
    // every side: at 126 by 104 they measure 114 by 92 and 104 by 82.
    auto body = [&](cairo_t* c) { roundedRect(c, 6, 5, w - 12, h - 12, 20); };
    dropShadow(cr, body, 4, 0, 3, withAlpha(ink(), 0.45));
    cairo_new_path(cr);
    body(cr);
    setGold(cr, 0, 0, w, h);
    cairo_fill(cr);
    cairo_new_path(cr);
    roundedRect(cr, 11, 10, w - 22, h - 22, 16);
    setLinear(cr, 0, 10, 0, h - 12, {{0, hex(0xF8A8C8)}, {0.5, hex(0xE0508C)}, {1, hex(0xA81C5A)}});
    cairo_fill(cr);
    // The gloss gets the same rectangle as the rose face, so the shine doesn't run onto the rim.
    gloss(cr, [&](cairo_t* c) { roundedRect(c, 11, 10, w - 22, h - 22, 16); }, 10, h * 0.5, 0.5);
}

// ---- tab icons ---------------------------------------------------------------------------------

void iconComb(cairo_t* cr)
{
    // The icons of this group are centred on the origin and fit within 38 units each way, the box
    // that tabIcon assumes unless it sets another.
    cairo_new_path(cr);
    roundedRect(cr, -34, -14, 68, 14, 6);
    setGold(cr, -34, -14, 34, 0);
    fillOutlined(cr, goldDark(), 1.5);
    // The teeth start 2 units inside the back, so they join it without a gap. Their gradient spans
    // the whole comb, which lets the gold change from tooth to tooth.
    for (int i = 0; i < 12; ++i) {
        cairo_new_path(cr);
        roundedRect(cr, -31 + i * 5.4, -2, 3, 26, 1.5);
        setGold(cr, -34, 0, 34, 24);
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    circle(cr, 0, -7, 4);
    setColor(cr, red());
    cairo_fill(cr);
}

void iconPencil(cairo_t* cr)
{
    // The pencil is laid out level along the x axis, and only the rotation slants it.
    cairo_save(cr);
    cairo_rotate(cr, -0.7);
    cairo_new_path(cr);
    roundedRect(cr, -34, -6, 52, 12, 3);
    setLinear(cr, 0, -6, 0, 6, {{0, hex(0x5A3A9A)}, {1, hex(0x2A1A5A)}});
    cairo_fill(cr);
    cairo_new_path(cr);
    polygon(cr, {{18, -6}, {34, 0}, {18, 6}});
    setColor(cr, hex(0xF2C6A0));
    cairo_fill(cr);
    cairo_new_path(cr);
    // The lead covers the last 6 of the wooden tip's 16 units. At x = 28 the wood is 6 * 6 / 16 =
    // 2.25 to either side, so the lead's 2.4 just hides it.
    polygon(cr, {{28, -2.4}, {34, 0}, {28, 2.4}});
    setColor(cr, hex(0x141010));
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, -22, -6, 5, 12);
    setGold(cr, -22, 0, -17, 0);
    cairo_fill(cr);
    cairo_restore(cr);
}

void iconPalette(cairo_t* cr)
{
    cairo_new_path(cr);
    roundedRect(cr, -34, -24, 68, 48, 8);
    setLinear(cr, 0, -24, 0, 24, {{0, hex(0x3A2A3A)}, {1, hex(0x1A1020)}});
    fillOutlined(cr, gold(), 2);
    for (int i = 0; i < 6; ++i) {
        // The remainder picks the column and the integer division the row: i = 4 gives column 1,
        // row 1, that is (0, 10).
        const double x = -22 + (i % 3) * 22, y = -10 + (i / 3) * 20;
        cairo_new_path(cr);
        circle(cr, x, y, 8);
        // The pans take every other shade, 1, 3, 5, 7 and 9; for i = 5 the remainder wraps to 0
        // and the last pan shows shade 1 again. Both expressions give the same index, since * and
        // % bind equally from left to right.
        setRadial2(cr, x - 3, y - 3, 1, x, y, 8,
                   {{0, lighter(b::shadowColour(1 + i * 2 % 10), 0.5)}, {1, b::shadowColour(1 + (i * 2) % 10)}});
        cairo_fill(cr);
    }
}

void iconLipstick(cairo_t* cr)
{
    cairo_new_path(cr);
    roundedRect(cr, -12, 2, 24, 32, 3);
    setGold(cr, -12, 0, 12, 0);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, -9, 2);
    cairo_line_to(cr, -9, -20);
    cairo_line_to(cr, 9, -32);
    cairo_line_to(cr, 9, 2);
    cairo_close_path(cr);
    setLinear(cr, -9, 0, 9, 0, {{0, hex(0xE0304A)}, {0.4, hex(0xF06A7A)}, {1, hex(0x9A1030)}});
    cairo_fill(cr);
}

void iconBrush(cairo_t* cr)
{
    cairo_save(cr);
    cairo_rotate(cr, 0.6);
    cairo_new_path(cr);
    roundedRect(cr, -4, 0, 8, 34, 3);
    setLinear(cr, -4, 0, 4, 0, {{0, hex(0x4A2A1A)}, {1, hex(0x8A5A3A)}});
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, -5, -4, 10, 8);
    setGold(cr, -5, 0, 5, 0);
    cairo_fill(cr);
    cairo_new_path(cr);
    teardrop(cr, 0, -14, 11, 22);
    setLinear(cr, 0, -36, 0, -4, {{0, hex(0xF08AA0)}, {1, hex(0xC05A6A)}});
    cairo_fill(cr);
    // The turn ends here, so the dab of blush is placed in upright icon units.
    cairo_restore(cr);
    cairo_new_path(cr);
    circle(cr, -20, 18, 12);
    setRadial(cr, -20, 18, 2, 12, {{0, withAlpha(b::blushColour(1), 0.9)}, {1, withAlpha(b::blushColour(1), 0.2)}});
    cairo_fill(cr);
}

void iconEye(cairo_t* cr)
{
    cairo_save(cr);
    cairo_scale(cr, 0.6, 0.6);
    // This moves x = 61 of the face's units, where the close-up eye lies, to the icon's middle. It
    // is applied before the scaling, so it counts in face units.
    cairo_translate(cr, -61, 0);
    b::paintEyeCloseUp(cr, 5, 2, 0);
    cairo_restore(cr);
}

void iconDot(cairo_t* cr)
{
    cairo_save(cr);
    cairo_scale(cr, 2.6, 2.6);
    // The bindi's place on the face, (2.5, -26), is brought to the origin. The bindi thumbnail
    // centres its skin patch on the same point.
    cairo_translate(cr, -2.5, 26);
    b::paintBindi(cr, 1);
    cairo_restore(cr);
}

// Icon k inside a w x h picture (about 68 units across in the icon's frame).
void tabIcon(cairo_t* cr, int w, int h, int k)
{
    // The default box suits the icons drawn round the origin. Jewellery is drawn where it is worn
    // on the face, so those cases replace the box with one round the piece.
    Box bounds{-38, -38, 76, 76};
    std::function<void(cairo_t*)> draw;
    switch (k) {
    case 1: draw = iconComb; break;
    case 2: draw = iconEye; break;
    case 3:
        bounds = {-30, -2, 60, 72};
        draw = [](cairo_t* c) { b::paintOneEarring(c, 1); };
        break;
    case 4: draw = iconPencil; break;
    case 5: draw = iconPalette; break;
    case 6: draw = iconLipstick; break;
    case 7: draw = iconBrush; break;
    case 8:
        bounds = {-72, 190, 144, 100};
        draw = [](cairo_t* c) { b::paintNecklaceAlone(c, 1); };
        break;
    case 9: draw = iconDot; break;
    case 10:
        bounds = {-12, 40, 60, 60};
        draw = [](cairo_t* c) { b::paintNoseRing(c, 3); };
        break;
    // Category 11 comes here, as does any number outside the list, so draw is never left empty.
    default:
        bounds = {-24, -180, 48, 100};
        draw = [](cairo_t* c) { b::paintTikka(c, 1); };
        break;
    }
    // A soft light behind the icon and a dark halo round it, so thin gold and pearl lines read on
    // the pink tab at phone size.
    cairo_new_path(cr);
    circle(cr, w / 2.0, h / 2.0, w * 0.48);
    setRadial(cr, w / 2.0, h / 2.0, 2, w * 0.48, {{0, withAlpha(white(), 0.55)}, {1, withAlpha(white(), 0)}});
    cairo_fill(cr);
    // The icon is painted once into a group and then reused, first as a stencil for the halo and
    // then as the picture itself.
    cairo_push_group(cr);
    drawFitted(cr, {0, 0, static_cast<double>(w), static_cast<double>(h)}, bounds, 5, draw);
    cairo_pattern_t* icon = cairo_pop_group(cr);
    // Twelve half-transparent prints of the icon's shape, each shifted 2.2 units in another
    // direction, build up a dark border that is strongest close to the icon. The save and restore
    // keep the shifts from adding up.
    for (int i = 0; i < 12; ++i) {
        const double a = 2 * kPi * i / 12;
        cairo_save(cr);
        cairo_translate(cr, 2.2 * std::cos(a), 2.2 * std::sin(a));
        setColor(cr, withAlpha(hex(0x5A0A2A), 0.5));
        cairo_mask(cr, icon);
        cairo_restore(cr);
    }
    // The icon goes over the halo, at its true place now that the last shift is undone.
    cairo_set_source(cr, icon);
    cairo_paint(cr);
    // The popped group belongs to this function and has to be released here; the context holds its
    // own reference while the pattern is its source.
    cairo_pattern_destroy(icon);
}

// How a pressed-powder pan's surface looks in a thumbnail.
enum class Finish { Matte, Shimmer, TwoTone, Glitter };

// A gold-rimmed pan of pressed powder across (x, y, w, h), so the colour reads at a glance
// beside the look it gives.
void powderPan(cairo_t* cr, double x, double y, double w, double h, Rgba c, Finish finish)
{
    // The corners take 0.45 of the shorter side, which makes nearly round ends. The rim is 3
    // larger all round and its radius grows by the same 3, so it keeps an even width.
    const double r = std::min(w, h) * 0.45;
    cairo_new_path(cr);
    roundedRect(cr, x - 3, y - 3, w + 6, h + 6, r + 3);
    setGold(cr, x, y, x + w, y + h);
    fillOutlined(cr, goldDark(), 1);
    cairo_new_path(cr);
    roundedRect(cr, x, y, w, h, r);
    setLinear(cr, x, y, x, y + h, {{0, lighter(c, 0.25)}, {0.5, c}, {1, darker(c, 0.2)}});
    cairo_fill(cr);
    // The finish and the highlight are drawn inside this clip, so specks near the border are cut
    // off at the pan instead of landing on the rim.
    cairo_save(cr);
    cairo_new_path(cr);
    roundedRect(cr, x, y, w, h, r);
    cairo_clip(cr);
    switch (finish) {
    case Finish::Matte:  // the brush's swirl pressed into the powder
        for (int i = 1; i <= 3; ++i) {
            cairo_new_path(cr);
            ellipse(cr, x + w / 2, y + h / 2, w * 0.12 * i, h * 0.12 * i);
            setColor(cr, withAlpha(darker(c, 0.3), 0.35));
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
        }
        break;
    case Finish::Shimmer:
        for (int i = 0; i < 40; ++i) {
            cairo_new_path(cr);
            // The remainders scatter the specks over the pan in a fixed pattern that is the same
            // on every run. With w = 94 and h = 34, speck 3 falls at 111.9 - 94 = 17.9 across and
            // 71.1 - 68 = 3.1 down. Neither size may be zero.
            circle(cr, x + std::fmod(i * 37.3, w), y + std::fmod(i * 23.7, h), 1 + (i % 3) * 0.5);
            setColor(cr, withAlpha(hex(0xFFF6D0), 0.9));
            cairo_fill(cr);
        }
        break;
    case Finish::TwoTone:  // the outer half a shade darker
        cairo_new_path(cr);
        cairo_rectangle(cr, x + w / 2, y, w / 2, h);
        setColor(cr, darker(c, 0.45));
        cairo_fill(cr);
        break;
    case Finish::Glitter:
        for (int i = 0; i < 14; ++i) {
            cairo_new_path(cr);
            star(cr, x + std::fmod(i * 41.9, w), y + std::fmod(i * 17.3, h), 4, 3.5, 1.2);
            setColor(cr, withAlpha(white(), 0.95));
            cairo_fill(cr);
        }
        break;
    }
    cairo_new_path(cr);
    ellipse(cr, x + w * 0.3, y + h * 0.25, w * 0.22, h * 0.12);
    setColor(cr, withAlpha(white(), 0.3));
    cairo_fill(cr);
    cairo_restore(cr);
}

// A kohl pencil lying from (x, y) to the right, its sharpened tip on the left.
void linerPencil(cairo_t* cr, double x, double y, double length, Rgba c)
{
    // The length counts from the tip and includes the 16 units of bare wood, so it has to be well
    // above 16 for a barrel to remain.
    const double r = 7;
    cairo_new_path(cr);
    polygon(cr, {{x, y}, {x + 16, y - r}, {x + 16, y + r}});
    setColor(cr, hex(0xF2C6A0));
    cairo_fill(cr);
    cairo_new_path(cr);
    // The lead is 7 long and 0.44 r to either side there, which matches the slope of the wood, 7 /
    // 16, so its edges run along the cone.
    polygon(cr, {{x, y}, {x + 7, y - r * 0.44}, {x + 7, y + r * 0.44}});
    setColor(cr, c);
    cairo_fill(cr);
    cairo_new_path(cr);
    roundedRect(cr, x + 16, y - r, length - 16, 2 * r, 2);
    setLinear(cr, 0, y - r, 0, y + r, {{0, lighter(c, 0.35)}, {0.5, c}, {1, darker(c, 0.35)}});
    fillOutlined(cr, withAlpha(darker(c, 0.5), 0.8), 1);
    cairo_new_path(cr);
    cairo_rectangle(cr, x + length - 14, y - r, 6, 2 * r);
    setGold(cr, x + length - 14, y, x + length - 8, y);
    cairo_fill(cr);
}

// Chooses how the pan in the thumbnail looks for each eye shadow. Numbers not listed, here 1, 3, 5
// and 7, are matte.
Finish shadowFinish(int n)
{
    if (n == 2 || n == 8 || n == 10) return Finish::Shimmer;
    if (n == 4 || n == 6 || n == 9) return Finish::TwoTone;
    return Finish::Matte;
}

// The same choice for the blushes, with glitter in place of shimmer: 1 to 5 and 8 are matte.
Finish blushFinish(int n)
{
    if (n == 7 || n == 10) return Finish::Glitter;
    if (n == 6 || n == 9) return Finish::TwoTone;
    return Finish::Matte;
}

}  // namespace

// ---- thumbnails ------------------------------------------------------------------------------

void art::makeupThumbnail(cairo_t* cr, int w, int h, int k, int n)
{
    // Each case gives a box in the face's own units, saying which part of the drawing fills the
    // tile, and a painter that copies the item number n.
    const Rgba light = hex(0xFFE4EC), lightEdge = hex(0xF2A6C0);  // makeup: a soft pink tile
    const Rgba deep = hex(0x7A1838), deepEdge = hex(0x3E0A1C);    // jewellery: a deep maroon tile
    switch (k) {
    case 1:
        art::stylingTile(cr, w, h, hex(0xFBE3EA), hex(0xE59AB4), {-215, -300, 430, 470}, [n](cairo_t* c) {
            b::paintFace(c);
            b::paintEyeWhites(c);
            b::paintIrises(c, 0);
            b::paintBrows(c);
            b::paintLips(c, 1);
            // The hair is painted last, over the finished face. Everything else is held at one
            // fixed choice, so the tiles differ only in the hair.
            b::paintHair(c, n);
        });
        break;
    case 2:
        // The last three numbers of the close-up are the iris, the liner and the shadow, in that
        // order. This case varies the first, and the liner and shadow cases vary the other two.
        art::stylingTile(cr, w, h, light, lightEdge, {36, -25, 50, 48}, [n](cairo_t* c) { b::paintEyeCloseUp(c, n, 1, 0); });
        break;
    case 3:
        art::stylingTile(cr, w, h, deep, deepEdge, {-34, -4, 68, 96}, [n](cairo_t* c) { b::paintOneEarring(c, n); });
        break;
    case 4:
        art::stylingTile(cr, w, h, light, lightEdge, {12, -44, 110, 90}, [n](cairo_t* c) {
            b::paintEyeCloseUp(c, 0, n, 0);
            // The pencil runs from x = 20 to 116 below the eye, inside the box's 12 to 122, and
            // takes the liner's own colour.
            linerPencil(c, 20, 24, 96, b::linerColour(n));
        });
        break;
    case 5:
        art::stylingTile(cr, w, h, light, lightEdge, {4, -54, 114, 114}, [n](cairo_t* c) {
            b::paintEyeCloseUp(c, 0, 1, n);
            // With its rim the pan reaches down to row 59, and the box ends at 60. A taller pan
            // needs a taller box.
            powderPan(c, 14, 22, 94, 34, b::shadowColour(n), shadowFinish(n));
        });
        break;
    case 6:
        art::stylingTile(cr, w, h, light, lightEdge, {-36, 78, 72, 44}, [n](cairo_t* c) {
            // The patch of skin goes under the lips, which would otherwise lie straight on the
            // pink tile.
            b::paintSkinPatch(c, 0, 100, 60, 40);
            b::paintLips(c, n);
        });
        break;
    case 7:
        // The cheek with the blush on, and the compact it comes from.
        art::stylingTile(cr, w, h, light, lightEdge, {-10, -30, 150, 150}, [n](cairo_t* c) {
            b::paintFace(c);
            b::paintEyeWhites(c);
            b::paintIrises(c, 0);
            b::paintBrows(c);
            b::paintBlush(c, n);
            // The blush is laid on twice here, while the layer for the game gets a single coat, so
            // the thumbnail isn't an exact copy of the worn look.
            b::paintBlush(c, n);
            powderPan(c, -6, 58, 76, 58, b::blushColour(n), blushFinish(n));
        });
        break;
    case 8:
        art::stylingTile(cr, w, h, deep, deepEdge, {-80, 192, 160, 124}, [n](cairo_t* c) { b::paintNecklace(c, n); });
        break;
    case 9:
        art::stylingTile(cr, w, h, light, lightEdge, {-18, -46, 41, 40}, [n](cairo_t* c) {
            b::paintSkinPatch(c, 2.5, -26, 60, 40);
            b::paintBindi(c, n);
        });
        break;
    case 10: {
        // The nath alone and as large as the tile allows, like the other jewellery: on the face
        // its fine wire is lost. Studs, plain hoops and chained naths each get their own zoom.
        const Box stud{4, 46, 24, 24}, hoop{-2, 48, 52, 58}, chained{-8, 40, 84, 84};
        // Items 2 and 9 are studs, 4, 5 and 7 are hoops, and the rest are chained. The smaller the
        // box, the larger the piece appears; a new nath has to be sorted into the right group or
        // it may be cut or look tiny.
        const Box bounds = (n == 2 || n == 9) ? stud : (n == 4 || n == 5 || n == 7) ? hoop : chained;
        art::stylingTile(cr, w, h, deep, deepEdge, bounds, [n](cairo_t* c) { b::paintNoseRing(c, n); });
        break;
    }
    default:
        art::stylingTile(cr, w, h, deep, deepEdge, {-32, -150, 64, 74}, [n](cairo_t* c) { b::paintTikka(c, n); });
        break;
    }
}

namespace {

// One category of items. The place and size are shared by all its items, which lets one be swapped
// for another without moving, so the box has to hold the largest of them. The function receives
// the item's number.
struct ItemLayer {
    int k;
    double x, y;
    int w, h;
    void (*paint)(cairo_t*, int);
};

const ItemLayer kItems[11] = {
    {1, 404, 686, 520, 920, b::paintHair},      {2, 392, 740, 210, 50, b::paintIrises},
    {3, 396, 658, 340, 140, b::paintEarrings},  {4, 392, 746, 300, 76, b::paintEyeliner},
    {5, 390, 743, 230, 96, b::paintEyeShadow},  {6, 392, 644, 96, 70, b::paintLips},
    {7, 400, 674, 320, 140, b::paintBlush},     {8, 398, 443, 240, 260, b::paintNecklace},
    {9, 395, 764, 70, 70, b::paintBindi},       {10, 451, 666, 180, 210, b::paintNoseRing},
    {11, 391, 869, 250, 260, b::paintTikka},
};

// Nothing calls this by name: initialising the object hands over the list. The table above is
// defined earlier in the same file, so it is ready by then.
const Recipes recipes([] {
    std::vector<DesignLayer> layers = {
        {"MVbody3.png", 413, 516, 580, 1180, inMakeupFrame(b::paintVeilBehind)},
        {"MVeyeWhite.png", 392, 741, 210, 50, inMakeupFrame(b::paintEyeWhites)},
        {"MVbody.png", 330, 311, 660, 740, inMakeupFrame(b::paintBust)},
        {"MVface.png", 394, 758, 300, 360, inMakeupFrame(b::paintFace)},
        {"MVuseEyeBrow.png", 394, 774, 230, 44, inMakeupFrame(b::paintBrows)},
    };
    // The table's order is also the order in which the item layers are appended, after the five
    // fixed ones. Two categories of 11 and nine of 10 make 112 item layers.
    for (const ItemLayer& item : kItems) {
        // Hair and irises have an item 0 as well, the look before anything is chosen; the other
        // categories start at 1.
        for (int n = item.k <= 2 ? 0 : 1; n <= 10; ++n) {
            // The pointer is copied so that the closure holds its own function and number, as it
            // is run later than this loop.
            auto paint = item.paint;
            layers.push_back({useName(item.k, n), item.x, item.y, item.w, item.h,
                              inMakeupFrame([paint, n](cairo_t* cr) { paint(cr, n); })});
        }
    }
    addDesignLayers(kFolder, kFullQuality, layers);

    for (int k = 1; k <= 11; ++k) {
        // Thumbnails exist for 1 to 10 only, so item 0 of hair and irises has none.
        for (int n = 1; n <= 10; ++n)
            addPicture(kFolder, "MVthumb" + std::to_string(k) + std::to_string(n) + ".png", 150, 150,
                       [k, n](cairo_t* cr, int w, int h) { art::makeupThumbnail(cr, w, h, k, n); });
        addPicture(kFolder, "MVtool" + std::to_string(k) + ".png", 84, 84,
                   [k](cairo_t* cr, int w, int h) { tabIcon(cr, w, h, k); });
    }
    addPicture(kFolder, "MakeUpPanel.png", 126, 104, categoryTab);
    // The panel's fixed rows are laid out for this height of 320, and the room's dais below for
    // 1024. Changing either number means checking those rows.
    addWideStrip(kFolder, "MVpanel1.png", 320, itemPanel, 6, 188);
    addWidePicture(kFolder, "MVbg.jpg", 1024, makeupRoom);
});

}  // namespace

}  // namespace assetgen
