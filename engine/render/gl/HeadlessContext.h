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

private:
    HeadlessContext() = default;
    bool init(int width, int height);
    bool fail(const std::string& message);
    void destroy();

    void* _display = nullptr;
    void* _context = nullptr;
    void* _surface = nullptr;
    uint32_t _framebuffer = 0;
    uint32_t _colorTexture = 0;
    int _width = 0;
    int _height = 0;
    bool _ok = false;
    std::string _error;
    std::string _description;
};

}  // namespace stage
