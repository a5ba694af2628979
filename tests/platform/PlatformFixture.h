// A fresh engine clock and fresh platform stand-ins for each test, with engine messages captured.
#pragma once

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "platform/CallLog.h"
#include "platform/MessageBox.h"
#include "platform/OpenUrl.h"
#include "platform/host/HostActivity.h"
#include "platform/sdkbox/SimulatedAdNetwork.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Gives each test a reset director with a view and a running scene, and platform singletons put
// back to their starting state. Because those singletons outlive a test, they are reset both
// before and after it. Tests move time with frames() or seconds(), which step the engine and the
// ad network together, and then inspect the call log, the network or the captured messages.
class PlatformTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    void SetUp() override
    {
        director()->reset();
        stage::GLView::setDeviceFrameSize({1080, 1920});
        director()->setOpenGLView(stage::GLView::create("test"));
        director()->runWithScene(stage::Scene::create());
        resetPlatform();
        // Installed last, so messages logged by the preparation above are not captured.
        previousSink =
            stage::log::setSink([this](stage::log::Level, const std::string& message) { messages.push_back(message); });
    }
    void TearDown() override
    {
        // Restored first, because the installed sink writes into this object's messages and must
        // not be called once the object is gone.
        stage::log::setSink(previousSink);
        resetPlatform();
        director()->reset();
    }

    static stage::Director* director() { return stage::Director::getInstance(); }
    static platform::SimulatedAdNetwork& network() { return platform::SimulatedAdNetwork::instance(); }
    static platform::CallLog& callLog() { return platform::CallLog::instance(); }

    // Frames as the host runs them: the engine steps, then the ad network is ticked with its clock.
    static void frames(int n)
    {
        for (int i = 0; i < n; ++i) {
            director()->mainLoop(kFrame);
            network().tick(director()->getTotalTime());
        }
    }
    // Adding 0.5 rounds to the nearest frame, where a plain cast would drop one whenever the
    // product falls just short.
    static void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }

    std::vector<std::string> messages;

private:
    static void resetPlatform()
    {
        callLog().clear();
        network().reset();
        platform::hostActivity::reset();
        platform::setUrlOpener(nullptr);
        platform::setMessageBoxPresenter(nullptr);
    }
    stage::log::Sink previousSink;
};
