// First versions of the invitation details popup: the board, three field titles, the two
// stretchable edit-box backgrounds and the next button.
#include <cmath>
#include <string>

#include "Registry.h"
#include "b_kit.h"

namespace {
using namespace bkit;
const char* kFolder = "NamePopup";
const char* kVersion = "first-b1";

// Shown at scale 1.1 around (400,515): it spans about x 130..670, y 170..860 on screen.
void drawBoard(cairo_t* cr, int w, int h) {
    // The 40 px above the body leave room for the crest, whose tip ends at top - 32 = 8. The 14 px
    // margin on the other sides gives the blurred shadow room to spread.
    const double m = 14, top = 40;
    shadow(cr, [&](cairo_t* c) { roundRect(c, m, top + 4, w - 2 * m, h - top - m - 4, 34); }, 0, 6, 12, 0.5);
    roundRect(cr, m, top, w - 2 * m, h - top - m, 34);
    linear(cr, 0, top, 0, h, {{0, tone::maroon()}, {1, dark(tone::maroon(), 0.3)}});
    cairo_fill(cr);
    // The sheet is inset 14 px on each side, so both sizes shrink by 28: at 490 wide the frame
    // runs from 14 to 476 and the sheet from 28 to 462.
    roundRect(cr, m + 14, top + 14, w - 2 * m - 28, h - top - m - 28, 24);
    linear(cr, 0, top, 0, h, {{0, hex(0xFFF8EA)}, {1, hex(0xF6E2C0)}});
    cairo_fill_preserve(cr);
    goldPaint(cr, 0, 0, w, h);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    mandala(cr, w / 2.0, h * 0.55, w * 0.42, hex(0xD8A860), 0.22, 16);
    // Corner paisleys and a crest with a kalash-like dome at the top edge.
    for (int sx = 0; sx < 2; ++sx)
        for (int sy2 = 0; sy2 < 2; ++sy2)
            paisley(cr, sx ? w - 52 : 52, sy2 ? h - 52 : top + 38, 26, sx ? (sy2 ? -2.4 : 2.4) : (sy2 ? -0.7 : 0.7),
                    tone::gold(), 0.9);
    cairo_new_path(cr);
    cairo_move_to(cr, w / 2.0 - 90, top + 10);
    cairo_curve_to(cr, w / 2.0 - 70, top - 26, w / 2.0 - 20, top - 26, w / 2.0, top - 32);
    cairo_curve_to(cr, w / 2.0 + 20, top - 26, w / 2.0 + 70, top - 26, w / 2.0 + 90, top + 10);
    cairo_close_path(cr);
    linear(cr, 0, top - 32, 0, top + 10, {{0, tone::red()}, {1, tone::maroon()}});
    cairo_fill_preserve(cr);
    stroke(cr, tone::gold(), 3);
    star(cr, w / 2.0, top - 12, 13, 5, 8);
    goldPaint(cr, w / 2.0 - 13, 0, w / 2.0 + 13, 0);
    cairo_fill(cr);
    for (int i = 0; i < 6; ++i) {
        // Six even places, 72.4 px apart at 490 wide: 64, 136.4, 208.8, 281.2, 353.6 and 426. The
        // middle two lie 36.2 px from the centre and are skipped to keep the crest clear, so four
        // flowers remain.
        const double x = m + 50 + i * (w - 2 * m - 100) / 5.0;
        if (std::fabs(x - w / 2.0) < 100) continue;
        marigold(cr, x, top + 2, 9, tone::marigold(), 1200 + i);
    }
}

// Measures the text first, then runs a line from 10 px beside it to 8 px from each image edge. The
// size 32 must be the same in the measuring and the drawing call. Text wider than w - 36, which is
// 284 px here, would turn the lines round, back towards the letters.
void drawTitle(cairo_t* cr, int w, int h, const char* s) {
    const double tw = textWidth(cr, s, 32);
    for (int side = -1; side <= 1; side += 2) {
        const double x0 = w / 2.0 + side * (tw / 2 + 10), x1 = w / 2.0 + side * (w / 2.0 - 8);
        cairo_move_to(cr, x0, h / 2.0);
        cairo_line_to(cr, x1, h / 2.0);
        stroke(cr, tone::gold(), 2.5);
        star(cr, x1, h / 2.0, 7, 2.5, 4);
        fill(cr, tone::gold());
    }
    textOutlined(cr, s, w / 2.0, h / 2.0, 32, tone::maroon(), hex(0xFFF4DA), 2.5);
}

// Only the straight parts follow w. The corner radius stays 18, so the wide and the narrow box get
// the same corners.
void drawField(cairo_t* cr, int w, int h) {
    roundRect(cr, 2, 2, w - 4, h - 4, 18);
    linear(cr, 0, 0, 0, h, {{0, hex(0x5A0A1E)}, {1, hex(0x8E1634)}});
    cairo_fill_preserve(cr);
    goldPaint(cr, 0, 0, w, h);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Inner shade under the top edge. At h = 65 the band ends at 28.75 but its gradient is already
    // clear at 26, so the band's lower edge does not show.
    roundRect(cr, 7, 6, w - 14, h * 0.35, 12);
    linear(cr, 0, 6, 0, h * 0.4, {{0, Rgb{0, 0, 0}, 0.25}, {1, Rgb{0, 0, 0}, 0}});
    cairo_fill(cr);
}

void drawNext(cairo_t* cr, int w, int h) {
    const double m = 11;
    shadow(cr, [&](cairo_t* c) { roundRect(c, m, m, w - 2 * m, h - 2 * m, (h - 2 * m) / 2); }, 0, 3, 5, 0.5);
    roundRect(cr, m, m, w - 2 * m, h - 2 * m, (h - 2 * m) / 2);
    linear(cr, 0, m, 0, h - m, {{0, hex(0xFFC43A)}, {0.55, tone::marigold()}, {1, hex(0xC05A08)}});
    cairo_fill_preserve(cr);
    goldPaint(cr, 0, 0, w, h);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // Gloss that hides its lower edge the same way: it runs from 17 to 45 at h = 92, while the
    // white has faded out at 42.5.
    roundRect(cr, m + 14, m + 6, w - 2 * m - 28, (h - 2 * m) * 0.4, 16);
    linear(cr, 0, m, 0, m + (h - 2 * m) * 0.45, {{0, Rgb{1, 1, 1}, 0.5}, {1, Rgb{1, 1, 1}, 0}});
    cairo_fill(cr);
    // Moved 18 px left of centre to leave room for the arrow, which spans x 154 to 186 at 230
    // wide.
    textOutlined(cr, "Next", w / 2.0 - 18, h / 2.0, 36, Rgb{1, 1, 1}, hex(0x8A3A04), 2.5);
    // Arrow.
    const double ax = w - 62, ay = h / 2.0;
    cairo_new_path(cr);
    cairo_move_to(cr, ax - 14, ay - 7);
    cairo_line_to(cr, ax, ay - 7);
    cairo_line_to(cr, ax, ay - 16);
    cairo_line_to(cr, ax + 18, ay);
    cairo_line_to(cr, ax, ay + 16);
    cairo_line_to(cr, ax, ay + 7);
    cairo_line_to(cr, ax - 14, ay + 7);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The outline goes first and the fill covers its inner half, so 2.5 px of the 5 px line stay
    // visible around the arrow.
    strokeKeep(cr, hex(0x8A3A04), 5);
    fill(cr, Rgb{1, 1, 1});
}

void registerAll() {
    assetgen::add({kFolder, "NPpopup.png", 490, 628, kVersion, [](cairo_t* cr, int w, int h) { drawBoard(cr, w, h); }});
    assetgen::add({kFolder, "NPtitleGroom.png", 320, 56, kVersion,
                   [](cairo_t* cr, int w, int h) { drawTitle(cr, w, h, "Groom Name"); }});
    assetgen::add({kFolder, "NPtitleBride.png", 320, 56, kVersion,
                   [](cairo_t* cr, int w, int h) { drawTitle(cr, w, h, "Bride Name"); }});
    assetgen::add({kFolder, "NPtitleDate.png", 320, 56, kVersion,
                   [](cairo_t* cr, int w, int h) { drawTitle(cr, w, h, "Wedding Date"); }});
    // Drawn at the size the edit boxes stretch them to, so the stretch is 1:1.
    assetgen::add({kFolder, "NPenterLine.png", 425, 65, kVersion, [](cairo_t* cr, int w, int h) { drawField(cr, w, h); }});
    assetgen::add({kFolder, "NPenterLine2.png", 113, 65, kVersion, [](cairo_t* cr, int w, int h) { drawField(cr, w, h); }});
    assetgen::add({kFolder, "NPnextButton.png", 230, 92, kVersion, [](cairo_t* cr, int w, int h) { drawNext(cr, w, h); }});
}

// Building this object at start-up hands registerAll over. The functions above have no external
// linkage, so this is their only way out to the generator.
assetgen::Recipes recipes(registerAll);
}  // namespace
