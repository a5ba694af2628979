// Composes a preview the way the engine draws sprites: position = anchor point, y up.
#include "preview/Scene.h"

#include "ImageFile.h"
#include "kit/Paint.h"
#include "kit/Text.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen::preview {

// Turns a ScenePreview into a cairo surface. composeScene paints the sprites in list order, so
// later ones cover earlier ones, and then drawLabel puts every label box on top. Images come from
// ImageLookup, which owns each surface it caches and destroys it here, so a pointer from get must
// not be used after the lookup is gone. The mutex guards only the cache, which lets several
// threads compose with one lookup.
ImageLookup::~ImageLookup()
{
    for (auto& [name, s] : _cache)
        if (s) cairo_surface_destroy(s);
}

// Null results are cached too: a name absent from _folderOf gets an entry holding nullptr, so
// later calls return at once without another search or load.
cairo_surface_t* ImageLookup::get(const std::string& file)
{
    std::string path;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        auto it = _cache.find(file);
        if (it != _cache.end()) return it->second;
        auto folder = _folderOf.find(file);
        if (folder != _folderOf.end()) path = _dir + "/" + folder->second + "/" + file;
    }
    // Decode outside the lock; if another thread got there first, keep its copy.
    cairo_surface_t* s = path.empty() ? nullptr : loadImage(path);
    std::lock_guard<std::mutex> lock(_mutex);
    auto [it, inserted] = _cache.emplace(file, s);
    if (!inserted && s) cairo_surface_destroy(s);
    return it->second;
}

// A missing image gives 0 x 0, so layout sums such as half a panel's height still work.
ImageLookup::Size ImageLookup::size(const std::string& file)
{
    cairo_surface_t* s = get(file);
    if (!s) return {};
    return {static_cast<double>(cairo_image_surface_get_width(s)),
            static_cast<double>(cairo_image_surface_get_height(s))};
}

namespace {

// Greedy word wrap at the current font; '\n' forces a break.
std::vector<std::string> wrapLines(cairo_t* cr, const std::string& text, double width)
{
    std::vector<std::string> lines;
    std::string current, word;
    // Moves the pending word to the current line, or starts a new line when it would not fit. A
    // word wider than the box is not split; it gets a line of its own and sticks out. Repeated
    // spaces collapse because an empty word returns at once.
    auto flushWord = [&] {
        if (word.empty()) return;
        const std::string trial = current.empty() ? word : current + " " + word;
        if (!current.empty() && kit::textWidth(cr, trial) > width) {
            lines.push_back(current);
            current = word;
        } else {
            current = trial;
        }
        word.clear();
    };
    for (char c : text) {
        if (c == ' ') {
            flushWord();
        } else if (c == '\n') {
            // The line is pushed even when empty, so two breaks in a row leave a blank line.
            flushWord();
            lines.push_back(current);
            current.clear();
        } else {
            word += c;
        }
    }
    flushWord();
    if (!current.empty()) lines.push_back(current);
    return lines;
}

void drawLabel(cairo_t* cr, const LabelBox& label, double screenHeight, double diffY)
{
    // A label's x and y are its centre, with y up. On a screen with diffY 320 (1664 high), a box
    // at y 512 and 120 tall gets top = 1664 - 832 - 60 = 772.
    const double left = label.x - label.width / 2;
    const double top = screenHeight - (label.y + diffY) - label.height / 2;
    cairo_save(cr);
    cairo_rectangle(cr, left, top, label.width, label.height);
    const double dash[] = {6, 4};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, 1.5);
    cairo_set_source_rgba(cr, 0, 0.6, 1, 0.8);
    cairo_stroke(cr);
    cairo_restore(cr);
    if (label.text.empty()) return;
    kit::TextStyle style;
    style.size = label.size;
    style.font = label.roundFont ? kit::Font::Round : kit::Font::Bold;
    if (label.yellow) {
        style.fill = {{0, kit::hex(0xFFFC3B)}, {1, kit::hex(0xFFFC3B)}};
        style.outline = kit::hex(0xA01A14);
        style.outlineWidth = 2.5;
    } else if (label.white) {
        style.fill = {{0, kit::hex(0xFFFFFF)}, {1, kit::hex(0xFFFFFF)}};
        style.outline = kit::hex(0x000000);
        style.outlineWidth = label.outlineWidth;
    } else {
        style.fill = {{0, kit::hex(0x000000)}, {1, kit::hex(0x000000)}};
    }
    // Top-aligned centred lines; a shrinking label drops its size until every line fits.
    const double lineStep = 1.25;
    std::vector<std::string> lines;
    cairo_save(cr);
    // Each pass wraps again, since smaller type changes the line breaks. The loop gives up at size
    // 8, so a very long text can still overflow.
    for (;;) {
        kit::setFont(cr, style.font, style.size);
        lines = wrapLines(cr, label.text, label.width);
        if (!label.shrinkToFit || style.size <= 8) break;
        double widest = 0;
        for (const std::string& line : lines) widest = std::max(widest, kit::textWidth(cr, line));
        // One type size for the first line, 1.25 for each further one and a quarter below the
        // last: three lines at size 30 need 105 + 7.5 = 112.5.
        const double tall = style.size * (1 + lineStep * (static_cast<double>(lines.size()) - 1)) + style.size * 0.25;
        if (widest <= label.width && tall <= label.height) break;
        style.size -= 1;
    }
    cairo_restore(cr);
    double y = top + style.size;
    for (const std::string& line : lines) {
        kit::drawText(cr, line, label.x, y, style);
        y += style.size * lineStep;
    }
}

}  // namespace

// The caller owns the returned surface and must destroy it. `missing` may be null; otherwise it
// gets a name for each sprite without an image, so a file used twice is listed twice.
cairo_surface_t* composeScene(const ScenePreview& scene, ImageLookup& images, std::vector<std::string>* missing)
{
    const int width = 768;
    const int height = static_cast<int>(std::lround(1024 + 2 * scene.diffY));
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(out);
    cairo_set_source_rgb(cr, 0.15, 0.15, 0.18);
    cairo_paint(cr);
    for (const Sprite& s : scene.sprites) {
        cairo_surface_t* img = images.get(s.file);
        if (!img) {
            if (missing) missing->push_back(s.file);
            continue;
        }
        const double w = cairo_image_surface_get_width(img);
        const double h = cairo_image_surface_get_height(img);
        const double rectH = h + s.extraHeight;
        cairo_save(cr);
        // Set before the sprite's own transform, because the clip is in scene coordinates and must
        // not move, turn or scale with the sprite.
        if (s.clip.width > 0) {
            cairo_rectangle(cr, s.clip.x, height - (s.clip.y + s.clip.height + scene.diffY), s.clip.width,
                            s.clip.height);
            cairo_clip(cr);
        }
        // Design (x, y) with y up -> preview pixels with y down; the visible range starts at -diffY.
        cairo_translate(cr, s.x, height - (s.y + scene.diffY));
        cairo_rotate(cr, s.rotation * std::numbers::pi / 180);
        cairo_scale(cr, s.scaleX, s.scaleY);
        // anchorY counts from the bottom while cairo's y runs down, hence 1 - anchorY. With
        // anchorY 1 the top edge stays at the sprite's y and any extraHeight grows downwards.
        cairo_translate(cr, -s.anchorX * w, -(1 - s.anchorY) * rectH);
        // The padded pattern has no outer edge, so without this clip the paint would smear the
        // border pixels over the whole picture.
        cairo_rectangle(cr, 0, 0, w, rectH);
        cairo_clip(cr);
        // A flip mirrors the image inside its own rectangle, whatever the anchor.
        if (s.flipX) {
            cairo_translate(cr, w, 0);
            cairo_scale(cr, -1, 1);
        }
        if (s.flipY) {
            cairo_translate(cr, 0, rectH);
            cairo_scale(cr, 1, -1);
        }
        cairo_pattern_t* p = cairo_pattern_create_for_surface(img);
        cairo_pattern_set_extend(p, CAIRO_EXTEND_PAD);  // what clamp-to-edge sampling shows
        // The image serves as a mask for black inside a group, and the group becomes the source,
        // so opacity below applies to tinted and plain sprites alike.
        if (s.blackTint) {
            cairo_push_group(cr);
            cairo_set_source_rgb(cr, 0, 0, 0);
            cairo_mask(cr, p);
            cairo_pop_group_to_source(cr);
        } else {
            cairo_set_source(cr, p);
        }
        cairo_paint_with_alpha(cr, s.opacity);
        cairo_pattern_destroy(p);
        cairo_restore(cr);
    }
    for (const LabelBox& label : scene.labels) drawLabel(cr, label, height, scene.diffY);
    cairo_destroy(cr);
    return out;
}

}  // namespace assetgen::preview
