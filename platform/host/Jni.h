// The JNI types and environment calls the library uses. Built for a Java host (WEDDING_REAL_JNI),
// they are the real <jni.h>; otherwise a stand-in of the same shape, answered in-process by
// HostActivityStandIn.cpp, so the game's code is the same on both.
#pragma once

#ifdef WEDDING_REAL_JNI
#include <jni.h>
#else

#include <cstdint>

#define JNIEXPORT __attribute__((visibility("default")))
#define JNICALL

class _jobject {
public:
    virtual ~_jobject() = default;
};
class _jclass : public _jobject {};
class _jstring : public _jobject {};
struct _jmethodID;

using jobject = _jobject*;
using jclass = _jclass*;
using jstring = _jstring*;
using jmethodID = _jmethodID*;
using jint = int32_t;

// The host activity's side of every call; defined with the host stand-in (HostActivityStandIn.cpp).
class JNIEnv {
public:
    // A local reference to a new Java string; give it back with DeleteLocalRef.
    jstring NewStringUTF(const char* utf8);
    // Frees a local reference (class or string); an unknown reference is reported, not freed.
    void DeleteLocalRef(jobject ref);
    void CallStaticVoidMethod(jclass cls, jmethodID method);
    void CallStaticVoidMethod(jclass cls, jmethodID method, jstring argument);
};

#endif  // WEDDING_REAL_JNI
