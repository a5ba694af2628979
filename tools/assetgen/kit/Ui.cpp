// Buttons and panels share one construction so the interface reads as one family.
#include "kit/Ui.h"

#include "kit/Blur.h"
#include "kit/Patterns.h"
#include "kit/Text.h"

#include <cmath>

namespace assetgen::kit {

using namespace palette;

// Paints buttons and panels with cairo in layers from back to front: a blurred shadow, a gold
// shape, a smaller gradient face set inside it, then highlights, beads, icon or label. The two
// colour functions turn one base colour into the light, base and dark steps that the button faces
// run through. An icon is a callback run in a moved and scaled frame, and iconFill is what such a
// callback can use to paint its shape. The current path, source and line width are left changed in
// the caller's context.
ButtonColors buttonColors(Rgba base) { return {lighter(base, 0.35), base, darker(base, 0.35)}; }
ButtonColors textButtonColors(Rgba base) { return {lighter(base, 0.08), base, darker(base, 0.3), 0.18}; }

void iconFill(cairo_t* cr, const PathFn& path)
{
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    // The length of the transformed x unit, so a rotated frame gives the same result. In a round
    // button of radius 100 with no other scaling it is 100 * 0.84 * 0.62 = 52.08, which makes the
    // shadow blur about 2.6; very small icons keep at least 1.
    const double unit = std::hypot(m.xx, m.yx);  // device pixels per icon unit
    dropShadow(cr, path, std::max(1.0, unit * 0.05), 0, std::max(1.0, unit * 0.05), withAlpha(ink(), 0.45));
    // The path function runs again here after being handed to dropShadow, so it must build the
    // same outline on every call.
    cairo_new_path(cr);
    path(cr);
    setLinear(cr, 0, -0.6, 0, 0.6, {{0, white()}, {1, hex(0xFFF1D6)}});
    cairo_fill(cr);
}

void roundButton(cairo_t* cr, double cx, double cy, double radius, const ButtonColors& colors, const PathFn& icon)
{
    const double r = radius;
    dropShadow(
        cr, [&](cairo_t* c) { circle(c, cx, cy, r); }, r * 0.08, 0, r * 0.08, withAlpha(ink(), 0.5));
    // Gold rim.
    cairo_new_path(cr);
    circle(cr, cx, cy, r);
    setGold(cr, cx - r, cy - r, cx + r, cy + r);
    fillOutlined(cr, goldDark(), std::max(1.0, r * 0.025));
    // Domed face.
    const double f = r * 0.84;
    cairo_new_path(cr);
    circle(cr, cx, cy, f);
    // The small start circle sits up and to the left, which puts the light there. Its far edge is
    // about 0.64 f from the centre, inside the 1.05 f end circle, so the gradient covers the whole
    // face.
    setRadial2(cr, cx - f * 0.3, cy - f * 0.45, f * 0.1, cx, cy, f * 1.05,
               {{0, colors.light}, {0.55, colors.base}, {1, colors.dark}});
    cairo_fill(cr);
    cairo_new_path(cr);
    circle(cr, cx, cy, f);
    setColor(cr, withAlpha(darker(colors.dark, 0.3), 0.8));
    cairo_set_line_width(cr, std::max(1.0, r * 0.03));
    cairo_stroke(cr);
    // Upper sheen.
    cairo_new_path(cr);
    ellipse(cr, cx, cy - f * 0.45, f * 0.72, f * 0.42);
    setLinear(cr, 0, cy - f * 0.87, 0, cy - f * 0.05, {{0, withAlpha(white(), 0.6)}, {1, withAlpha(white(), 0.0)}});
    cairo_fill(cr);
    if (icon) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        // One icon unit is about 0.52 of the button's radius. The restore below matters to the
        // sparkle, which is placed in the outer coordinates.
        cairo_scale(cr, f * 0.62, f * 0.62);
        icon(cr);
        cairo_restore(cr);
    }
    // Small sparkle on the rim.
    sparkle(cr, cx - r * 0.62, cy - r * 0.62, r * 0.12, withAlpha(white(), 0.9));
}

void pillButton(cairo_t* cr, double x, double y, double w, double h, const ButtonColors& colors,
                const std::string& label, double labelSize, const PathFn& icon)
{
    const double r = h / 2;
    auto outer = [&](cairo_t* c) { roundedRect(c, x, y, w, h, r); };
    dropShadow(cr, outer, h * 0.05, 0, h * 0.05, withAlpha(ink(), 0.5));
    cairo_new_path(cr);
    outer(cr);
    setGold(cr, x, y, x + w * 0.3, y + h);
    fillOutlined(cr, goldDark(), std::max(1.0, h * 0.02));
    const double inset = h * 0.09;
    // Taking the inset off the radius too keeps the rim equally thick round the ends: for h = 100
    // the face is 82 high with radius 41, still a full pill.
    auto face = [&](cairo_t* c) { roundedRect(c, x + inset, y + inset, w - 2 * inset, h - 2 * inset, r - inset); };
    cairo_new_path(cr);
    face(cr);
    setLinear(cr, 0, y + inset, 0, y + h - inset, {{0, colors.light}, {0.5, colors.base}, {1, colors.dark}});
    cairo_fill(cr);
    gloss(
        cr, [&](cairo_t* c) { roundedRect(c, x + inset * 2, y + inset * 1.4, w - 4 * inset, h * 0.42, r); }, y + inset,
        y + h * 0.55, colors.gloss);
    double textX = x + w / 2;
    if (icon) {
        // Icon, a clear gap and the label centred as one group, so the icon never touches the text.
        const double iconHalf = h * 0.3, gap = h * 0.14;
        // textWidth measures in the current font, so the label's font and size must be set first.
        setFont(cr, Font::Bold, labelSize);
        const double labelW = label.empty() ? 0 : textWidth(cr, label);
        // With x = 0, w = 400, h = 100 and a label 200 wide, the group is 60 + 14 + 200 = 274, so
        // it starts at 63, the icon's centre is at 93 and the label's at 237.
        const double start = x + w / 2 - (2 * iconHalf + gap + labelW) / 2;
        cairo_save(cr);
        cairo_translate(cr, start + iconHalf, y + h / 2);
        cairo_scale(cr, iconHalf, iconHalf);
        icon(cr);
        cairo_restore(cr);
        textX = start + 2 * iconHalf + gap + labelW / 2;
    }
    if (!label.empty()) {
        TextStyle style;
        style.font = Font::Bold;
        style.size = labelSize;
        style.fill = {{0, white()}, {1, hex(0xFFF1D6)}};
        style.outline = withAlpha(darker(colors.dark, 0.35), 0.9);
        style.outlineWidth = std::max(1.0, labelSize * 0.06);
        style.shadowBlur = std::max(1.0, labelSize * 0.06);
        style.shadowDy = labelSize * 0.05;
        // drawText takes the baseline, so it goes below the middle by 0.36 of the size (14.4 for
        // size 40) to bring the letters level with the centre.
        drawText(cr, label, textX, y + h / 2 + labelSize * 0.36, style);
    }
}

// The frame has fixed widths, so both sides must be over 34 and the radius over 10 for the bead
// line to keep a real shape.
void ornatePanel(cairo_t* cr, double x, double y, double w, double h, double radius, Rgba top, Rgba bottom)
{
    auto body = [&](cairo_t* c) { roundedRect(c, x, y, w, h, radius); };
    dropShadow(cr, body, 7, 0, 5, withAlpha(ink(), 0.5));
    cairo_new_path(cr);
    body(cr);
    setGold(cr, x, y, x + w, y + h);
    cairo_fill(cr);
    const double b = 10;
    auto inner = [&](cairo_t* c) { roundedRect(c, x + b, y + b, w - 2 * b, h - 2 * b, radius - b * 0.6); };
    cairo_new_path(cr);
    inner(cr);
    setLinear(cr, 0, y, 0, y + h, {{0, top}, {1, bottom}});
    cairo_fill(cr);
    // The mandala's radius is 0.55 of the longer side, so it reaches past the body and needs the
    // clip. A cairo clip can only shrink, so the restore is what lets the beads and outline draw
    // unclipped.
    cairo_save(cr);
    cairo_new_path(cr);
    inner(cr);
    cairo_clip(cr);
    MandalaStyle m;
    m.line = withAlpha(goldLight(), 0.13);
    m.lineWidth = 2;
    mandala(cr, x + w / 2, y + h / 2, std::max(w, h) * 0.55, m);
    cairo_restore(cr);
    // Bead line inside the frame.
    cairo_new_path(cr);
    roundedRect(cr, x + b + 7, y + b + 7, w - 2 * b - 14, h - 2 * b - 14, radius - b);
    // Dashes of 0.1 with round caps and width 4 come out as dots, one every 9.1 units.
    const double dash[] = {0.1, 9};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 4);
    setColor(cr, withAlpha(goldLight(), 0.9));
    cairo_stroke(cr);
    // Dashes stay set in the context; without this the outline below would be dotted too.
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_new_path(cr);
    inner(cr);
    setColor(cr, goldDark());
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

}  // namespace assetgen::kit
