// The host activity on platforms without Java: the JNI surface the library calls, answered in-process.
// Each call is recorded and handed to the installed behaviour. A real Android build replaces this file
// (and Jni.h) with <jni.h> and the engine's JNI helper; nothing else changes.
#include "platform/host/HostActivity.h"
#include "platform/host/JniHelper.h"

#include "engine/base/Log.h"
#include "platform/CallLog.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

// Answers static host calls in-process from a fixed method table and one shared state: the
// installed behaviour, the removed names and the live references. A caller first looks a method up
// by class, name and signature, which yields a table entry as the id and a fresh class reference.
// The call then checks both, records itself in the call log and runs the matching behaviour
// function if one is installed. References go back through DeleteLocalRef; reset frees whatever
// remains.
enum class HostMethod { ShowBanner, HideBanner, ShowInterstitialAd, PlayTo, ShareTo };

struct _jmethodID {
    const char* name;
    const char* signature;
    HostMethod method;
};

namespace platform {
namespace {

constexpr const char* kNoArguments = "()V";
constexpr const char* kOneString = "(Ljava/lang/String;)V";

// The address of an entry is the method id handed to callers, so entries must stay in place. Names
// match by exact case.
_jmethodID kMethods[] = {
    {"showBanner", kNoArguments, HostMethod::ShowBanner},
    {"hideBanner", kNoArguments, HostMethod::HideBanner},
    {"showInterstitialAd", kNoArguments, HostMethod::ShowInterstitialAd},
    {"PlayTo", kNoArguments, HostMethod::PlayTo},
    {"ShareTo", kOneString, HostMethod::ShareTo},
};

class ActivityClass final : public _jclass {};
class HostString final : public _jstring {
public:
    explicit HostString(std::string text) : text(std::move(text)) {}
    std::string text;
};

// Owns each object in localRefs; globalClass is a plain member and must never be deleted or put in
// that set.
struct HostState {
    std::unique_ptr<HostActivityBehaviour> behaviour;
    std::set<std::string> removedMethods;
    std::set<jobject> localRefs;
    ActivityClass globalClass;  // what native methods receive; never freed
    JNIEnv env;
};

HostState& state()
{
    static HostState host;
    return host;
}

bool isActivityClass(jclass cls)
{
    // The set lookup comes first, so a pointer that is no longer live never reaches dynamic_cast.
    return cls == &state().globalClass || (state().localRefs.count(cls) && dynamic_cast<ActivityClass*>(cls));
}

const _jmethodID* findMethod(jmethodID method)
{
    // Compares addresses without reading through the given id, so a null or foreign id simply
    // yields null.
    for (const _jmethodID& known : kMethods)
        if (&known == method) return &known;
    return nullptr;
}

// Checks the call the way the JVM would; a bad call is a programming error in the library, so it is logged.
const _jmethodID* checkedMethod(jclass cls, jmethodID method, const char* signature)
{
    const _jmethodID* known = findMethod(method);
    if (!known || !isActivityClass(cls)) {
        stage::log::error("host call with an unknown class or method id");
        return nullptr;
    }
    // Each call overload passes its own signature, so calling ShareTo without a string stops here,
    // before anything is recorded.
    if (std::strcmp(known->signature, signature) != 0) {
        stage::log::error(std::string("host method ") + known->name + " called with the wrong arguments");
        return nullptr;
    }
    return known;
}

void perform(const _jmethodID& method, const std::string* argument)
{
    std::vector<std::string> args;
    if (argument) args.push_back(*argument);
    // Recorded before the behaviour is looked at, so calls show up in the log even with none
    // installed.
    CallLog::instance().record("host", method.name, args);
    HostActivityBehaviour* behaviour = state().behaviour.get();
    if (!behaviour) return;
    switch (method.method) {
    case HostMethod::ShowBanner: behaviour->showBanner(); break;
    case HostMethod::HideBanner: behaviour->hideBanner(); break;
    case HostMethod::ShowInterstitialAd: behaviour->showInterstitialAd(); break;
    case HostMethod::PlayTo: behaviour->playTo(); break;
    case HostMethod::ShareTo: behaviour->shareTo(argument ? *argument : std::string()); break;
    }
}

}  // namespace

namespace hostActivity {

void setBehaviour(std::unique_ptr<HostActivityBehaviour> behaviour) { state().behaviour = std::move(behaviour); }

// Affects later lookups; a method id obtained earlier still works.
void removeMethod(const std::string& name) { state().removedMethods.insert(name); }

void reset()
{
    HostState& host = state();
    host.behaviour.reset();
    host.removedMethods.clear();
    for (jobject ref : host.localRefs) delete ref;
    host.localRefs.clear();
}

size_t liveLocalRefs() { return state().localRefs.size(); }

JNIEnv* env() { return &state().env; }

jclass activityClass() { return &state().globalClass; }

}  // namespace hostActivity
}  // namespace platform

using platform::state;

bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature)
{
    if (!className || !methodName || !signature) return false;
    if (std::strcmp(className, platform::kHostActivityClass) != 0) return false;
    // Tested on each lookup, so a removed method is found again after reset.
    if (state().removedMethods.count(methodName)) return false;
    for (_jmethodID& method : platform::kMethods) {
        if (std::strcmp(method.name, methodName) != 0 || std::strcmp(method.signature, signature) != 0) continue;
        // Every successful lookup allocates a new class reference, which counts in liveLocalRefs
        // until the caller deletes it.
        auto* cls = new platform::ActivityClass;
        state().localRefs.insert(cls);
        info.env = &state().env;
        info.classID = cls;
        info.methodID = &method;
        return true;
    }
    return false;
}

bool JniHelper::clearException(JNIEnv*, const char*) { return false; }  // the stand-in never throws

jstring JNIEnv::NewStringUTF(const char* utf8)
{
    if (!utf8) return nullptr;
    auto* text = new platform::HostString(utf8);
    state().localRefs.insert(text);
    return text;
}

void JNIEnv::DeleteLocalRef(jobject ref)
{
    // The global class lives inside the shared state, so deleting it would free memory that was
    // never allocated on its own.
    if (!ref || ref == &state().globalClass) return;
    // Erasing first makes a second delete of the same reference end in a log line instead of a
    // double free.
    if (state().localRefs.erase(ref) == 0) {
        stage::log::error("DeleteLocalRef of a reference that is not live");
        return;
    }
    delete ref;
}

void JNIEnv::CallStaticVoidMethod(jclass cls, jmethodID method)
{
    if (const _jmethodID* known = platform::checkedMethod(cls, method, platform::kNoArguments))
        platform::perform(*known, nullptr);
}

// A null string is accepted and becomes one empty argument, so the log still shows an argument for
// the call.
void JNIEnv::CallStaticVoidMethod(jclass cls, jmethodID method, jstring argument)
{
    const _jmethodID* known = platform::checkedMethod(cls, method, platform::kOneString);
    if (!known) return;
    std::string text;
    if (argument) {
        // Liveness first: a freed reference must not be looked into.
        auto* string = state().localRefs.count(argument) ? dynamic_cast<platform::HostString*>(argument) : nullptr;
        if (!string) {
            stage::log::error(std::string("host method ") + known->name + " given a string that is not live");
            return;
        }
        text = string->text;
    }
    platform::perform(*known, &text);
}
