// FreeType glue: one library for the process, faces opened from bytes kept in memory.
#include "engine/text/Font.h"

#include "engine/base/Log.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include FT_TRUETYPE_TABLES_H

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace stage {
namespace {

// Opens font files through one process-wide FreeType library and serves layout and drawing from
// the same bytes. Loading validates the file and reads em-unit metrics; the resulting object then
// answers glyph, advance and kerning queries from an unscaled face. A second object opens its own
// face at a pixel size and rasterises glyphs, stroked outwards when growth is asked for. It shares
// ownership of the font file, so the bytes outlive its face. Glyph indices, advances and bitmaps
// are kept after the first request, failures included.
FT_Library library()
{
    // Never closed: faces may live in caches until the process ends.
    static FT_Library lib = [] {
        FT_Library created = nullptr;
        if (FT_Init_FreeType(&created) != 0) {
            log::error("FreeType could not start; labels will be empty");
            return static_cast<FT_Library>(nullptr);
        }
        return created;
    }();
    return lib;
}

// The bitmap of a rendered glyph object, copied row by row (pitch may be negative or padded).
GlyphBitmap copyBitmap(FT_BitmapGlyph bitmapGlyph)
{
    GlyphBitmap out;
    const FT_Bitmap& bitmap = bitmapGlyph->bitmap;
    out.width = static_cast<int>(bitmap.width);
    out.rows = static_cast<int>(bitmap.rows);
    out.left = bitmapGlyph->left;
    out.top = bitmapGlyph->top;
    out.coverage.resize(static_cast<size_t>(out.width) * out.rows);
    // Any other pixel mode keeps its size and placement but stays blank, as resize has already
    // zeroed the coverage.
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return out;  // only what FT_RENDER_MODE_NORMAL makes
    for (int y = 0; y < out.rows; ++y) {
        // With a negative pitch the bottom row comes first in memory: for 3 rows at pitch -4, y =
        // 0 reads from offset 8.
        const unsigned char* row = bitmap.pitch >= 0
                                       ? bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch
                                       : bitmap.buffer + static_cast<ptrdiff_t>(out.rows - 1 - y) * -bitmap.pitch;
        std::copy(row, row + out.width, out.coverage.begin() + static_cast<ptrdiff_t>(y) * out.width);
    }
    return out;
}

}  // namespace

namespace {

// Does no bounds check: the caller must know that `at + bytes` lies within the file. Bytes 00 0C
// give 12.
uint32_t bigEndian(const std::vector<uint8_t>& b, size_t at, int bytes)
{
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | b[at + i];
    return v;
}

// Every table the directory of an sfnt (TrueType/OpenType) file lists lies inside the file.
// Collections and other formats are left to FreeType.
bool tablesWithinFile(const std::vector<uint8_t>& b)
{
    if (b.size() < 12) return false;
    const uint32_t tag = bigEndian(b, 0, 4);
    if (tag != 0x00010000 && tag != 0x4F54544F /* OTTO */ && tag != 0x74727565 /* true */) return true;
    const size_t tables = bigEndian(b, 4, 2);
    // A 12-byte header is followed by 16 bytes per table, so 2 tables need at least 44 bytes.
    if (b.size() < 12 + 16 * tables) return false;
    for (size_t i = 0; i < tables; ++i) {
        // Held in 64 bits so that the sum of two large 32-bit values cannot wrap round and pass
        // the check.
        const uint64_t offset = bigEndian(b, 12 + 16 * i + 8, 4), length = bigEndian(b, 12 + 16 * i + 12, 4);
        if (offset + length > b.size()) return false;
    }
    return true;
}

}  // namespace

std::shared_ptr<FontFile> FontFile::load(const std::string& fullPath)
{
    std::shared_ptr<FontFile> file(new FontFile());
    file->_path = fullPath;
    std::ifstream in(fullPath, std::ios::binary);
    file->_bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // FreeType reads from these bytes for as long as the face lives; they never move.
    const std::vector<uint8_t>& bytes = file->_bytes;
    FT_Face face = nullptr;
    if (!library() || bytes.empty() ||
        FT_New_Memory_Face(library(), bytes.data(), static_cast<FT_Long>(bytes.size()), 0, &face) != 0) {
        log::warnOnce("font:" + fullPath, "cannot read font \"" + fullPath + "\"; its labels stay empty");
        return nullptr;
    }
    // Stored before the remaining checks, so an early return closes the face through the
    // destructor.
    file->_face = face;
    if (!FT_IS_SCALABLE(face)) {
        log::warnOnce("font:" + fullPath, "font \"" + fullPath + "\" has no outlines; its labels stay empty");
        return nullptr;
    }
    // A cut file still opens (its table directory is at the start) and then draws nothing.
    if (!tablesWithinFile(bytes)) {
        log::warnOnce("font:" + fullPath,
                      "font \"" + fullPath + "\" is cut short (its tables run past the end); its labels stay empty");
        return nullptr;
    }
    file->_unitsPerEm = face->units_per_EM > 0 ? face->units_per_EM : 1000.0f;
    file->_hasKerning = FT_HAS_KERNING(face);

    const float em = file->_unitsPerEm;
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    // FreeType reports version 0xFFFF for a missing OS/2 table. Without usable values there, the
    // face's general metrics serve, and failing those the defaults in the class.
    if (os2 && os2->version != 0xFFFF && os2->sTypoAscender > 0) {
        file->_ascender = os2->sTypoAscender / em;
        file->_descender = os2->sTypoDescender / em;
        file->_lineGap = std::max<FT_Short>(os2->sTypoLineGap, 0) / em;
    } else if (face->ascender > 0) {
        file->_ascender = face->ascender / em;
        file->_descender = face->descender / em;
        // Height spans baseline to baseline, so the gap is what ascender and descender leave: 1200
        // - 900 + (-250) = 50 units, or 0.05 em at 1000 units per em.
        file->_lineGap = std::max(0, face->height - face->ascender + face->descender) / em;
    }
    return file;
}

FontFile::~FontFile()
{
    // Runs before the members are destroyed, so the bytes are still there while FreeType closes
    // the face.
    if (_face) FT_Done_Face(_face);
}

unsigned FontFile::glyphIndex(char32_t codePoint)
{
    auto it = _glyphIndices.find(codePoint);
    if (it != _glyphIndices.end()) return it->second;
    const unsigned index = FT_Get_Char_Index(_face, codePoint);
    // Index 0, for a character the font lacks, is remembered too.
    _glyphIndices.emplace(codePoint, index);
    return index;
}

float FontFile::advance(unsigned glyph)
{
    auto it = _advances.find(glyph);
    if (it != _advances.end()) return it->second;
    float value = 0;
    // Unscaled loading gives font units: 1024 at 2048 units per em is 0.5. A glyph that fails to
    // load counts as zero width from then on.
    if (FT_Load_Glyph(_face, glyph, FT_LOAD_NO_SCALE) == 0)
        value = static_cast<float>(_face->glyph->metrics.horiAdvance) / _unitsPerEm;
    _advances.emplace(glyph, value);
    return value;
}

float FontFile::kerning(unsigned left, unsigned right)
{
    // Glyph 0 stands for a missing character and takes no part in kerning.
    if (!_hasKerning || left == 0 || right == 0) return 0;
    FT_Vector delta{0, 0};
    if (FT_Get_Kerning(_face, left, right, FT_KERNING_UNSCALED, &delta) != 0) return 0;
    return static_cast<float>(delta.x) / _unitsPerEm;
}

FontFace::FontFace(std::shared_ptr<FontFile> file, float pixelSize) : _file(std::move(file)), _pixelSize(pixelSize)
{
    const std::vector<uint8_t>& bytes = _file->bytes();
    FT_Face face = nullptr;
    // A separate face is needed because the size set below is part of a face's state. On failure
    // `_face` stays null and glyph() yields empty bitmaps.
    if (FT_New_Memory_Face(library(), bytes.data(), static_cast<FT_Long>(bytes.size()), 0, &face) != 0) return;
    // FreeType takes sizes in 1/64 point, and at 72 dpi a point is a pixel: 18.5 becomes 1184.
    // Sizes under one pixel are raised to 64.
    const auto size = static_cast<FT_F26Dot6>(std::lround(pixelSize * 64));
    if (FT_Set_Char_Size(face, 0, std::max<FT_F26Dot6>(size, 64), 72, 72) != 0) {
        FT_Done_Face(face);
        return;
    }
    _face = face;
}

FontFace::~FontFace()
{
    if (_face) FT_Done_Face(_face);
}

const GlyphBitmap& FontFace::glyph(unsigned index, float growPixels)
{
    // Rounded to 1/64 pixel so that the key compares exactly: 1.5 becomes 96, and negative growth
    // counts as none.
    const int grow = std::max(0, static_cast<int>(std::lround(growPixels * 64)));
    const auto key = std::make_pair(index, grow);
    auto it = _glyphs.find(key);
    if (it != _glyphs.end()) return it->second;

    GlyphBitmap bitmap;
    FT_Glyph glyph = nullptr;
    // Embedded bitmaps are skipped because the stroker needs an outline. FT_Get_Glyph takes a copy
    // out of the face's slot, which the steps below may replace.
    if (_face && FT_Load_Glyph(_face, index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) == 0 &&
        FT_Get_Glyph(_face->glyph, &glyph) == 0) {
        bool ok = true;
        if (grow > 0 && glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
            FT_Stroker stroker = nullptr;
            ok = FT_Stroker_New(library(), &stroker) == 0;
            if (ok) {
                FT_Stroker_Set(stroker, grow, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
                // The outside border encloses the glyph and the band around it: the grown silhouette.
                ok = FT_Glyph_StrokeBorder(&glyph, stroker, false, true) == 0;
                FT_Stroker_Done(stroker);
            }
        }
        // Passing true frees the outline and puts the bitmap glyph in its place, so the single
        // FT_Done_Glyph below releases whichever is current.
        if (ok && FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0)
            bitmap = copyBitmap(reinterpret_cast<FT_BitmapGlyph>(glyph));
        FT_Done_Glyph(glyph);
    }
    // A failed glyph is stored as an empty bitmap and not tried again. Map entries do not move, so
    // returned references stay valid as long as this face object lives.
    return _glyphs.emplace(key, std::move(bitmap)).first->second;
}

}  // namespace stage
