// Colours and the game's palette, so every picture shares the same skin, gold and henna tones.
#pragma once

#include <cairo.h>

#include <cstdint>

namespace assetgen::kit {

// Holds the colour value that painters pass around, the helpers that derive one colour from
// another, and a palette of named tones. A palette entry is a small function that builds its
// colour through hex() on every call, so tinting or fading the result works on a copy and leaves
// the shared tone as it was. A finished colour becomes cairo's source through setColor().
struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;
};

// For example 0xF2C6A0 splits into 242, 198 and 160, which become about 0.95, 0.78 and 0.63; bits
// above the low 24 are ignored.
Rgba hex(uint32_t rgb, double alpha = 1.0);  // 0xRRGGBB
Rgba mix(Rgba a, Rgba b, double t);          // t = 0 gives a, 1 gives b
Rgba lighter(Rgba c, double amount);         // towards white by `amount` (0..1)
Rgba darker(Rgba c, double amount);          // towards black by `amount` (0..1)
// Replaces the old alpha instead of multiplying it.
Rgba withAlpha(Rgba c, double alpha);
void setColor(cairo_t* cr, Rgba c);

namespace palette {
inline Rgba skin() { return hex(0xF2C6A0); }
inline Rgba skinShadow() { return hex(0xDFA27C); }
inline Rgba skinLine() { return hex(0xB97A58); }
inline Rgba blush() { return hex(0xF08A8A); }
inline Rgba hair() { return hex(0x231511); }  // the bride's own, as at the makeup mirror
inline Rgba hairShine() { return hex(0x5A3A2C); }
inline Rgba iris() { return hex(0x5B3A1E); }
inline Rgba lips() { return hex(0xC8213A); }
inline Rgba marigold() { return hex(0xF39A1E); }
inline Rgba marigoldDeep() { return hex(0xE0661A); }
inline Rgba yellow() { return hex(0xFFD23F); }
inline Rgba red() { return hex(0xC8102E); }
inline Rgba deepRed() { return hex(0x9E0F28); }
inline Rgba maroon() { return hex(0x6B0F1A); }
inline Rgba magenta() { return hex(0xC2185B); }
inline Rgba rose() { return hex(0xF06292); }
inline Rgba pink() { return hex(0xF8BBD0); }
inline Rgba gold() { return hex(0xE9B949); }
inline Rgba goldLight() { return hex(0xFFE9A6); }
inline Rgba goldDark() { return hex(0xA8741A); }
inline Rgba emerald() { return hex(0x1E9E6A); }
inline Rgba emeraldDark() { return hex(0x0F6B47); }
inline Rgba turquoise() { return hex(0x1CB5C4); }
inline Rgba leaf() { return hex(0x3E8E3A); }
inline Rgba cream() { return hex(0xF7EBD3); }
inline Rgba creamShadow() { return hex(0xE3CFA8); }
inline Rgba ivory() { return hex(0xFFF8EC); }
inline Rgba hennaFresh() { return hex(0x4A3B1C); }
inline Rgba hennaStained() { return hex(0xB5411C); }
inline Rgba white() { return hex(0xFFFFFF); }
inline Rgba ink() { return hex(0x2A1410); }
}  // namespace palette

}  // namespace assetgen::kit
