// Command-line parsing: every mistake gives one clear message instead of a guess.
#include "hosts/common/HostOptions.h"

#include "platform/sdkbox/SimulatedAdNetwork.h"

#include <charconv>
#include <filesystem>

namespace hosts {
namespace {

// Small enough that a side which passed the check in parseScreen fits an int without loss.
constexpr int kMaxScreenSide = 16384;

// Succeeds only when the whole text is one decimal number within 64 bits. A sign or a leading
// space is refused, and so is a number too large. `out` may already be written when this returns
// false: "12a" stores 12 and then fails because the 'a' is left over, so callers must look at the
// result first.
bool parseUnsigned(const std::string& text, uint64_t& out)
{
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

std::optional<ScreenSize> parseScreen(const std::string& text)
{
    // Splits at the first x of either case. In "1080x1920x3" the second half is "1920x3", which
    // parseUnsigned refuses; "1080x" fails on its empty half.
    const size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return std::nullopt;
    uint64_t w = 0, h = 0;
    if (!parseUnsigned(text.substr(0, x), w) || !parseUnsigned(text.substr(x + 1), h)) return std::nullopt;
    // The range is checked while the sides are still 64 bits wide, before the casts below could
    // cut them.
    if (w == 0 || h == 0 || w > kMaxScreenSide || h > kMaxScreenSide) return std::nullopt;
    return ScreenSize{static_cast<int>(w), static_cast<int>(h)};
}

}  // namespace

// Worked out when asked rather than while parsing, so --out counts wherever it stands on the
// command line: with "--out shots" and no --writable this gives "shots/writable".
std::string HostOptions::writableOrDefault() const
{
    if (writableDir) return *writableDir;
    return (std::filesystem::path(outDir) / "writable").string();
}

// Reads the arguments from left to right and stops at the first mistake, whose message makes ok()
// false. A repeated option such as --seed keeps its last value. Rules that involve two options
// wait until the loop has ended.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& args)
{
    ParsedCommandLine result;
    HostOptions& o = result.options;
    // Returns a copy of the result, options read so far included, so a branch can set the message
    // and leave in one statement.
    auto fail = [&](std::string message) {
        result.error = std::move(message);
        return result;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        // Only names with two dashes are split, and at the first '=': "--out=a=b" becomes the name
        // "--out" and the value "a=b". "-h=1" stays whole and ends as an unknown option.
        if (name.rfind("--", 0) == 0) {
            const size_t eq = name.find('=');
            if (eq != std::string::npos) {
                inlineValue = name.substr(eq + 1);
                name.resize(eq);
            }
        }
        // For options without a value: "--headless=1" is refused instead of the "1" being dropped
        // silently.
        auto flag = [&]() -> bool {
            if (inlineValue) {
                result.error = name + " takes no value";
                return false;
            }
            return true;
        };
        // An inline value wins, even an empty one: "--out=" succeeds here, which is why branches
        // that need text check for empty themselves.
        auto takeValue = [&](std::string& out) -> bool {
            if (inlineValue) {
                out = *inlineValue;
                return true;
            }
            if (i + 1 >= args.size()) {
                result.error = name + " needs a value";
                return false;
            }
            // Moves the loop's own index, so the value is not read again as an option. It is taken
            // whatever it looks like: "--script -" works, and "--seed --headless" fails on
            // "--headless" as a number.
            out = args[++i];
            return true;
        };

        std::string value;
        if (name == "--headless") {
            if (!flag()) return result;
            o.headless = true;
        } else if (name == "--help" || name == "-h") {
            if (!flag()) return result;
            o.help = true;
        } else if (name == "--screen") {
            if (!takeValue(value)) return result;
            o.screen = parseScreen(value);
            if (!o.screen)
                return fail("--screen wants WIDTHxHEIGHT in pixels (1 to " + std::to_string(kMaxScreenSide) +
                            " each), got \"" + value + "\"");
        } else if (name == "--seed") {
            if (!takeValue(value)) return result;
            uint64_t seed = 0;
            if (!parseUnsigned(value, seed)) return fail("--seed wants a non-negative integer, got \"" + value + "\"");
            // Stored only when given, so an explicit 0 differs from no seed at all.
            o.seed = seed;
        } else if (name == "--repeat") {
            if (!takeValue(value)) return result;
            uint64_t times = 0;
            // Compared as 64 bits, so the cast to int below cannot lose anything.
            if (!parseUnsigned(value, times) || times < 1 || times > kMaxRepeat)
                return fail("--repeat wants a whole number from 1 to " + std::to_string(kMaxRepeat) + ", got \"" +
                            value + "\"");
            o.repeat = static_cast<int>(times);
        } else if (name == "--script") {
            if (!takeValue(value)) return result;
            if (value.empty()) return fail("--script wants a file name (or - for standard input)");
            o.script = value;
        } else if (name == "--frame-times") {
            if (!takeValue(value)) return result;
            if (value.empty()) return fail("--frame-times wants a file name");
            o.frameTimes = value;
        } else if (name == "--draw-all-layers") {
            if (!flag()) return result;
            o.drawAllLayers = true;
        } else if (name == "--draw-frames") {
            if (!flag()) return result;
            o.drawFrames = true;
        } else if (name == "--out") {
            if (!takeValue(value)) return result;
            if (value.empty()) return fail("--out wants a folder");
            o.outDir = value;
        } else if (name == "--writable") {
            if (!takeValue(value)) return result;
            if (value.empty()) return fail("--writable wants a folder");
            o.writableDir = value;
        } else if (name == "--resources") {
            if (!takeValue(value)) return result;
            if (value.empty()) return fail("--resources wants a folder");
            o.resourceDir = value;
        } else if (name == "--ads") {
            if (!takeValue(value)) return result;
            std::string error;
            if (!platform::SimulatedAdNetwork::parsePlacementList(value, o.adPlacements, error))
                return fail("--ads: " + error);
        } else if (name.rfind('-', 0) == 0) {
            // A lone "-" that no option took as its value ends here too. An inline value is
            // already cut off, so "--foo=3" is reported as "--foo".
            return fail("unknown option " + name);
        } else {
            return fail("unexpected argument \"" + name + "\"");
        }
    }
    // These checks follow the loop because --headless may come after the option it affects. They
    // also apply when --help is given, and the first conflict found is the one reported.
    if (o.frameTimes && o.headless) return fail("--frame-times needs a window (no --headless)");
    // Compares with the default, so "--repeat 1" passes in a window.
    if (o.repeat != 1 && !o.headless) return fail("--repeat needs --headless");
    if (o.drawFrames && !o.headless) return fail("--draw-frames needs --headless");
    if (o.drawAllLayers && o.headless) return fail("--draw-all-layers needs a window (no --headless)");
    return result;
}

// The defaults here are typed out, not built from the constants: a change to
// kHeadlessDefaultScreen, kDesktopDefaultScreen, the placements in HostOptions or the exit
// statuses must be repeated in this text.
std::string usageText()
{
    return "Usage: wedding [--headless] [--screen WxH] [--seed N] [--script FILE|-] [--out DIR]\n"
           "               [--writable DIR] [--ads LIST] [--resources DIR] [--repeat N]\n"
           "               [--frame-times FILE] [--draw-all-layers] [--draw-frames] [--help]\n"
           "\n"
           "Without --headless the game opens a window (mouse = finger, Escape or Backspace = back key).\n"
           "  --headless       play a script on a fixed 1/60 s clock with no window or sound device\n"
           "  --screen WxH     the simulated device's screen in pixels\n"
           "                   (default 1080x1920 headless, 540x960 in a window)\n"
           "  --seed N         seeds the game's random source (default: fixed when headless)\n"
           "  --script FILE    the script to play, - for standard input (default headless: the built-in\n"
           "                   demo); in a window it plays in real time, and the mouse still works\n"
           "  --out DIR        where shot and dump write (default ./out)\n"
           "  --writable DIR   the app's writable folder (default DIR/writable under --out)\n"
           "  --ads LIST       ad placements the simulated SDK has: home,top_banner,gameover or none\n"
           "                   (default all three)\n"
           "  --resources DIR  the generated resources (default: those of the build)\n"
           "  --repeat N       headless: launch the app and play the script N times in one process,\n"
           "                   printing the memory in use after each play (default 1)\n"
           "  --frame-times FILE  window: at exit, write each frame's work time and scene there (CSV)\n"
           "                   and print the frame rate and peak memory\n"
           "  --draw-all-layers  window: draw every layer of every frame, keeping no picture of the still\n"
           "                   ones (to measure what that picture saves)\n"
           "  --draw-frames    headless: draw every frame on the screen as a window does (only what\n"
           "                   changed, still layers from a kept picture) and take each shot from the\n"
           "                   screen so drawn: the shots must equal those of a run without it\n"
           "\n"
           "Exit status: 0 done, 1 an expect failed, 2 bad command line or script, 3 the host could not run.\n"
           "The script language and the state dump are described in docs/automation.md.\n";
}

}  // namespace hosts
