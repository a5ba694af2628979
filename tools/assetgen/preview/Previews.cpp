// Writes the scene previews and one contact sheet per folder (pages of 48 tiles), on a few threads.
#include "preview/Previews.h"

#include "ImageFile.h"
#include "kit/Paint.h"
#include "kit/Text.h"
#include "preview/Scene.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <thread>

namespace assetgen {

namespace {

// Draws contact sheets and composed scenes, and writes them as PNG files from a pool of threads.
// writePreviews groups the assets by folder, builds the scene list on the calling thread, then
// queues one job per scene and one per sheet page. The jobs share a single ImageLookup and borrow
// its surfaces, while each destroys the surface it draws on. runJobs joins its threads before
// returning, which keeps the locals that the jobs refer to alive long enough.
void checkerboard(cairo_t* cr, double x, double y, double w, double h)
{
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    // Squares may overshoot the area and are cut by the clip: a width of 172 takes 15 columns, the
    // last running from 168 to 180.
    for (int j = 0; j * 12 < h; ++j)
        for (int i = 0; i * 12 < w; ++i) {
            const double v = ((i + j) % 2) ? 0.82 : 0.94;
            cairo_set_source_rgb(cr, v, v, v);
            cairo_rectangle(cr, x + i * 12, y + j * 12, 12, 12);
            cairo_fill(cr);
        }
    cairo_restore(cr);
}

bool writeSurface(cairo_surface_t* s, const std::string& path, std::string* error)
{
    return writeFileAtomically(path, encodePng(s), error);
}

constexpr size_t kTilesPerPage = 48;

// One page of a folder's contact sheet: tiles `first` onwards, at most a page of them.
bool contactSheet(const std::string& folder, const std::vector<const Asset*>& files, size_t first, int page,
                  preview::ImageLookup& images, const std::string& dir, std::string* error)
{
    const int columns = 8, tile = 180, label = 34;
    // Needs first < files.size(), since the unsigned subtraction would wrap otherwise.
    const size_t count = std::min(kTilesPerPage, files.size() - first);
    // Rounds up to whole rows: 48 tiles give 6 rows, and 2 tiles still give 1.
    const int rows = static_cast<int>((count + columns - 1) / columns);
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, columns * tile, rows * (tile + label));
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.24);
    cairo_paint(cr);
    for (size_t i = 0; i < count; ++i) {
        const Asset* a = files[first + i];
        const double x = static_cast<double>(i % columns) * tile, y = static_cast<double>(i / columns) * (tile + label);
        checkerboard(cr, x + 4, y + 4, tile - 8, tile - 8);
        // A missing image leaves its checkerboard bare, but the name and size are still written
        // below it.
        if (cairo_surface_t* img = images.get(a->file)) {
            const double w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
            // Fits the image into 168 x 168 and keeps its proportions: 400 x 200 gets k = 0.42,
            // and 84 x 42 is enlarged with k = 2.
            const double k = std::min((tile - 12) / w, (tile - 12) / h);
            cairo_save(cr);
            cairo_translate(cr, x + tile / 2.0 - w * k / 2, y + tile / 2.0 - h * k / 2);
            cairo_scale(cr, k, k);
            cairo_set_source_surface(cr, img, 0, 0);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
            cairo_paint(cr);
            cairo_restore(cr);
        }
        kit::TextStyle style;
        style.size = 13;
        style.fill = {{0, a->priority >= kFullQuality ? kit::hex(0xFFFFFF) : kit::hex(0xFFC0A0)},
                      {1, a->priority >= kFullQuality ? kit::hex(0xFFFFFF) : kit::hex(0xFFC0A0)}};
        kit::drawText(cr, a->file, x + tile / 2.0, y + tile + 14, style);
        char size[32];
        std::snprintf(size, sizeof size, "%dx%d", a->width, a->height);
        style.size = 11;
        style.fill = {{0, kit::hex(0xB0B0B8)}, {1, kit::hex(0xB0B0B8)}};
        kit::drawText(cr, size, x + tile / 2.0, y + tile + 29, style);
    }
    cairo_destroy(cr);
    char name[256];
    std::snprintf(name, sizeof name, "%s/sheet-%s-%d.png", dir.c_str(), folder.c_str(), page);
    const bool ok = writeSurface(sheet, name, error);
    cairo_surface_destroy(sheet);
    return ok;
}

// Runs every job on a few threads (encoding the pictures is the slow part); the first failure wins.
bool runJobs(const std::vector<std::function<bool(std::string*)>>& jobs, std::string* error)
{
    std::atomic<size_t> next{0};
    std::vector<std::string> errors(jobs.size());
    // Holds char because vector<bool> packs its flags into shared words, so threads writing
    // neighbouring entries would race.
    std::vector<char> failed(jobs.size(), 0);
    auto worker = [&] {
        // The atomic increment hands each index to one worker, so the entries of errors and failed
        // need no lock.
        for (size_t i; (i = next++) < jobs.size();) failed[i] = !jobs[i](&errors[i]);
    };
    // hardware_concurrency may return 0 when the count is unknown, hence the minimum of one
    // thread.
    const unsigned threads = std::min<unsigned>(std::max(1u, std::thread::hardware_concurrency()), 16);
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) pool.emplace_back(worker);
    for (std::thread& t : pool) t.join();
    // Reports the failure with the lowest index, not the earliest in time; a failed job doesn't
    // stop the others.
    for (size_t i = 0; i < jobs.size(); ++i)
        if (failed[i]) {
            if (error) *error = errors[i];
            return false;
        }
    return true;
}

}  // namespace

bool writePreviews(const std::string& resourceDir, const std::string& previewDir,
                   const std::vector<const Asset*>& assets, std::string* error)
{
    std::filesystem::create_directories(previewDir);
    std::map<std::string, std::string> folderOf;
    std::map<std::string, std::vector<const Asset*>> byFolder;
    for (const Asset* a : assets) {
        // Keyed by file name alone, so if two folders hold the same name, the later asset decides
        // where it is loaded from.
        folderOf[a->file] = a->folder;
        byFolder[a->folder].push_back(a);
    }
    preview::ImageLookup images(resourceDir, folderOf);
    const std::vector<preview::ScenePreview> scenes = preview::sceneList(images);
    // Sized before the jobs start, so each scene job appends to its own list without a lock.
    std::vector<std::vector<std::string>> missing(scenes.size());
    std::vector<std::function<bool(std::string*)>> jobs;
    for (size_t i = 0; i < scenes.size(); ++i)
        jobs.push_back([&, i](std::string* e) {
            cairo_surface_t* s = preview::composeScene(scenes[i], images, &missing[i]);
            const bool ok = writeSurface(s, previewDir + "/scene-" + scenes[i].name + ".png", e);
            cairo_surface_destroy(s);
            return ok;
        });
    // A folder of 100 files gives pages starting at 0, 48 and 96, the last with 4 tiles.
    for (const auto& folder : byFolder)
        for (size_t first = 0, page = 1; first < folder.second.size(); first += kTilesPerPage, ++page)
            jobs.push_back([&, first, page](std::string* e) {
                return contactSheet(folder.first, folder.second, first, static_cast<int>(page), images, previewDir, e);
            });
    const bool ok = runJobs(jobs, error);
    // Missing images are only warned about and leave the result unchanged. Printing after the join
    // keeps the messages in scene order.
    for (size_t i = 0; i < scenes.size(); ++i)
        for (const std::string& m : missing[i])
            std::fprintf(stderr, "assetgen: preview %s: %s not found\n", scenes[i].name.c_str(), m.c_str());
    return ok;
}

}  // namespace assetgen
