// Parallel, incremental generation. Each file is drawn independently from its recipe, so the
// bytes do not depend on the number of threads or the order in which workers pick files.
#include "Generator.h"

#include "ImageFile.h"
#include "Sources.h"

#include <fnmatch.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

namespace assetgen {

namespace fs = std::filesystem;

namespace {

uint64_t fnv1a(const std::string& text)
{
    uint64_t h = 1469598103934665603ULL;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    return h;
}

// Sixteen zero-padded digits plus the terminator fill buf exactly, so each key has the same
// length.
std::string hex(uint64_t v)
{
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

// A file that cannot be opened yields an empty string. For a stamp that means "redraw", since the
// expected text is never empty.
std::string readSmallFile(const fs::path& path)
{
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

std::vector<const Asset*> selectAssets(const std::vector<Asset>& all, std::vector<std::string>* errors)
{
    // The values point into `all`, and so does the returned list: the caller must keep that vector
    // alive and unresized while using the result. The key is the file name alone, so equal names
    // in different folders compete.
    std::map<std::string, const Asset*> winner;
    for (const Asset& a : all) {
        // Dropped before it can compete, so an incomplete recipe with a high priority does not
        // displace a complete one.
        if (a.file.empty() || a.folder.empty() || a.width <= 0 || a.height <= 0 || !a.draw) {
            if (errors) errors->push_back("incomplete recipe for \"" + a.file + "\"");
            continue;
        }
        auto it = winner.find(a.file);
        if (it == winner.end()) {
            winner[a.file] = &a;
        } else if (a.priority > it->second->priority) {
            it->second = &a;
        } else if (a.priority == it->second->priority && errors) {
            // Ties are judged against the winner so far. Priorities 0, 10, 10 keep the second and
            // report the third; 0, 0, 10 report the second even though the third then wins.
            errors->push_back("two recipes of equal priority for \"" + a.file + "\"");
        }
    }
    std::vector<const Asset*> chosen;
    chosen.reserve(winner.size());
    for (auto& [name, asset] : winner) chosen.push_back(asset);
    // The map is ordered by file name only, so this regroups by folder. File names are unique
    // here, which leaves no ties and makes the order repeatable.
    std::sort(chosen.begin(), chosen.end(), [](const Asset* a, const Asset* b) {
        return a->folder != b->folder ? a->folder < b->folder : a->file < b->file;
    });
    return chosen;
}

bool matchesOnly(const std::string& only, const std::string& file)
{
    if (only.empty()) return true;
    std::stringstream list(only);
    std::string pattern;
    while (std::getline(list, pattern, ',')) {
        // Empty pieces are skipped, so "a*.png,,b*" holds two patterns. Pieces are not trimmed: a
        // space after a comma belongs to the pattern.
        if (!pattern.empty() && fnmatch(pattern.c_str(), file.c_str(), 0) == 0) return true;
    }
    return false;
}

cairo_surface_t* renderAsset(const Asset& asset)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, asset.width, asset.height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
    asset.draw(cr, asset.width, asset.height);
    cairo_destroy(cr);
    // The encoders read the pixel memory directly, so pending drawing has to be finished first.
    cairo_surface_flush(surface);
    return surface;
}

std::string stampKey(const Asset& asset)
{
    std::ostringstream key;
    // Any change to this text, even to its spacing, changes each key and so redraws each file
    // once. The digest lookup takes its own lock, which lets the workers call this too.
    key << asset.folder << '/' << asset.file << ' ' << asset.width << 'x' << asset.height
        << " src=" << SourceDigests::forThisGenerator().of(asset.source) << " p=" << asset.priority
        << " cairo=" << cairo_version_string();
    return hex(fnv1a(key.str()));
}

GenerateReport generate(const std::vector<const Asset*>& assets, const GenerateOptions& options)
{
    GenerateReport report;
    const fs::path out(options.outDir);
    const fs::path stamps(options.stampDir.empty() ? (out / ".assetgen").string() : options.stampDir);

    // Decide the work up front, so the progress line knows its total.
    std::vector<const Asset*> todo;
    for (const Asset* a : assets) {
        const fs::path file = out / a->folder / a->file;
        const fs::path stamp = stamps / a->folder / (a->file + ".stamp");
        std::error_code ec;
        // The key is joined with the size now on disk, so an output whose length has changed since
        // its stamp was written is redrawn without its contents being read.
        const std::string expected =
            stampKey(*a) + " " + std::to_string(fs::exists(file, ec) ? fs::file_size(file, ec) : 0);
        if (!options.force && fs::exists(file, ec) && readSmallFile(stamp) == expected) {
            ++report.skipped;
            continue;
        }
        todo.push_back(a);
    }

    std::atomic<size_t> next{0};
    std::atomic<int> done{0};
    std::mutex lock;
    auto worker = [&] {
        for (size_t i = next++; i < todo.size(); i = next++) {
            const Asset& a = *todo[i];
            cairo_surface_t* surface = renderAsset(a);
            std::vector<uint8_t> bytes = encodeFor(a.file, surface);
            cairo_surface_destroy(surface);
            std::string error;
            const fs::path file = out / a.folder / a.file;
            bool ok = !bytes.empty() && writeFileAtomically(file.string(), bytes, &error);
            if (ok) {
                // The stamp goes last: if the run stops between the two writes, the old stamp
                // remains and the file is redrawn. The text must match the `expected` string above
                // character for character.
                const fs::path stamp = stamps / a.folder / (a.file + ".stamp");
                const std::string text = stampKey(a) + " " + std::to_string(bytes.size());
                ok = writeFileAtomically(stamp.string(), std::vector<uint8_t>(text.begin(), text.end()), &error);
            } else if (bytes.empty()) {
                error = "cannot encode (unknown extension?)";
            }
            // Guards the error list and also keeps the progress counts printed in rising order.
            std::lock_guard<std::mutex> guard(lock);
            if (!ok) report.errors.push_back(a.file + ": " + error);
            const int n = ++done;
            if (options.progress) {
                // The carriage return rewrites the same line; padding and cutting the name to 40
                // characters erases what a longer name left behind.
                std::fprintf(stderr, "\rassetgen: %d/%zu %-40.40s", n, todo.size(), a.file.c_str());
                std::fflush(stderr);
            }
        }
    };
    // hardware_concurrency() may return 0 when the count is unknown, hence the minimum of one.
    unsigned jobs = options.jobs ? options.jobs : std::max(1u, std::thread::hardware_concurrency());
    // With 16 cores and 3 files this starts 3 threads; with no files, one thread that ends at
    // once.
    jobs = std::min<unsigned>(jobs, std::max<size_t>(1, todo.size()));
    std::vector<std::thread> pool;
    for (unsigned j = 0; j < jobs; ++j) pool.emplace_back(worker);
    // The workers use this function's locals by reference, so all must finish before the report is
    // read or returned.
    for (auto& t : pool) t.join();
    if (options.progress && !todo.empty()) std::fprintf(stderr, "\n");
    // A file adds at most one error, so with 10 files done and 2 errors, 8 were drawn.
    report.drawn = done.load() - static_cast<int>(report.errors.size());
    return report;
}

}  // namespace assetgen
