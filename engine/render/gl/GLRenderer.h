// The GPU renderer: batches the scene graph's quads into indexed triangles on OpenGL ES 2.0.
//
// A host makes the context (an SDL window, or HeadlessContext), then per frame:
//   renderer.beginFrame(); director->mainLoop(dt); /* swap, or readScreen() */
#pragma once

#include "engine/io/Image.h"
#include "engine/io/OpaqueRows.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GpuTextures.h"
#include "engine/render/gl/SpriteProgram.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace stage {

struct GLRendererOptions {
    // The screen in pixels; its design space is mapped onto it by exact fit.
    int viewportWidth = 1080;
    int viewportHeight = 1920;
    Size designSize{768, 1024};
    // Where "the screen" is: 0 for a window's default framebuffer, an offscreen one when headless.
    uint32_t screenFramebuffer = 0;
    // Frames are drawn into an offscreen picture kept between frames and copied to the screen when
    // finished, so a frame can redraw only what changed (a window's back buffer is lost at each swap).
    bool keepPicture = false;
    // The shader program is compiled when quads first reach pixels rather than now: a headless
    // run whose screen is discarded may not need it for a while, or at all (a launch to the first
    // frame saves its compilation). ok() stays true until it fails.
    bool programWhenFirstDrawn = false;
};

// Counters since the last beginFrame() or resetStats().
struct RenderStats {
    uint64_t drawCalls = 0;
    uint64_t quads = 0;
    uint64_t textureUploads = 0;
    uint64_t quadsTrimmed = 0;  // earlier quads partly or wholly under a later opaque one
    uint64_t screenPixels = 0;  // pixels covered by the quads sent to the screen
};

class GLRenderer : public Renderer {
public:
    // Needs a current GL ES 2 context, however it was made; check ok() afterwards.
    explicit GLRenderer(const GLRendererOptions& options = {});
    ~GLRenderer() override;
    GLRenderer(const GLRenderer&) = delete;
    GLRenderer& operator=(const GLRenderer&) = delete;

    bool ok() const { return !_program || _program->ok(); }
    const std::string& error() const;

    // The renderer created last and still alive (render textures draw through it); nullptr if none.
    static GLRenderer* current();
    // Unique for the process's lifetime, unlike the address: tells a replaced renderer apart.
    uint64_t getSerial() const { return _serial; }

    // When the window is resized, or the design resolution changes (keep it equal to the GLView's).
    void setViewportSize(int width, int height);
    // Where the screen's pixels start in the window's framebuffer, from its bottom left: a window
    // shaped unlike the phone shows it with bands around.
    void setViewportOrigin(int x, int y);
    void setDesignSize(const Size& size);
    const GLRendererOptions& getOptions() const { return _options; }

    // Starts a frame: clears the counters, and the screen once anything is drawn on it (a frame that
    // draws nothing keeps the previous picture, see keepLastFrame()).
    void beginFrame(const Color4F& clearColor = {0, 0, 0, 1});
    void keepLastFrame() override;
    void finishFrame() override;
    bool screenChanged() const override { return _screenChanged; }
    Size getScreenSize() const override { return _targets.front().target.size; }
    void setQuadsTrimmed(bool trimmed) override { _quadsTrimmed = trimmed; }
    bool keepsLastPicture() const override { return _canvas.framebuffer != 0 || _options.screenFramebuffer != 0; }
    bool limitFrameTo(const std::vector<Rect>& designAreas) override;
    uint64_t getScreenPixels() const override { return _screenPixelsTotal; }
    // Frames are laid out (batched, trimmed and counted) but never reach the screen's pixels:
    // headless frames that no shot looks at. Render textures are still drawn.
    // A discarded screen gets no pixels: quads drawn to it are counted, not drawn, and their
    // textures are not uploaded until a frame that draws (a headless shot) needs them.
    void setScreenDiscarded(bool discarded);
    bool isScreenDiscarded() const { return _screenDiscarded; }

    bool beginStillPicture(bool fresh) override;
    void endStillPicture() override;
    bool hasStillPicture() const override;
    void drawStillPicture() override;

    void drawQuad(Texture* texture, const QuadVertex quad[4], const BlendFunc& blend) override;
    void flush() override;
    void pushClip(const Rect& rect) override;
    void popClip() override;
    std::unique_ptr<RenderTarget> createRenderTarget(Texture* texture, int pixelsWide, int pixelsHigh,
                                                     const Size& designSize) override;

    // --- render targets ----------------------------------------------------------------
    struct Target {
        uint32_t framebuffer = 0;
        int pixelsWide = 0;
        int pixelsHigh = 0;
        Size size;        // the target's own space, mapped onto its pixels
        int originX = 0;  // its pixels' place in the framebuffer
        int originY = 0;
    };
    // Later quads go to `target` (rows stored top row first) until popTarget().
    void pushTarget(const Target& target);
    void popTarget();
    size_t getTargetDepth() const { return _targets.size() - 1; }
    // Clears the current target (its clip does not apply); the colour is premultiplied.
    void clearTarget(const Color4F& color);
    // A blank texture for a render target, released with `texture`; 0 on failure (logged).
    uint32_t createTargetTexture(Texture* texture, int pixelsWide, int pixelsHigh);

    // Lets go of the GPU copies of textures their files can give again, once what is queued is
    // drawn: they are decoded and uploaded again when next drawn. A host that draws only now and
    // then holds no pixels of pictures in between.
    void releaseFileTextures();

    // The screen's pixels as drawn so far (flushes first), top row first, premultiplied.
    Image readScreen();
    // The same as an opaque picture, whatever alpha the drawing left (the screen as a phone
    // shows it), read without a second copy of the screen.
    OpaqueRows readOpaqueScreen();

    const RenderStats& getStats() const { return _stats; }
    void resetStats() { _stats = {}; }

private:
    // An offscreen picture: a texture and the framebuffer drawing into it.
    struct Canvas {
        uint32_t texture = 0;
        uint32_t framebuffer = 0;
    };
    struct Scissor {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // pixels, x1/y1 exclusive
    };
    // No clip, or the scissor box drawing keeps to.
    struct Clip {
        bool on = false;
        Scissor box;
        bool operator==(const Clip& other) const
        {
            return on == other.on && (!on || (box.x0 == other.box.x0 && box.y0 == other.box.y0 &&
                                              box.x1 == other.box.x1 && box.y1 == other.box.y1));
        }
    };
    struct TargetState {
        Target target;
        bool rowsTopFirst;  // render textures: row 0 is the top, like images
        std::vector<Scissor> clips;
        bool still = false;  // the still picture: its fill counts as the screen's
    };
    struct Run {
        uint32_t texture;
        BlendFunc blend;
        uint32_t firstQuad;
        uint32_t quadCount;
        Clip clip;  // a run keeps its clip, so clipping needs no flush
    };

    void releaseTexture(uint32_t handle);
    // Makes the driver free the textures deleted since it last drew.
    void letDriverFreeDeleted();
    // Flushed, and cleared if the frame has not been yet; the screen's framebuffer bound while
    // `read` reads it.
    void readScreenWith(const std::function<void(const Target&)>& read);
    // Queues a quad of the GPU texture `handle` with a supported blend, trimming what an opaque one hides.
    void queueQuad(uint32_t handle, const QuadVertex quad[4], const BlendFunc& checked);
    void applyPendingClear();
    // Clears the current target (or the frame's damaged parts of the screen) without sending what
    // is queued.
    void clearNow(const Color4F& color);
    uint64_t pixelsOf(const Run& run, const Clip& clip) const;
    static Clip limitedClip(const Clip& clip, const Scissor& part);
    void bindTarget(const TargetState& state) const;
    static Clip currentClip(const TargetState& state);
    // A texture of `width` x `height` pixels, sampled nearest, with a framebuffer drawing into it;
    // empty when the driver cannot make one.
    static Canvas makeCopyTarget(int width, int height);
    static void dropCopyTarget(Canvas& canvas);
    void makeCanvas();
    void dropCanvas();
    void copyCanvasToScreen();
    static void applyClip(const Clip& clip);
    Scissor toPixels(const Rect& rect, const TargetState& state) const;

    uint64_t _serial;
    GLRendererOptions _options;
    // Made now, or when quads first reach pixels (programWhenFirstDrawn).
    void makeProgram();
    std::optional<SpriteProgram> _program;
    GpuTextures _textures;
    uint32_t _vertexBuffer = 0;
    uint32_t _indexBuffer = 0;
    std::vector<QuadVertex> _vertices;
    std::vector<Run> _runs;
    std::vector<TargetState> _targets;  // [0] is the screen
    RenderStats _stats;
    uint64_t _screenPixelsTotal = 0;
    bool _clearPending = false;
    Color4F _clearColor{0, 0, 0, 1};
    bool _screenChanged = true;
    bool _screenDiscarded = false;
    bool _quadsTrimmed = false;
    bool _damaged = false;         // this frame redraws only _damage of the screen
    std::vector<Scissor> _damage;  // disjoint
    Canvas _canvas;
    Canvas _scratch;                  // 1 x 1, cleared to let the driver free deleted textures
    bool _deletedSinceDrawn = false;  // textures were deleted since then
    // The still picture: drawn like the screen (same pixels, same place in its framebuffer, rows
    // bottom first), so its pixels are those the screen would get.
    struct StillPicture {
        Canvas canvas;
        int textureWide = 0, textureHigh = 0;
        Target target;
        Color4F clearColor{0, 0, 0, 0};
        bool made = false;
    } _still;
    void dropStillPicture();
};

}  // namespace stage
