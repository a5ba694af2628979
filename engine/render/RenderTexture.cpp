// Render textures: offscreen drawing through whatever renderer the Director has.
#include "engine/render/RenderTexture.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PngWriter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/DrawOrder.h"

#include <algorithm>
#include <cmath>

namespace stage {
namespace {

// A file name is data: it may name a file in the writable folder, never a path elsewhere.
bool isPlainFileName(const std::string& name)
{
    // Separators of both kinds are refused on every platform, so "a/b.png" and "a\b.png" both fail
    // while "a..b.png" passes. An embedded NUL is refused too, because a C file call would cut the
    // name short there.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos &&
           name.find('\0') == std::string::npos;
}

// Passes drawing on to the target's renderer and notes the box of every quad that can leave
// pixels: all but those whose source counts for nothing (erasing only takes away).
class BoundsRecorder : public Renderer {
public:
    explicit BoundsRecorder(Renderer& inner) : _inner(inner) {}
    void drawQuad(Texture* texture, const QuadVertex quad[4], const BlendFunc& blend) override
    {
        if (blend.src != blend::ZERO) {
            // A rotated quad has its extremes at any corner, so all four vertices are compared and
            // not just an opposite pair.
            for (int i = 0; i < 4; ++i) {
                _x0 = std::min(_x0, quad[i].x), _x1 = std::max(_x1, quad[i].x);
                _y0 = std::min(_y0, quad[i].y), _y1 = std::max(_y1, quad[i].y);
            }
        }
        _inner.drawQuad(texture, quad, blend);
    }
    void flush() override { _inner.flush(); }
    void pushClip(const Rect& rect) override { _inner.pushClip(rect); }
    void popClip() override { _inner.popClip(); }
    std::unique_ptr<RenderTarget> createRenderTarget(Texture* texture, int pixelsWide, int pixelsHigh,
                                                     const Size& designSize) override
    {
        return _inner.createRenderTarget(texture, pixelsWide, pixelsHigh, designSize);
    }
    bool drewAny() const { return _x0 <= _x1; }
    Rect box() const { return {_x0, _y0, _x1 - _x0, _y1 - _y0}; }

private:
    Renderer& _inner;
    // The box starts inside out, so drewAny() is false until a vertex arrives and the first vertex
    // sets both ends of each axis. box() means something only once drewAny() is true.
    float _x0 = INFINITY, _y0 = INFINITY, _x1 = -INFINITY, _y1 = -INFINITY;
};

}  // namespace

RenderTexture* RenderTexture::create(int width, int height, float scale)
{
    auto* texture = new RenderTexture();
    texture->init(width, height, scale);
    texture->autorelease();
    return texture;
}

// Only sizes and an empty texture are set up here; the GPU target waits for the first call of
// target(), so init() works before a renderer exists.
bool RenderTexture::init(int width, int height, float scale)
{
    Sprite::init();
    // Written as !(scale > 0) rather than scale <= 0 so that NaN, which fails every comparison, is
    // caught as well.
    if (!(scale > 0) || !std::isfinite(scale)) {
        log::warn("render texture scale " + std::to_string(scale) + " is not positive; using 1");
        scale = 1;
    }
    if (width <= 0 || height <= 0) {
        log::error("render texture of " + std::to_string(width) + "x" + std::to_string(height) +
                   " has no area; it stays empty");
        // One bad side zeroes both, which lets target() recognise a texture without area by
        // _pixelsWide alone.
        width = height = 0;
    }
    _designSize = {static_cast<float>(width), static_cast<float>(height)};
    // Rounds to the nearest pixel but keeps at least one for a side that has length: width 101 at
    // scale 0.5 gives 51, and width 3 at scale 0.1 rounds to 0 and becomes 1.
    _pixelsWide = width ? std::max(1, static_cast<int>(std::lround(width * scale))) : 0;
    _pixelsHigh = height ? std::max(1, static_cast<int>(std::lround(height * scale))) : 0;
    Texture* texture = Texture::createEmpty("RenderTexture");
    texture->setSize(_pixelsWide, _pixelsHigh);
    setTexture(texture);
    setContentSize(_designSize);
    // Has to come after setSize(), which marks the visible part as unknown, and after
    // setTexture(), since it writes through _texture.
    showsNothing();
    return true;
}

RenderTexture::~RenderTexture()
{
    // A texture destroyed between begin() and end() still hands drawing back to the previous
    // target.
    if (_drawing) end();
}

RenderTarget* RenderTexture::target()
{
    if (_target && _target->isValid()) return _target.get();
    _target.reset();
    // A texture without area gets no target and no warning here, as init() has already logged it.
    if (_pixelsWide == 0) return nullptr;
    Renderer* renderer = Director::getInstance()->getRenderer();
    if (renderer) _target = renderer->createRenderTarget(_texture.get(), _pixelsWide, _pixelsHigh, _designSize);
    if (_target) _texture->markDrawnOnGpu();
    if (_target) showsNothing();  // a new target starts transparent (and one made again has lost its pixels)
    if (!_target)
        log::warnOnce("render-texture-no-renderer", "render texture used with no GPU renderer; it stays empty");
    return _target.get();
}

void RenderTexture::begin()
{
    // Calls do not nest: after two begin() calls, the first end() stops the drawing and the second
    // does nothing.
    if (_drawing) {
        log::warn("render texture: begin() while already drawing; ignored");
        return;
    }
    RenderTarget* t = target();
    if (!t) return;
    t->begin();
    _drawing = true;
}

void RenderTexture::beginWithClear(float r, float g, float b, float a)
{
    begin();
    // _drawing stays false when begin() found no target, so there is nothing to clear. When
    // drawing was already under way, begin() only warns and the clear still goes ahead.
    if (_drawing) {
        _target->clear({r, g, b, a});
        _texture->markDrawnOnGpu();
        if (a > 0)
            showsAll();
        else
            showsNothing();
    }
}

void RenderTexture::draw(Node* node)
{
    // Without a renderer begin() has already warned; staying quiet here spares a warning per stamp.
    if (!node || !_drawing) return;
    // The same texture would be both read from and drawn to.
    if (node == this) {
        log::warnOnce("render-texture-into-itself", "a render texture cannot be drawn into itself; skipped");
        return;
    }
    BoundsRecorder recorder(_target->renderer());
    drawTree(recorder, node, Affine::identity());
    // Counted even when no box was recorded: erasing changes the pixels too, and a frame showing
    // this texture must not pass for the previous one.
    _texture->markDrawnOnGpu();
    if (recorder.drewAny()) alsoShows(recorder.box());
}

void RenderTexture::showsNothing()
{
    _visible = {};
    _texture->setVisibleRect(_visible);
}

void RenderTexture::showsAll()
{
    _visible = {0, 0, static_cast<float>(_pixelsWide), static_cast<float>(_pixelsHigh)};
    _texture->setVisibleRect(_visible);
}

void RenderTexture::alsoShows(const Rect& designBox)
{
    // Rows run from the top; one pixel more on each side for rounding and filtering.
    const float sx = _designSize.width > 0 ? _pixelsWide / _designSize.width : 0;
    // The factors come from the real pixel counts, not from the scale given to init(), because
    // rounding and the one-pixel minimum can make the two differ.
    const float sy = _designSize.height > 0 ? _pixelsHigh / _designSize.height : 0;
    // For a 100x50 design on 200x100 pixels, a box with x 10 to 20 and y 5 to 15 becomes columns
    // 19 to 41 and rows 69 to 91. The box's upper edge (y 15) gives the first row, since design y
    // runs upwards.
    float x0 = std::floor(designBox.getMinX() * sx) - 1, x1 = std::ceil(designBox.getMaxX() * sx) + 1;
    float y0 = std::floor((_designSize.height - designBox.getMaxY()) * sy) - 1;
    float y1 = std::ceil((_designSize.height - designBox.getMinY()) * sy) + 1;
    // An empty _visible sits at (0, 0), so joining with it would stretch the box to the top-left
    // corner for no reason.
    if (_visible.size.width > 0) {
        x0 = std::min(x0, _visible.getMinX()), x1 = std::max(x1, _visible.getMaxX());
        y0 = std::min(y0, _visible.getMinY()), y1 = std::max(y1, _visible.getMaxY());
    }
    // Drawing may reach past the texture. A first box wholly outside, say columns 249 to 261 of
    // 200, collapses to 200 on both ends, and the test below then leaves _visible as it was.
    x0 = std::clamp(x0, 0.0f, static_cast<float>(_pixelsWide)),
    x1 = std::clamp(x1, 0.0f, static_cast<float>(_pixelsWide));
    y0 = std::clamp(y0, 0.0f, static_cast<float>(_pixelsHigh)),
    y1 = std::clamp(y1, 0.0f, static_cast<float>(_pixelsHigh));
    if (x0 >= x1 || y0 >= y1) return;
    _visible = {x0, y0, x1 - x0, y1 - y0};
    _texture->setVisibleRect(_visible);
}

void RenderTexture::end()
{
    if (!_drawing) return;
    _drawing = false;
    // If the renderer went away in the meantime there is no target to go back from; dropping the
    // flag is all that is left to do.
    if (_target && _target->isValid()) _target->end();
}

void RenderTexture::clear(float r, float g, float b, float a)
{
    // target() makes the target if need be, so this works without begin(). It may itself call
    // showsNothing(), which is why the visible part is set after it.
    if (RenderTarget* t = target()) {
        t->clear({r, g, b, a});
        _texture->markDrawnOnGpu();
        if (a > 0)
            showsAll();
        else
            showsNothing();
    }
}

Image RenderTexture::readPixels()
{
    // Reading a texture nobody has drawn into makes its target first, and so gives transparent
    // pixels rather than an empty image.
    RenderTarget* t = target();
    if (!t) return {};
    return t->readPixels();
}

bool RenderTexture::saveToFile(const std::string& fileName, bool withAlpha)
{
    if (!isPlainFileName(fileName)) {
        log::error("render texture: \"" + fileName + "\" is not a plain file name; nothing saved");
        return false;
    }
    const std::string& folder = FileUtils::getInstance()->getWritablePath();
    if (folder.empty()) {
        log::error("render texture: no writable folder is set; \"" + fileName + "\" not saved");
        return false;
    }
    // Read only after the name and folder have passed, so a call that must fail anyway makes no
    // target and fetches no pixels.
    Image image = readPixels();
    if (image.empty()) {
        log::error("render texture: no pixels to save (no GPU renderer); \"" + fileName + "\" not saved");
        return false;
    }
    if (!withAlpha) {
        // Premultiplied colour is already the picture over black.
        for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    }
    // The two strings are joined as they are, so the folder has to end in its own separator.
    return writePng(image, folder + fileName);
}

}  // namespace stage
