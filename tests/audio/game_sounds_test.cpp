// The game's generated sounds, decoded the way the game's playback decodes them: every file loads,
// is of a sensible length and not silent, and the looped ones have exactly their loop length (no gap).
#include "AudioFixture.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

struct SoundCase {
    const char* file;
    double minSeconds, maxSeconds;
    double exactSeconds;  // looped sounds: the decoded length must be exactly this, or there is a gap
};

const SoundCase kSounds[] = {
    {"wedding1.mp3", 30, 60, 48},
    {"tap button.mp3", 0.05, 0.3, 0},
    {"Other button.mp3", 0.05, 0.4, 0},
    {"particleSound1.mp3", 0.5, 2, 0},
    {"particleSound2.mp3", 0.5, 2, 0},
    {"particleSound3.mp3", 0.5, 2, 0},
    {"particleSound4.mp3", 0.5, 2, 0},
    {"awsome.mp3", 0.3, 1.5, 0},
    {"excellent.mp3", 0.3, 1.5, 0},
    {"goodjob.mp3", 0.3, 1.5, 0},
    {"nice.mp3", 0.3, 1.5, 0},
    {"perfect.mp3", 0.3, 1.5, 0},
    {"weldone.mp3", 0.3, 1.5, 0},
    {"wow.mp3", 0.3, 1.5, 0},
    {"FullParticle.mp3", 1.5, 4, 0},
    {"MaskSfx.mp3", 0.2, 0.42, 0},
    {"Mask Spread.mp3", 0.4, 1.0, 0},
    {"towel rub.mp3", 0.3, 0.75, 0},
    {"Shower.mp3", 1, 5, 3},
    {"spray.mp3", 1, 5, 2},
    {"MehndiDry.mp3", 1, 5, 2},
};

}  // namespace

class GameSoundsTest : public AudioTest {
protected:
    static constexpr int kRate = 44100;
    void SetUp() override
    {
        AudioTest::SetUp();
        sounds = std::filesystem::path(WEDDING_RESOURCE_DIR) / "Sounds";
        if (!std::filesystem::is_directory(sounds)) GTEST_SKIP() << "sounds not generated yet: " << sounds;
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        Mix_Init(MIX_INIT_MP3);
        // Mono 16-bit at the files' own rate, so a chunk's bytes count samples one to one.
        ASSERT_EQ(Mix_OpenAudio(kRate, AUDIO_S16SYS, 1, 2048), 0) << Mix_GetError();
        opened = true;
    }
    void TearDown() override
    {
        if (opened) {
            Mix_CloseAudio();
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        AudioTest::TearDown();
    }
    std::filesystem::path sounds;
    bool opened = false;
};

TEST_F(GameSoundsTest, EveryFileDecodesAtASensibleLengthAndIsHeard)
{
    for (const SoundCase& c : kSounds) {
        Mix_Chunk* chunk = Mix_LoadWAV((sounds / c.file).string().c_str());
        ASSERT_NE(chunk, nullptr) << c.file << ": " << Mix_GetError();
        const auto* pcm = reinterpret_cast<const int16_t*>(chunk->abuf);
        const size_t samples = chunk->alen / sizeof(int16_t);
        const double seconds = static_cast<double>(samples) / kRate;
        EXPECT_GE(seconds, c.minSeconds) << c.file;
        EXPECT_LE(seconds, c.maxSeconds) << c.file;
        if (c.exactSeconds > 0) {
            EXPECT_EQ(samples, static_cast<size_t>(c.exactSeconds * kRate)) << c.file;
        }
        int peak = 0;
        size_t clipped = 0;
        for (size_t i = 0; i < samples; ++i) {
            peak = std::max(peak, std::abs(static_cast<int>(pcm[i])));
            clipped += pcm[i] == INT16_MAX || pcm[i] == INT16_MIN;
        }
        EXPECT_GT(peak, 32767 / 4) << c.file << " is nearly silent";
        EXPECT_EQ(clipped, 0u) << c.file;
        Mix_FreeChunk(chunk);
    }
}

TEST_F(GameSoundsTest, TheDryerLoopRunsOnAcrossItsSeam)
{
    // Roughness (mean absolute second difference) of 64 samples across the seam, end into start,
    // against the same measure everywhere inside the loop: a tick at the seam stands out.
    Mix_Chunk* chunk = Mix_LoadWAV((sounds / "MehndiDry.mp3").string().c_str());
    ASSERT_NE(chunk, nullptr) << Mix_GetError();
    const auto* pcm = reinterpret_cast<const int16_t*>(chunk->abuf);
    const size_t n = chunk->alen / sizeof(int16_t);
    ASSERT_GT(n, 4096u);
    const auto at = [&](size_t i) { return static_cast<double>(pcm[i % n]); };
    const auto roughness = [&](size_t start) {
        double sum = 0;
        for (size_t i = start + 1; i < start + 63; ++i) sum += std::abs(at(i + 1) - 2 * at(i) + at(i - 1));
        return sum / 62;
    };
    const double seam = roughness(n - 32);
    std::vector<double> inside;
    for (size_t start = 32; start + 64 < n; start += 31) inside.push_back(roughness(start));
    std::sort(inside.begin(), inside.end());
    const double p90 = inside[inside.size() * 9 / 10];
    EXPECT_LT(seam, p90) << "the seam is rougher than 90% of the loop";
    Mix_FreeChunk(chunk);
}
