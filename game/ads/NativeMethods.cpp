// The library's native methods, called by the host activity with one int.
#include "platform/host/NativeMethods.h"
#include "game/app/GameState.h"

extern "C" {

void Java_com_solvene_wedding_AppActivity_checkBanner(JNIEnv*, jclass, jint value)
{
    if (value == 1) isStrip = true;
}

void Java_com_solvene_wedding_AppActivity_adSourceReady(JNIEnv*, jclass, jint value)
{
    if (value == 1) {
        isStrip = true;
        isFbBanner = true;
    } else if (value == 2) {
        isFbFullAd = true;
    }
}

}  // extern "C"
