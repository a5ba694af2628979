// Glossy game buttons and panels: a gold rim, a domed gradient face, a soft drop shadow and a
// white icon or label with its own shadow. Drawn in image pixels, y down.
#pragma once

#include "kit/Color.h"
#include "kit/Paint.h"

#include <cairo.h>

#include <string>

namespace assetgen::kit {

struct ButtonColors {
    Rgba light, base, dark;
    double gloss = 0.6;  // the white highlight's strength at the face's top
};
ButtonColors buttonColors(Rgba base);
// For a face that carries white text: an even face and a faint highlight, so the label keeps
// 4.5:1 against it; pick a base of luminance 0.15 or less.
ButtonColors textButtonColors(Rgba base);

// A round button centred at (cx, cy); `icon` draws in a frame centred on the button with the
// radius as unit 1 (so icons are authored once for every size).
void roundButton(cairo_t* cr, double cx, double cy, double radius, const ButtonColors& colors, const PathFn& icon);

// A pill-shaped button with a label (and an optional icon left of it, unit = half height).
void pillButton(cairo_t* cr, double x, double y, double w, double h, const ButtonColors& colors,
                const std::string& label, double labelSize, const PathFn& icon = {});

// Fills the icon's path white with a soft dark shadow (call from an icon painter).
void iconFill(cairo_t* cr, const PathFn& path);

// An ornate panel: gradient body, gold frame with beads, optional corner flourishes.
void ornatePanel(cairo_t* cr, double x, double y, double w, double h, double radius, Rgba top, Rgba bottom);

}  // namespace assetgen::kit
