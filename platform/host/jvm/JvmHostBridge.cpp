// The host activity on a Java virtual machine: the library's calls go through the real JNI.
// Built only into the shared library a Java host loads (WEDDING_REAL_JNI).
#include "platform/host/JvmHostBridge.h"

#include "engine/base/Log.h"
#include "platform/host/HostActivity.h"
#include "platform/host/JniHelper.h"

#include <atomic>
#include <string>

namespace {

std::atomic<JavaVM*> javaVm{nullptr};

// The calling thread's environment; a thread the JVM does not know (a phone's game thread) is
// attached first, as a daemon so it never holds the JVM open.
JNIEnv* currentEnv()
{
    JavaVM* vm = javaVm.load();
    if (!vm) return nullptr;
    void* env = nullptr;
    const jint status = vm->GetEnv(&env, JNI_VERSION_1_6);
    if (status == JNI_OK) return static_cast<JNIEnv*>(env);
    if (status == JNI_EDETACHED && vm->AttachCurrentThreadAsDaemon(&env, nullptr) == JNI_OK)
        return static_cast<JNIEnv*>(env);
    return nullptr;
}

// An exception pending from before is not ours to leave behind; clear it and say so.
void clearStaleException(JNIEnv* env)
{
    if (!env->ExceptionCheck()) return;
    env->ExceptionClear();
    stage::log::warn("host activity: a Java exception was pending before a call; cleared");
}

}  // namespace

namespace platform::jvm {

void setJavaVm(JavaVM* vm) { javaVm.store(vm); }
JavaVM* getJavaVm() { return javaVm.load(); }

}  // namespace platform::jvm

namespace platform::hostActivity {

// The stand-in's test knob; a Java host has nothing of the kind.
void reset() {}  // nothing to forget: the Java side is the real host

}  // namespace platform::hostActivity

bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature)
{
    if (!className || !methodName || !signature) return false;
    JNIEnv* env = currentEnv();
    if (!env) {
        stage::log::warnOnce("jni-no-vm", "host activity: no Java VM; host calls are skipped");
        return false;
    }
    clearStaleException(env);
    jclass cls = env->FindClass(className);
    if (!cls) {
        env->ExceptionClear();
        stage::log::warnOnce(std::string("jni-class:") + className,
                             std::string("host activity class ") + className + " not found; its calls are skipped");
        return false;
    }
    jmethodID method = env->GetStaticMethodID(cls, methodName, signature);
    if (!method) {
        env->ExceptionClear();
        env->DeleteLocalRef(cls);
        stage::log::warnOnce(std::string("jni-method:") + methodName + signature,
                             std::string("host activity has no static method ") + methodName + signature +
                                 "; the call is skipped");
        return false;
    }
    info.env = env;
    info.classID = cls;
    info.methodID = method;
    return true;
}

bool JniHelper::clearException(JNIEnv* env, const char* methodName)
{
    if (!env || !env->ExceptionCheck()) return false;
    env->ExceptionDescribe();  // prints the Java stack trace on stderr, and clears it
    env->ExceptionClear();
    const std::string name = methodName ? methodName : "?";
    stage::log::warnOnce("jni-exception:" + name,
                         "host method " + name + " threw a Java exception; cleared, the game goes on");
    return true;
}
