// A TrueType font read by FreeType: metrics in em units for layout, and faces that rasterise glyphs.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;

namespace stage {

// A font file's bytes and its size-independent metrics (em units: multiply by the font size).
class FontFile {
public:
    // nullptr (and one warning) when FreeType cannot read the file as a font.
    static std::shared_ptr<FontFile> load(const std::string& fullPath);
    ~FontFile();
    FontFile(const FontFile&) = delete;
    FontFile& operator=(const FontFile&) = delete;

    const std::string& path() const { return _path; }
    const std::vector<uint8_t>& bytes() const { return _bytes; }

    // 0 when the font has no glyph for `codePoint`.
    unsigned glyphIndex(char32_t codePoint);
    float advance(unsigned glyph);
    float kerning(unsigned left, unsigned right);
    // The typographic metrics the font's designer set for running text (descender is negative).
    float ascender() const { return _ascender; }
    float descender() const { return _descender; }
    float lineGap() const { return _lineGap; }
    float lineHeight() const { return _ascender - _descender + _lineGap; }

private:
    FontFile() = default;

    std::string _path;
    std::vector<uint8_t> _bytes;
    FT_FaceRec_* _face = nullptr;  // unscaled; only for metrics
    float _unitsPerEm = 1;
    float _ascender = 0.8f, _descender = -0.2f, _lineGap = 0;
    bool _hasKerning = false;
    std::unordered_map<char32_t, unsigned> _glyphIndices;
    std::unordered_map<unsigned, float> _advances;
};

// One glyph's coverage (8-bit alpha), placed relative to the pen: `left` pixels right of it,
// `top` pixels above the baseline to the first row.
struct GlyphBitmap {
    int width = 0;
    int rows = 0;
    int left = 0;
    int top = 0;
    std::vector<uint8_t> coverage;  // rows * width, top row first
};

// A font file at one pixel size, keeping every glyph it has rasterised.
class FontFace {
public:
    FontFace(std::shared_ptr<FontFile> file, float pixelSize);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    float pixelSize() const { return _pixelSize; }
    bool isValid() const { return _face != nullptr; }
    // The glyph filled; with `growPixels` > 0, its silhouette grown by that much all round
    // (what an outline is drawn from).
    const GlyphBitmap& glyph(unsigned index, float growPixels = 0);
    // Number of distinct bitmaps rasterised so far (a cache that works stops growing).
    size_t rasterisedCount() const { return _glyphs.size(); }

private:
    std::shared_ptr<FontFile> _file;
    float _pixelSize;
    FT_FaceRec_* _face = nullptr;
    std::map<std::pair<unsigned, int>, GlyphBitmap> _glyphs;  // (glyph, grow in 1/64 px)
};

}  // namespace stage
