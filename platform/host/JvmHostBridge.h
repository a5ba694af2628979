// The Java virtual machine the library runs in, when a Java host loaded it.
#pragma once

#include "platform/host/Jni.h"

#ifdef WEDDING_REAL_JNI
namespace platform::jvm {

// Stored by JNI_OnLoad; every host call finds its thread's environment through it.
void setJavaVm(JavaVM* vm);
JavaVM* getJavaVm();

}  // namespace platform::jvm
#endif
