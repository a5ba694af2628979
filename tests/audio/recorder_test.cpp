// The recording backend: every call kept in order with its clock time, the state it implies, and the
// dump's "audio" JSON; reached through the game's facade.
#include "AudioFixture.h"

#include "engine/audio/AudioRecorder.h"
#include "engine/audio/SimpleAudioEngine.h"

#include <set>

using namespace stage;

// Makes audio calls through SimpleAudioEngine, as the game does, and reads the outcome from the
// AudioRecorder installed behind it. Each call is appended to the log with the clock's time and
// also updates the recorder's state: music, volumes, the paused flag and the list of looping
// effects. Tests compare that log, that state or the JSON made from both. The fixture first writes
// short tones under the sound names used, so a warning appears only where a test asks for a file
// that is not there.
class RecorderTest : public AudioTest {
protected:
    void SetUp() override
    {
        AudioTest::SetUp();
        writeTone("tap button.mp3", 0.1);
        writeTone("wedding1.mp3", 0.5);
        writeTone("Shower.mp3", 0.2);
        writeTone("spray.mp3", 0.2);
    }
    static SimpleAudioEngine* audio() { return SimpleAudioEngine::getInstance(); }
    // Fetched anew on each use, so it follows whichever backend is installed at that moment.
    static AudioRecorder* recorder() { return AudioEngine::getRecorder(); }
    static std::vector<std::string> ops()
    {
        std::vector<std::string> names;
        for (const AudioLogEntry& entry : recorder()->log()) names.push_back(audioOpName(entry.op));
        return names;
    }
};

TEST_F(RecorderTest, LogKeepsEveryCallInOrderWithItsFrameTime)
{
    // Six frames move the clock by 0.1 s, so the three groups of calls are stamped 0.1, 0.2 and
    // 0.3.
    frames(6);
    audio()->playBackgroundMusic("wedding1.mp3", true);
    frames(6);
    const unsigned tap = audio()->playEffect("tap button.mp3");
    audio()->stopEffect(tap);
    audio()->stopAllEffects();
    frames(6);
    audio()->pauseAllEffects();
    audio()->resumeAllEffects();
    audio()->pauseBackgroundMusic();
    audio()->resumeBackgroundMusic();
    audio()->setEffectsVolume(0.5f);
    audio()->setBackgroundMusicVolume(0.25f);
    audio()->stopBackgroundMusic();

    EXPECT_EQ(ops(), (std::vector<std::string>{"playBackgroundMusic", "playEffect", "stopEffect", "stopAllEffects",
                                               "pauseAllEffects", "resumeAllEffects", "pauseBackgroundMusic",
                                               "resumeBackgroundMusic", "setEffectsVolume", "setBackgroundMusicVolume",
                                               "stopBackgroundMusic"}));
    const std::vector<AudioLogEntry>& log = recorder()->log();
    EXPECT_NEAR(log[0].t, 0.1, 1e-9);
    EXPECT_NEAR(log[1].t, 0.2, 1e-9);
    // Calls made between the same two frames share one time; their place in the log alone keeps
    // their order.
    EXPECT_NEAR(log[3].t, 0.2, 1e-9);
    EXPECT_NEAR(log.back().t, 0.3, 1e-9);
    // The stop is logged with the id that the play call returned, which ties the two entries
    // together.
    EXPECT_EQ(log[2].id, tap);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(RecorderTest, JsonHasTheDumpShape)
{
    // A clock fixed at 2.5 makes each log time known, so the whole text can be compared, key order
    // and spacing included.
    AudioEngine::setClock([] { return 2.5; });
    audio()->playBackgroundMusic("wedding1.mp3", true);
    audio()->playEffect("tap button.mp3", false, 1.0f, -0.5f, 0.75f);
    // The second effect, so it gets id 2. Being looped, it is the one listed under loopingEffects,
    // and it stays listed after the pause.
    audio()->playEffect("Shower.mp3", true);
    audio()->setEffectsVolume(0.3f);
    // An id that was never given out is still logged, but changes no state.
    audio()->stopEffect(99);
    audio()->pauseAllEffects();
    EXPECT_EQ(recorder()->toJson(),
              "{\"effectsVolume\": 0.3, \"musicVolume\": 1, "
              "\"music\": {\"file\": \"wedding1.mp3\", \"loop\": true, \"state\": \"playing\"}, "
              "\"effectsPaused\": true, \"loopingEffects\": [{\"id\": 2, \"file\": \"Shower.mp3\"}], "
              "\"log\": ["
              "{\"t\": 2.5, \"op\": \"playBackgroundMusic\", \"file\": \"wedding1.mp3\", \"loop\": true}, "
              "{\"t\": 2.5, \"op\": \"playEffect\", \"file\": \"tap button.mp3\", \"loop\": false, \"id\": 1, "
              "\"pitch\": 1, \"pan\": -0.5, \"gain\": 0.75}, "
              "{\"t\": 2.5, \"op\": \"playEffect\", \"file\": \"Shower.mp3\", \"loop\": true, \"id\": 2, "
              "\"pitch\": 1, \"pan\": 0, \"gain\": 1}, "
              "{\"t\": 2.5, \"op\": \"setEffectsVolume\", \"value\": 0.3}, "
              "{\"t\": 2.5, \"op\": \"stopEffect\", \"id\": 99}, "
              "{\"t\": 2.5, \"op\": \"pauseAllEffects\"}]}");
}

// The state before any call: full volumes, stopped music with an empty name, nothing paused and
// nothing logged. The keys are all present even so.
TEST_F(RecorderTest, FreshRecorderJsonIsQuiet)
{
    EXPECT_EQ(recorder()->toJson(),
              "{\"effectsVolume\": 1, \"musicVolume\": 1, \"music\": {\"file\": \"\", \"loop\": false, \"state\": "
              "\"stopped\"}, \"effectsPaused\": false, \"loopingEffects\": [], \"log\": []}");
}

TEST_F(RecorderTest, EffectIdsAreUniqueAndNeverZero)
{
    std::set<unsigned> ids;
    for (int i = 0; i < 500; ++i) {
        // Every third call, 167 of the 500, names a missing file, and every even one loops. Ids
        // are handed out the same way in all these cases.
        const unsigned id = audio()->playEffect(i % 3 ? "tap button.mp3" : "no such sound.mp3", i % 2 == 0);
        EXPECT_NE(id, 0u);
        ids.insert(id);
        // Stopping everything must not start the numbering over.
        if (i % 50 == 0) audio()->stopAllEffects();
    }
    EXPECT_EQ(ids.size(), 500u);
}

// Walks one recorder through the calls, so each row starts from the state the row before it left.
TEST_F(RecorderTest, MusicStateFollowsTheCalls)
{
    struct Step {
        const char* call;
        const char* state;
    };
    // Pausing stopped music or resuming music that is not paused changes nothing.
    const Step steps[] = {
        {"pause", "stopped"},  {"resume", "stopped"}, {"play", "playing"}, {"resume", "playing"}, {"pause", "paused"},
        {"pause", "paused"},   {"resume", "playing"}, {"pause", "paused"}, {"play", "playing"},   {"stop", "stopped"},
        {"resume", "stopped"}, {"play", "playing"},   {"pause", "paused"}, {"stop", "stopped"},   {"pause", "stopped"},
    };
    for (const Step& step : steps) {
        const std::string call = step.call;
        if (call == "play")
            audio()->playBackgroundMusic("wedding1.mp3", true);
        else if (call == "pause")
            audio()->pauseBackgroundMusic();
        else if (call == "resume")
            audio()->resumeBackgroundMusic();
        else
            audio()->stopBackgroundMusic();
        const char* expected = step.state;
        const MusicState state = recorder()->music().state;
        // Compared as words, so a failure prints the expected and the actual state by name.
        EXPECT_STREQ(state == MusicState::Playing  ? "playing"
                     : state == MusicState::Paused ? "paused"
                                                   : "stopped",
                     expected)
            << "after " << call;
        // The facade reports music as playing in the playing state only; paused gives false, like
        // stopped.
        EXPECT_EQ(audio()->isBackgroundMusicPlaying(), std::string(expected) == "playing") << "after " << call;
    }
    // The last track asked for is still named after it stops.
    EXPECT_EQ(recorder()->music().file, "wedding1.mp3");
    // The loop flag outlives the stop along with the file name.
    EXPECT_TRUE(recorder()->music().loop);
}

TEST_F(RecorderTest, PauseAndResumeAllEffectsAroundBackground)
{
    const unsigned shower = audio()->playEffect("Shower.mp3", true);
    // No music was started, so this pause and the resume further down must leave the music alone
    // and not disturb the effects.
    audio()->pauseBackgroundMusic();
    audio()->pauseAllEffects();
    EXPECT_TRUE(recorder()->areEffectsPaused());
    // Time passing while paused must not drop the loop from the list.
    frames(30);
    audio()->resumeBackgroundMusic();
    audio()->resumeAllEffects();
    EXPECT_FALSE(recorder()->areEffectsPaused());
    // Pausing does not end a loop: it sounds on after resume.
    ASSERT_EQ(recorder()->loopingEffects().size(), 1u);
    EXPECT_EQ(recorder()->loopingEffects()[0].id, shower);
}

TEST_F(RecorderTest, LoopingEffectsEndOnlyWhenStopped)
{
    const unsigned shower = audio()->playEffect("Shower.mp3", true);
    const unsigned spray = audio()->playEffect("spray.mp3", true);
    audio()->playEffect("tap button.mp3");  // one-shots are not tracked
    audio()->stopEffect(shower);
    // Stopping the same id again must not take the other loop with it.
    audio()->stopEffect(shower);
    ASSERT_EQ(recorder()->loopingEffects().size(), 1u);
    EXPECT_EQ(recorder()->loopingEffects()[0].id, spray);
    // Two loops are running again here, so the stop that follows has to clear more than one.
    audio()->playEffect("Shower.mp3", true);
    audio()->stopAllEffects();
    EXPECT_TRUE(recorder()->loopingEffects().empty());
}

TEST_F(RecorderTest, VolumesAreClampedButLoggedAsAsked)
{
    // Too high, too low, not a number, and in range. NaN compares false with both limits, so a
    // clamp made of plain comparisons would let it through; it is kept as 0.
    const float asked[] = {1.5f, -0.25f, NAN, 0.4f};
    const float kept[] = {1.0f, 0.0f, 0.0f, 0.4f};
    for (size_t i = 0; i < std::size(asked); ++i) {
        audio()->setEffectsVolume(asked[i]);
        audio()->setBackgroundMusicVolume(asked[i]);
        EXPECT_EQ(audio()->getEffectsVolume(), kept[i]);
        EXPECT_EQ(audio()->getBackgroundMusicVolume(), kept[i]);
    }
    // The log holds the 1.5 that was asked for, although the volume kept is 1.
    EXPECT_EQ(recorder()->log()[0].value, 1.5f);
    // JSON has no NaN: the logged value is written as 0.
    EXPECT_NE(recorder()->toJson().find("{\"t\": 0, \"op\": \"setEffectsVolume\", \"value\": 0}"), std::string::npos);
    // Covers the entire dump, state as well as log.
    EXPECT_EQ(recorder()->toJson().find("nan"), std::string::npos);
}

// Warnings are counted by file, not by call: two missing names asked for twice each give two
// warnings.
TEST_F(RecorderTest, MissingFileWarnsOnceAndStaysSilent)
{
    // The default resolver is the search paths, which name each missing file once; the sound adds nothing.
    const unsigned first = audio()->playEffect("missing.mp3");
    const unsigned second = audio()->playEffect("missing.mp3");
    audio()->playBackgroundMusic("missing music.mp3", true);
    audio()->playBackgroundMusic("missing music.mp3", true);
    // A missing sound still gets an id of its own on each call.
    EXPECT_NE(first, second);
    EXPECT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warningsMentioning("missing.mp3"), 1);
    EXPECT_EQ(warningsMentioning("missing music.mp3"), 1);
    // A host resolver that gives "" is warned about by the audio engine itself, also once.
    AudioEngine::setFileResolver([](const std::string&) { return std::string(); });
    audio()->playEffect("elsewhere.mp3");
    audio()->playEffect("elsewhere.mp3");
    EXPECT_EQ(warningsMentioning("elsewhere.mp3"), 1);
    // Found files warn about nothing.
    AudioEngine::setFileResolver(nullptr);
    audio()->playEffect("tap button.mp3");
    EXPECT_EQ(warnings.size(), 3u);
}

TEST_F(RecorderTest, FacadeFollowsTheInstalledBackend)
{
    audio()->playEffect("tap button.mp3");
    // The new recorder replaces the old one behind the same facade. Its log starts empty and its
    // ids start at 1 again.
    AudioEngine::setInstance(std::make_unique<AudioRecorder>());
    EXPECT_TRUE(recorder()->log().empty());
    audio()->playEffect("tap button.mp3");
    EXPECT_EQ(recorder()->log().size(), 1u);
    EXPECT_EQ(recorder()->log()[0].id, 1u);
}
