/*
 * Answers the tests' sound questions from the audio recorder: plays counted in its log, loops
 * looked up in its looping list.
 */
#include "GameFixture.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioRecorder.h"

int GameTest::effectCount(const std::string& file)
{
    const stage::AudioRecorder* recorder = stage::AudioEngine::getRecorder();
    // Without a recorder, -1 stays distinct from a true count of zero.
    if (!recorder) return -1;
    int n = 0;
    for (const auto& entry : recorder->log())
        if (entry.op == stage::AudioOp::PlayEffect && entry.file == file) ++n;
    return n;
}

bool GameTest::looping(const std::string& file)
{
    for (const auto& loop : stage::AudioEngine::getRecorder()->loopingEffects())
        if (loop.file == file) return true;
    return false;
}
