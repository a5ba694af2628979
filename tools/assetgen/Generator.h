// Turns the recipe registry into files: picks the winning recipe per file, skips files whose
// stamp is current, draws the rest on a pool of threads and writes them atomically.
#pragma once

#include "Registry.h"

#include <string>
#include <vector>

namespace assetgen {

struct GenerateOptions {
    std::string outDir;
    std::string stampDir;  // per-file stamps; defaults to <outDir>/.assetgen
    std::string only;      // glob patterns separated by commas; empty = all
    unsigned jobs = 0;     // 0 = one per core
    bool force = false;    // ignore stamps
    bool progress = true;
};

struct GenerateReport {
    int drawn = 0;
    int skipped = 0;
    std::vector<std::string> errors;
};

// The recipe that wins for each file name (highest priority), sorted by folder and file.
// Two recipes of equal priority for one file are an error (the first one is kept).
std::vector<const Asset*> selectAssets(const std::vector<Asset>& all, std::vector<std::string>* errors);

// True when `file` matches one of the comma-separated glob patterns (or the list is empty).
bool matchesOnly(const std::string& only, const std::string& file);

// Renders one asset into a new ARGB32 surface (caller destroys it).
cairo_surface_t* renderAsset(const Asset& asset);

// The stamp key: everything that decides the file's bytes: its name and size, the sources it is
// drawn from (Sources.h), its priority and the cairo it is drawn with.
std::string stampKey(const Asset& asset);

GenerateReport generate(const std::vector<const Asset*>& assets, const GenerateOptions& options);

}  // namespace assetgen
