// assetgen: draws every image of the game into the resource folders (and previews on request).
#include "Generator.h"
#include "Registry.h"
#include "preview/Previews.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Reads the command line into the options, picks assets from the registry, narrows them by the
// --only patterns, then lists them or draws them and, if asked, composes previews from the result.
// Each stage runs only if the one before it succeeded, except that listing goes ahead despite
// registry errors. The exit code is 2 for a bad command line, 1 for a failure in selection,
// drawing or previews, and 0 otherwise. Messages go to stderr, which leaves the listing on stdout
// fit for piping.
void usage(FILE* to)
{
    std::fprintf(to, "usage: assetgen --out DIR [options]\n"
                     "  --out DIR        resource root; files go to DIR/<Folder>/<file>\n"
                     "  --only PATTERNS  only files matching these globs (comma-separated), e.g. 'Home*,ui*.png'\n"
                     "  --list           print every file with folder, size and recipe priority, then stop\n"
                     "  --preview DIR    also compose scene previews and contact sheets into DIR\n"
                     "  --jobs N         worker threads (default: one per core)\n"
                     "  --stamps DIR     where the per-file stamps live (default: DIR/.assetgen)\n"
                     "  --force          redraw even files whose stamp is current\n"
                     "  --quiet          no progress line\n");
}

}  // namespace

int main(int argc, char** argv)
{
    assetgen::GenerateOptions options;
    std::string previewDir;
    bool list = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument and moves i past it, so the loop doesn't read it as an option.
        // The value is taken as it stands: "--out --list" names a folder "--list". It exits
        // directly because a lambda can't return from main.
        auto value = [&](const char* name) -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "assetgen: %s needs a value\n", name);
                std::exit(2);
            }
            return argv[++i];
        };
        if (arg == "--out")
            options.outDir = value("--out");
        else if (arg == "--only")
            options.only = value("--only");
        else if (arg == "--list")
            list = true;
        else if (arg == "--preview")
            previewDir = value("--preview");
        else if (arg == "--stamps")
            options.stampDir = value("--stamps");
        else if (arg == "--force")
            options.force = true;
        else if (arg == "--quiet")
            options.progress = false;
        else if (arg == "--jobs") {
            const std::string v = value("--jobs");
            char* end = nullptr;
            const long n = std::strtol(v.c_str(), &end, 10);
            // A trailing character, as in "8x", leaves *end non-zero; an empty value parses as 0
            // and fails the lower bound; a number too big for long is clamped by strtol and fails
            // the upper one.
            if (!end || *end || n < 1 || n > 1024) {
                std::fprintf(stderr, "assetgen: --jobs wants a number from 1 to 1024, not \"%s\"\n", v.c_str());
                return 2;
            }
            options.jobs = static_cast<unsigned>(n);
        } else if (arg == "-h" || arg == "--help") {
            usage(stdout);
            return 0;
        } else {
            std::fprintf(stderr, "assetgen: unknown option \"%s\"\n", arg.c_str());
            usage(stderr);
            return 2;
        }
    }

    std::vector<std::string> errors;
    std::vector<const assetgen::Asset*> all = assetgen::selectAssets(assetgen::registry(), &errors);
    std::vector<const assetgen::Asset*> chosen;
    for (const assetgen::Asset* a : all)
        if (assetgen::matchesOnly(options.only, a->file)) chosen.push_back(a);
    // Printed before the listing, so a clash is reported there too, although --list still returns
    // 0.
    for (const std::string& e : errors) std::fprintf(stderr, "assetgen: error: %s\n", e.c_str());

    // Comes before the check for --out, since listing writes no files and needs no folder.
    if (list) {
        for (const assetgen::Asset* a : chosen)
            std::printf("%s/%s %dx%d %s\n", a->folder.c_str(), a->file.c_str(), a->width, a->height,
                        a->priority >= assetgen::kFullQuality ? "full" : "first");
        return 0;
    }
    if (options.outDir.empty()) {
        usage(stderr);
        return 2;
    }
    // A clash between recipes would silently pick one of them: refuse instead.
    if (!errors.empty()) return 1;
    // Only a pattern that matches nothing is an error, so a mistyped name doesn't pass as a
    // successful run.
    if (!options.only.empty() && chosen.empty()) {
        std::fprintf(stderr, "assetgen: no file matches \"%s\"\n", options.only.c_str());
        return 1;
    }

    // A steady clock, so a change of the system time can't distort the duration.
    const auto start = std::chrono::steady_clock::now();
    const assetgen::GenerateReport report = assetgen::generate(chosen, options);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Failures bring the summary out even under --quiet.
    if (options.progress || !report.errors.empty())
        std::fprintf(stderr, "assetgen: %d drawn, %d up to date, %.1f s\n", report.drawn, report.skipped, seconds);
    for (const std::string& e : report.errors) std::fprintf(stderr, "assetgen: error: %s\n", e.c_str());
    if (!report.errors.empty()) return 1;

    if (!previewDir.empty()) {
        std::string error;
        // Gets the full list rather than the chosen one, so --only narrows what is drawn but not
        // what the previews know about. Drawing errors have already returned above.
        if (!assetgen::writePreviews(options.outDir, previewDir, all, &error)) {
            std::fprintf(stderr, "assetgen: previews: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}
