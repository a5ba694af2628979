// The game as the native library of a Java host activity: the entry points the host calls
// (lifecycle, frames, touches, the back key) beside the game's own native methods.
// Built only into libwedding.so (WEDDING_REAL_JNI); docs/jni.md describes the contract.
#include "engine/audio/AudioBackend.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/render/gl/GLRenderer.h"
#include "engine/render/gl/HeadlessContext.h"
#include "game/app/HostHooks.h"
#include "hosts/common/AppBootstrap.h"
#include "hosts/common/SceneQuery.h"
#include "hosts/common/TouchInput.h"
#include "hosts/headless/DiscardingRenderer.h"
#include "platform/host/JvmHostBridge.h"

#include <jni.h>

#include <memory>
#include <mutex>
#include <string>

namespace {

// Android's MotionEvent actions.
constexpr jint kActionDown = 0;
constexpr jint kActionUp = 1;
constexpr jint kActionMove = 2;
constexpr jint kActionCancel = 3;

struct Library {
    bool running = false;
    std::unique_ptr<stage::HeadlessContext> context;
    std::unique_ptr<stage::GLRenderer> renderer;
    std::unique_ptr<hosts::DiscardingRenderer> frameRenderer;
    hosts::TouchInput finger;
    std::mutex messagesLock;  // the engine logs on the game thread; the host may read from another
    std::string messages;
};

Library& library()
{
    static Library instance;
    return instance;
}

std::string toString(JNIEnv* env, jstring text)
{
    if (!text) return {};
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (!chars) return {};
    std::string out(chars);
    env->ReleaseStringUTFChars(text, chars);
    return out;
}

void shutDown()
{
    Library& lib = library();
    if (!lib.running) return;
    lib.running = false;
    hosts::shutDownApp();
    lib.frameRenderer.reset();
    lib.renderer.reset();
    lib.context.reset();
    stage::log::setSink(nullptr);
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*)
{
    platform::jvm::setJavaVm(vm);
    return JNI_VERSION_1_6;
}

// Sets the game up on a `width` x `height` pixel screen and launches it. Without a GL surface of
// the host's, the screen is an offscreen buffer (render textures and the share still get pixels).
// False, with the reason in nativeTakeMessages(), when it cannot start.
JNIEXPORT jboolean JNICALL Java_com_solvene_wedding_AppActivity_nativeInit(JNIEnv* env, jclass, jint width, jint height,
                                                                           jstring resourceDir, jstring writableDir,
                                                                           jlong seed)
{
    shutDown();
    Library& lib = library();
    stage::log::setSink([](stage::log::Level level, const std::string& message) {
        const char* prefix = level == stage::log::Level::Error     ? "error: "
                             : level == stage::log::Level::Warning ? "warning: "
                                                                   : "";
        fprintf(stderr, "wedding: %s%s\n", prefix, message.c_str());
        std::lock_guard<std::mutex> hold(library().messagesLock);
        library().messages += prefix + message + "\n";
    });
    hosts::AppConfig config;
    config.screen = {width, height};
    config.resourceDir = toString(env, resourceDir);
    config.writableDir = toString(env, writableDir);
    config.seed = static_cast<uint64_t>(seed);
    config.adPlacements = {};  // ads come from the host's fallbacks
    std::string error;
    if (width <= 0 || height <= 0 || config.resourceDir.empty() || !hosts::prepareApp(config, error)) {
        stage::log::error("cannot start: " +
                          (error.empty() ? std::string("bad screen size or resource folder") : error));
        return JNI_FALSE;
    }
    lib.context = stage::HeadlessContext::create(width, height);
    if (!lib.context->ok()) {
        stage::log::error("cannot start: " + lib.context->error());
        hosts::shutDownApp();
        return JNI_FALSE;
    }
    stage::GLRendererOptions options;
    options.viewportWidth = width;
    options.viewportHeight = height;
    options.designSize = stage::Director::getInstance()->getDesignSize();
    options.screenFramebuffer = lib.context->getFramebuffer();
    lib.renderer = std::make_unique<stage::GLRenderer>(options);
    if (!lib.renderer->ok()) {
        stage::log::error("cannot start: " + lib.renderer->error());
        lib.renderer.reset();
        lib.context.reset();
        hosts::shutDownApp();
        return JNI_FALSE;
    }
    lib.frameRenderer = std::make_unique<hosts::DiscardingRenderer>(lib.renderer.get());
    stage::Director::getInstance()->setRenderer(lib.frameRenderer.get());
    lib.running = hosts::launchApp();
    return lib.running ? JNI_TRUE : JNI_FALSE;
}

// Runs `frames` frames of 1/60 s.
JNIEXPORT void JNICALL Java_com_solvene_wedding_AppActivity_nativeStep(JNIEnv*, jclass, jint frames)
{
    if (!library().running) return;
    for (jint i = 0; i < frames; ++i) hosts::stepApp();
}

// One touch event in window pixels (origin top left), with a MotionEvent action.
JNIEXPORT void JNICALL Java_com_solvene_wedding_AppActivity_nativeTouch(JNIEnv*, jclass, jint action, jfloat x,
                                                                        jfloat y)
{
    Library& lib = library();
    if (!lib.running) return;
    const stage::Vec2 at{x, y};
    switch (action) {
    case kActionDown: lib.finger.down(at); break;
    case kActionMove: lib.finger.move(at); break;
    case kActionUp: lib.finger.up(at); break;
    case kActionCancel: lib.finger.cancel(); break;
    default: stage::log::warn("touch with unknown action " + std::to_string(action) + " ignored"); break;
    }
}

// The back key, pressed and released.
JNIEXPORT void JNICALL Java_com_solvene_wedding_AppActivity_nativeBackKey(JNIEnv*, jclass)
{
    if (!library().running) return;
    auto* dispatcher = stage::Director::getInstance()->getEventDispatcher();
    dispatcher->dispatchKey(stage::KeyCode::BACK, true);
    dispatcher->dispatchKey(stage::KeyCode::BACK, false);
}

JNIEXPORT void JNICALL Java_com_solvene_wedding_AppActivity_nativePause(JNIEnv*, jclass)
{
    if (library().running) hooks::enterBackground();
}

JNIEXPORT void JNICALL Java_com_solvene_wedding_AppActivity_nativeResume(JNIEnv*, jclass)
{
    if (library().running) hooks::enterForeground();
}

JNIEXPORT void JNICALL Java_com_solvene_wedding_AppActivity_nativeShutdown(JNIEnv*, jclass) { shutDown(); }

// Diagnostics for the host's log and its tests: the running scene's class, the game's globals
// as JSON, and the engine's messages since the last call.
JNIEXPORT jstring JNICALL Java_com_solvene_wedding_AppActivity_nativeSceneName(JNIEnv* env, jclass)
{
    return env->NewStringUTF(library().running ? hosts::runningSceneClass().c_str() : "");
}

JNIEXPORT jstring JNICALL Java_com_solvene_wedding_AppActivity_nativeGlobalsJson(JNIEnv* env, jclass)
{
    return env->NewStringUTF(hooks::globalsJson().c_str());
}

JNIEXPORT jstring JNICALL Java_com_solvene_wedding_AppActivity_nativeTakeMessages(JNIEnv* env, jclass)
{
    std::string out;
    {
        std::lock_guard<std::mutex> hold(library().messagesLock);
        out.swap(library().messages);
    }
    return env->NewStringUTF(out.c_str());
}

}  // extern "C"
