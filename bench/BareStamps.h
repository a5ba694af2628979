// The least a GL ES 2 program must do to stamp a stroke into a canvas: one draw of the brush's
// quads, one unit apart, with the erase blend, into a texture target, then glFinish. The stroke
// benchmarks compare the game's touch-moved handler with it.
#pragma once

#include "engine/base/Types.h"
#include "engine/io/Image.h"

#include <GLES2/gl2.h>

#include <cmath>
#include <vector>

namespace bench {

// Turns a stroke into one batch of textured quads that fade what an own framebuffer texture holds.
// build() has to succeed once before stroke() is called, and both, like the destructor, need the
// same GL context current. stroke() works out six vertices per stamp on the CPU, uploads them, and
// leaves its bindings and blend state set, so other GL code in that context must set its own.
struct StampStyle {
    stage::Size target;    // the canvas, in design units = pixels
    float scale = 1;       // of the brush image
    stage::Vec2 offset;    // from the stroke to each stamp
    bool rotated = false;  // each stamp at its own angle, as the face spa draws them
};

class BareStamps {
public:
    // False when a shader, the link or the framebuffer fails; some GL names may exist by then, and
    // the destructor deletes just the members that are not 0.
    bool build(const stage::Image& brush, const StampStyle& style)
    {
        _style = style;
        const GLuint vs = compile(GL_VERTEX_SHADER, kVertex), fs = compile(GL_FRAGMENT_SHADER, kFragment);
        if (!vs || !fs) return false;
        _program = glCreateProgram();
        glAttachShader(_program, vs);
        glAttachShader(_program, fs);
        // Locations take effect at link time, so they are bound before it; stroke() relies on 0
        // and 1.
        glBindAttribLocation(_program, 0, "a_position");
        glBindAttribLocation(_program, 1, "a_texCoord");
        glLinkProgram(_program);
        glDeleteShader(vs);
        glDeleteShader(fs);
        GLint linked = GL_FALSE;
        glGetProgramiv(_program, GL_LINK_STATUS, &linked);
        if (!linked) return false;
        _brush = texture(brush.width, brush.height, brush.rgba.data());
        _target = texture(static_cast<int>(style.target.width), static_cast<int>(style.target.height), nullptr);
        glGenFramebuffers(1, &_framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _target, 0);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) return false;
        // The target's storage starts with undefined contents, so opaque white gives the erase
        // blend something to fade.
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glGenBuffers(1, &_buffer);
        _quad = {static_cast<float>(brush.width) * style.scale, static_cast<float>(brush.height) * style.scale};
        return true;
    }
    ~BareStamps()
    {
        if (_buffer) glDeleteBuffers(1, &_buffer);
        if (_framebuffer) glDeleteFramebuffers(1, &_framebuffer);
        if (_target) glDeleteTextures(1, &_target);
        if (_brush) glDeleteTextures(1, &_brush);
        if (_program) glDeleteProgram(_program);
    }
    // One stamp per unit of the segment (not at its end), drawn at once, finished. Rotated
    // stamps take their angles from `seed`.
    void stroke(stage::Vec2 from, stage::Vec2 to, unsigned seed = 0)
    {
        _vertices.clear();
        const float d = std::hypot(to.x - from.x, to.y - from.y);
        const float w = _style.target.width, h = _style.target.height;
        // A length of 40 gives i = 0 to 39, a length of 2.5 gives three stamps; zero length skips
        // the loop, and with it the division by d.
        for (int i = 0; static_cast<float>(i) < d; ++i) {
            const float t = static_cast<float>(i) / d;
            const float cx = from.x + t * (to.x - from.x) + _style.offset.x;
            const float cy = from.y + t * (to.y - from.y) + _style.offset.y;
            // Whole degrees from 0 to 360, repeatable for a given seed as unsigned arithmetic
            // wraps: with seed 0, stamp 1 gets 40503 % 361 = 71.
            const float angle =
                _style.rotated ? static_cast<float>((seed * 2654435761u + static_cast<unsigned>(i) * 40503u) % 361u) *
                                     3.14159265f / 180
                               : 0;
            const float c = std::cos(angle), s = std::sin(angle);
            // Lower corners take v = 1 and upper ones v = 0, so the first uploaded row of the
            // brush lies along the stamp's upper edge.
            const float corners[4][4] = {
                {-0.5f, -0.5f, 0, 1}, {0.5f, -0.5f, 1, 1}, {0.5f, 0.5f, 1, 0}, {-0.5f, 0.5f, 0, 0}};
            for (int k : {0, 1, 2, 0, 2, 3}) {
                const float x = corners[k][0] * _quad.width, y = corners[k][1] * _quad.height;
                const float px = cx + x * c + y * s, py = cy - x * s + y * c;
                // Target units become clip space: on a target 768 wide, x = 384 gives 0 and x =
                // 768 gives 1.
                _vertices.insert(_vertices.end(), {px / (w / 2) - 1, py / (h / 2) - 1, corners[k][2], corners[k][3]});
            }
        }
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        glViewport(0, 0, static_cast<GLsizei>(w), static_cast<GLsizei>(h));
        glUseProgram(_program);
        glEnable(GL_BLEND);
        // The brush's colour drops out and its alpha alone counts: alpha 0.25 leaves 75% of each
        // target channel, alpha included.
        glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, _brush);
        glBindBuffer(GL_ARRAY_BUFFER, _buffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(float)), _vertices.data(),
                     GL_STREAM_DRAW);
        glEnableVertexAttribArray(0);
        glEnableVertexAttribArray(1);
        // A vertex is 16 bytes, with the texture coordinate at byte 8; the pointers refer to the
        // buffer bound at this moment.
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float),
                              reinterpret_cast<const void*>(2 * sizeof(float)));
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_vertices.size() / 4));
        // Waits until the GPU is done, so a timer around stroke() covers the drawing and not just
        // the queuing of commands.
        glFinish();
    }

private:
    static constexpr const char* kVertex = R"(#version 100
attribute vec2 a_position;
attribute vec2 a_texCoord;
varying vec2 v_texCoord;
void main()
{
    gl_Position = vec4(a_position, 0.0, 1.0);
    v_texCoord = a_texCoord;
}
)";
    static constexpr const char* kFragment = R"(#version 100
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;
void main() { gl_FragColor = texture2D(u_texture, v_texCoord); }
)";

    static GLuint compile(GLenum type, const char* source)
    {
        GLuint shader = glCreateShader(type);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        GLint ok = GL_FALSE;
        glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
        return ok ? shader : 0;
    }
    static GLuint texture(int width, int height, const void* pixels)
    {
        GLuint id = 0;
        glGenTextures(1, &id);
        glBindTexture(GL_TEXTURE_2D, id);
        // The default minifying filter needs mipmaps, which are not made here; clamping is what
        // lets ES 2 sample sizes that are not powers of two.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        return id;
    }

    StampStyle _style;
    GLuint _program = 0, _brush = 0, _target = 0, _framebuffer = 0, _buffer = 0;
    stage::Size _quad;
    std::vector<float> _vertices;
};

}  // namespace bench
