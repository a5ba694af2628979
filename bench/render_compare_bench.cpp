// The engine's renderer against a hand-written GL ES 2 loop doing the same GPU work: a busy game
// frame at 1080 x 1920, and the stroke canvas's erase stamping with its read-back. The engine's
// quads are recorded once and replayed by the bare loop (same textures, quads, runs and blends),
// so the "ratio" counter is what the engine costs over the minimum. engine_ms and minimal_ms are
// medians of the interleaved runs; the Time column is both sides together.
#include "HeadlessStage.h"
#include "engine/director/Director.h"
#include "engine/particles/ParticleSystemQuad.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gl/GLRenderer.h"
#include "engine/render/gl/HeadlessContext.h"
#include "engine/scene/DrawOrder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace stage;

namespace {

using bench::kFrameHeight;
using bench::kFrameWidth;
// Recorded vertices are in these units, and build() divides by them. On the 1080 x 1920 frame one
// unit covers about 1.41 pixels across and 1.875 up. The stamp canvas repeats the same 768 x 1024
// as literals, so the two must change together.
constexpr Size kDesign{768, 1024};
// From Debian's fonts-open-sans, by absolute path: the bench must not depend on the resource build.
constexpr const char* kFontPath = "/usr/share/fonts/truetype/open-sans/OpenSans-Bold.ttf";

// ---- test pictures (premultiplied RGBA, like every image the engine loads) -------------------

Image makeImage(int width, int height, const std::function<Color4B(int, int)>& color)
{
    Image image;
    image.width = width;
    image.height = height;
    image.rgba.resize(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Color4B c = color(x, y);
            // Rows are packed without padding, so with width 768 the pixel (2, 1) starts at byte
            // (768 + 2) * 4 = 3080.
            uint8_t* p = &image.rgba[(static_cast<size_t>(y) * width + x) * 4];
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    return image;
}

// A disc of `size` pixels whose edge fades over `softness` pixels.
Texture* softDisc(int size, Color3B color, float softness, const std::string& name)
{
    const float radius = size * 0.5f;
    return Texture::createWithImage(
        makeImage(size, size,
                  [=](int x, int y) {
                      // The half pixel measures from the pixel's centre, which keeps the disc
                      // symmetric for even sizes.
                      const float dx = x + 0.5f - radius, dy = y + 0.5f - radius;
                      // With size 64 and softness 24 the radius is 32: a pixel 20 from the centre
                      // gets (32 - 20) / 24 = 0.5, one within 8 is fully opaque, and one beyond 32
                      // is clamped to 0.
                      const float inside = std::clamp((radius - std::sqrt(dx * dx + dy * dy)) / softness, 0.0f, 1.0f);
                      const auto a = static_cast<unsigned>(inside * 255 + 0.5f);
                      // Colour is scaled by alpha here because the images are premultiplied: red
                      // 230 at alpha 128 is stored as 115.
                      return Color4B{static_cast<uint8_t>(color.r * a / 255), static_cast<uint8_t>(color.g * a / 255),
                                     static_cast<uint8_t>(color.b * a / 255), static_cast<uint8_t>(a)};
                  }),
        name);
}

// An opaque backdrop with some structure, so texture sampling is not trivially cached.
Texture* backdrop()
{
    return Texture::createWithImage(makeImage(768, 1024,
                                              [](int x, int y) {
                                                  // The divisors keep both ramps inside a byte: 767 /
                                                  // 3 and 1023 / 4 are both 255. Blue alternates
                                                  // between 60 and 140 in 32-pixel squares. Alpha is
                                                  // 255, so the colours are already premultiplied.
                                                  return Color4B{
                                                      static_cast<uint8_t>(x / 3), static_cast<uint8_t>(y / 4),
                                                      static_cast<uint8_t>(((x / 32 + y / 32) % 2) * 80 + 60), 255};
                                              }),
                                    "backdrop");
}

// ---- recording the engine's quads ------------------------------------------------------------

struct RecordedQuad {
    // Not retained. It is dereferenced only while build() makes its copies, so the texture has to
    // live until then.
    Texture* texture;
    QuadVertex vertices[4];
    BlendFunc blend;
};

// Takes the GL renderer's place for one pass and copies each quad it is handed, in draw order. It
// issues no GL calls, so the same scene code that draws a frame also produces the list
// MinimalReplay is built from.
class RecordingRenderer : public Renderer {
public:
    void drawQuad(Texture* texture, const QuadVertex quad[4], const BlendFunc& blend) override
    {
        // Quads without a usable texture are left out, so build() can dereference every recorded
        // texture pointer.
        if (texture && !texture->isEmpty()) quads.push_back({texture, {quad[0], quad[1], quad[2], quad[3]}, blend});
    }
    // Nothing is held back here, so there is nothing to flush. Batch borders are worked out later,
    // in build(), from changes of texture and blend.
    void flush() override {}
    std::vector<RecordedQuad> quads;
};

// ---- the minimal GL ES 2 loop ----------------------------------------------------------------

const char* const kMinimalVertex = R"(#version 100
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
varying vec2 v_texCoord;
varying lowp vec4 v_color;
void main()
{
    gl_Position = vec4(a_position, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_color = a_color;
}
)";

// The product goes to the blender unchanged, so the colours in the recorded vertices and the run's
// blend factors alone decide how it mixes with what is below.
const char* const kMinimalFragment = R"(#version 100
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying lowp vec4 v_color;
void main()
{
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)";

// Returns 0 on failure, which GL never uses as a shader name, so the caller can test the result
// directly.
GLuint compileShader(GLenum type, const char* source)
{
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// The recorded quads in one static vertex buffer, drawn run by run (a run: consecutive quads of
// one texture and blend, exactly where the engine breaks its batches) with its own copies of the
// textures.
class MinimalReplay {
public:
    // `topRowFirst`: render-texture space, whose row 0 is the picture's top (as the engine stores it).
    bool build(const std::vector<RecordedQuad>& quads, Size space, bool topRowFirst)
    {
        const GLuint vertex = compileShader(GL_VERTEX_SHADER, kMinimalVertex);
        const GLuint fragment = compileShader(GL_FRAGMENT_SHADER, kMinimalFragment);
        if (!vertex || !fragment) return false;
        _program = glCreateProgram();
        glAttachShader(_program, vertex);
        glAttachShader(_program, fragment);
        // Locations take effect at link time, so they must be bound before glLinkProgram. draw()
        // relies on these same slots 0, 1 and 2.
        glBindAttribLocation(_program, 0, "a_position");
        glBindAttribLocation(_program, 1, "a_texCoord");
        glBindAttribLocation(_program, 2, "a_color");
        glLinkProgram(_program);
        // While attached, the shaders are only marked for deletion; GL frees them together with
        // the program.
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        GLint linked = GL_FALSE;
        glGetProgramiv(_program, GL_LINK_STATUS, &linked);
        if (!linked) return false;
        // glUniform1i writes to the program in use, so this has to come first. Sampler value 0
        // matches the GL_TEXTURE0 unit that draw() activates.
        glUseProgram(_program);
        glUniform1i(glGetUniformLocation(_program, "u_texture"), 0);

        std::vector<QuadVertex> vertices;
        std::map<Texture*, GLuint> copies;
        for (const RecordedQuad& quad : quads) {
            // A texture seen for the first time gets a zero entry, which means "not uploaded yet",
            // so each one is copied once however many quads use it.
            GLuint& copy = copies[quad.texture];
            if (!copy) copy = uploadCopy(*quad.texture);
            // Quads are never reordered, because overlapping blended quads depend on their order.
            // Textures A A B A with one blend give three runs of 2, 1 and 1 quads. The vertices of
            // this quad are not appended yet, so vertices.size() / 4 is its own index.
            if (_runs.empty() || _runs.back().texture != copy || !(_runs.back().blend == quad.blend))
                _runs.push_back({copy, quad.blend, static_cast<GLsizei>(vertices.size() / 4), 0});
            ++_runs.back().quadCount;
            for (QuadVertex v : quad.vertices) {
                // The projection is done once here, on a copy of the vertex, so the shader needs
                // no matrix. For a width of 768, x = 192 becomes -0.5.
                v.x = v.x / space.width * 2 - 1;
                // For a height of 1024, y = 256 becomes -0.5, or 0.5 when the top row comes first.
                // The flip puts the picture's top at GL's row 0.
                v.y = topRowFirst ? 1 - v.y / space.height * 2 : v.y / space.height * 2 - 1;
                vertices.push_back(v);
            }
        }
        // The map is local, so the names are kept in _textures for the destructor to delete.
        for (const auto& [texture, copy] : copies) _textures.push_back(copy);

        std::vector<uint16_t> indices;
        for (size_t q = 0; q < vertices.size() / 4; ++q) {
            // Quad 1 yields the indices 4 5 6 6 5 7: two triangles sharing the edge between its
            // second and third corners. Their winding does not matter, since draw() turns culling
            // off.
            const auto b = static_cast<uint16_t>(q * 4);
            for (uint16_t i : {b, uint16_t(b + 1), uint16_t(b + 2), uint16_t(b + 2), uint16_t(b + 1), uint16_t(b + 3)})
                indices.push_back(i);
        }
        glGenBuffers(1, &_vertexBuffer);
        glGenBuffers(1, &_indexBuffer);
        glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(QuadVertex)), vertices.data(),
                     GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint16_t)),
                     indices.data(), GL_STATIC_DRAW);
        // Indices are 16 bits wide, so the limit is 16383 quads (65532 vertices). With more, the
        // indices above would have wrapped, and the callers give up on false without drawing.
        return vertices.size() < 65536;
    }

    // Deletes GL names, so the context must still exist; the owners declare their stage before
    // this object for that reason. When build() never created a program, no GL call is made, which
    // covers a stage that failed to start.
    ~MinimalReplay()
    {
        if (!_program) return;
        glDeleteProgram(_program);
        glDeleteBuffers(1, &_vertexBuffer);
        glDeleteBuffers(1, &_indexBuffer);
        glDeleteTextures(static_cast<GLsizei>(_textures.size()), _textures.data());
    }

    // Every run into the bound framebuffer.
    void draw() const
    {
        // The engine's renderer uses the same context between calls, so the state this loop
        // depends on is set again each time and none is assumed to have survived.
        glUseProgram(_program);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glDisable(GL_SCISSOR_TEST);
        glEnable(GL_BLEND);
        glActiveTexture(GL_TEXTURE0);
        glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
        const auto stride = static_cast<GLsizei>(sizeof(QuadVertex));
        for (GLuint slot = 0; slot < 3; ++slot) glEnableVertexAttribArray(slot);
        // With a buffer bound to GL_ARRAY_BUFFER the last argument is a byte offset into it and
        // not an address.
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(QuadVertex, x)));
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(QuadVertex, u)));
        // GL_TRUE scales the colour bytes from 0..255 to 0..1 for the shader.
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<const void*>(offsetof(QuadVertex, color)));
        // No run has texture 0 or blend factors of -1, so the first run always sets both. Later
        // runs change only what differs from the one before.
        GLuint bound = 0;
        BlendFunc blend{-1, -1};
        for (const Run& run : _runs) {
            if (run.texture != bound) glBindTexture(GL_TEXTURE_2D, bound = run.texture);
            if (!(run.blend == blend)) {
                blend = run.blend;
                glBlendFunc(static_cast<GLenum>(blend.src), static_cast<GLenum>(blend.dst));
            }
            // The offset is in bytes: a run starting at quad 10 begins at 10 * 6 * 2 = 120.
            glDrawElements(GL_TRIANGLES, run.quadCount * 6, GL_UNSIGNED_SHORT,
                           reinterpret_cast<const void*>(static_cast<uintptr_t>(run.firstQuad) * 6 * sizeof(uint16_t)));
        }
    }

    // Equals the number of draw calls, since draw() issues one glDrawElements per run.
    size_t runCount() const { return _runs.size(); }

private:
    struct Run {
        GLuint texture;
        BlendFunc blend;
        // Both count quads; draw() multiplies by 6 to get indices.
        GLsizei firstQuad, quadCount;
    };

    // Uploads from the pixels the engine's texture keeps in memory, so it does not matter whether
    // the engine has uploaded its own yet. The caller owns the returned name.
    static GLuint uploadCopy(const Texture& texture)
    {
        const Image& image = texture.getImage();
        GLuint name = 0;
        glGenTextures(1, &name);
        glBindTexture(GL_TEXTURE_2D, name);
        // GL's default minifying filter expects mipmaps, and without them the texture would be
        // incomplete and sample as black.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // GL ES 2 requires clamping for sizes that are not powers of two, such as the 200-pixel
        // props.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.rgba.data());
        return name;
    }

    GLuint _program = 0;
    GLuint _vertexBuffer = 0;
    GLuint _indexBuffer = 0;
    std::vector<GLuint> _textures;
    std::vector<Run> _runs;
};

// The bound framebuffer's pixels as GL stores them.
std::vector<uint8_t> readBound(int width, int height)
{
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    // Four bytes per pixel make each row a multiple of 4, so this alignment adds no padding and
    // the buffer size above is exact.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

int largestChannelDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b)
{
    // One more than the largest possible channel difference, so a size mismatch cannot pass for a
    // real result.
    if (a.size() != b.size()) return 256;
    int largest = 0;
    for (size_t i = 0; i < a.size(); ++i) largest = std::max(largest, std::abs(a[i] - b[i]));
    return largest;
}

// ---- timing both in one run ------------------------------------------------------------------

double millisecondsOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Takes a copy because it sorts. An even count gives the upper of the two middle values: {1, 2, 3,
// 4} gives 3.
double median(std::vector<double> values)
{
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Alternates which side goes first, so drift in machine load falls on both alike; reports medians.
// `settle`, when given, runs untimed after each side.
void compare(
    benchmark::State& state, const std::function<void()>& engine, const std::function<void()>& minimal,
    const std::function<void()>& settle = [] {})
{
    std::vector<double> engineTimes, minimalTimes;
    bool engineFirst = true;
    for (auto _ : state) {
        for (int side = 0; side < 2; ++side) {
            // With engineFirst set, side 0 is the engine and side 1 the minimal loop; when it is
            // clear, the two swap. Either way each iteration adds one time to both lists.
            const bool engineNow = (side == 0) == engineFirst;
            (engineNow ? engineTimes : minimalTimes).push_back(millisecondsOf(engineNow ? engine : minimal));
            // Outside millisecondsOf(), so it stays out of the medians, though the benchmark's own
            // Time column includes it.
            settle();
        }
        engineFirst = !engineFirst;
    }
    const double e = median(engineTimes), m = median(minimalTimes);
    state.counters["engine_ms"] = e;
    state.counters["minimal_ms"] = m;
    // 1.2 means the engine takes 20% longer than the bare loop. 0 stands for no usable minimal
    // time.
    state.counters["ratio"] = m > 0 ? e / m : 0;
}

// ---- the stage both sides draw on ------------------------------------------------------------

using Stage = bench::HeadlessStage;

// ---- (a) a busy frame --------------------------------------------------------------------------

constexpr int kParticles = 300;

// A level's worth of screen: the stretched backdrop, 40 props of four textures (interleaved, so
// they break batches as a real scene's do), a wrapped label and 300 additive particles.
ParticleSystemQuad* buildBusyScene(Scene* scene)
{
    Sprite* background = Sprite::createWithTexture(backdrop());
    background->setPosition({384, 512});
    background->setScale(1, 1.33f);
    scene->addChild(background);

    const Color3B colors[4] = {{230, 90, 60}, {250, 200, 40}, {60, 160, 220}, {150, 220, 120}};
    Texture* props[4];
    // Edge softness grows with t: 2, 22, 42 and 62 pixels.
    for (int t = 0; t < 4; ++t) props[t] = softDisc(200, colors[t], 2 + 20.0f * t, "prop" + std::to_string(t));
    // The fixed seed gives the same layout on each run, so results stay comparable.
    std::mt19937 random(5);
    std::uniform_real_distribution<float> x(60, 708), y(80, 944), angle(0, 360), scale(0.8f, 1.2f);
    for (int i = 0; i < 40; ++i) {
        Sprite* prop = Sprite::createWithTexture(props[i % 4]);
        prop->setPosition({x(random), y(random)});
        // Of the 40 props 14 are rotated and 20 scaled, 7 of them both, which mixes plain and
        // transformed quads.
        if (i % 3 == 0) prop->setRotation(angle(random));
        if (i % 2 == 0) prop->setScale(scale(random));
        scene->addChild(prop);
    }

    Label* label = Label::createWithTTF("Solicit your gracious presence and blessings on the auspicious occasion",
                                        kFontPath, 40, Size(600, 200), TextHAlignment::CENTER);
    label->setTextColor({255, 251, 59, 255});
    label->enableOutline({160, 20, 30, 255}, 3);
    label->setPosition({384, 800});
    scene->addChild(label);

    EmitterConfig sparks;
    sparks.maxParticles = kParticles;
    // 300 born in the first 2 s, and none dies before 4 s: exactly 300 alive in between.
    sparks.emissionRate = kParticles / 2.0f;
    sparks.lifespan = {4, 0};
    sparks.angle = {90, 60};
    sparks.speed = {120, 40};
    sparks.gravity = {0, -30};
    sparks.startSize = {40, 10};
    sparks.finishSize = {12, 4};
    sparks.startColor = {{1, 0.7f, 0.3f, 1}, {0, 0.2f, 0.2f, 0}};
    sparks.finishColor = {{1, 0.3f, 0.1f, 0.2f}, {0, 0, 0, 0}};
    sparks.blendSource = blend::SRC_ALPHA;
    sparks.blendDestination = blend::ONE;  // additive
    ParticleSystemQuad* particles = ParticleSystemQuad::createWithConfig(sparks);
    particles->setTexture(softDisc(32, Color3B::white(), 12, "spark"));
    particles->setPosition({384, 300});
    scene->addChild(particles);
    return particles;
}

// The constructor does all the setup and sets `ready` only at its end. On a failure it marks the
// benchmark as skipped and returns early, so callers must check `ready` before using anything
// else.
struct BusyFrame {
    explicit BusyFrame(benchmark::State& state)
    {
        if (!stage.ok(state)) return;
        if (!std::filesystem::exists(kFontPath)) {
            state.SkipWithError("no OpenSans-Bold.ttf: install fonts-open-sans");
            return;
        }
        particles = buildBusyScene(stage.scene);
        // 150 steps make 2.5 s, inside the window from 2 s to 4 s in which all 300 particles are
        // alive. The check below makes sure the load is the intended one.
        for (int i = 0; i < 150; ++i) director()->mainLoop(1.0 / 60);
        if (particles->getParticleCount() != kParticles) {
            state.SkipWithError(
                ("the emitter has " + std::to_string(particles->getParticleCount()) + " particles, not 300").c_str());
            return;
        }
        RecordingRenderer recorder;
        // The recorder is a local object, so the GL renderer has to be put back before the
        // constructor ends. The compared benchmarks never call mainLoop, so the scene stays at the
        // moment recorded here.
        director()->setRenderer(&recorder);
        director()->drawScene();
        quads = recorder.quads;
        director()->setRenderer(stage.renderer.get());
        engineFrame();  // uploads the textures
        if (!minimal.build(quads, kDesign, false)) {
            state.SkipWithError("the minimal GL program does not build");
            return;
        }
        ready = true;
    }

    static Director* director() { return Director::getInstance(); }

    // The engine's frame: clear, the scene graph drawn through the GL renderer, every pixel done.
    void engineFrame()
    {
        stage.renderer->beginFrame();
        director()->drawScene();
        // Blocks until the GPU is done, so the measured time includes rasterising and not just the
        // issuing of calls.
        glFinish();
    }
    // `finish` is false for the submit benchmark, which waits for the GPU outside the timed part.
    void minimalFrame(bool finish = true)
    {
        glBindFramebuffer(GL_FRAMEBUFFER, stage.context->getFramebuffer());
        glViewport(0, 0, kFrameWidth, kFrameHeight);
        // The scissor test also clips glClear, so it must be off before the clear.
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        minimal.draw();
        if (finish) glFinish();
    }

    // Both sides must put the same picture on the screen for the times to mean anything.
    void countersForFairness(benchmark::State& state)
    {
        engineFrame();
        glBindFramebuffer(GL_FRAMEBUFFER, stage.context->getFramebuffer());
        // Both sides draw into the same framebuffer, so the engine's pixels must be read before
        // minimalFrame() overwrites them.
        const auto engine = readBound(kFrameWidth, kFrameHeight);
        minimalFrame();
        const auto bare = readBound(kFrameWidth, kFrameHeight);
        state.counters["quads"] = static_cast<double>(quads.size());
        state.counters["draw_calls"] = static_cast<double>(stage.renderer->getStats().drawCalls);
        state.counters["minimal_draw_calls"] = static_cast<double>(minimal.runCount());
        state.counters["max_pixel_diff"] = largestChannelDifference(engine, bare);
    }

    // Declared first and so destroyed last: `minimal` deletes its GL names while the stage still
    // holds the context.
    Stage stage;
    ParticleSystemQuad* particles = nullptr;
    std::vector<RecordedQuad> quads;
    MinimalReplay minimal;
    bool ready = false;
};

void BM_BusyFrameEngineVsMinimal(benchmark::State& state)
{
    BusyFrame frame(state);
    if (!frame.ready) return;
    compare(
        state, [&] { frame.engineFrame(); }, [&] { frame.minimalFrame(); });
    frame.countersForFairness(state);
}
BENCHMARK(BM_BusyFrameEngineVsMinimal)->Unit(benchmark::kMillisecond)->MinTime(3);

// Only the CPU's part of the same frame: issuing the GL calls, with the GPU's work waited for untimed.
// On a phone the GPU rasterises in parallel, so this is the part the engine adds there.
void BM_BusyFrameSubmitEngineVsMinimal(benchmark::State& state)
{
    BusyFrame frame(state);
    if (!frame.ready) return;
    compare(
        state,
        [&] {
            // The same steps as engineFrame() without the glFinish. The settle step drains the
            // queue after each side, so neither is charged for the other's pending work.
            frame.stage.renderer->beginFrame();
            Director::getInstance()->drawScene();
        },
        [&] { frame.minimalFrame(false); }, [] { glFinish(); });
}
BENCHMARK(BM_BusyFrameSubmitEngineVsMinimal)->Unit(benchmark::kMillisecond)->MinTime(2);

// The same frame as the game runs it: particle and action updates, then the draw.
void BM_BusyFrameWithUpdates(benchmark::State& state)
{
    BusyFrame frame(state);
    if (!frame.ready) return;
    for (auto _ : state) {
        frame.stage.renderer->beginFrame();
        // The scene moves on here, unlike in the comparisons. Setup ends at 2.5 s and the first
        // particles die at 4 s, so they start to expire after about 90 iterations. The counter
        // below shows how many are left at the end.
        Director::getInstance()->mainLoop(1.0 / 60);
        glFinish();
    }
    state.counters["particles"] = static_cast<double>(frame.particles->getParticleCount());
}
BENCHMARK(BM_BusyFrameWithUpdates)->Unit(benchmark::kMillisecond);

// ---- (b) erase stamps into a render texture, then the read-back --------------------------------

constexpr int kStamps = 1000;
// Both sides clear to this colour before stamping, so each pass starts from the same opaque
// canvas.
constexpr Color4F kSnapshot{0.9f, 0.7f, 0.6f, 1};

struct StampPass {
    explicit StampPass(benchmark::State& state)
    {
        if (!stage.ok(state)) return;
        brush = softDisc(64, Color3B::white(), 24, "brush");
        stamp = Sprite::createWithTexture(brush.get());
        // Set before the recording below, so the recorded quads carry this blend as well.
        stamp->setBlendFunc(BlendFunc::erase());
        // Strokes across the face, as a finger leaves them: a few wavy sweeps, a stamp every 4 units.
        for (int i = 0; i < kStamps; ++i) {
            // Four sweeps of 250 stamps, 2.5 units apart in x and 220 apart in y. Stamp 251 has
            // along 2.5 and sweep 1, which puts it at x 72.5 and y about 452. All centres stay
            // within x 70 to 692.5 and y 120 to 900, so the 64-pixel brush never leaves the
            // canvas.
            const float along = static_cast<float>(i % 250) * 2.5f;
            const float sweep = static_cast<float>(i / 250);
            positions.push_back({70 + along, 180 + 220 * sweep + 60 * std::sin(along / 50 + sweep)});
        }
        canvas = RenderTexture::create(768, 1024);

        RecordingRenderer recorder;
        for (Vec2 at : positions) {
            // One sprite serves for all stamps, because the recorder copies the vertices at each
            // draw. The 1000 quads share a texture and a blend, so they replay as a single run.
            stamp->setPosition(at);
            drawTree(recorder, stamp.get(), Affine::identity());
        }
        // The flipped rows make the bytes read back line up with those of the engine's render
        // texture for the pixel comparison.
        if (!minimal.build(recorder.quads, kDesign, true)) {
            state.SkipWithError("the minimal GL program does not build");
            return;
        }
        glGenTextures(1, &minimalColour);
        glBindTexture(GL_TEXTURE_2D, minimalColour);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // A null pointer reserves storage without filling it; bare() clears it before drawing.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 768, 1024, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glGenFramebuffers(1, &minimalFramebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, minimalFramebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, minimalColour, 0);
        // GL ES 2 leaves it to the driver whether this format can be rendered to, so it has to be
        // asked.
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            state.SkipWithError("the minimal framebuffer is incomplete");
            return;
        }
        // Allocated once here, so bare() does no allocation while it is timed.
        minimalPixels.resize(768 * 1024 * 4);
        ready = true;
    }
    // This body runs before the members are destroyed, so the stage still exists. The zero checks
    // avoid GL calls when setup stopped early.
    ~StampPass()
    {
        if (minimalFramebuffer) glDeleteFramebuffers(1, &minimalFramebuffer);
        if (minimalColour) glDeleteTextures(1, &minimalColour);
    }

    // The canvas restored to the snapshot, erased along the strokes, and read back.
    Image engine()
    {
        canvas->beginWithClear(kSnapshot.r, kSnapshot.g, kSnapshot.b, kSnapshot.a);
        for (Vec2 at : positions) {
            stamp->setPosition(at);
            canvas->draw(stamp.get());
        }
        canvas->end();
        return canvas->readPixels();
    }
    // Follows the same steps as engine(): clear, stamps, read-back. No glFinish is needed, since
    // glReadPixels into client memory waits for the drawing to complete.
    void bare()
    {
        glBindFramebuffer(GL_FRAMEBUFFER, minimalFramebuffer);
        glViewport(0, 0, 768, 1024);
        glDisable(GL_SCISSOR_TEST);
        glClearColor(kSnapshot.r, kSnapshot.g, kSnapshot.b, kSnapshot.a);
        glClear(GL_COLOR_BUFFER_BIT);
        minimal.draw();
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        glReadPixels(0, 0, 768, 1024, GL_RGBA, GL_UNSIGNED_BYTE, minimalPixels.data());
    }

    Stage stage;
    RefPtr<Texture> brush;
    RefPtr<Sprite> stamp;
    RefPtr<RenderTexture> canvas;
    std::vector<Vec2> positions;
    MinimalReplay minimal;
    GLuint minimalColour = 0, minimalFramebuffer = 0;
    std::vector<uint8_t> minimalPixels;
    bool ready = false;
};

void BM_EraseStampsEngineVsMinimal(benchmark::State& state)
{
    StampPass pass(state);
    if (!pass.ready) return;
    compare(
        state, [&] { benchmark::DoNotOptimize(pass.engine()); }, [&] { pass.bare(); });
    // Both sides run once more, untimed, for the comparison. Each begins with a clear, so nothing
    // from the timed iterations carries over into the pictures.
    const Image engine = pass.engine();
    pass.bare();
    state.counters["max_pixel_diff"] = largestChannelDifference(engine.rgba, pass.minimalPixels);
}
BENCHMARK(BM_EraseStampsEngineVsMinimal)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace
