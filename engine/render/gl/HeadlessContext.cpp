// Headless GL through EGL: Mesa's surfaceless platform, an EGL device or the default display.
#include "engine/render/gl/HeadlessContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace stage {
namespace {

// Opens an EGL display, makes a GL ES 2 context current on it and draws into a framebuffer object
// whose colour buffer is a texture. create() runs init(), which stops at the first step that fails
// and leaves the reason in _error; create() then has destroy() give back what was already made.
// Afterwards holdFrame() swaps the full-size texture for a 1 x 1 one and back, and a non-zero
// _colorTexture is the record of which is attached. holdFrame() acts on whatever context is
// current, so with several contexts makeCurrent() has to come first.
bool hasExtension(const char* list, const char* name)
{
    if (!list) return false;
    const size_t length = std::strlen(name);
    // Only a whole word counts. Looking for "EGL_KHR_image" in "EGL_KHR_image_base EGL_KHR_image",
    // the first hit is followed by '_' and passed over, and the second ends at the terminator and
    // matches.
    for (const char* p = list; (p = std::strstr(p, name)); p += length)
        if ((p == list || p[-1] == ' ') && (p[length] == ' ' || p[length] == '\0')) return true;
    return false;
}

std::string eglErrorText(const char* what)
{
    char code[16];
    // eglGetError() also resets the error, so this must run straight after the failed call, with
    // no other EGL call in between.
    std::snprintf(code, sizeof code, "0x%04X", static_cast<unsigned>(eglGetError()));
    return std::string(what) + " failed (EGL error " + code + ")";
}

EGLDisplay surfacelessDisplay()
{
    // Asking without a display gives the client extensions, the ones usable before a display
    // exists. An EGL that does not know this query returns null, which hasExtension() takes as
    // "not there".
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (!hasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) return EGL_NO_DISPLAY;
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    // A non-null address alone does not prove support, as eglGetProcAddress may return one for a
    // function the driver lacks; hence the extension test before it.
    if (!getPlatformDisplay) return EGL_NO_DISPLAY;
    return getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
}

// The first EGL device (a GPU, or Mesa's software device): the way in on drivers without Mesa's
// surfaceless platform.
EGLDisplay deviceDisplay()
{
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (!hasExtension(clientExtensions, "EGL_EXT_platform_device")) return EGL_NO_DISPLAY;
    auto queryDevices = reinterpret_cast<PFNEGLQUERYDEVICESEXTPROC>(eglGetProcAddress("eglQueryDevicesEXT"));
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    EGLDeviceEXT device = nullptr;
    EGLint count = 0;
    // The query can succeed and still report no device, so the count is tested as well as the
    // result.
    if (!queryDevices || !getPlatformDisplay || !queryDevices(1, &device, &count) || count < 1) return EGL_NO_DISPLAY;
    return getPlatformDisplay(EGL_PLATFORM_DEVICE_EXT, device, nullptr);
}

}  // namespace

std::unique_ptr<HeadlessContext> HeadlessContext::create(int width, int height)
{
    std::unique_ptr<HeadlessContext> context(new HeadlessContext());
    context->_ok = context->init(width, height);
    // destroy() leaves _error alone, so the caller can still read why creation failed. The
    // destructor's second destroy() then finds no display and returns at once.
    if (!context->_ok) context->destroy();
    return context;
}

HeadlessContext::~HeadlessContext() { destroy(); }

bool HeadlessContext::fail(const std::string& message)
{
    _error = "headless GL context: " + message;
    return false;
}

bool HeadlessContext::init(int width, int height)
{
    if (width <= 0 || height <= 0)
        return fail("frame size " + std::to_string(width) + "x" + std::to_string(height) + " is not positive");
    _width = width;
    _height = height;

    // Mesa's surfaceless platform, then an EGL device, then whatever the default display is.
    struct Way {
        const char* name;
        EGLDisplay (*open)();
    };
    const Way ways[] = {{"surfaceless", surfacelessDisplay},
                        {"device", deviceDisplay},
                        {"default display", [] { return eglGetDisplay(EGL_DEFAULT_DISPLAY); }}};
    EGLDisplay display = EGL_NO_DISPLAY;
    const char* way = nullptr;
    EGLint major = 0, minor = 0;
    // A display that opens but does not initialise is dropped and the next way is tried. `way` is
    // set only after eglInitialize succeeds, which makes it the test for success below.
    for (const Way& candidate : ways) {
        display = candidate.open();
        if (display != EGL_NO_DISPLAY && eglInitialize(display, &major, &minor)) {
            way = candidate.name;
            break;
        }
        display = EGL_NO_DISPLAY;
    }
    if (!way)
        return fail("no EGL display: neither Mesa's surfaceless platform, an EGL device nor a default display "
                    "could be initialised (are libegl-mesa0 and libgl1-mesa-dri installed?)");
    // Stored before the steps that can still fail: destroy() does nothing without _display, and a
    // context made below would then outlive a failed init().
    _display = display;

    if (!eglBindAPI(EGL_OPENGL_ES_API)) return fail(eglErrorText("eglBindAPI(OpenGL ES)"));
    const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE,
                                       EGL_OPENGL_ES2_BIT,
                                       EGL_SURFACE_TYPE,
                                       EGL_PBUFFER_BIT,
                                       EGL_RED_SIZE,
                                       8,
                                       EGL_GREEN_SIZE,
                                       8,
                                       EGL_BLUE_SIZE,
                                       8,
                                       EGL_ALPHA_SIZE,
                                       8,
                                       EGL_NONE};
    EGLConfig config = nullptr;
    EGLint configCount = 0;
    // eglChooseConfig also succeeds when nothing matches, so a count of 0 has to be caught
    // separately. The sizes of 8 are minimums.
    if (!eglChooseConfig(display, configAttributes, &config, 1, &configCount) || configCount == 0)
        return fail("no RGBA8 OpenGL ES 2 configuration on this EGL display");

    const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    _context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (_context == EGL_NO_CONTEXT) return fail(eglErrorText("eglCreateContext(OpenGL ES 2)"));

    // Drawing goes to our own framebuffer, so a surface is needed only where EGL insists on one.
    const bool needsSurface = !hasExtension(eglQueryString(display, EGL_EXTENSIONS), "EGL_KHR_surfaceless_context");
    if (needsSurface) {
        // One pixel is enough, since the surface only satisfies eglMakeCurrent. Where none is
        // needed, _surface stays null, which is EGL_NO_SURFACE.
        const EGLint pbufferAttributes[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
        _surface = eglCreatePbufferSurface(display, config, pbufferAttributes);
        if (_surface == EGL_NO_SURFACE) return fail(eglErrorText("eglCreatePbufferSurface"));
    }
    if (!eglMakeCurrent(display, _surface, _surface, _context)) return fail(eglErrorText("eglMakeCurrent"));

    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxSize);
    GLint maxTexture = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTexture);
    // The smaller limit decides: with 16384 for renderbuffers and 8192 for textures, a frame 10000
    // wide is refused.
    maxSize = std::min(maxSize, maxTexture);
    if (width > maxSize || height > maxSize)
        return fail("frame " + std::to_string(width) + "x" + std::to_string(height) + " exceeds the GL limit of " +
                    std::to_string(maxSize));

    glGenFramebuffers(1, &_framebuffer);
    if (!attachColorTexture()) return fail("the offscreen RGBA8 framebuffer is incomplete");
    // The initial viewport follows the surface the context was first bound to, not this
    // framebuffer, so the frame's size must be set here.
    glViewport(0, 0, width, height);

    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    _description = std::string(way) + (_surface ? " with a pbuffer" : "") + ", EGL " + std::to_string(major) + "." +
                   std::to_string(minor) + ", " + (renderer ? renderer : "unknown renderer");
    return true;
}

// Does nothing after a failed creation. The framebuffer is bound again because a context keeps
// whichever one was bound last, perhaps a render target.
void HeadlessContext::makeCurrent()
{
    if (!_ok) return;
    eglMakeCurrent(static_cast<EGLDisplay>(_display), _surface, _surface, _context);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
}

// Changes GL state without restoring it: the framebuffer stays bound, the active unit's 2D texture
// is unbound, scissoring is off and the clear colour is opaque black.
bool HeadlessContext::attachColorTexture()
{
    // An RGBA texture as colour buffer: RGBA8 renderbuffers are an extension in ES 2, textures are not.
    glGenTextures(1, &_colorTexture);
    glBindTexture(GL_TEXTURE_2D, _colorTexture);
    // ES 2 can sample a texture whose sides are not powers of two only without mipmaps and with
    // clamped edges; the GL defaults are neither.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _colorTexture, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) return false;
    // The new texture's contents are undefined, and a scissor box left from earlier drawing would
    // keep the clear from reaching all of them.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    return true;
}

bool HeadlessContext::holdFrame(bool held)
{
    if (!_ok) return false;
    // Asking for the present state changes nothing, so holding an already held frame keeps what
    // was drawn.
    if (held == holdsFrame()) return true;
    if (held) {
        if (attachColorTexture()) return true;
        // Deletes the texture that could not be used and attaches the placeholder, so holdsFrame()
        // is false and a later call can try again.
        releaseColorTexture();
        return false;
    }
    releaseColorTexture();
    return true;
}

void HeadlessContext::releaseColorTexture()
{
    // Made on the first release and then kept until destroy(), so letting the frame go repeatedly
    // allocates it once.
    if (!_placeholder) {
        glGenTextures(1, &_placeholder);
        glBindTexture(GL_TEXTURE_2D, _placeholder);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _placeholder, 0);
    // The driver lets the pixels go once no state refers to them: a clear makes the placeholder
    // what it draws to.
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    glDeleteTextures(1, &_colorTexture);
    _colorTexture = 0;
    glFinish();
}

void HeadlessContext::destroy()
{
    if (!_display) return;
    auto display = static_cast<EGLDisplay>(_display);
    // GL names belong to a context: deleting them while another is current could hit that one's
    // objects of the same number. When ours is not current, they go with eglDestroyContext.
    if (_context && eglGetCurrentContext() == _context) {
        if (_framebuffer) glDeleteFramebuffers(1, &_framebuffer);
        if (_colorTexture) glDeleteTextures(1, &_colorTexture);
        if (_placeholder) glDeleteTextures(1, &_placeholder);
    }
    // A context or surface that is still current would only be marked for deletion, so both are
    // unbound first.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (_surface) eglDestroySurface(display, _surface);
    if (_context) eglDestroyContext(display, _context);
    // The display stays initialised for the life of the process: terminating it unloads the GL
    // driver, which the next context would load again, and leaves the driver's own allocations
    // unnamed in leak reports (scripts/lsan.supp names the driver).
    _display = _context = _surface = nullptr;
    _framebuffer = _colorTexture = _placeholder = 0;
    _ok = false;
}

}  // namespace stage
