// The ad SDK's umbrella plugin; the game only initialises it.
#pragma once

namespace sdkbox {

class PluginSdkboxAds {
public:
    static bool init();
};

}  // namespace sdkbox
