// Lettering for titles, labels and badges, from the font files the game ships (or their
// Debian originals), always drawn as outlines so hinting never changes the pixels.
#pragma once

#include "kit/Color.h"
#include "kit/Paint.h"

#include <cairo.h>

#include <string>

namespace assetgen::kit {

enum class Font {
    Bold,    // Open Sans Bold (shipped as DroidSans-Bold.ttf)
    Round,   // Comfortaa Bold (shipped as Krungthep.ttf)
    Script,  // Lobster: the title lettering
};

void setFont(cairo_t* cr, Font font, double size);

enum class Align { Left, Centre, Right };

// Width of `text` in the current font.
double textWidth(cairo_t* cr, const std::string& text);
// Adds the text's outline to the path, baseline at y; x is its left, centre or right.
void textPath(cairo_t* cr, const std::string& text, double x, double y, Align align = Align::Centre);

struct TextStyle {
    Font font = Font::Bold;
    double size = 40;
    Stops fill = {{0, palette::white()}, {1, palette::white()}};  // top to bottom of the capitals
    Rgba outline = palette::maroon();
    double outlineWidth = 0;  // drawn outside the fill
    Rgba shadow = withAlpha(palette::ink(), 0.45);
    double shadowBlur = 0;  // 0: no shadow
    double shadowDy = 3;
};

// Draws `text` centred on x with its baseline at y, in the style given.
void drawText(cairo_t* cr, const std::string& text, double x, double y, const TextStyle& style,
              Align align = Align::Centre);

// The largest size <= style.size at which `text` fits in `maxWidth`.
double fitSize(cairo_t* cr, const std::string& text, Font font, double size, double maxWidth);

}  // namespace assetgen::kit
