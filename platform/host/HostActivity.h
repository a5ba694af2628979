// What the host activity does with the library's calls, and the knobs tests and hosts turn.
#pragma once

#include "platform/host/Jni.h"

#include <cstddef>
#include <memory>
#include <string>

namespace platform {

// The Java class the stand-in answers for.
inline constexpr const char* kHostActivityClass = "com/solvene/wedding/AppActivity";

// One function per host method; the default does nothing (the call is recorded either way).
class HostActivityBehaviour {
public:
    virtual ~HostActivityBehaviour() = default;
    virtual void showBanner() {}
    virtual void hideBanner() {}
    virtual void showInterstitialAd() {}
    virtual void playTo() {}
    virtual void shareTo(const std::string& fileName) {}
};

namespace hostActivity {

// Null goes back to record-only (headless).
void setBehaviour(std::unique_ptr<HostActivityBehaviour> behaviour);
// Makes the host lack a method, as an older host activity would (tests).
void removeMethod(const std::string& name);
// All methods back, record-only behaviour, every local reference forgotten (tests).
void reset();
// Local references handed out and not yet deleted.
size_t liveLocalRefs();

// What the host passes to the library's native methods.
JNIEnv* env();
jclass activityClass();

}  // namespace hostActivity
}  // namespace platform
