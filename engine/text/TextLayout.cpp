// Greedy line breaking in em units, so that trying another font size for shrink-to-fit costs no
// glyph loading: every width scales with the size.
#include "engine/text/TextLayout.h"

#include "engine/text/Font.h"

#include <algorithm>
#include <cmath>

namespace stage {
namespace {

constexpr float kEpsilon = 1e-4f;
// Shrunk sizes are whole quarters of a design unit, so faces of nearby sizes are shared.
constexpr float kShrinkStep = 0.25f;
constexpr float kSmallestShrunkSize = 1.0f;

bool isSpace(char32_t c) { return c == U' ' || c == 0x00A0 || c == 0x3000; }

// The characters with their metrics; "\n" stays in as a paragraph end.
struct MeasuredText {
    std::u32string chars;
    std::vector<unsigned> glyphs;
    std::vector<float> advances;  // em
    std::vector<float> kernings;  // em, against the previous character on the same line

    MeasuredText(FontFile& font, const std::u32string& text)
    {
        for (char32_t c : text) {
            if (c == U'\t') c = U' ';
            if (c != U'\n' && (c < 0x20 || c == 0x7F)) continue;  // other control characters draw nothing
            chars.push_back(c);
        }
        glyphs.resize(chars.size());
        advances.resize(chars.size());
        kernings.resize(chars.size());
        for (size_t i = 0; i < chars.size(); ++i) {
            if (chars[i] == U'\n') continue;
            glyphs[i] = font.glyphIndex(chars[i]);
            advances[i] = font.advance(glyphs[i]);
            if (i > 0 && chars[i - 1] != U'\n') kernings[i] = font.kerning(glyphs[i - 1], glyphs[i]);
        }
    }
};

struct BrokenLine {
    size_t first = 0, end = 0;  // characters [first, end); spaces dropped at a wrap are outside
    float width = 0;            // em, up to the last character that is not a space
};

struct BrokenText {
    std::vector<BrokenLine> lines;
    bool splitWord = false;  // a word wider than the wrap width was cut between characters
    float widest = 0;        // em
};

// Fills lines greedily: a word that does not fit goes to the next line, with the spaces before it.
class LineBreaker {
public:
    LineBreaker(const MeasuredText& text, float wrapEm, bool anyCharacter)
        : _text(text), _wrap(wrapEm), _anyCharacter(anyCharacter)
    {
    }

    BrokenText run()
    {
        const size_t n = _text.chars.size();
        if (n == 0) return {};  // no text, no lines
        size_t paragraphStart = 0;
        for (size_t i = 0; i <= n; ++i) {
            if (i == n || _text.chars[i] == U'\n') {
                breakParagraph(paragraphStart, i);
                paragraphStart = i + 1;
            }
        }
        return std::move(_out);
    }

private:
    void breakParagraph(size_t begin, size_t end)
    {
        startLine(begin);
        size_t pos = begin;
        while (pos < end) {
            const size_t spaceBegin = pos;
            while (pos < end && isSpace(_text.chars[pos])) ++pos;
            const size_t wordBegin = pos;
            if (_anyCharacter) {
                if (pos < end) ++pos;
            } else {
                while (pos < end && !isSpace(_text.chars[pos])) ++pos;
            }
            const size_t wordEnd = pos;

            if (wordBegin == wordEnd) {  // spaces that end the paragraph: kept, but take no width
                _line.end = wordEnd;
                break;
            }
            const bool lineEmpty = _line.end == _line.first;
            const float extra = span(spaceBegin, wordEnd, !lineEmpty);
            if (_wrap <= 0 || lineEmpty || _pen + extra <= _wrap + kEpsilon) {
                append(spaceBegin, wordBegin);
                placeWord(wordBegin, wordEnd);
            } else {
                finishLine();
                startLine(wordBegin);  // the spaces before the word end the old line unseen
                placeWord(wordBegin, wordEnd);
            }
        }
        finishLine();
    }

    // Width of [a, b) when appended to the line (with the kerning at the join if `joined`).
    float span(size_t a, size_t b, bool joined) const
    {
        float w = 0;
        for (size_t i = a; i < b; ++i) w += _text.advances[i] + (i > a || joined ? _text.kernings[i] : 0);
        return w;
    }

    void append(size_t a, size_t b)
    {
        _pen += span(a, b, _line.end != _line.first);
        _line.end = b;
    }

    // Puts a word on the current line, cutting it between characters when it alone is too wide.
    void placeWord(size_t a, size_t b)
    {
        const bool lineEmpty = _line.end == _line.first;
        if (_wrap <= 0 || _pen + span(a, b, !lineEmpty) <= _wrap + kEpsilon) {
            append(a, b);
            _line.width = _pen;
            return;
        }
        for (size_t i = a; i < b; ++i) {
            const bool empty = _line.end == _line.first;
            if (!empty && _pen + span(i, i + 1, true) > _wrap + kEpsilon) {
                if (i > a) _out.splitWord = true;
                finishLine();
                startLine(i);
            }
            append(i, i + 1);
            _line.width = _pen;
        }
    }

    void startLine(size_t at)
    {
        _line = BrokenLine{at, at, 0};
        _pen = 0;
    }

    void finishLine()
    {
        _out.widest = std::max(_out.widest, _line.width);
        _out.lines.push_back(_line);
        startLine(_line.end);
    }

    const MeasuredText& _text;
    float _wrap;
    bool _anyCharacter;
    BrokenText _out;
    BrokenLine _line;
    float _pen = 0;
};

float textHeight(const FontFile& font, size_t lineCount, float size)
{
    if (lineCount == 0) return 0;
    return (static_cast<float>(lineCount) * font.lineHeight() - font.lineGap()) * size;
}

// The box less its margins: where the text wraps, fits and aligns. A free axis (0) has no margin.
struct TextArea {
    Size size;  // 0 in a free axis, as in the box
    float marginX = 0, marginY = 0;
};

TextArea textArea(const TextLayoutOptions& options)
{
    const float margin = std::max(options.margin, 0.0f);
    TextArea area;
    area.marginX = options.box.width > 0 ? std::min(margin, options.box.width * 0.5f) : 0;
    area.marginY = options.box.height > 0 ? std::min(margin, options.box.height * 0.5f) : 0;
    // A set axis stays set (never 0, which would mean free) even when the margins take it all.
    if (options.box.width > 0) area.size.width = std::max(options.box.width - 2 * area.marginX, kEpsilon);
    if (options.box.height > 0) area.size.height = std::max(options.box.height - 2 * area.marginY, kEpsilon);
    return area;
}

BrokenText breakAt(const MeasuredText& text, const TextLayoutOptions& options, const TextArea& area, float size)
{
    const float wrapWidth = area.size.width > 0 ? area.size.width : options.wrapWidth;
    const float wrapEm = wrapWidth > 0 ? wrapWidth / size : 0;
    return LineBreaker(text, wrapEm, options.breakWithoutSpace).run();
}

bool fitsArea(const FontFile& font, const BrokenText& broken, const TextArea& area, float size)
{
    if (broken.splitWord) return false;
    if (area.size.width > 0 && broken.widest * size > area.size.width + kEpsilon) return false;
    return area.size.height <= 0 || textHeight(font, broken.lines.size(), size) <= area.size.height + kEpsilon;
}

}  // namespace

TextLayout layoutText(FontFile& font, const std::u32string& text, const TextLayoutOptions& options)
{
    const MeasuredText measured(font, text);
    const TextArea area = textArea(options);
    float size = std::max(options.fontSize, 0.0f);
    BrokenText broken = breakAt(measured, options, area, size);
    bool fits = fitsArea(font, broken, area, size);

    if (!fits && options.shrinkToFit && size > kSmallestShrunkSize) {
        // Largest quarter-unit size that fits; fewer lines never come from a larger size in practice.
        int low = static_cast<int>(kSmallestShrunkSize / kShrinkStep);
        int high = static_cast<int>(std::floor(size / kShrinkStep));
        if (static_cast<float>(high) * kShrinkStep >= size) --high;
        int best = -1;
        while (low <= high) {
            const int mid = (low + high) / 2;
            const float candidate = static_cast<float>(mid) * kShrinkStep;
            if (fitsArea(font, breakAt(measured, options, area, candidate), area, candidate)) {
                best = mid;
                low = mid + 1;
            } else {
                high = mid - 1;
            }
        }
        size = best > 0 ? static_cast<float>(best) * kShrinkStep : kSmallestShrunkSize;
        broken = breakAt(measured, options, area, size);
        fits = fitsArea(font, broken, area, size);
    }

    TextLayout layout;
    layout.fontSize = size;
    layout.fits = fits;
    layout.textSize = {broken.widest * size, textHeight(font, broken.lines.size(), size)};
    layout.contentSize = {options.box.width > 0 ? options.box.width : layout.textSize.width,
                          options.box.height > 0 ? options.box.height : layout.textSize.height};

    const float boxWidth = layout.contentSize.width;
    const float boxHeight = layout.contentSize.height;
    // Aligned to the area inside the margins; centring is the same either way.
    float top = boxHeight - area.marginY;
    if (options.vAlign == TextVAlignment::CENTER) top = (boxHeight + layout.textSize.height) * 0.5f;
    if (options.vAlign == TextVAlignment::BOTTOM) top = layout.textSize.height + area.marginY;

    const float ascender = font.ascender() * size;
    const float lineStep = font.lineHeight() * size;
    for (size_t li = 0; li < broken.lines.size(); ++li) {
        const BrokenLine& source = broken.lines[li];
        TextLine line;
        line.width = source.width * size;
        line.baseline = top - ascender - static_cast<float>(li) * lineStep;
        line.x = area.marginX;
        if (options.hAlign == TextHAlignment::CENTER) line.x = (boxWidth - line.width) * 0.5f;
        if (options.hAlign == TextHAlignment::RIGHT) line.x = boxWidth - area.marginX - line.width;
        line.firstGlyph = layout.glyphs.size();
        float pen = line.x;
        for (size_t i = source.first; i < source.end; ++i) {
            if (i > source.first) pen += measured.kernings[i] * size;
            layout.glyphs.push_back({measured.chars[i], measured.glyphs[i], pen, line.baseline});
            pen += measured.advances[i] * size;
        }
        line.glyphCount = layout.glyphs.size() - line.firstGlyph;
        layout.lines.push_back(line);
    }
    return layout;
}

}  // namespace stage
