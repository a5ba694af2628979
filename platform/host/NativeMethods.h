// The library's native methods that the host activity calls with one int; the game defines them.
#pragma once

#include "platform/host/HostActivity.h"
#include "platform/host/Jni.h"

#include <string>

extern "C" {
JNIEXPORT void JNICALL Java_com_solvene_wedding_AppActivity_checkBanner(JNIEnv* env, jclass cls, jint value);
JNIEXPORT void JNICALL Java_com_solvene_wedding_AppActivity_adSourceReady(JNIEnv* env, jclass cls, jint value);
}

namespace platform {

// The host calling native method `name` ("checkBanner" or "adSourceReady"); false for any other name.
// Inline so the references to the game's definitions sit in the host's code, which links before the game.
inline bool callNative(const std::string& name, int value)
{
    using NativeMethod = void (*)(JNIEnv*, jclass, jint);
    NativeMethod method = nullptr;
    if (name == "checkBanner")
        method = &Java_com_solvene_wedding_AppActivity_checkBanner;
    else if (name == "adSourceReady")
        method = &Java_com_solvene_wedding_AppActivity_adSourceReady;
    if (!method) return false;
    method(hostActivity::env(), hostActivity::activityClass(), value);
    return true;
}

}  // namespace platform
