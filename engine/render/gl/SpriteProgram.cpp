// Shader sources and their compilation.
#include "engine/render/gl/SpriteProgram.h"

#include <GLES2/gl2.h>

#include <vector>

namespace stage {
namespace {

// Builds one GL program that draws a texture multiplied by the vertex colour. The constructor
// compiles both shaders and links them; the first failure puts its reason in _error and leaves
// _program at 0, which is what ok() tests. A GL context must be current from construction to
// destruction, and use() has to come before setProjection(), which writes to whichever program is
// bound.
const char* const kVertexSource = R"(#version 100
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform vec4 u_projection;
varying vec2 v_texCoord;
varying lowp vec4 v_color;
void main()
{
    gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_color = a_color;
}
)";

// Texture coordinates of large images need more than mediump where the GPU offers it.
const char* const kFragmentSource = R"(#version 100
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying lowp vec4 v_color;
void main()
{
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)";

std::string infoLog(GLuint object, bool isProgram)
{
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The length includes the terminating zero, so 1 means an empty log.
    if (length <= 1) return "(no log)";
    std::vector<char> text(static_cast<size_t>(length));
    if (isProgram)
        glGetProgramInfoLog(object, length, nullptr, text.data());
    else
        glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}

GLuint compile(GLenum type, const char* source, std::string& error)
{
    GLuint shader = glCreateShader(type);
    if (!shader) {
        error = "glCreateShader failed (is a GL ES 2 context current?)";
        return 0;
    }
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        error = std::string(type == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                " shader does not compile: " + infoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

SpriteProgram::SpriteProgram()
{
    GLuint vertex = compile(GL_VERTEX_SHADER, kVertexSource, _error);
    if (!vertex) return;
    GLuint fragment = compile(GL_FRAGMENT_SHADER, kFragmentSource, _error);
    if (!fragment) {
        glDeleteShader(vertex);
        return;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    // Slots take effect at the next link, so these calls must stay ahead of glLinkProgram.
    glBindAttribLocation(program, kPosition, "a_position");
    glBindAttribLocation(program, kTexCoord, "a_texCoord");
    glBindAttribLocation(program, kColor, "a_color");
    glLinkProgram(program);
    // Attached shaders are only marked for deletion here and go when the program does, so both
    // outcomes of the link are covered.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        _error = "shader program does not link: " + infoLog(program, true);
        glDeleteProgram(program);
        return;
    }
    _program = program;
    _projection = glGetUniformLocation(program, "u_projection");
    _sampler = glGetUniformLocation(program, "u_texture");
}

SpriteProgram::~SpriteProgram()
{
    if (_program) glDeleteProgram(_program);
}

void SpriteProgram::use() const
{
    glUseProgram(_program);
    // The sampler reads texture unit 0, so the texture to draw must be bound there. glUniform
    // writes to the bound program, hence the order.
    glUniform1i(_sampler, 0);
}

// For a view 800 wide with x = 0 at its left edge, sx = 2 / 800 = 0.0025 and ox = -1: x = 0 gives
// -1 and x = 800 gives 1.
void SpriteProgram::setProjection(float sx, float sy, float ox, float oy) const
{
    glUniform4f(_projection, sx, sy, ox, oy);
}

}  // namespace stage
