// A GL ES 2 context with no window (EGL, no display server) and an offscreen frame to draw into.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace stage {

class HeadlessContext {
public:
    // Creates the context, makes it current and binds a width x height RGBA8 framebuffer.
    // Never nullptr: check ok() and error().
    static std::unique_ptr<HeadlessContext> create(int width, int height);
    ~HeadlessContext();
    HeadlessContext(const HeadlessContext&) = delete;
    HeadlessContext& operator=(const HeadlessContext&) = delete;

    bool ok() const { return _ok; }
    // Why creation failed, in words a person can act on.
    const std::string& error() const { return _error; }

    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    // The framebuffer that stands in for the window; hand it to the renderer as its screen.
    uint32_t getFramebuffer() const { return _framebuffer; }
    // How the context was made (e.g. "surfaceless, EGL 1.5, llvmpipe ..."), for logs.
    const std::string& describe() const { return _description; }

    void makeCurrent();
    // The frame's pixels (width x height x 4 bytes) exist while held, from create() on. A host
    // that draws the screen only now and then lets them go in between: what was drawn is lost,
    // and drawing to the framebuffer then draws nothing. Held again, the frame is black. False
    // when the pixels could not be made again.
    bool holdFrame(bool held);
    bool holdsFrame() const { return _colorTexture != 0; }

private:
    HeadlessContext() = default;
    bool init(int width, int height);
    // A width x height colour texture, cleared black, as the framebuffer's colour buffer.
    bool attachColorTexture();
    // The colour texture gone, a 1 x 1 placeholder in its place.
    void releaseColorTexture();
    bool fail(const std::string& message);
    void destroy();

    void* _display = nullptr;
    void* _context = nullptr;
    void* _surface = nullptr;
    uint32_t _framebuffer = 0;
    uint32_t _colorTexture = 0;
    uint32_t _placeholder = 0;  // 1 x 1, attached while the frame is let go
    int _width = 0;
    int _height = 0;
    bool _ok = false;
    std::string _error;
    std::string _description;
};

}  // namespace stage
