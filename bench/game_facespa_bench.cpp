// The face spa at 1080 x 1920 on a headless GPU: one touch-moved event of 40 units with the
// applicator (40 erase stamps, the flush, the coverage walk) against a bare GL ES 2 loop drawing
// the same 40 stamps into a 768 x 1024 target; and the frame that builds the scene, with the
// texture cache warm and cold. Both sides of the comparison end with glFinish, so the GPU work
// is inside the time; engine_ms, minimal_ms and their ratio are medians of interleaved runs.
#include "engine/audio/AudioBackend.h"
#include "engine/director/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/render/gl/GLRenderer.h"
#include "engine/render/gl/HeadlessContext.h"
#include "game/activities/styling/FaceSpa.h"
#include "game/app/HostHooks.h"
#include "hosts/common/AppBootstrap.h"
#include "hosts/common/SceneQuery.h"
#include "hosts/common/TouchInput.h"
#include "hosts/headless/DiscardingRenderer.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace stage;

namespace {

constexpr int kWidth = 1080, kHeight = 1920;

double millisecondsOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values)
{
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The game launched as the headless host launches it, on a GPU, and entered at the face spa.
struct SpaStage {
    explicit SpaStage(benchmark::State& state)
    {
        hosts::AppConfig config;
        config.screen = {kWidth, kHeight};
        config.resourceDir = WEDDING_RESOURCE_DIR;
        config.writableDir = (std::filesystem::temp_directory_path() / "facespa-bench").string();
        config.adPlacements = {"home", "top_banner", "gameover"};
        std::string error;
        if (!hosts::prepareApp(config, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        context = HeadlessContext::create(kWidth, kHeight);
        if (!context->ok()) {
            state.SkipWithError(context->error().c_str());
            return;
        }
        GLRendererOptions options;
        options.viewportWidth = kWidth;
        options.viewportHeight = kHeight;
        options.designSize = {768, 1024};
        options.screenFramebuffer = context->getFramebuffer();
        gpu = std::make_unique<GLRenderer>(options);
        if (!gpu->ok()) {
            state.SkipWithError(gpu->error().c_str());
            return;
        }
        frames = std::make_unique<hosts::DiscardingRenderer>(gpu.get());
        Director::getInstance()->setRenderer(frames.get());
        if (!hosts::launchApp()) {
            state.SkipWithError("the game did not launch");
            return;
        }
        step(127);
        hooks::route(6);
        for (int i = 0; i < 600 && hosts::runningSceneClass() != "FaceSpa"; ++i) step(1);
        spa = dynamic_cast<FaceSpa*>(hosts::mainLayer());
        if (!spa) state.SkipWithError("the face spa did not open");
    }
    ~SpaStage()
    {
        hosts::shutDownApp();
        frames.reset();
        gpu.reset();
        context.reset();
    }
    static void step(int n)
    {
        for (int i = 0; i < n; ++i) hosts::stepApp();
    }
    void down(Vec2 p)
    {
        finger.down(hosts::designToWindow(p));
        step(1);
    }
    void move(Vec2 p)
    {
        finger.move(hosts::designToWindow(p));
        step(1);
    }
    void up(Vec2 p)
    {
        finger.up(hosts::designToWindow(p));
        step(1);
    }
    // Soap, rinse and towel, so the applicator is offered.
    void playToThePack()
    {
        const Vec2 blobs[19] = {{261, 750}, {284, 775}, {325, 801}, {384, 811}, {303, 578}, {271, 792}, {358, 832},
                                {313, 835}, {261, 576}, {229, 572}, {429, 587}, {239, 646}, {460, 587}, {466, 632},
                                {273, 604}, {494, 588}, {226, 603}, {401, 831}, {428, 796}};
        down({260, 202});
        for (Vec2 b : blobs) move({b.x, b.y - 100});
        up({428, 696});
        step(30);
        down({532, 177});
        for (Vec2 b : blobs) move({b.x - 65, b.y - 70});
        up({363, 726});
        step(150);
        down({397, 170});
        for (int i = 0; i < 81; ++i) move({406.0f + static_cast<float>(i % 2), 594});
        up({406, 594});
        step(150);
    }

    std::unique_ptr<HeadlessContext> context;
    std::unique_ptr<GLRenderer> gpu;
    std::unique_ptr<hosts::DiscardingRenderer> frames;
    hosts::TouchInput finger;
    FaceSpa* spa = nullptr;
};

// ---- the bare loop: 40 rotated quads of the brush, erase blend, into a 768 x 1024 target -------

const char* const kVertex = R"(#version 100
attribute vec2 a_position;
attribute vec2 a_texCoord;
varying vec2 v_texCoord;
void main()
{
    gl_Position = vec4(a_position, 0.0, 1.0);
    v_texCoord = a_texCoord;
}
)";
const char* const kFragment = R"(#version 100
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;
void main() { gl_FragColor = texture2D(u_texture, v_texCoord); }
)";

GLuint compile(GLenum type, const char* source)
{
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    return ok ? shader : 0;
}

struct BareStamps {
    bool build(const Image& brush)
    {
        const GLuint vs = compile(GL_VERTEX_SHADER, kVertex), fs = compile(GL_FRAGMENT_SHADER, kFragment);
        if (!vs || !fs) return false;
        program = glCreateProgram();
        glAttachShader(program, vs);
        glAttachShader(program, fs);
        glBindAttribLocation(program, 0, "a_position");
        glBindAttribLocation(program, 1, "a_texCoord");
        glLinkProgram(program);
        glDeleteShader(vs);
        glDeleteShader(fs);
        GLint linked = GL_FALSE;
        glGetProgramiv(program, GL_LINK_STATUS, &linked);
        if (!linked) return false;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, brush.width, brush.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     brush.rgba.data());
        glGenTextures(1, &target);
        glBindTexture(GL_TEXTURE_2D, target);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 768, 1024, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target, 0);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) return false;
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glGenBuffers(1, &buffer);
        size = {static_cast<float>(brush.width) * 1.5f, static_cast<float>(brush.height) * 1.5f};
        return true;
    }
    ~BareStamps()
    {
        if (buffer) glDeleteBuffers(1, &buffer);
        if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
        if (target) glDeleteTextures(1, &target);
        if (texture) glDeleteTextures(1, &texture);
        if (program) glDeleteProgram(program);
    }
    // The same work per event as the game: 40 stamps one unit apart, each at its own angle.
    void stamp(Vec2 from, Vec2 to, unsigned seed)
    {
        vertices.clear();
        const float d = std::hypot(to.x - from.x, to.y - from.y);
        for (int i = 0; static_cast<float>(i) < d; ++i) {
            const float t = static_cast<float>(i) / d;
            const float cx = from.x + t * (to.x - from.x) - 100, cy = from.y + t * (to.y - from.y) + 125;
            const float angle = static_cast<float>((seed * 2654435761u + static_cast<unsigned>(i) * 40503u) % 361u) *
                                3.14159265f / 180;
            const float c = std::cos(angle), s = std::sin(angle);
            const float corners[4][4] = {{-0.5f, -0.5f, 0, 1}, {0.5f, -0.5f, 1, 1}, {0.5f, 0.5f, 1, 0}, {-0.5f, 0.5f, 0, 0}};
            const int order[6] = {0, 1, 2, 0, 2, 3};
            for (int k : order) {
                const float x = corners[k][0] * size.width, y = corners[k][1] * size.height;
                const float px = cx + x * c + y * s, py = cy - x * s + y * c;
                vertices.insert(vertices.end(), {px / 384 - 1, py / 512 - 1, corners[k][2], corners[k][3]});
            }
        }
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(0, 0, 768, 1024);
        glUseProgram(program);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                     GL_STREAM_DRAW);
        glEnableVertexAttribArray(0);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float),
                              reinterpret_cast<const void*>(2 * sizeof(float)));
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size() / 4));
        glFinish();
    }

    GLuint program = 0, texture = 0, target = 0, framebuffer = 0, buffer = 0;
    Size size;
    std::vector<float> vertices;
};

void BM_ApplicatorMoveOf40UnitsEngineVsMinimal(benchmark::State& state)
{
    SpaStage spa(state);
    if (!spa.spa) return;
    spa.playToThePack();
    if (spa.spa->currentPanelStage() != 3) {
        state.SkipWithError("the applicator is not offered");
        return;
    }
    const std::string brushPath = FileUtils::getInstance()->fullPathForFilename("BurnSprite.png");
    const Image brush = Image::decode(FileUtils::getInstance()->getDataFromFile(brushPath));
    BareStamps bare;
    if (brush.empty() || !bare.build(brush)) {
        state.SkipWithError("the bare loop does not build");
        return;
    }
    // Over the chest, below every face point: each move walks all 39 and removes none.
    const Vec2 left{300, 300}, right{340, 300};
    spa.down({253, 231});
    spa.move(left);
    std::vector<double> engineTimes, minimalTimes;
    bool toRight = true, engineFirst = true;
    unsigned seed = 1;
    for (auto _ : state) {
        const Vec2 to = toRight ? right : left;
        const Vec2 from = toRight ? left : right;
        const Vec2 window = hosts::designToWindow(to);
        for (int side = 0; side < 2; ++side) {
            if ((side == 0) == engineFirst)
                engineTimes.push_back(millisecondsOf([&] {
                    spa.finger.move(window);  // the touch-moved handler runs as the event is delivered
                    glFinish();
                }));
            else
                minimalTimes.push_back(millisecondsOf([&] { bare.stamp(from, to, seed++); }));
        }
        toRight = !toRight;
        engineFirst = !engineFirst;
    }
    const double e = median(engineTimes), m = median(minimalTimes);
    state.counters["engine_ms"] = e;
    state.counters["minimal_ms"] = m;
    state.counters["ratio"] = m > 0 ? e / m : 0;
    state.counters["checkpoints_left"] = static_cast<double>(spa.spa->remainingCheckpoints());
    spa.up(left);
}
BENCHMARK(BM_ApplicatorMoveOf40UnitsEngineVsMinimal)->Unit(benchmark::kMillisecond)->MinTime(2);

// The frame in which the router builds the face spa and it starts running.
void buildFrame(benchmark::State& state, bool cold)
{
    SpaStage spa(state);
    if (!spa.spa) return;
    std::vector<double> times, before;
    for (auto _ : state) {
        state.PauseTiming();
        hooks::route(0);
        for (int i = 0; i < 600 && hosts::runningSceneClass() != "LevelScreen"; ++i) SpaStage::step(1);
        if (cold) TextureCache::getInstance()->removeAllTextures();
        hooks::route(6);
        for (int i = 0; i < 60 && hosts::runningSceneClass() != "Loading"; ++i) SpaStage::step(1);
        // Each frame of the loading pass, timed; the one after which the face spa runs is kept.
        int guard = 0;
        double previous = 0;
        while (hosts::runningSceneClass() == "Loading" && guard++ < 600) {
            state.ResumeTiming();
            const auto start = std::chrono::steady_clock::now();
            SpaStage::step(1);
            glFinish();
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            state.PauseTiming();
            if (hosts::runningSceneClass() == "FaceSpa") {
                times.push_back(ms);
                before.push_back(previous);
            }
            previous = ms;
        }
        state.ResumeTiming();
    }
    state.counters["build_frame_ms"] = median(times);
    state.counters["frame_before_ms"] = median(before);
}

void BM_FaceSpaBuildFrameWarm(benchmark::State& state) { buildFrame(state, false); }
void BM_FaceSpaBuildFrameCold(benchmark::State& state) { buildFrame(state, true); }
BENCHMARK(BM_FaceSpaBuildFrameWarm)->Unit(benchmark::kMillisecond)->Iterations(8);
BENCHMARK(BM_FaceSpaBuildFrameCold)->Unit(benchmark::kMillisecond)->Iterations(8);

}  // namespace
