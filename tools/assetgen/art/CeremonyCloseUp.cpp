// The close-up of the rubbing step: the bride of the home screen, five times larger, in a gold
// frame, with her hair parting where the player rubs the sindoor on; and the mark itself.
#include "art/CeremonyPieces.h"
#include "kit/Head.h"
#include "kit/Kit.h"

namespace assetgen {

namespace {

using namespace kit;
using namespace kit::palette;

constexpr const char* kFolder = "WeddingView";
// The head's frame: the parting runs up x = 404 from the hairline at y 655 to the veil at ~910,
// under the mark at (404, 738) and the rubbing checkpoints between y 658 and 787.
constexpr double kScale = 5.0;
constexpr double kHairlineY = 655;
constexpr double kEyesX = 404, kEyesY = kHairlineY + kStoryHead.hairline[0].y * kScale;
constexpr double kMarkWidth = 40, kMarkHeight = 180;
constexpr double kFrameInset = 14, kFrameRadius = 40;

void framePath(cairo_t* cr, double inset)
{
    roundedRect(cr, inset, inset, kDesignWidth - 2 * inset, kDesignHeight - 2 * inset, kFrameRadius - inset * 0.5);
}

// Drawn y down in picture pixels (the picture fills the design area).
void paintBackground(cairo_t* cr)
{
    cairo_save(cr);
    cairo_new_path(cr);
    framePath(cr, kFrameInset);
    cairo_clip(cr);
    BackdropStyle style;
    style.top = hex(0x5E0B22);
    style.middle = hex(0xA8284E);
    style.bottom = hex(0xE07A44);
    style.mandalaY = 0.32;
    style.mandalaRadius = 0.6;
    style.garlands = false;
    style.bokehCount = 30;
    style.seed = "closeup";
    backdrop(cr, static_cast<int>(kDesignWidth), static_cast<int>(kDesignHeight), style);
    cairo_restore(cr);
}

void paintFrame(cairo_t* cr)
{
    // A carved gold frame: a broad band with a bright bead line and a dark inner lip.
    cairo_save(cr);
    cairo_new_path(cr);
    framePath(cr, 0);
    framePath(cr, kFrameInset);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    setGold(cr, 0, 0, kDesignWidth, kDesignHeight);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    framePath(cr, 0.75);
    cairo_set_line_width(cr, 1.5);
    setColor(cr, goldDark());
    cairo_stroke(cr);
    cairo_new_path(cr);
    framePath(cr, kFrameInset);
    cairo_set_line_width(cr, 3);
    setColor(cr, darker(goldDark(), 0.3));
    cairo_stroke(cr);
    const double beadLine = kFrameInset * 0.5;
    cairo_new_path(cr);
    framePath(cr, beadLine);
    const double dots[] = {0.1, 7};
    cairo_set_dash(cr, dots, 2, 0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 3.4);
    setColor(cr, goldLight());
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    // Lotus medallions in the corners.
    for (auto [x, y] : {std::pair{34.0, 34.0}, {kDesignWidth - 34, 34.0}, {34.0, kDesignHeight - 34},
                        {kDesignWidth - 34, kDesignHeight - 34}}) {
        cairo_new_path(cr);
        circle(cr, x, y, 22);
        setGold(cr, x - 22, y - 22, x + 22, y + 22);
        fillOutlined(cr, goldDark(), 1.5);
        lotus(cr, x, y + 6, 26, red(), goldLight());
    }
}

void paintCloseUp(cairo_t* cr, int width, int height)
{
    paintBackground(cr);
    // The head, in design space like the game places it.
    cairo_save(cr);
    designWindow(cr, width, height, 384, 512);
    cairo_new_path(cr);
    cairo_rectangle(cr, kFrameInset, kFrameInset, kDesignWidth - 2 * kFrameInset, kDesignHeight - 2 * kFrameInset);
    cairo_clip(cr);
    localFrame(cr, kEyesX, kEyesY, kScale);
    drawBody(cr, brideLook(), Pose::HandsClasped, 200);
    drawHead(cr, brideLook());
    // The parting the mark goes into: a fine line of scalp between the two sides of the hair.
    cairo_new_path(cr);
    cairo_move_to(cr, 0, kStoryHead.hairline[0].y);
    cairo_line_to(cr, 0, -99);
    cairo_set_line_width(cr, 1.1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, withAlpha(skinShadow(), 0.85));
    cairo_stroke(cr);
    cairo_restore(cr);
    paintFrame(cr);
}

void paintMark(cairo_t* cr, int width, int height)
{
    cairo_translate(cr, width / 2.0, height / 2.0);
    art::sindoorStroke(cr, width * 0.6, height * 0.92, "sindoor-mark");
}

const Recipes recipes([] {
    addPicture(kFolder, "WVUse51.png", 768, 1024, paintCloseUp);
    addPicture(kFolder, "WVUse5.png", static_cast<int>(kMarkWidth), static_cast<int>(kMarkHeight), paintMark);
});

}  // namespace

}  // namespace assetgen
