// Quads are queued in runs of one texture and blend function, uploaded once per flush, and drawn
// with one indexed draw call per run.
#include "engine/render/gl/GLRenderer.h"
#include "engine/render/gl/GLRenderTarget.h"

#include "engine/base/Log.h"
#include "engine/render/QuadCover.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/FramebufferPixels.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace stage {
namespace {

static_assert(sizeof(QuadVertex) == 20, "QuadVertex is uploaded as is: 2 + 2 floats and 4 bytes");

// 16-bit indices reach 65536 vertices: 16384 quads per upload.
constexpr uint32_t kMaxQuads = 16384;

// What quads queued for a discarded screen give as their texture: they are counted, never drawn.
constexpr uint32_t kDiscardedHandle = ~0u;

// Source replaces destination: drawn with blending off.
constexpr BlendFunc kReplace{blend::ONE, blend::ZERO};

// Newest last, so current() is the renderer made most recently among those alive. Being a local
// static, the list exists whenever the first renderer is built.
std::vector<GLRenderer*>& liveRenderers()
{
    static std::vector<GLRenderer*> renderers;
    return renderers;
}

uint64_t nextSerial()
{
    static uint64_t serial = 0;
    return ++serial;
}

bool isBlendFactor(int factor)
{
    // Zero and one stand apart; the other accepted factors form one unbroken range of GL values.
    // The constant-colour factors lie outside it and are refused.
    return factor == GL_ZERO || factor == GL_ONE || (factor >= GL_SRC_COLOR && factor <= GL_SRC_ALPHA_SATURATE);
}

BlendFunc checkedBlend(const BlendFunc& blend)
{
    // OpenGL ES 2 accepts GL_SRC_ALPHA_SATURATE as a source factor but not as a destination.
    if (isBlendFactor(blend.src) && isBlendFactor(blend.dst) && blend.dst != GL_SRC_ALPHA_SATURATE) return blend;
    log::warnOnce("blend:" + std::to_string(blend.src) + "," + std::to_string(blend.dst),
                  "unsupported blend function (" + std::to_string(blend.src) + ", " + std::to_string(blend.dst) +
                      "); drawing with the normal one");
    return BlendFunc::normal();
}

}  // namespace

GLRenderer* GLRenderer::current() { return liveRenderers().empty() ? nullptr : liveRenderers().back(); }

// The screen becomes the bottom entry of _targets before makeCanvas(), which redirects that
// entry's framebuffer. The shader program is made here or, with programWhenFirstDrawn, by the
// first flush() that has something to draw.
GLRenderer::GLRenderer(const GLRendererOptions& options) : _serial(nextSerial()), _options(options)
{
    if (!options.programWhenFirstDrawn) makeProgram();

    GLuint buffers[2] = {0, 0};
    glGenBuffers(2, buffers);
    _vertexBuffer = buffers[0];
    _indexBuffer = buffers[1];
    // Every quad is bl, br, tl, tr: two triangles sharing the diagonal br-tl.
    std::vector<uint16_t> indices(kMaxQuads * 6);
    for (uint32_t q = 0; q < kMaxQuads; ++q) {
        // The last quad starts at 16383 * 4 = 65532 and its top right vertex is 65535, the largest
        // 16-bit index. Quad 1 gets the indices 4, 5, 6, 6, 5, 7.
        const auto base = static_cast<uint16_t>(q * 4);
        const uint16_t quad[6] = {base,
                                  static_cast<uint16_t>(base + 1),
                                  static_cast<uint16_t>(base + 2),
                                  static_cast<uint16_t>(base + 2),
                                  static_cast<uint16_t>(base + 1),
                                  static_cast<uint16_t>(base + 3)};
        std::copy(quad, quad + 6, indices.begin() + q * 6);
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint16_t)), indices.data(),
                 GL_STATIC_DRAW);
    _vertices.reserve(1024 * 4);

    // This entry stays at the bottom for the renderer's whole life, so a stack of size 1 means
    // that drawing goes to the screen. The tests of _targets.size() rely on it.
    _targets.push_back(
        {{options.screenFramebuffer, options.viewportWidth, options.viewportHeight, options.designSize}, false, {}});
    if (options.keepPicture && options.screenFramebuffer == 0) makeCanvas();
    liveRenderers().push_back(this);
    // The releaser is shared by all renderers and captures nothing: it offers the handle to each
    // live one, and releaseTexture() ignores handles that renderer does not own.
    Texture::setGpuReleaser([](uint32_t handle) {
        for (GLRenderer* renderer : liveRenderers()) renderer->releaseTexture(handle);
    });
}

void GLRenderer::makeProgram()
{
    _program.emplace();
    if (!_program->ok()) log::error("GL renderer: " + _program->error());
}

const std::string& GLRenderer::error() const
{
    // Static, because the function returns a reference that must outlive the call even while no
    // program has been made.
    static const std::string none;
    return _program ? _program->error() : none;
}

GLRenderer::~GLRenderer()
{
    auto& live = liveRenderers();
    // Leaves the list first, so current() no longer returns this renderer and its render targets
    // see themselves as invalid. The releaser is removed with the last renderer, not before, since
    // the others still need it.
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    if (live.empty()) Texture::setGpuReleaser(nullptr);
    const GLuint buffers[2] = {_vertexBuffer, _indexBuffer};
    glDeleteBuffers(2, buffers);
    dropCanvas();
    dropStillPicture();
    dropCopyTarget(_scratch);
}

GLRenderer::Canvas GLRenderer::makeCopyTarget(int width, int height)
{
    GLuint texture = 0, framebuffer = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Copied pixel for pixel: nearest sampling keeps every byte.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // OpenGL ES 2 samples textures whose sides are not powers of two only with clamped edges and
    // without mipmaps, and a screen-sized target seldom has such sides.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // Framebuffer 0 is left bound rather than the previous one, so drawing after this call must
    // bind its target again.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Canvas canvas{texture, framebuffer};
    // Failure is reported as a canvas of zeros; callers test its framebuffer. Both GL objects are
    // already deleted by then.
    if (!complete) dropCopyTarget(canvas);
    return canvas;
}

void GLRenderer::dropCopyTarget(Canvas& canvas)
{
    const GLuint framebuffer = canvas.framebuffer, texture = canvas.texture;
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    if (texture) glDeleteTextures(1, &texture);
    // Zeroed so that a second drop deletes nothing.
    canvas = {};
}

void GLRenderer::makeCanvas()
{
    _canvas = makeCopyTarget(_options.viewportWidth, _options.viewportHeight);
    if (!_canvas.framebuffer) {
        // Drawn straight to the screen then, every frame whole.
        log::warn("GL renderer: no offscreen picture of " + std::to_string(_options.viewportWidth) + "x" +
                  std::to_string(_options.viewportHeight) + "; frames are drawn whole");
        return;
    }
    // From here on everything meant for the screen lands in the canvas, and finishFrame() copies
    // it over. The new canvas holds no picture yet, hence the changed mark.
    _targets.front().target.framebuffer = _canvas.framebuffer;
    _screenChanged = true;
}

void GLRenderer::dropCanvas()
{
    if (!_canvas.framebuffer) return;
    dropCopyTarget(_canvas);
    // Drawing goes straight to the screen's own framebuffer again; leaving the deleted name here
    // would break the next bind.
    _targets.front().target.framebuffer = _options.screenFramebuffer;
}

bool GLRenderer::hasStillPicture() const
{
    // The kept picture fits only if size, origin, design size and clear colour are all as they
    // were when it was begun. The colour counts because the picture includes the cleared
    // background.
    if (!_still.made || _screenDiscarded) return false;
    const Target& screen = _targets.front().target;
    const Target& still = _still.target;
    return still.pixelsWide == screen.pixelsWide && still.pixelsHigh == screen.pixelsHigh &&
           still.originX == screen.originX && still.originY == screen.originY && still.size == screen.size &&
           _still.clearColor.r == _clearColor.r && _still.clearColor.g == _clearColor.g &&
           _still.clearColor.b == _clearColor.b && _still.clearColor.a == _clearColor.a;
}

bool GLRenderer::beginStillPicture(bool fresh)
{
    // Works only from the plain screen: not inside another target, and not in a frame limited to
    // parts, since the still picture must be whole.
    if (!ok() || _screenDiscarded || _targets.size() != 1 || _damaged) return false;
    // Without `fresh` the drawing goes on top of what the picture already holds, so a fitting one
    // must exist.
    if (!fresh && !hasStillPicture()) return false;
    // The queue belongs to the screen and must be drawn there before another target goes on the
    // stack.
    flush();
    if (fresh) {
        // As large as the screen's framebuffer up to the screen's far corner, so the screen's
        // pixels sit at the same place in it: the same viewport, the same rasterisation.
        const Target& screen = _targets.front().target;
        // A screen of 800x600 at origin (100, 40) needs a texture of 900x640.
        const int wide = screen.originX + screen.pixelsWide, high = screen.originY + screen.pixelsHigh;
        if (!_still.canvas.framebuffer || wide != _still.textureWide || high != _still.textureHigh) {
            // Resets the whole record, `made` included, so if the new texture fails
            // hasStillPicture() answers false.
            dropStillPicture();
            _still.canvas = makeCopyTarget(wide, high);
            if (!_still.canvas.framebuffer) {
                log::warnOnce("still-picture", "GL renderer: no still picture of " + std::to_string(wide) + "x" +
                                                   std::to_string(high) + "; every layer is drawn every frame");
                return false;
            }
            _still.textureWide = wide;
            _still.textureHigh = high;
        }
        // Takes over the screen's viewport and design size; the framebuffer is the one thing that
        // differs.
        _still.target = screen;
        _still.target.framebuffer = _still.canvas.framebuffer;
        _still.clearColor = _clearColor;
        _still.made = true;
    }
    // Rows run bottom first as on the screen, and the clip list starts empty, so the screen's
    // clips do not cut the picture. The last field marks the entry for endStillPicture() and for
    // the pixel count in flush().
    _targets.push_back({_still.target, false, {}, true});
    // After the push, because clearNow() clears the top target. The screen's own pending clear is
    // not used up by this.
    if (fresh) clearNow(_still.clearColor);
    return true;
}

void GLRenderer::endStillPicture()
{
    if (_targets.size() < 2 || !_targets.back().still) {
        log::warn("GL renderer: endStillPicture without a matching beginStillPicture");
        return;
    }
    // Queued quads go to whatever is on top of the stack, so they are drawn before the entry is
    // popped.
    flush();
    _targets.pop_back();
}

void GLRenderer::drawStillPicture()
{
    if (_targets.size() != 1 || !hasStillPicture()) return;
    const Target& screen = _targets.front().target;
    const Size size = screen.size;
    const auto u = [&](int x) { return static_cast<float>(x) / static_cast<float>(_still.textureWide); };
    const auto v = [&](int y) { return static_cast<float>(y) / static_cast<float>(_still.textureHigh); };
    // With origin 100 in a texture 900 wide, u runs from 100 / 900 = 0.11 to 1; the part before
    // the origin is left out.
    const float u0 = u(screen.originX), u1 = u(screen.originX + screen.pixelsWide);
    const float v0 = v(screen.originY), v1 = v(screen.originY + screen.pixelsHigh);
    const Color4B white{255, 255, 255, 255};
    // Rows bottom first in both, so no flip; every pixel centre samples its own texel's centre.
    const QuadVertex quad[4] = {{0, 0, u0, v0, white},
                                {size.width, 0, u1, v0, white},
                                {0, size.height, u0, v1, white},
                                {size.width, size.height, u1, v1, white}};
    // Replaces instead of blending: the picture already contains the cleared background.
    queueQuad(_still.canvas.texture, quad, kReplace);
}

void GLRenderer::dropStillPicture()
{
    dropCopyTarget(_still.canvas);
    _still = {};
}

void GLRenderer::copyCanvasToScreen()
{
    const Target& screen = _targets.front().target;
    const Size size = screen.size;
    const Color4B white{255, 255, 255, 255};
    // The canvas's row 0 is the screen's bottom row, as GL draws it.
    const QuadVertex quad[4] = {{0, 0, 0, 0, white},
                                {size.width, 0, 1, 0, white},
                                {0, size.height, 0, 1, white},
                                {size.width, size.height, 1, 1, white}};
    // As a second entry on the stack this is not "the screen" to flush(): the pass is not limited
    // to damaged parts, triggers no pending clear and is not counted, so its pixels are added by
    // hand below.
    _targets.push_back({{0, screen.pixelsWide, screen.pixelsHigh, size}, false, {}});
    // Queued directly, as the canvas is not a Texture that drawQuad() could resolve. finishFrame()
    // has flushed before, so this run is the only one.
    _runs.push_back({_canvas.texture, kReplace, 0, 1, {}});
    _vertices.assign(quad, quad + 4);
    flush();
    _targets.pop_back();
    const uint64_t pixels = static_cast<uint64_t>(screen.pixelsWide) * static_cast<uint64_t>(screen.pixelsHigh);
    _stats.screenPixels += pixels;
    _screenPixelsTotal += pixels;
}

bool GLRenderer::limitFrameTo(const std::vector<Rect>& designAreas)
{
    // What was queued earlier is drawn before the limit takes effect. With an empty queue this
    // does nothing and the frame's clear stays pending, so it will be limited too.
    flush();
    // The areas mark cells of a grid over the screen; each row's runs of marked cells are redrawn.
    // Cells share exact pixel edges, so no pixel is drawn twice (blending would show it).
    constexpr int kColumns = 12, kRows = 16;
    const Target& t = _targets.front().target;
    const float sx = t.pixelsWide / t.size.width, sy = t.pixelsHigh / t.size.height;
    // Multiplying before dividing spreads the remainder: a width of 100 gives the edges 0, 8, 16,
    // 25 and so on up to exactly 100.
    auto edgeX = [&](int i) { return i * t.pixelsWide / kColumns; };
    auto edgeY = [&](int i) { return i * t.pixelsHigh / kRows; };
    bool marked[kRows][kColumns] = {};
    int cells = 0;
    for (const Rect& area : designAreas) {
        // Outward, and a pixel more: every pixel a changed quad touches is inside.
        const int x0 = static_cast<int>(std::floor(area.getMinX() * sx)) - 1;
        const int x1 = static_cast<int>(std::ceil(area.getMaxX() * sx)) + 1;
        const int y0 = static_cast<int>(std::floor(area.getMinY() * sy)) - 1;
        const int y1 = static_cast<int>(std::ceil(area.getMaxY() * sy)) + 1;
        for (int r = 0; r < kRows; ++r) {
            // Ranges are half-open: a cell that merely touches the area's edge is not marked.
            if (edgeY(r + 1) <= y0 || edgeY(r) >= y1) continue;
            for (int c = 0; c < kColumns; ++c)
                if (edgeX(c + 1) > x0 && edgeX(c) < x1 && !marked[r][c]) {
                    // Overlapping areas count a cell once, which keeps the share of the screen
                    // computed below correct.
                    marked[r][c] = true;
                    ++cells;
                }
        }
    }
    // Most of the screen: one whole pass costs less than many clipped ones.
    if (cells * 10 > kColumns * kRows * 6) return false;
    // Reached with at most 115 of the 192 cells marked, as 116 * 10 exceeds 1152. With no cell
    // marked the list stays empty, and the frame then clears and draws nothing on the screen.
    _damage.clear();
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns;) {
            if (!marked[r][c]) {
                ++c;
                continue;
            }
            // Neighbouring marked cells in a row become one box, so columns 2, 3 and 4 cost one
            // pass instead of three. Rows are not merged.
            int end = c;
            while (end < kColumns && marked[r][end]) ++end;
            _damage.push_back({edgeX(c), edgeY(r), edgeX(end), edgeY(r + 1)});
            c = end;
        }
    _damaged = true;
    return true;
}

void GLRenderer::setViewportSize(int width, int height)
{
    if (width == _options.viewportWidth && height == _options.viewportHeight) return;
    // Quads queued under the old size are drawn with it before anything changes.
    flush();
    _screenChanged = true;
    // Noted before the drop, which zeroes the canvas. The new sizes go into _options before
    // makeCanvas() because it reads them from there.
    const bool canvas = _canvas.framebuffer != 0;
    dropCanvas();
    _targets.front().target.pixelsWide = width;
    _targets.front().target.pixelsHigh = height;
    _options.viewportWidth = width;
    _options.viewportHeight = height;
    if (canvas) makeCanvas();
}

void GLRenderer::setViewportOrigin(int x, int y)
{
    // The viewport is set when the queue is drawn, not when a quad is queued, so earlier quads
    // must go out with the old origin.
    flush();
    _targets.front().target.originX = x;
    _targets.front().target.originY = y;
}

void GLRenderer::setDesignSize(const Size& size)
{
    // Empty sizes are refused because the projection and the pixel scales divide by the design
    // size.
    if (size.width <= 0 || size.height <= 0 || size == _options.designSize) return;
    flush();
    _screenChanged = true;
    _targets.front().target.size = size;
    _options.designSize = size;
}

void GLRenderer::beginFrame(const Color4F& clearColor)
{
    resetStats();
    // Quads left over from before are thrown away, not drawn.
    _vertices.clear();
    _runs.clear();
    if (_targets.size() > 1) log::warn("GL renderer: a render texture was begun and never ended");
    // Back to the screen alone, whatever was left on the stack.
    _targets.resize(1);
    _targets.front().clips.clear();
    // The clear is put off until the first flush() that draws on the screen, so limitFrameTo() can
    // still narrow it and keepLastFrame() can still cancel it.
    _clearPending = true;
    _clearColor = clearColor;
    _damaged = false;
}

void GLRenderer::keepLastFrame()
{
    flush();
    letDriverFreeDeleted();
    // Dropping the pending clear is what leaves the previous picture standing. If quads were
    // queued after beginFrame(), the flush above has already cleared for them.
    _clearPending = false;
    _damaged = false;
}

void GLRenderer::finishFrame()
{
    flush();
    letDriverFreeDeleted();
    // flush() returns early on an empty queue, so a frame that drew nothing on the screen gets its
    // clear here. _damaged is reset afterwards, to keep a limited frame's clear limited.
    if (_targets.size() == 1) applyPendingClear();
    _damaged = false;
    // The canvas is copied whole even when just parts of it were redrawn; the rest of it still
    // holds the earlier picture.
    if (_canvas.framebuffer && _targets.size() == 1 && !_screenDiscarded) copyCanvasToScreen();
    _screenChanged = false;
}

void GLRenderer::setScreenDiscarded(bool discarded)
{
    // Quads already queued are handled under the setting they were queued with.
    flush();
    _screenDiscarded = discarded;
}

void GLRenderer::applyPendingClear()
{
    if (!_clearPending) return;
    // The clear counts as done for a discarded screen too, so it does not turn up later in the
    // frame.
    _clearPending = false;
    // Called from flush() with the frame's quads still queued: they go on top of it.
    if (!_screenDiscarded) clearNow(_clearColor);
}

void GLRenderer::drawQuad(Texture* texture, const QuadVertex quad[4], const BlendFunc& blend)
{
    if (!ok() || !texture || texture->isEmpty()) return;
    uint32_t handle = kDiscardedHandle;
    // Applies to the screen alone; render textures are still drawn for real. Nothing is uploaded
    // here, and a quad is skipped on a failed canResolve() as it would be on a zero handle below.
    if (_screenDiscarded && _targets.size() == 1) {
        if (!_textures.canResolve(texture)) return;
    } else {
        // New pixels must not reach quads queued with the old ones.
        if (_textures.needsReupload(texture)) flush();
        // Taken as a difference, because resolve() does not say whether it uploaded.
        const uint64_t uploadsBefore = _textures.getUploadCount();
        handle = _textures.resolve(texture);
        _stats.textureUploads += _textures.getUploadCount() - uploadsBefore;
        if (!handle) return;
    }
    // A refused blend function comes back as the normal one, so such a quad can still qualify for
    // replacing below.
    BlendFunc checked = checkedBlend(blend);
    // An opaque picture drawn normally at full opacity replaces what is below: no blending needed,
    // and the GPU skips reading the target (most of a frame's fill is such backgrounds).
    if (checked == BlendFunc::normal() && texture->isOpaque() && quad[0].color.a == 255 && quad[1].color.a == 255 &&
        quad[2].color.a == 255 && quad[3].color.a == 255)
        checked = kReplace;
    queueQuad(handle, quad, checked);
}

void GLRenderer::queueQuad(uint32_t handle, const QuadVertex quad[4], const BlendFunc& checked)
{
    // Keeps each batch within the index buffer. Flushing before the quad is added means it starts
    // the next batch as quad 0.
    if (_vertices.size() / 4 >= kMaxQuads) flush();
    // Everything queued on this target (one clip, one flush) is drawn before this quad, so what it
    // replaces need not be filled at all.
    const TargetState& state = _targets.back();
    // Copied into the run, so pushClip() and popClip() need not flush: quads already queued keep
    // the clip they were drawn under.
    const Clip clip = currentClip(state);
    // Backgrounds larger than the screen are cut to it first, so a panel across the screen covers
    // them across.
    QuadVertex inside[4] = {quad[0], quad[1], quad[2], quad[3]};
    // Turned quads are queued as they are; the scissor and the viewport cut them.
    if (isAxisAligned(inside)) {
        if (!keepInside(inside, state.target.size.width, state.target.size.height)) return;
        quad = inside;
    }
    // Everything queued on this target is drawn before this quad, so what an unclipped replacing
    // quad covers need not be filled at all.
    if (!_quadsTrimmed && checked == kReplace && state.clips.empty() && isAxisAligned(quad))
        for (size_t i = 0; i < _vertices.size(); i += 4)
            if (isAxisAligned(&_vertices[i]) && trimUnder(&_vertices[i], quad)) ++_stats.quadsTrimmed;

    // A run grows only while texture, blend function and clip stay the same. Textures A, A, B, A
    // give three runs, not two: regrouping would change which quad lies on top.
    const auto quadIndex = static_cast<uint32_t>(_vertices.size() / 4);
    if (_runs.empty() || _runs.back().texture != handle || !(_runs.back().blend == checked) ||
        _runs.back().clip != clip)
        _runs.push_back({handle, checked, quadIndex, 0, clip});
    ++_runs.back().quadCount;
    _vertices.insert(_vertices.end(), quad, quad + 4);
    ++_stats.quads;
}

void GLRenderer::bindTarget(const TargetState& state) const
{
    const Target& target = state.target;
    // Framebuffer, viewport and scissor are set together, since making copy targets or reading
    // pixels may have left another framebuffer bound.
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(target.originX, target.originY, target.pixelsWide, target.pixelsHigh);
    applyClip(currentClip(state));
}

GLRenderer::Clip GLRenderer::currentClip(const TargetState& state)
{
    if (state.clips.empty()) return {};
    // The innermost box is enough, as toPixels() has already cut it to the ones around it.
    return {true, state.clips.back()};
}

void GLRenderer::applyClip(const Clip& clip)
{
    if (!clip.on) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const Scissor& s = clip.box;
    glEnable(GL_SCISSOR_TEST);
    // Clips that do not overlap give a box with x1 below x0, for instance 200 to 150. GL refuses a
    // negative size and would keep the old box; a size of 0 draws nothing.
    glScissor(s.x0, s.y0, std::max(0, s.x1 - s.x0), std::max(0, s.y1 - s.y0));
}

void GLRenderer::flush()
{
    // An empty queue leaves a pending clear pending, which beginFrame(), limitFrameTo() and
    // keepLastFrame() rely on.
    if (_runs.empty()) return;
    const bool onScreen = _targets.size() == 1;
    const bool limited = onScreen && _damaged;
    // Fill is counted for the screen and the still picture, not for render textures. In a limited
    // frame each quad counts once per part, as it is drawn once per part.
    if (onScreen || _targets.back().still) {
        uint64_t pixels = 0;
        for (const Run& run : _runs) {
            if (!limited) pixels += pixelsOf(run, run.clip);
            for (size_t d = 0; limited && d < _damage.size(); ++d)
                pixels += pixelsOf(run, limitedClip(run.clip, _damage[d]));
        }
        _stats.screenPixels += pixels;
        _screenPixelsTotal += pixels;
        // The clear must reach the target before the first quads do. It binds the target without
        // clips, so the real binding follows further down.
        if (onScreen) applyPendingClear();
    }
    // Counted above, then dropped without a GL draw; the runs carry a placeholder handle that must
    // not be bound.
    if (onScreen && _screenDiscarded) {
        _vertices.clear();
        _runs.clear();
        return;
    }
    const TargetState& state = _targets.back();
    bindTarget(state);
    // Mirrors the scissor state just set, so that the loop calls GL only on a change.
    Clip boundClip = currentClip(state);

    // Target space onto clip space; render textures store their top row first, so y is mirrored.
    const Size size = state.target.size;
    // With a height of 640, y = 0 maps to -1 and y = 640 to 1. In the mirrored case they map to 1
    // and -1.
    const float sy = 2.0f / size.height;
    if (!_program) makeProgram();
    // The batch is dropped if the program cannot be used; otherwise the queue would keep growing.
    if (!_program->ok()) {
        _vertices.clear();
        _runs.clear();
        return;
    }
    _program->use();
    if (state.rowsTopFirst)
        _program->setProjection(2.0f / size.width, -sy, -1.0f, 1.0f);
    else
        _program->setProjection(2.0f / size.width, sy, -1.0f, -1.0f);

    // Set on each flush instead of being assumed from the last one.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE0);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    // Orphaning the buffer lets the driver keep drawing the last batch while this one uploads.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(QuadVertex)), _vertices.data(),
                 GL_STREAM_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(QuadVertex));
    glEnableVertexAttribArray(SpriteProgram::kPosition);
    glEnableVertexAttribArray(SpriteProgram::kTexCoord);
    glEnableVertexAttribArray(SpriteProgram::kColor);
    // The pointers are byte offsets into the buffer bound to GL_ARRAY_BUFFER at this moment, so
    // the vertex buffer must be bound first.
    glVertexAttribPointer(SpriteProgram::kPosition, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(QuadVertex, x)));
    glVertexAttribPointer(SpriteProgram::kTexCoord, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(QuadVertex, u)));
    // Normalised: bytes 0 to 255 reach the shader as 0 to 1.
    glVertexAttribPointer(SpriteProgram::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(QuadVertex, color)));

    // A frame limited to parts of the screen draws its quads once per part, clipped to it.
    const size_t passes = limited ? _damage.size() : 1;
    for (size_t pass = 0; pass < passes; ++pass) {
        // Texture 0 and blend factors of -1 match no run, so the first run of each pass sets both.
        // The clip is tracked across passes instead, since boundClip lives outside the loop.
        uint32_t boundTexture = 0;
        BlendFunc boundBlend{-1, -1};
        for (const Run& run : _runs) {
            const Clip clip = limited ? limitedClip(run.clip, _damage[pass]) : run.clip;
            if (clip != boundClip) {
                applyClip(clip);
                boundClip = clip;
            }
            if (run.texture != boundTexture) {
                glBindTexture(GL_TEXTURE_2D, run.texture);
                boundTexture = run.texture;
            }
            if (!(run.blend == boundBlend)) {
                if (run.blend == kReplace) {
                    glDisable(GL_BLEND);
                } else {
                    // Blending needs switching on after a replacing run or at the start of a pass,
                    // when its state is unknown. Between two blended runs only the function
                    // changes.
                    if (boundBlend == kReplace || boundBlend.src < 0) glEnable(GL_BLEND);
                    glBlendFunc(static_cast<GLenum>(run.blend.src), static_cast<GLenum>(run.blend.dst));
                }
                boundBlend = run.blend;
            }
            // The offset is in bytes: a run starting at quad 10 begins at 10 * 6 * 2 = 120.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.quadCount * 6), GL_UNSIGNED_SHORT,
                           reinterpret_cast<const void*>(static_cast<uintptr_t>(run.firstQuad) * 6 * sizeof(uint16_t)));
            ++_stats.drawCalls;
        }
    }
    // Emptied after the last pass, because every pass draws the same queue.
    _vertices.clear();
    _runs.clear();
}

GLRenderer::Clip GLRenderer::limitedClip(const Clip& clip, const Scissor& part)
{
    if (!clip.on) return {true, part};
    const Scissor& c = clip.box;
    // If the two do not meet, the box comes out inverted; applyClip() turns that into an empty
    // scissor and pixelsOf() counts nothing.
    return {true, {std::max(c.x0, part.x0), std::max(c.y0, part.y0), std::min(c.x1, part.x1), std::min(c.y1, part.y1)}};
}

uint64_t GLRenderer::pixelsOf(const Run& run, const Clip& clip) const
{
    const Target& t = _targets.back().target;
    const double sx = t.pixelsWide / t.size.width, sy = t.pixelsHigh / t.size.height;
    uint64_t pixels = 0;
    for (uint32_t q = run.firstQuad; q < run.firstQuad + run.quadCount; ++q) {
        const QuadVertex* v = &_vertices[q * 4];
        // A NaN or infinite coordinate in any corner spoils the sum, so one test covers all eight
        // values.
        if (!std::isfinite(v[0].x + v[0].y + v[1].x + v[1].y + v[2].x + v[2].y + v[3].x + v[3].y)) continue;
        if (isAxisAligned(v)) {
            // Pixels whose centres fall inside, as the rasteriser counts them, within the clip.
            auto px = [](double value) { return static_cast<long>(std::lround(std::clamp(value, -1e9, 1e9))); };
            // Corners 0 and 3 are opposite, so they give the whole box, and min and max allow for
            // mirrored quads. An edge pair of 10.4 and 20.6 rounds to 10 and 21: 11 pixels, whose
            // centres run from 10.5 to 20.5.
            long x0 = px(std::min(v[0].x, v[3].x) * sx), x1 = px(std::max(v[0].x, v[3].x) * sx);
            long y0 = px(std::min(v[0].y, v[3].y) * sy), y1 = px(std::max(v[0].y, v[3].y) * sy);
            x0 = std::max(x0, 0L), y0 = std::max(y0, 0L);
            x1 = std::min(x1, static_cast<long>(t.pixelsWide)), y1 = std::min(y1, static_cast<long>(t.pixelsHigh));
            if (clip.on) {
                x0 = std::max(x0, static_cast<long>(clip.box.x0)), y0 = std::max(y0, static_cast<long>(clip.box.y0));
                x1 = std::min(x1, static_cast<long>(clip.box.x1)), y1 = std::min(y1, static_cast<long>(clip.box.y1));
            }
            if (x1 > x0 && y1 > y0) pixels += static_cast<uint64_t>(x1 - x0) * static_cast<uint64_t>(y1 - y0);
            continue;
        }
        // A turned quad is a parallelogram: its area, at most what the target (and the clip) leave
        // of its box.
        const double ax = v[1].x - v[0].x, ay = v[1].y - v[0].y, bx = v[2].x - v[0].x, by = v[2].y - v[0].y;
        // The cross product of the two edges leaving corner 0; scaling by sx * sy turns design
        // units into pixels.
        double area = std::fabs(ax * by - ay * bx) * sx * sy;
        double x0 = v[0].x, x1 = v[0].x, y0 = v[0].y, y1 = v[0].y;
        for (int i = 1; i < 4; ++i)
            x0 = std::min(x0, double{v[i].x}), x1 = std::max(x1, double{v[i].x}), y0 = std::min(y0, double{v[i].y}),
            y1 = std::max(y1, double{v[i].y});
        const auto edge = [](int pixel) { return static_cast<double>(pixel); };
        double left = 0, bottom = 0, right = edge(t.pixelsWide), top = edge(t.pixelsHigh);
        if (clip.on) {
            left = std::max(left, edge(clip.box.x0)), right = std::min(right, edge(clip.box.x1));
            bottom = std::max(bottom, edge(clip.box.y0)), top = std::min(top, edge(clip.box.y1));
        }
        const double w = std::min(x1 * sx, right) - std::max(x0 * sx, left);
        const double h = std::min(y1 * sy, top) - std::max(y0 * sy, bottom);
        // An estimate from above. A diamond 100 pixels across has an area of 5000; with half of it
        // off the target the visible box is 50x100, so 5000 is still counted.
        area = std::min(area, std::max(0.0, w) * std::max(0.0, h));
        if (!std::isfinite(area)) continue;
        pixels += static_cast<uint64_t>(std::lround(area));
    }
    return pixels;
}

GLRenderer::Scissor GLRenderer::toPixels(const Rect& rect, const TargetState& state) const
{
    const Target& t = state.target;
    const float sx = t.pixelsWide / t.size.width, sy = t.pixelsHigh / t.size.height;
    // Puts the edges in order, so a rect with a negative size gives the same box as its positive
    // twin.
    const float minX = std::min(rect.getMinX(), rect.getMaxX()), maxX = std::max(rect.getMinX(), rect.getMaxX());
    const float minY = std::min(rect.getMinY(), rect.getMaxY()), maxY = std::max(rect.getMinY(), rect.getMaxY());
    // A pixel is inside when its centre is, as the rasteriser decides for triangles.
    auto px = [](float v) { return static_cast<int>(std::lround(v)); };
    Scissor s{px(minX * sx), px(minY * sy), px(maxX * sx), px(maxY * sy)};
    // Row 0 is the top here: in a target 100 high at scale 1, y from 10 to 30 becomes rows 70 to
    // 90.
    if (state.rowsTopFirst) s = {s.x0, px((t.size.height - maxY) * sy), s.x1, px((t.size.height - minY) * sy)};
    s = {std::clamp(s.x0, 0, t.pixelsWide), std::clamp(s.y0, 0, t.pixelsHigh), std::clamp(s.x1, 0, t.pixelsWide),
         std::clamp(s.y1, 0, t.pixelsHigh)};
    // The scissor is measured from the framebuffer's corner, not the viewport's. The outer clips
    // already include the origin, so it must be added before they are intersected below.
    s = {s.x0 + t.originX, s.y0 + t.originY, s.x1 + t.originX, s.y1 + t.originY};
    if (!state.clips.empty()) {
        const Scissor& outer = state.clips.back();
        s = {std::max(s.x0, outer.x0), std::max(s.y0, outer.y0), std::min(s.x1, outer.x1), std::min(s.y1, outer.y1)};
    }
    return s;
}

void GLRenderer::pushClip(const Rect& rect)
{
    TargetState& state = _targets.back();
    // Cut to the enclosing clip when pushed, so nested clips can shrink the visible part but not
    // widen it.
    state.clips.push_back(toPixels(rect, state));
}

void GLRenderer::popClip()
{
    TargetState& state = _targets.back();
    if (state.clips.empty()) {
        log::warn("GL renderer: popClip without a matching pushClip");
        return;
    }
    state.clips.pop_back();
}

void GLRenderer::pushTarget(const Target& target)
{
    // flush() draws to the top of the stack, so what is queued must go out before that changes.
    flush();
    // Render textures keep their top row first, which the second field tells flush() and
    // toPixels(). The clips of the target below do not carry over.
    _targets.push_back({target, true, {}});
}

void GLRenderer::popTarget()
{
    // The screen's entry must stay, as the rest of the code uses front() and back() without
    // checking.
    if (_targets.size() <= 1) {
        log::warn("GL renderer: popTarget without a matching pushTarget");
        return;
    }
    flush();
    _targets.pop_back();
}

void GLRenderer::clearTarget(const Color4F& color)
{
    // Earlier quads have to be drawn before the clear, or they would appear on top of it.
    flush();
    // This clear takes the place of the frame's own; done later, that one would wipe it out.
    if (_targets.size() == 1) _clearPending = false;
    clearNow(color);
}

void GLRenderer::clearNow(const Color4F& color)
{
    TargetState& state = _targets.back();
    std::vector<Scissor> clips;
    // glClear obeys the scissor, so the clips are set aside while the target is bound and the
    // whole of it is cleared. They are back in place before anything else reads them.
    std::swap(clips, state.clips);
    bindTarget(state);
    std::swap(clips, state.clips);
    glClearColor(color.r, color.g, color.b, color.a);
    if (_damaged && _targets.size() == 1) {
        // In a limited frame the pixels outside the parts belong to the kept picture and must not
        // be cleared.
        for (const Scissor& part : _damage) {
            applyClip({true, part});
            glClear(GL_COLOR_BUFFER_BIT);
        }
        applyClip(currentClip(state));
        return;
    }
    glClear(GL_COLOR_BUFFER_BIT);
}

std::unique_ptr<RenderTarget> GLRenderer::createRenderTarget(Texture* texture, int pixelsWide, int pixelsHigh,
                                                             const Size& designSize)
{
    return GLRenderTarget::create(*this, texture, pixelsWide, pixelsHigh, designSize);
}

uint32_t GLRenderer::createTargetTexture(Texture* texture, int pixelsWide, int pixelsHigh)
{
    // 0 means failure to GLRenderTarget::create(), which then returns null.
    if (!texture) return 0;
    return _textures.createTarget(texture, pixelsWide, pixelsHigh);
}

void GLRenderer::releaseTexture(uint32_t handle)
{
    if (!_textures.owns(handle)) return;
    // Queued quads may still use the texture, so they are drawn before it is deleted. The loop
    // must stop there, because flush() empties the very list it walks.
    for (const Run& run : _runs) {
        if (run.texture == handle) {
            flush();
            break;
        }
    }
    if (_textures.release(handle)) _deletedSinceDrawn = true;
}

void GLRenderer::letDriverFreeDeleted()
{
    if (!_deletedSinceDrawn) return;
    _deletedSinceDrawn = false;
    // The software rasteriser keeps what its last drawing sampled until it draws again: a clear
    // of one pixel elsewhere lets deleted textures go now, not at the next frame that draws (in
    // a headless run, the next shot).
    if (!_scratch.framebuffer) _scratch = makeCopyTarget(1, 1);
    if (!_scratch.framebuffer) return;
    glBindFramebuffer(GL_FRAMEBUFFER, _scratch.framebuffer);
    glViewport(0, 0, 1, 1);
    // The last run's clip may still be set and exclude the one pixel, in which case the clear
    // would touch nothing.
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    glFlush();
    // The scratch framebuffer and its 1x1 viewport must not stay in force for what is drawn next.
    bindTarget(_targets.back());
}

void GLRenderer::releaseFileTextures()
{
    // The queue may refer to file textures, so it is drawn while they exist.
    flush();
    _textures.releaseFileTextures();
    _deletedSinceDrawn = true;
    letDriverFreeDeleted();
    // Returns once GL has carried out everything issued so far, deletions included.
    glFinish();
}

void GLRenderer::readScreenWith(const std::function<void(const Target&)>& read)
{
    flush();
    // Without this, a screen on which nothing was drawn yet would show the previous picture
    // instead of the clear colour. clearNow() works on the top target, hence the size check.
    if (_targets.size() == 1) applyPendingClear();
    const Target& screen = _targets.front().target;
    // Reads the bottom entry even while another target is on top; with a canvas that is the
    // canvas, not the window.
    glBindFramebuffer(GL_FRAMEBUFFER, screen.framebuffer);
    read(screen);
    // Puts back the framebuffer of the target that is being drawn to.
    glBindFramebuffer(GL_FRAMEBUFFER, _targets.back().target.framebuffer);
}

Image GLRenderer::readScreen()
{
    Image image;
    readScreenWith([&](const Target& screen) {
        image = readFramebufferPixels(screen.pixelsWide, screen.pixelsHigh, RowOrder::BottomFirst, screen.originX,
                                      screen.originY);
    });
    return image;
}

OpaqueRows GLRenderer::readOpaqueScreen()
{
    OpaqueRows rows;
    readScreenWith([&](const Target& screen) {
        // Filled band by band, so no full RGBA copy of the screen is held as in readScreen().
        rows = readFramebufferOpaqueRows(screen.pixelsWide, screen.pixelsHigh, screen.originX, screen.originY);
    });
    return rows;
}

}  // namespace stage
