// Lines of text placed in a box: word wrap, explicit line breaks, alignment and shrink-to-fit.
#pragma once

#include "engine/base/Types.h"
#include "engine/text/TextAlignment.h"

#include <string>
#include <vector>

namespace stage {

class FontFile;

struct TextLayoutOptions {
    float fontSize = 12;
    float wrapWidth = 0;  // when the box has no width; 0: lines break only at "\n"
    Size box;             // an axis of 0 takes the text's extent
    // Kept clear inside each side of the box on the axes it sets (an outline's width): the text
    // wraps, fits and aligns in the box less the margins.
    float margin = 0;
    TextHAlignment hAlign = TextHAlignment::LEFT;
    TextVAlignment vAlign = TextVAlignment::TOP;
    bool breakWithoutSpace = false;  // lines may break between any two characters, not only at spaces
    bool shrinkToFit = false;        // lower the font size until the text fits the box
};

// One character on a line; `x` is its pen position and `baseline` the line's, in the layout's
// space (origin at the bottom-left of the content box, y up).
struct PlacedGlyph {
    char32_t codePoint = 0;
    unsigned glyph = 0;  // 0: the font has no glyph for it
    float x = 0;
    float baseline = 0;
};

struct TextLine {
    size_t firstGlyph = 0;
    size_t glyphCount = 0;
    float x = 0;      // left end of the line's visible text
    float width = 0;  // without the spaces it ends with
    float baseline = 0;
};

struct TextLayout {
    float fontSize = 0;  // the size used: smaller than asked when shrunk
    std::vector<PlacedGlyph> glyphs;
    std::vector<TextLine> lines;
    Size textSize;     // the lines' extent
    Size contentSize;  // the box where set, else the text's extent
    bool fits = true;  // no word had to be split and the text fits the box's height
};

TextLayout layoutText(FontFile& font, const std::u32string& text, const TextLayoutOptions& options);

}  // namespace stage
