// Looking up the host activity's static methods, the way the library's callers expect to.
#pragma once

#include "platform/host/Jni.h"

struct JniMethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;   // a local reference: DeleteLocalRef it after the call
    jmethodID methodID = nullptr;
};

class JniHelper {
public:
    // False, with `info` untouched and nothing logged, when the host has no such class, method or
    // signature: callers skip the call silently.
    static bool getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature);
};
