// The invitation card scene: the thumbnails of its ten papers, borders and motifs (drawn in their
// own files) and of its texts (the opening words of each), the four tabs, the panel and the table.
// The card layers are drawn in image pixels (y down) around one card rectangle, shifted so
// that every layer lines up on the card at its sprite's position.
#include "art/Card.h"

#include "kit/Backdrop.h"
#include "kit/Blur.h"
#include "kit/Design.h"
#include "kit/Paint.h"
#include "kit/Patterns.h"
#include "kit/Random.h"
#include "kit/Text.h"
#include "kit/Thumbnail.h"
#include "kit/Ui.h"

#include <cmath>
#include <string>
#include <vector>

namespace assetgen {

namespace {

using namespace kit;
using namespace kit::palette;
using namespace card;

constexpr const char* kFolder = "CardDecoration";

// The papers, borders and motifs are in CardPapers.cpp, CardBorders.cpp and CardMotifs.cpp.

// ---- category 4: the texts' thumbnails ---------------------------------------------------------

const char* const kTextOpenings[11] = {
    "",
    "Solicit Your Gracious Presence",
    "Request the pleasure of the company",
    "''Destiny brought them together''",
    "||Shree Ganeshaya Namah||",
    "To Share Our Happiness",
    "We would be personally obliged",
    "Your presence at the wedding",
    "''Love fills the moment''",
    "''Marriage is meeting of hearts''",
    "To Share Our Happiness",
};

// Breaks the text at spaces, putting as many words on a line as fit maxWidth. Widths are measured
// with the font set on cr, so the caller must choose it first. Repeated spaces add no empty words,
// and an empty text gives no lines.
std::vector<std::string> wrapWords(cairo_t* cr, const std::string& text, double maxWidth)
{
    std::vector<std::string> lines;
    std::string line, word;
    auto flushWord = [&] {
        if (word.empty()) return;
        const std::string tried = line.empty() ? word : line + " " + word;
        // The first word of a line is accepted whatever its width, so a word wider than maxWidth
        // stands alone and uncut, and no empty line is pushed.
        if (!line.empty() && textWidth(cr, tried) > maxWidth) {
            lines.push_back(line);
            line = word;
        } else {
            line = tried;
        }
        word.clear();
    };
    for (char ch : text) {
        if (ch == ' ') flushWord();
        else word.push_back(ch);
    }
    // The last word has no space after it and would be lost without this call; the line still
    // being built is then added below.
    flushWord();
    if (!line.empty()) lines.push_back(line);
    return lines;
}

void textThumbnail(cairo_t* cr, int w, int h, int t)
{
    // A tiny card of the first paper with the opening words in white, as the card will print them.
    const double m = w * 0.1;
    scoped(cr, [&] {
        const double k = (w - 2 * m) / kCardW;
        cairo_translate(cr, m, h / 2.0 - kCardH * k / 2);
        cairo_scale(cr, k, k);
        drawPaper(cr, 0, 0, t == 10 ? 5 : 1 + (t * 3) % 10, false);
    });
    // As large as three lines on the tiny card allow (four at the smallest): 14 units was too
    // small to read on a phone.
    double size = 18;
    std::vector<std::string> lines;
    for (; size > 15; size -= 1) {
        setFont(cr, Font::Bold, size);
        lines = wrapWords(cr, kTextOpenings[t], w - 2 * m - 10);
        if (lines.size() <= 3) break;
    }
    setFont(cr, Font::Bold, size);
    lines = wrapWords(cr, kTextOpenings[t], w - 2 * m - 10);
    TextStyle style;
    style.size = size;
    style.outline = withAlpha(ink(), 0.7);
    style.outlineWidth = 1.4;
    const double lineH = size * 1.1, top = h / 2.0 - lines.size() * lineH / 2 + size * 0.85 + 4;
    for (size_t i = 0; i < lines.size(); ++i) drawText(cr, lines[i], w / 2.0, top + i * lineH, style);
    // The text's number in a gold medallion.
    cairo_new_path(cr);
    circle(cr, w - m - 2, m + 3, 11);
    setGold(cr, w - m - 13, m - 8, w - m + 9, m + 14);
    fillOutlined(cr, goldDark(), 1.5);
    TextStyle number;
    number.size = 12;
    number.fill = {{0, maroon()}, {1, maroon()}};
    drawText(cr, std::to_string(t), w - m - 2, m + 7.5, number);
}

// ---- tabs, panel, table ----------------------------------------------------------------------

void tabIcon(cairo_t* cr, int i)
{
    switch (i) {
    case 1:  // a card with its paper pattern
        scoped(cr, [&] {
            // At this scale the card measures 77 by 67. The shift comes after the scale and so is
            // given in card units; it brings the card's centre to the icon's origin.
            cairo_scale(cr, 0.11, 0.11);
            cairo_translate(cr, -kCardW / 2, -kCardH / 2);
            drawPaper(cr, 0, 0, 1, false);
        });
        break;
    case 2:  // a border: gold corner brackets round an empty card
        scoped(cr, [&] {
            cairo_scale(cr, 0.11, 0.11);
            cairo_translate(cr, -kCardW / 2, -kCardH / 2);
            cairo_new_path(cr);
            cardPath(cr, 0, 0);
            setColor(cr, cream());
            cairo_fill(cr);
            // Two borders are laid over one another: the line of the second, at inset 20, falls
            // between the two rules of the first, and its roses cover the corner brackets' area.
            drawBorder(cr, 0, 0, 1);
            drawBorder(cr, 0, 0, 2);
        });
        break;
    case 3:  // a motif: the kalash
        scoped(cr, [&] {
            // The motif's reach of about 85 becomes about 36, the same half-width as the scroll
            // icon.
            cairo_scale(cr, 0.42, 0.42);
            drawMotif(cr, 1);
        });
        break;
    case 4: {  // the text: lettering on a scroll
        cairo_new_path(cr);
        roundedRect(cr, -36, -30, 72, 60, 8);
        setLinear(cr, 0, -30, 0, 30, {{0, ivory()}, {1, creamShadow()}});
        fillOutlined(cr, goldDark(), 2);
        TextStyle style;
        style.font = Font::Script;
        style.size = 34;
        style.fill = {{0, deepRed()}, {1, maroon()}};
        drawText(cr, "Aa", 0, 11, style);
        break;
    }
    default: break;
    }
}

// Draws tab i (1 to 4); entry 0 of both tables is an unused filler so that i can index them
// directly. The order is shadow, gold plate, coloured face, gloss, icon and then the name.
void tab(cairo_t* cr, int w, int h, int i)
{
    static const char* const kNames[5] = {"", "Card", "Border", "Motif", "Text"};
    const Rgba colors[5] = {{}, hex(0xC2185B), hex(0xE0661A), hex(0x1E9E6A), hex(0x6E2C9E)};
    auto body = [&](cairo_t* c) { roundedRect(c, 8, 6, w - 16, h - 16, 22); };
    dropShadow(cr, body, 4, 0, 3, withAlpha(ink(), 0.45));
    cairo_new_path(cr);
    body(cr);
    setGold(cr, 0, 0, w, h);
    cairo_fill(cr);
    cairo_new_path(cr);
    // The face is 5 units smaller than the gold plate on all four sides, and what remains of the
    // plate is the rim. Change both rectangles together to keep it even.
    roundedRect(cr, 13, 11, w - 26, h - 26, 18);
    setLinear(cr, 0, 11, 0, h - 15, {{0, lighter(colors[i], 0.2)}, {1, darker(colors[i], 0.25)}});
    cairo_fill(cr);
    gloss(cr, [&](cairo_t* c) { roundedRect(c, 18, 14, w - 36, (h - 26) * 0.4, 14); }, 14, 14 + (h - 26) * 0.45, 0.4);
    scoped(cr, [&] {
        // tabIcon draws round the origin. Setting it 12 units above the middle leaves the lower
        // part of the tab for the name: in a tab 124 high the icon is centred at 50 and the name
        // drawn at 102.
        cairo_translate(cr, w / 2.0, h / 2.0 - 12);
        tabIcon(cr, i);
    });
    TextStyle style;
    style.size = 20;
    style.outline = withAlpha(darker(colors[i], 0.5), 0.9);
    style.outlineWidth = 2;
    drawText(cr, kNames[i], w / 2.0, h - 22, style);
}

void panelImage(cairo_t* cr, int w, int h)
{
    // On tall screens the game stretches the last row down to the screen's edge: that row is clear,
    // so the table below the panel (CardBg.jpg's lower part) shows there. A gold edge above it.
    const double edge = h - 16;
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, w, edge);
    setLinear(cr, 0, 0, 0, edge, {{0, hex(0x8E1634)}, {0.5, hex(0x6B0F1A)}, {1, hex(0x5A0C16)}});
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, edge, w, 8);
    setGold(cr, 0, edge, 0, edge + 8);
    cairo_fill(cr);
    for (int i = 0; i < w / 24 + 1; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, 12 + i * 24, edge + 8, 5, 0, kPi);
        setGold(cr, 0, edge + 8, 0, edge + 13);
        cairo_fill(cr);
    }
    for (int i = 0; i < 16; ++i)
        paisley(cr, 24 + i * 48, 60, 20, (i % 2) ? 0.4 : kPi - 0.4, withAlpha(goldLight(), 0.16), withAlpha(gold(), 0.05), 1, false);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, w, 14);
    setGold(cr, 0, 0, 0, 14);
    cairo_fill(cr);
    for (int i = 0; i < w / 16 + 1; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, 8 + i * 16, 14, 8, 0, kPi);
        setGold(cr, 0, 14, 0, 22);
        cairo_fill(cr);
    }
}

// The table's front, seen only below the panel on tall screens (rows 830 on, which the game
// stretches by bgS in height): a carved edge, then a velvet cloth with a zari band, a marigold
// garland and tassels. Horizontal bands, so the stretch only deepens them.
void tableFront(cairo_t* cr, int w, int h)
{
    const double top = 832;
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, top, w, 16);
    setLinear(cr, 0, top, 0, top + 16, {{0, hex(0xA0602A)}, {0.4, hex(0x7A4018)}, {1, hex(0x4A2208)}});
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, top + 4, w, 3);
    setGold(cr, 0, top + 4, 0, top + 7);
    cairo_fill(cr);
    const double cloth = top + 16;
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, cloth, w, h - cloth);
    setLinear(cr, 0, cloth, 0, h, {{0, hex(0x7A0E22)}, {0.5, hex(0x5E0A1A)}, {1, hex(0x3E0612)}});
    cairo_fill(cr);
    // Soft folds of the cloth.
    for (int i = 0; i < 12; ++i) {
        const double x = 32 + i * 64;
        cairo_new_path(cr);
        cairo_rectangle(cr, x - 10, cloth, 20, h - cloth);
        setLinear(cr, x - 10, 0, x + 10, 0, {{0, withAlpha(white(), 0)}, {0.5, withAlpha(white(), 0.05)}, {1, withAlpha(white(), 0)}});
        cairo_fill(cr);
    }
    // The zari band: gold rules with a row of small paisleys and dots between them.
    const double band = cloth + 46;
    for (double y : {band, band + 30}) {
        cairo_new_path(cr);
        cairo_rectangle(cr, 0, y, w, 3);
        setGold(cr, 0, y, 0, y + 3);
        cairo_fill(cr);
    }
    for (int i = 0; i < 16; ++i) {
        paisley(cr, 24 + i * 48, band + 16, 11, i % 2 ? 0.3 : kPi - 0.3, goldLight(), withAlpha(gold(), 0.4), 1, false);
        cairo_new_path(cr);
        circle(cr, 48 + i * 48, band + 16, 2.2);
        setColor(cr, goldLight());
        cairo_fill(cr);
    }
    // A marigold garland swagging across the cloth, and tassels on the band.
    for (int i = 0; i < 4; ++i) garlandSwag(cr, i * 192.0, cloth + 6, (i + 1) * 192.0, cloth + 6, 34, 8);
    for (int i = 0; i <= 4; ++i) garlandString(cr, i * 192.0, cloth + 6, 56, 7);
    for (int i = 0; i < 24; ++i) {
        const double x = 16 + i * 32;
        cairo_new_path(cr);
        cairo_move_to(cr, x, band + 33);
        cairo_line_to(cr, x, band + 52);
        setColor(cr, gold());
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
        cairo_new_path(cr);
        teardrop(cr, x, band + 60, 4.5, 8);
        setGold(cr, x - 5, band + 52, x + 5, band + 65);
        cairo_fill(cr);
    }
    // A second, deeper band near the bottom, for the tallest screens.
    const double low = h - 60;
    for (double y : {low, low + 24}) {
        cairo_new_path(cr);
        cairo_rectangle(cr, 0, y, w, 2.5);
        setGold(cr, 0, y, 0, y + 3);
        cairo_fill(cr);
    }
    for (int i = 0; i < 32; ++i) {
        cairo_new_path(cr);
        polygon(cr, {{12 + i * 24.0, low + 6}, {18 + i * 24.0, low + 12}, {12 + i * 24.0, low + 18}, {6 + i * 24.0, low + 12}});
        setColor(cr, withAlpha(goldLight(), 0.8));
        cairo_fill(cr);
    }
}

void table(cairo_t* cr, int w, int h)
{
    BackdropStyle style;
    style.top = hex(0xF6C79A);
    style.middle = hex(0xF2A77A);
    style.bottom = hex(0xC8566A);
    style.mandalaY = 0.42;
    style.mandalaAlpha = 0.14;
    style.bokehCount = 30;
    style.seed = "card-table";
    backdrop(cr, w, h, style);
    // A few petals scattered on the table around the card.
    Rng rng("card-table-petals");
    for (int i = 0; i < 26; ++i) {
        const double px = rng.range(0, w), py = rng.chance(0.5) ? rng.range(60, 240) : rng.range(780, 980);
        cairo_new_path(cr);
        petal(cr, px, py, rng.range(0, 2 * kPi), rng.range(12, 20), rng.range(6, 9));
        setColor(cr, withAlpha(rng.chance(0.5) ? rose() : marigold(), 0.7));
        cairo_fill(cr);
    }
    vignette(cr, w, h, 0.25);
    tableFront(cr, w, h);
}

// The card's bounds when it is drawn with its corner at (0, 0), as the paper thumbnails do.
Box cardBox() { return {0, 0, kCardW, kCardH}; }

void registerAll()
{
    addWidePicture(kFolder, "CardBg.jpg", 1024, table);
    addPicture(kFolder, "CardPanel.png", 768, 180, panelImage);
    for (int i = 1; i <= 4; ++i)
        addPicture(kFolder, "CardTool" + std::to_string(i) + ".png", 166, 124,
                   [i](cairo_t* cr, int w, int h) { tab(cr, w, h, i); });
    for (int t = 1; t <= 10; ++t) {
        const std::string n = std::to_string(t);
        addPicture(kFolder, "Card1" + n + ".png", kLayerW, kLayerH,
                   [t](cairo_t* cr, int, int) { drawPaper(cr, kPaperX, kPaperY, t); });
        addPicture(kFolder, "Card2" + n + ".png", kLayerW, kLayerH,
                   [t](cairo_t* cr, int, int) { drawBorder(cr, kFrameX, kFrameY, t); });
        addPicture(kFolder, "Card3" + n + ".png", kMotifSize, kMotifSize, [t](cairo_t* cr, int w, int h) {
            cairo_translate(cr, w / 2.0, h / 2.0);
            // A soft light rim keeps every motif readable on every paper, the blue one included.
            blurred(cr, {-100, -100, 200, 200}, 5, [t](cairo_t* c) {
                // The silhouette widened by 5 units in eight directions, in one colour, then blurred.
                cairo_push_group(c);
                for (int k = 0; k < 8; ++k)
                    scoped(c, [&] {
                        cairo_translate(c, 5 * std::cos(k * kPi / 4), 5 * std::sin(k * kPi / 4));
                        drawMotif(c, t);
                    });
                cairo_pattern_t* shape = cairo_pop_group(c);
                cairo_set_source_rgba(c, 1, 0.96, 0.8, 1);
                cairo_mask(c, shape);
                cairo_pattern_destroy(shape);
            }, 0.8);
            drawMotif(cr, t);
        });

        addPicture(kFolder, "CardThumb1" + n + ".png", 140, 140, [t](cairo_t* cr, int w, int h) {
            thumbnail(cr, w, h, hex(kPapers[t - 1].rich), cardBox(), [t](cairo_t* c) { drawPaper(c, 0, 0, t, false); });
        });
        // A border reads best at its corner: the thumbnail shows the top-left corner, close, on ivory.
        addPicture(kFolder, "CardThumb2" + n + ".png", 140, 140, [t](cairo_t* cr, int w, int h) {
            thumbnailTile(cr, w, h, hex(0xF7EBD3));
            const Box corner{-28, -28, 250, 250};
            scoped(cr, [&] {
                cairo_new_path(cr);
                roundedRect(cr, 14, 12, w - 28, h - 28, 16);
                cairo_clip(cr);
                drawFitted(cr, {10, 8, w - 20.0, h - 20.0}, corner, 0, [t](cairo_t* c) {
                    cairo_new_path(c);
                    cardPath(c, 0, 0);
                    setLinear(c, 0, 0, 0, kCardH, {{0, hex(0x8E1634)}, {1, hex(0x5A0A22)}});
                    cairo_fill(c);
                    drawBorder(c, 0, 0, t);
                });
            });
        });
        addPicture(kFolder, "CardThumb3" + n + ".png", 140, 140, [t](cairo_t* cr, int w, int h) {
            thumbnail(cr, w, h, hex(0xFFE9A6), {-90, -95, 180, 185}, [t](cairo_t* c) { drawMotif(c, t); });
        });
        addPicture(kFolder, "CardThumb4" + n + ".png", 140, 140, [t](cairo_t* cr, int w, int h) {
            thumbnailTile(cr, w, h, hex(0xF7EBD3));
            textThumbnail(cr, w, h, t);
        });
    }
}

// The only use of registerAll. Everything else here is in an unnamed namespace and cannot be
// called from other files, so without this object none of the pictures would be registered.
Recipes recipes(registerAll);

}  // namespace

}  // namespace assetgen
