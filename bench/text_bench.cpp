// Cost of changing a label's text, as the chat's typing effect and the loading dots do.
#include "engine/io/FileUtils.h"
#include "engine/text/Label.h"
#include "engine/text/Utf8.h"

#include <benchmark/benchmark.h>

using namespace stage;

namespace {

void useDebianFonts()
{
    FileUtils::getInstance()->setSearchPaths({"/usr/share/fonts/truetype/open-sans"});
    // A 1080 x 1920 phone shows the 768 x 1024 design at 1.875 pixels per unit vertically.
    Label::setRasterScale(1.875f);
}

}  // namespace

// One letter typed into the chat's shrink-to-fit bubble: layout, shrink search and rasterising.
static void BM_TypeChatLineLetter(benchmark::State& state)
{
    useDebianFonts();
    const std::string line = "Actually, my office employs want to meet you.  So they organize a party for you.";
    const size_t letters = utf8::length(line);
    RefPtr<Label> label(Label::createWithTTF("", "OpenSans-Bold.ttf", 30, Size(315, 120), TextHAlignment::CENTER));
    label->setOverflow(Label::Overflow::SHRINK);
    size_t k = 0;
    for (auto _ : state) {
        k = k % letters + 1;
        label->setString(utf8::prefix(line, k));
        benchmark::DoNotOptimize(label->getTexture());
    }
    state.SetLabel("per letter");
}
BENCHMARK(BM_TypeChatLineLetter)->Unit(benchmark::kMicrosecond);

// The loading label's dots: size 100 with outline and shadow.
static void BM_LoadingDots(benchmark::State& state)
{
    useDebianFonts();
    RefPtr<Label> label(Label::createWithTTF("Loading.", "OpenSans-Bold.ttf", 100));
    label->setTextColor({255, 251, 59, 255});
    label->enableOutline({255, 19, 29, 255}, 5);
    label->enableShadow({0, 0, 0, 255}, Size(2, -2), 0);
    const char* texts[] = {"Loading.", "Loading..", "Loading..."};
    int i = 0;
    for (auto _ : state) {
        label->setString(texts[i++ % 3]);
        benchmark::DoNotOptimize(label->getTexture());
    }
    state.SetLabel("per change");
}
BENCHMARK(BM_LoadingDots)->Unit(benchmark::kMicrosecond);

// Setting the text a label already shows.
static void BM_SameText(benchmark::State& state)
{
    useDebianFonts();
    RefPtr<Label> label(Label::createWithTTF("Loading...", "OpenSans-Bold.ttf", 100));
    label->getTexture();
    const std::string same = "Loading...";
    for (auto _ : state) {
        label->setString(same);
        benchmark::DoNotOptimize(label->getTexture());
    }
}
BENCHMARK(BM_SameText);
