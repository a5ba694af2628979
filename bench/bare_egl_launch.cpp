// The floor for a headless launch: an EGL context of the game's screen, one clear, one pixel read
// back, exit. bench/launch.py times it beside `wedding --headless`.
#include "engine/render/gl/HeadlessContext.h"

#include <GLES2/gl2.h>

#include <cstdio>

int main()
{
    auto context = stage::HeadlessContext::create(1080, 1920);
    if (!context->ok()) {
        std::fprintf(stderr, "bare_egl_launch: %s\n", context->error().c_str());
        return 3;
    }
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    unsigned char pixel[4];
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    return pixel[3] == 255 ? 0 : 1;
}
