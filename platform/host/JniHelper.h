// Looking up the host activity's static methods, the way the library's callers expect to.
#pragma once

#include "platform/host/Jni.h"

struct JniMethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;  // a local reference: DeleteLocalRef it after the call
    jmethodID methodID = nullptr;
};

class JniHelper {
public:
    // False, with `info` untouched, when the host has no such class, method or signature:
    // callers skip the call. A Java host reports each missing one once.
    static bool getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature);
    // After a call into the host: a Java exception the call threw is reported (once per method)
    // and cleared, so it cannot break the next call. True when there was one.
    static bool clearException(JNIEnv* env, const char* methodName);
};
