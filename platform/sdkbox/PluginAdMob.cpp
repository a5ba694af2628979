// The SDK surface over the simulated network: each call is recorded, then handed on.
#include "platform/sdkbox/PluginAdMob.h"

#include "platform/CallLog.h"
#include "platform/sdkbox/SimulatedAdNetwork.h"

namespace sdkbox {
namespace {

// Every call below ends in this one shared network, so the plugin keeps no state of its own.
platform::SimulatedAdNetwork& network() { return platform::SimulatedAdNetwork::instance(); }

void record(const char* name, std::vector<std::string> args = {})
{
    platform::CallLog::instance().record("ads", name, std::move(args));
}

}  // namespace

// Success here means loading has begun; ads become available on later ticks.
bool PluginAdMob::init()
{
    record("init");
    network().init();
    return true;
}

void PluginAdMob::setListener(AdMobListener* listener)
{
    record("setListener");
    network().setListener(listener);
}

// Unlike the other calls, this one leaves no entry in the call log.
AdMobListener* PluginAdMob::getListener() { return network().listener(); }

// Events that fall due while no listener is set are dropped, not kept for the next one.
void PluginAdMob::removeListener()
{
    record("removeListener");
    network().setListener(nullptr);
}

bool PluginAdMob::isAvailable(const std::string& name)
{
    record("isAvailable", {name});
    return network().isAvailable(name);
}

void PluginAdMob::show(const std::string& name)
{
    // Recorded even when the network then ignores the request.
    record("show", {name});
    network().show(name);
}

void PluginAdMob::hide(const std::string& name)
{
    record("hide", {name});
    network().hide(name);
}

void PluginAdMob::cache(const std::string& name)
{
    record("cache", {name});
    network().cache(name);
}

}  // namespace sdkbox
