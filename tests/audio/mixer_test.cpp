// SDL2_mixer playback, on SDL's dummy audio device: ids, stopping, pausing, music state, bad files.
#include "AudioFixture.h"

#include "engine/audio/AudioRecorder.h"
#include "engine/audio/MixerAudio.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <thread>

using namespace stage;

// Plays generated tones through MixerAudio and checks what it reports about them. The fixture
// opens the device and writes two files: a 5 s tone for checks that need a sound still playing,
// and a 0.05 s tone for checks that need one to end. Since the mix advances on another thread in
// real time, ends are polled for with `eventually`, while calls such as stop or pause are checked
// at once. Warnings collect in the base fixture's `warnings`, where tests count them. The tests on
// opening the device use a bare AudioTest and build their own mixer, because here SetUp has opened
// the device already.
class MixerTest : public AudioTest {
protected:
    void SetUp() override
    {
        AudioTest::SetUp();
        // No sound card needed: the dummy driver consumes the mix in real time.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The driver variable has to be set before this point, as SDL reads it when its audio
        // subsystem starts.
        mixer = std::make_unique<MixerAudio>();
        // No sound has been played yet, so the question itself has to bring the device up.
        ASSERT_TRUE(mixer->isDeviceOpen()) << SDL_GetError();
        writeTone("long.wav", 5.0);
        writeTone("short.wav", 0.05);
    }
    void TearDown() override
    {
        // The mixer goes before the base fixture is torn down. A test that moved it away leaves an
        // empty pointer here, and resetting that does nothing.
        mixer.reset();
        AudioTest::TearDown();
    }
    // Mixing runs on SDL's own thread; waits (a bounded time) until `done` holds.
    static bool eventually(const std::function<bool()>& done)
    {
        // Up to 300 sleeps of 10 ms, so about 3 s before giving up; a condition that holds sooner
        // returns sooner.
        for (int i = 0; i < 300; ++i) {
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // One last look, for a condition that came true during the final sleep.
        return done();
    }
    std::unique_ptr<MixerAudio> mixer;
};

// The 5 s tone outlasts the whole test, so an effect found not playing was stopped, not finished.
TEST_F(MixerTest, EffectsGetUniqueIdsAndStopOneByOne)
{
    const unsigned a = mixer->playEffect("long.wav", false, 1, 0, 1);
    const unsigned b = mixer->playEffect("long.wav", true, 1, -1, 0.5f);
    const unsigned c = mixer->playEffect("long.wav", false, 1, 1, 1);
    EXPECT_EQ((std::set<unsigned>{a, b, c}).size(), 3u);
    EXPECT_TRUE(mixer->isEffectPlaying(a) && mixer->isEffectPlaying(b) && mixer->isEffectPlaying(c));
    mixer->stopEffect(b);
    EXPECT_FALSE(mixer->isEffectPlaying(b));
    EXPECT_TRUE(mixer->isEffectPlaying(a));
    mixer->stopEffect(b);     // again: ignored
    mixer->stopEffect(4242);  // never given out: ignored
    mixer->stopAllEffects();
    EXPECT_FALSE(mixer->isEffectPlaying(a) || mixer->isEffectPlaying(c));
    // Stopping an id twice, or one never given out, must not warn either.
    EXPECT_TRUE(warnings.empty());
}

// Ids have to stay distinct while channels are used again, so an old id can never reach the sound
// now on its channel.
TEST_F(MixerTest, FinishedEffectEndsAndItsChannelIsReused)
{
    const unsigned once = mixer->playEffect("short.wav", false, 1, 0, 1);
    // The loop uses the same short file, so it shows that the one-shot ended by itself and not
    // because the file's sounds were all stopped.
    const unsigned loop = mixer->playEffect("short.wav", true, 1, 0, 1);
    ASSERT_TRUE(eventually([&] { return !mixer->isEffectPlaying(once); }));
    EXPECT_TRUE(mixer->isEffectPlaying(loop));
    // More effects than channels over time: each gets a channel once the old one is free.
    std::set<unsigned> ids;
    for (int i = 0; i < 3 * MixerAudio::kEffectChannels; ++i) {
        ids.insert(mixer->playEffect("short.wav", false, 1, 0, 1));
        // Every eighth effect waits for the largest id so far to finish, which frees channels
        // before the next batch. The result is not checked: the wait only sets the pace.
        if (i % 8 == 7) eventually([&] { return !mixer->isEffectPlaying(*ids.rbegin()); });
    }
    // As many ids as calls: none was repeated, even though there are three times as many effects
    // as channels.
    EXPECT_EQ(ids.size(), 3u * MixerAudio::kEffectChannels);
    // Stopping a finished effect whose channel went to another leaves the other alone.
    const unsigned newest = mixer->playEffect("long.wav", false, 1, 0, 1);
    mixer->stopEffect(once);
    EXPECT_TRUE(mixer->isEffectPlaying(newest));
}

TEST_F(MixerTest, PauseAllHoldsEffectsUntilResumed)
{
    const unsigned id = mixer->playEffect("short.wav", false, 1, 0, 1);
    mixer->pauseAllEffects();
    // Four times the tone's 0.05 s, so an effect that was not really held would have ended by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(mixer->isEffectPlaying(id));  // paused, not finished
    mixer->resumeAllEffects();
    EXPECT_TRUE(eventually([&] { return !mixer->isEffectPlaying(id); }));
}

// Paused music counts as not playing, and resuming works only from the paused state: after a stop
// it starts nothing.
TEST_F(MixerTest, MusicStateFollowsTheCalls)
{
    EXPECT_FALSE(mixer->isBackgroundMusicPlaying());
    mixer->playBackgroundMusic("long.wav", true);
    EXPECT_TRUE(mixer->isBackgroundMusicPlaying());
    mixer->pauseBackgroundMusic();
    EXPECT_FALSE(mixer->isBackgroundMusicPlaying());
    mixer->resumeBackgroundMusic();
    EXPECT_TRUE(mixer->isBackgroundMusicPlaying());
    mixer->stopBackgroundMusic();
    EXPECT_FALSE(mixer->isBackgroundMusicPlaying());
    mixer->resumeBackgroundMusic();
    EXPECT_FALSE(mixer->isBackgroundMusicPlaying());
    // A new track started while the old one is paused plays.
    mixer->playBackgroundMusic("long.wav", true);
    mixer->pauseBackgroundMusic();
    mixer->playBackgroundMusic("long.wav", true);
    EXPECT_TRUE(mixer->isBackgroundMusicPlaying());
}

TEST_F(MixerTest, LoopedMusicKeepsPlayingPastItsEnd)
{
    mixer->playBackgroundMusic("short.wav", true);
    // About six lengths of the 0.05 s tone, so music still playing has looped.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(mixer->isBackgroundMusicPlaying());
    // The same file without the loop flag replaces the looping track and must then end by itself.
    mixer->playBackgroundMusic("short.wav", false);
    EXPECT_TRUE(eventually([&] { return !mixer->isBackgroundMusicPlaying(); }));
}

// Volumes are kept within 0 to 1: asking for 3 gives 1, and asking for -1 gives 0.
TEST_F(MixerTest, VolumesAreClamped)
{
    mixer->setEffectsVolume(3);
    mixer->setBackgroundMusicVolume(-1);
    EXPECT_EQ(mixer->getEffectsVolume(), 1.0f);
    EXPECT_EQ(mixer->getBackgroundMusicVolume(), 0.0f);
}

// A sound that cannot be played still gets a nonzero id, but that id never reports as playing,
// even when a loop was asked for.
TEST_F(MixerTest, MissingOrBrokenFilesWarnOnceAndStaySilent)
{
    writeGarbage("broken.mp3");
    for (int i = 0; i < 3; ++i) {
        const unsigned missing = mixer->playEffect("missing.mp3", false, 1, 0, 1);
        const unsigned broken = mixer->playEffect("broken.mp3", true, 1, 0, 1);
        EXPECT_NE(missing, 0u);
        EXPECT_NE(broken, 0u);
        EXPECT_FALSE(mixer->isEffectPlaying(missing));
        EXPECT_FALSE(mixer->isEffectPlaying(broken));
        mixer->playBackgroundMusic("missing music.mp3", true);
        EXPECT_FALSE(mixer->isBackgroundMusicPlaying());
    }
    EXPECT_EQ(warningsMentioning("missing.mp3"), 1);
    EXPECT_EQ(warningsMentioning("missing music.mp3"), 1);
    EXPECT_EQ(warningsMentioning("broken.mp3"), 1);
    // Nine failing calls over three rounds leave three warnings, one for each file.
    EXPECT_EQ(warnings.size(), 3u);
}

TEST_F(MixerTest, RecorderInFrontKeepsThePlaybackIds)
{
    // Taken before the move, since `mixer` is empty afterwards. The recorder owns the playback and
    // keeps this pointer valid until the test ends.
    auto* playback = mixer.get();
    AudioRecorder recorder(std::move(mixer));
    const unsigned id = recorder.playEffect("long.wav", true, 1, 0, 1);
    EXPECT_TRUE(playback->isEffectPlaying(id));
    // The recorder logs the id the playback gave out instead of numbering its own, so stopping
    // through the recorder reaches the right effect.
    EXPECT_EQ(recorder.log().back().id, id);
    recorder.stopEffect(id);
    EXPECT_FALSE(playback->isEffectPlaying(id));
    recorder.playBackgroundMusic("long.wav", true);
    EXPECT_TRUE(playback->isBackgroundMusicPlaying());
    recorder.pauseBackgroundMusic();
    EXPECT_FALSE(playback->isBackgroundMusicPlaying());
    EXPECT_EQ(recorder.isBackgroundMusicPlaying(), playback->isBackgroundMusicPlaying());
}

TEST_F(MixerTest, EmptyAndCutFilesWarnOnceEachAndNothingBreaks)
{
    // The temporary stream creates a file of zero bytes and closes it at the end of the statement.
    std::ofstream(soundDir / "empty.mp3", std::ios::binary);
    {
        std::ifstream in(std::string(WEDDING_RESOURCE_DIR) + "/Sounds/tap button.mp3", std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
        // Makes sure the 100 bytes written below are a real cut. A source file that could not be
        // read gives no bytes and stops the test here.
        ASSERT_GT(bytes.size(), 200u);
        std::ofstream(soundDir / "cut.mp3", std::ios::binary).write(bytes.data(), 100);  // the header and a little
    }
    for (int i = 0; i < 3; ++i) {
        for (const char* name : {"empty.mp3", "cut.mp3"}) {
            const unsigned id = mixer->playEffect(name, false, 1, 0, 1);
            EXPECT_NE(id, 0u) << name;
        }
        mixer->playBackgroundMusic("empty.mp3", true);
    }
    EXPECT_LE(warningsMentioning("cut.mp3"), 1);  // a cut frame may still decode to a click
    // Tried as an effect and as music in each of three rounds, so six failures share one warning.
    EXPECT_EQ(warningsMentioning("empty.mp3"), 1);
}

// The device opens with the first sound: a launch that plays none never looks for it, and one
// that cannot open is looked for once.
class MixerOpeningTest : public AudioTest {};

TEST_F(MixerOpeningTest, TheDeviceOpensWithTheFirstSoundAndIsTriedOnce)
{
    writeTone("tone.wav", 1.0);
    const struct {
        const char* driver;
        bool opens;
    } cases[] = {{"dummy", true}, {"no-such-driver", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.driver);
        setenv("SDL_AUDIODRIVER", c.driver, 1);
        warnings.clear();
        // Forgets which warnings were already given, so each driver's count starts from zero.
        stage::log::resetOnce();
        // Audio must be down at the start of each case, or the checks below could not tell who
        // opened it.
        ASSERT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
        {
            MixerAudio mixer;
            // Nothing that starts no sound looks for the device, nor does a sound with no file.
            mixer.setEffectsVolume(0.5f);
            mixer.setBackgroundMusicVolume(0.5f);
            mixer.pauseAllEffects();
            mixer.resumeAllEffects();
            mixer.stopAllEffects();
            mixer.stopBackgroundMusic();
            EXPECT_FALSE(mixer.isEffectPlaying(mixer.playEffect("missing.wav", false, 1, 0, 1)));
            EXPECT_FALSE(mixer.isBackgroundMusicPlaying());
            EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
            // Six sounds are asked for in all. With the unknown driver each stays silent, but the
            // missing device is warned about once.
            for (int i = 0; i < 3; ++i) {
                const unsigned id = mixer.playEffect("tone.wav", true, 1, 0, 1);
                EXPECT_EQ(mixer.isEffectPlaying(id), c.opens);
                mixer.playBackgroundMusic("tone.wav", true);
                EXPECT_EQ(mixer.isBackgroundMusicPlaying(), c.opens);
            }
            EXPECT_EQ(mixer.isDeviceOpen(), c.opens);
            EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO) != 0, c.opens);
            EXPECT_EQ(warningsMentioning("no audio device"), c.opens ? 0 : 1);
        }
        // The inner block has destroyed the mixer, which must leave SDL's audio shut down whether
        // or not the device had opened.
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    }
}
