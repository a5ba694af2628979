// A fresh engine clock and audio engine per test, engine warnings captured, and a folder of sound files.
#pragma once

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// Tests derive from this and drive time by hand through frames. The director, file utilities,
// audio engine and log are process-wide, so they are reset both before and after each test to keep
// one test's state out of the next.
class AudioTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    void SetUp() override
    {
        director()->reset();
        stage::GLView::setDeviceFrameSize({1080, 1920});
        director()->setOpenGLView(stage::GLView::create("test"));
        director()->runWithScene(stage::Scene::create());
        // Forgets which once-only warnings were already logged, so a test can expect one that an
        // earlier test also caused.
        stage::log::resetOnce();
        // The sink captures this fixture, so TearDown must put the previous one back before the
        // object is destroyed. Info messages are dropped; the other levels are kept.
        previousSink = stage::log::setSink([this](stage::log::Level level, const std::string& message) {
            if (level != stage::log::Level::Info) warnings.push_back(message);
        });
        soundDir = std::filesystem::path(testing::TempDir()) / ("audio_" + testFolderName());
        std::filesystem::create_directories(soundDir);
        stage::FileUtils::getInstance()->reset();
        stage::FileUtils::getInstance()->setResourceRoot(soundDir.string());
        stage::AudioEngine::setInstance(nullptr);
        stage::AudioEngine::setFileResolver(nullptr);
        stage::AudioEngine::setClock(nullptr);
    }
    void TearDown() override
    {
        stage::AudioEngine::setInstance(nullptr);
        stage::AudioEngine::setFileResolver(nullptr);
        stage::AudioEngine::setClock(nullptr);
        stage::FileUtils::getInstance()->reset();
        stage::FileUtils::getInstance()->setResourceRoot("");
        // Restored after the engine is taken down, so warnings logged during that step are still
        // captured.
        stage::log::setSink(previousSink);
        std::filesystem::remove_all(soundDir);
        director()->reset();
    }

    static stage::Director* director() { return stage::Director::getInstance(); }
    // Suite and test: suites share test names (MixerTest.X, RecorderTest.X), and ctest -j runs
    // them at once. Parameterised names' slashes would make subfolders.
    static std::string testFolderName()
    {
        // Google Test returns null here when no test is running, so call this only from SetUp, a
        // test body or TearDown. A test "Fades/2" in suite "MixerTest" gives "MixerTest.Fades_2".
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "." + test->name();
        for (char& c : name)
            if (c == '/') c = '_';
        return name;
    }
    static void frames(int n)
    {
        // Runs the main loop in fixed steps without waiting for real time: frames(60) advances it
        // by one second.
        for (int i = 0; i < n; ++i) director()->mainLoop(kFrame);
    }

    // A mono 16-bit sine tone as a WAV file in the sound folder; returns its name.
    std::string writeTone(const std::string& name, double seconds, double hz = 440)
    {
        const uint32_t rate = 22050;
        // Half a second gives 11025 samples, or 22050 bytes of sound data; a fraction of a sample
        // is cut off.
        const uint32_t samples = static_cast<uint32_t>(seconds * rate);
        std::vector<int16_t> pcm(samples);
        // The peak of 8000 stays well inside the 16-bit range, so the cast cannot overflow.
        for (uint32_t i = 0; i < samples; ++i) pcm[i] = static_cast<int16_t>(8000 * std::sin(2 * M_PI * hz * i / rate));
        std::ofstream out(soundDir / name, std::ios::binary);
        // Values are written in the machine's own byte order, and WAV wants little-endian, so this
        // relies on a little-endian host.
        const auto put32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
        const auto put16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
        const uint32_t bytes = samples * 2;
        out.write("RIFF", 4);
        // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the format chunk
        // and 8 for the data header make 36, plus the samples.
        put32(36 + bytes);
        out.write("WAVEfmt ", 8);
        // The format chunk is 16 bytes long and holds PCM, one channel, the sample rate, bytes per
        // second, 2 bytes per frame and 16 bits per sample, in that order.
        put32(16);
        put16(1);
        put16(1);
        put32(rate);
        put32(rate * 2);
        put16(2);
        put16(16);
        out.write("data", 4);
        put32(bytes);
        out.write(reinterpret_cast<const char*>(pcm.data()), bytes);
        return name;
    }
    std::string writeGarbage(const std::string& name)
    {
        // The temporary stream closes at the end of this statement, so the file is complete on
        // return. The text has no RIFF header, so it cannot pass for a WAV file.
        std::ofstream(soundDir / name) << "this is not a sound file at all";
        return name;
    }
    int warningsMentioning(const std::string& text) const
    {
        int count = 0;
        // Each comparison adds 0 or 1, so a message that contains the text twice still counts
        // once.
        for (const std::string& w : warnings) count += w.find(text) != std::string::npos;
        return count;
    }

    std::filesystem::path soundDir;
    std::vector<std::string> warnings;

private:
    stage::log::Sink previousSink;
};
