// Label: layout is redone at once on every change (it sets the content size and costs no
// glyph loading); rasterising waits until the texture is needed, so several changes in one frame
// rasterise once.
#include "engine/text/Label.h"

#include "engine/director/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/text/FontCache.h"
#include "engine/text/Utf8.h"

#include <algorithm>

namespace stage {
namespace {

// One setting shared by all labels. 0 means no fixed scale, and getRasterScale() then asks the
// window.
float& rasterScaleSetting()
{
    static float scale = 0;
    return scale;
}

// Earlier rasters a label keeps besides the one it shows: a few, and little memory.
constexpr size_t kRecentRasters = 4;
constexpr size_t kRecentBytes = 4 << 20;
// Texts shown lately, to tell a label that cycles (worth keeping rasters for) from one being typed.
constexpr size_t kShownKeys = 8;

// Four bytes per pixel, so 512 x 256 counts as 524288. A null texture counts as 0, which lets
// empty rasters be kept at no cost to the byte limit.
size_t pixelBytes(const Texture* texture)
{
    return texture ? static_cast<size_t>(texture->getPixelsWide()) * texture->getPixelsHigh() * 4 : 0;
}

// Copies the value's raw memory, so T must be a plain value without pointers or padding. The
// result is only good for comparing keys within one run.
template <typename T>
void appendBytes(std::string& out, const T& value)
{
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void appendColor(std::string& out, const Color4B& c)
{
    const uint8_t bytes[4] = {c.r, c.g, c.b, c.a};
    out.append(reinterpret_cast<const char*>(bytes), 4);
}

}  // namespace

// The fields are set directly instead of through the setters, which would each lay the text out.
// setTTFConfig() comes last because it finds the font and does the one layout that needs them all.
Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    Label* label = create();
    label->_hAlignment = hAlignment;
    label->_vAlignment = vAlignment;
    label->_dimensions = dimensions;
    label->_text = text;
    TTFConfig config;
    config.fontFilePath = fontFile;
    config.fontSize = fontSize;
    label->setTTFConfig(config);
    return label;
}

Label* Label::createWithTTF(const TTFConfig& config, const std::string& text, TextHAlignment hAlignment,
                            float maxLineWidth)
{
    Label* label = create();
    label->_hAlignment = hAlignment;
    label->_maxLineWidth = maxLineWidth;
    label->_text = text;
    label->setTTFConfig(config);
    return label;
}

Label* Label::create() { return createAutoreleased<Label>(); }

bool Label::init()
{
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

void Label::setString(const std::string& text)
{
    if (text == _text) return;
    _text = text;
    relayout();
}

size_t Label::getStringLength() const { return utf8::length(_text); }

void Label::setTTFConfig(const TTFConfig& config)
{
    // Must be worked out before _ttf is overwritten. A label without a font never counts as having
    // the same file, so setting the same name again repeats the lookup.
    const bool sameFile = _font && config.fontFilePath == _ttf.fontFilePath;
    _ttf = config;
    if (!sameFile) {
        // FileUtils warns once per missing name; an unreadable file warns once in the cache.
        const std::string path = FileUtils::getInstance()->fullPathForFilename(config.fontFilePath);
        _font = path.empty() ? nullptr : FontCache::instance().file(path);
        // Rasters of the font this label had are no good for the new one.
        _recent.clear();
        _shownKeys.clear();
        // A real key is never empty, so the next rasteriseIfNeeded() can't take the old texture
        // for current, and keepRecent() refuses to store it.
        _rasterKey.clear();
    }
    if (config.outlineSize > 0) {
        _style.outline = true;
        _style.outlineSize = static_cast<float>(config.outlineSize);
    }
    relayout();
}

// Colour moves no glyph, so the layout stands and only the raster is redone.
void Label::setTextColor(const Color4B& color)
{
    if (color == _style.textColor) return;
    _style.textColor = color;
    _rasterDirty = true;
}

// With no width given, a configured width of 3 stays 3 and a width of 0 becomes 1. The width is
// written to both _ttf and _style, since the layout margin and the raster read it from _style.
void Label::enableOutline(const Color4B& color, int outlineSize)
{
    if (outlineSize > 0) _ttf.outlineSize = outlineSize;
    if (_ttf.outlineSize <= 0) _ttf.outlineSize = 1;
    _style.outline = true;
    _style.outlineColor = color;
    _style.outlineSize = static_cast<float>(_ttf.outlineSize);
    relayout();  // a boxed label keeps room for the outline
}

void Label::enableShadow(const Color4B& color, const Size& offset, int blurRadius)
{
    _style.shadow = true;
    _style.shadowColor = color;
    _style.shadowOffset = {offset.width, offset.height};
    _style.shadowBlur = static_cast<float>(std::max(0, blurRadius));
    _rasterDirty = true;
}

// The configured width is zeroed as well, so a later enableOutline() without a width starts again
// from 1. The layout is redone because the outline's margin is gone.
void Label::disableEffect()
{
    _style.outline = false;
    _style.shadow = false;
    _ttf.outlineSize = 0;
    relayout();
}

void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    if (hAlignment == _hAlignment && vAlignment == _vAlignment) return;
    _hAlignment = hAlignment;
    _vAlignment = vAlignment;
    relayout();
}

void Label::setDimensions(float width, float height)
{
    // Clamped before the comparison, so a negative size on an axis that is already free changes
    // nothing.
    const Size dimensions(std::max(0.0f, width), std::max(0.0f, height));
    if (dimensions == _dimensions) return;
    _dimensions = dimensions;
    relayout();
}

void Label::setMaxLineWidth(float width)
{
    width = std::max(0.0f, width);
    if (width == _maxLineWidth) return;
    _maxLineWidth = width;
    relayout();
}

void Label::setLineBreakWithoutSpace(bool breakWithoutSpace)
{
    if (breakWithoutSpace == _breakWithoutSpace) return;
    _breakWithoutSpace = breakWithoutSpace;
    relayout();
}

void Label::setOverflow(Overflow overflow)
{
    if (overflow == _overflow) return;
    _overflow = overflow;
    relayout();
}

// Every change that can move a glyph ends here. It replaces _layout and the content size at once,
// and only marks the raster as stale.
void Label::relayout()
{
    _rasterDirty = true;
    // Without a font the old glyphs must go, or they would still be reported. The box is kept as
    // the content size, so whatever is placed by this node's size stays put.
    if (!_font) {
        _layout = TextLayout{};
        _layout.fontSize = _ttf.fontSize;
        _layout.contentSize = _overflow == Overflow::RESIZE_HEIGHT ? Size(_dimensions.width, 0) : _dimensions;
        setContentSize(_layout.contentSize);
        return;
    }
    TextLayoutOptions options;
    options.fontSize = _ttf.fontSize;
    options.wrapWidth = _maxLineWidth;
    options.box = _dimensions;
    options.margin = _style.outline ? _style.outlineSize : 0;
    // A free height makes the layout report the text's own height: a 200 x 50 box with 60 units of
    // text gives a content size of 200 x 60. _dimensions keeps the 50 for when the mode changes
    // back.
    if (_overflow == Overflow::RESIZE_HEIGHT) options.box.height = 0;
    options.hAlign = _hAlignment;
    options.vAlign = _vAlignment;
    options.breakWithoutSpace = _breakWithoutSpace;
    options.shrinkToFit = _overflow == Overflow::SHRINK;
    _layout = layoutText(*_font, utf8::decode(_text), options);
    setContentSize(_layout.contentSize);
}

void Label::setRasterScale(float pixelsPerUnit) { rasterScaleSetting() = std::max(0.0f, pixelsPerUnit); }

// A scale set by hand is used as it is. The window's larger axis scale is held between 1 and 4, so
// 0.5 x 0.75 gives 1 and 2 x 2.5 gives 2.5.
float Label::getRasterScale()
{
    if (rasterScaleSetting() > 0) return rasterScaleSetting();
    const GLView* view = Director::getInstance()->getOpenGLView();
    if (!view) return 1;
    return std::clamp(std::max(view->getScaleX(), view->getScaleY()), 1.0f, 4.0f);
}

// Two equal keys must mean the same pixels, so any new field that affects layout or raster has to
// be added here, or a stale texture will be shown. Text and path carry their lengths so that "ab"
// + "c" differs from "a" + "bc".
std::string Label::rasterKey(float scale) const
{
    std::string key;
    key.reserve(_text.size() + _ttf.fontFilePath.size() + 96);
    appendBytes(key, _text.size());
    key += _text;
    appendBytes(key, _ttf.fontFilePath.size());
    key += _ttf.fontFilePath;
    appendBytes(key, _ttf.fontSize);
    appendBytes(key, scale);
    appendColor(key, _style.textColor);
    appendBytes(key, _style.outline);
    appendColor(key, _style.outlineColor);
    appendBytes(key, _style.outlineSize);
    appendBytes(key, _style.shadow);
    appendColor(key, _style.shadowColor);
    appendBytes(key, _style.shadowOffset.x);
    appendBytes(key, _style.shadowOffset.y);
    appendBytes(key, _style.shadowBlur);
    appendBytes(key, _hAlignment);
    appendBytes(key, _vAlignment);
    appendBytes(key, _dimensions.width);
    appendBytes(key, _dimensions.height);
    appendBytes(key, _maxLineWidth);
    appendBytes(key, _breakWithoutSpace);
    appendBytes(key, _overflow);
    return key;
}

// Adds the raster as the newest, then drops the oldest until both limits hold. A raster over 4 MiB
// by itself therefore empties the list and is dropped too. An empty key marks a raster of a former
// font, or none at all.
void Label::keepRecent(RecentRaster raster)
{
    if (raster.key.empty()) return;
    _recent.push_back(std::move(raster));
    size_t bytes = 0;
    for (const RecentRaster& r : _recent) bytes += pixelBytes(r.texture.get());
    while (!_recent.empty() && (_recent.size() > kRecentRasters || bytes > kRecentBytes)) {
        bytes -= pixelBytes(_recent.front().texture.get());
        _recent.erase(_recent.begin());
    }
}

// Brings _texture and _textureRect up to date. It tries the cheapest way first: nothing changed,
// same key, a kept raster, the old texture refilled, and last a new texture.
void Label::rasteriseIfNeeded()
{
    const float scale = getRasterScale();
    // The scale is compared on each call because a window resize or setRasterScale() doesn't mark
    // labels dirty.
    if (!_rasterDirty && scale == _rasterisedAtScale) return;
    _rasterDirty = false;
    _rasterisedAtScale = scale;

    std::string key = rasterKey(scale);
    if (key == _rasterKey) return;  // changed and changed back before it was drawn
    // This empties the members, so each way out below has to set _texture and _textureRect again
    // and either keep or reuse `shown`.
    RecentRaster shown{std::move(_rasterKey), std::move(_texture), _textureRect};
    // Counted before the new key is added, so the text now shown accounts for one entry itself.
    // With same-sized texts a, b, c, a, b the first a is refilled in place, but when the second a
    // gives way its count is 2 and its raster is kept.
    const bool shownRecurs = std::count(_shownKeys.begin(), _shownKeys.end(), shown.key) > 1;
    _rasterKey = std::move(key);
    _shownKeys.push_back(_rasterKey);
    if (_shownKeys.size() > kShownKeys) _shownKeys.erase(_shownKeys.begin());
    for (auto it = _recent.begin(); it != _recent.end(); ++it) {
        if (it->key != _rasterKey) continue;
        _texture = std::move(it->texture);
        _textureRect = it->rect;
        // Erased before keepRecent(), whose push_back may invalidate `it`, and so that the emptied
        // entry takes no place in the list.
        _recent.erase(it);
        keepRecent(std::move(shown));
        return;
    }

    // The layout's size is used, not the configured one, so text shrunk to 18 units at scale 2
    // gets a 36 pixel face. No font or no glyphs means no face, and so no texture.
    std::shared_ptr<FontFace> face =
        _font && !_layout.glyphs.empty() ? FontCache::instance().face(_font, _layout.fontSize * scale) : nullptr;
    RasterisedText raster;
    if (face) raster = rasteriseText(*face, _layout, _style, scale, _overflow == Overflow::CLAMP);
    _textureRect = face ? raster.rect : Rect();
    if (raster.image.empty()) {
        _texture = nullptr;
    } else if (shown.texture && !shownRecurs && shown.texture->getPixelsWide() == raster.image.width &&
               shown.texture->getPixelsHigh() == raster.image.height) {
        // Same size, and a text not seen twice (typing into a box): refreshed in place.
        _texture = std::move(shown.texture);
        _texture->mutableImage() = std::move(raster.image);
        _texture->markImageChanged();
        // `shown` isn't kept here: its texture now holds the new text and would be wrong under the
        // old key.
        return;
    } else {
        _texture = Texture::createWithImage(std::move(raster.image), "label:" + _ttf.fontFilePath);
    }
    keepRecent(std::move(shown));
}

// The label owns the texture, and a later change may refill or replace it, so ask again rather
// than hold on to the pointer.
Texture* Label::getTexture()
{
    rasteriseIfNeeded();
    return _texture.get();
}

Rect Label::getTextureRect()
{
    rasteriseIfNeeded();
    return _textureRect;
}

void Label::draw(Renderer& renderer, const Affine& world, uint8_t displayedOpacity)
{
    // Checked before rasterising, so a fully transparent label costs no raster and stays dirty
    // until it shows.
    if (displayedOpacity == 0) return;
    rasteriseIfNeeded();
    if (!_texture) return;
    const Rect& r = _textureRect;
    const Color4B color = Renderer::premultipliedTint(getColor(), displayedOpacity);
    // Each corner is transformed by itself, so rotated and skewed labels come out right. Node
    // space has y up while the image's first row is the top, hence v = 1 at the bottom corners.
    const Vec2 bl = world.apply({r.getMinX(), r.getMinY()}), br = world.apply({r.getMaxX(), r.getMinY()});
    const Vec2 tl = world.apply({r.getMinX(), r.getMaxY()}), tr = world.apply({r.getMaxX(), r.getMaxY()});
    const QuadVertex quad[4] = {
        {bl.x, bl.y, 0, 1, color},
        {br.x, br.y, 1, 1, color},
        {tl.x, tl.y, 0, 0, color},
        {tr.x, tr.y, 1, 0, color},
    };
    renderer.drawQuad(_texture.get(), quad, _blendFunc);
}

}  // namespace stage
