// FreeType faces loaded once from fixed paths; cairo serialises its own use of each face.
#include "kit/Text.h"

#include "kit/Blur.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <filesystem>
#include <mutex>

namespace assetgen::kit {

namespace {

// Loads one cairo face per Font value on first use and turns strings into filled, outlined or
// shadowed glyph paths. Measuring and drawing both go through setFont, so the width fitSize
// measures is the width drawText later aligns by. textWidth and textPath use whatever font the
// context holds, so setFont must run before them. The loaded faces are shared between calls and
// kept for the life of the process.
const char* const kBoldFiles[] = {"/usr/share/fonts/truetype/open-sans/OpenSans-Bold.ttf",
                                  "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
const char* const kRoundFiles[] = {"/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
                                   "/usr/share/fonts/truetype/open-sans/OpenSans-Bold.ttf"};
const char* const kScriptFiles[] = {"/usr/share/fonts/opentype/lobster/lobster.otf",
                                    "/usr/share/fonts/truetype/open-sans/OpenSans-Bold.ttf"};

struct Faces {
    FT_Library library = nullptr;
    cairo_font_face_t* faces[3] = {nullptr, nullptr, nullptr};
};

// Tries the files in order and takes the first that exists and that FreeType can open, so a broken
// file is passed over like a missing one. The FT_Face is not freed here because the cairo face
// keeps using it.
template <size_t N>
cairo_font_face_t* loadFace(FT_Library lib, const char* const (&files)[N], const char* what)
{
    for (size_t i = 0; i < N; ++i) {
        FT_Face face = nullptr;
        if (std::filesystem::exists(files[i]) && FT_New_Face(lib, files[i], 0, &face) == 0) {
            if (i > 0) std::fprintf(stderr, "assetgen: warning: %s font missing, using %s\n", what, files[i]);
            return cairo_ft_font_face_create_for_ft_face(face, 0);
        }
    }
    std::fprintf(stderr, "assetgen: warning: no %s font file found; using cairo's default face\n", what);
    return cairo_toy_font_face_create("sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
}

Faces& faces()
{
    static Faces f;
    static std::once_flag once;
    // The slot order must match the Font enum, since setFont indexes with its integer value: Bold
    // 0, Round 1, Script 2. call_once makes concurrent first callers wait until the three slots
    // are filled.
    std::call_once(once, [] {
        FT_Init_FreeType(&f.library);
        f.faces[0] = loadFace(f.library, kBoldFiles, "Open Sans Bold");
        f.faces[1] = loadFace(f.library, kRoundFiles, "Comfortaa Bold");
        f.faces[2] = loadFace(f.library, kScriptFiles, "Lobster");
    });
    return f;
}

}  // namespace

void setFont(cairo_t* cr, Font font, double size)
{
    cairo_set_font_face(cr, faces().faces[static_cast<int>(font)]);
    cairo_set_font_size(cr, size);
    cairo_font_options_t* options = cairo_font_options_create();
    // With hinting off, advances grow in proportion to the size, which the ratio in fitSize relies
    // on.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

double textWidth(cairo_t* cr, const std::string& text)
{
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    return e.x_advance;
}

void textPath(cairo_t* cr, const std::string& text, double x, double y, Align align)
{
    const double w = textWidth(cr, text);
    const double left = align == Align::Left ? x : align == Align::Centre ? x - w / 2 : x - w;
    cairo_move_to(cr, left, y);
    cairo_text_path(cr, text.c_str());
}

void drawText(cairo_t* cr, const std::string& text, double x, double y, const TextStyle& style, Align align)
{
    cairo_save(cr);
    setFont(cr, style.font, style.size);
    // Takes 0.72 of the size as the cap height: at size 100 and baseline 200 the gradient runs
    // from 128 to 200.
    const double capTop = y - style.size * 0.72;
    auto path = [&](cairo_t* c) {
        setFont(c, style.font, style.size);
        textPath(c, text, x, y, align);
    };
    if (style.shadowBlur > 0) {
        dropShadow(cr, path, style.shadowBlur, 0, style.shadowDy, style.shadow, style.outlineWidth);
    }
    cairo_new_path(cr);
    path(cr);
    if (style.outlineWidth > 0) {
        setColor(cr, style.outline);
        // The stroke straddles the glyph edge and the fill then covers its inner half, so doubling
        // leaves outlineWidth visible outside.
        cairo_set_line_width(cr, style.outlineWidth * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    setLinear(cr, 0, capTop, 0, y, style.fill);
    cairo_fill(cr);
    cairo_restore(cr);
}

double fitSize(cairo_t* cr, const std::string& text, Font font, double size, double maxWidth)
{
    cairo_save(cr);
    setFont(cr, font, size);
    const double w = textWidth(cr, text);
    cairo_restore(cr);
    // Shrinks but never enlarges: 300 wide at size 40 with 240 allowed gives 32. A zero width
    // keeps the size and avoids dividing by zero.
    return w <= maxWidth || w <= 0 ? size : size * maxWidth / w;
}

}  // namespace assetgen::kit
