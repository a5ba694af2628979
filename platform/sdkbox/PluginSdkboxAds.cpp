// The umbrella plugin has nothing to simulate; its start is only recorded.
#include "platform/sdkbox/PluginSdkboxAds.h"

#include "platform/CallLog.h"

namespace sdkbox {

bool PluginSdkboxAds::init()
{
    platform::CallLog::instance().record("ads", "PluginSdkboxAds.init");
    return true;
}

}  // namespace sdkbox
