// The font cache.
#include "engine/text/FontCache.h"

#include <cmath>

namespace stage {

FontCache& FontCache::instance()
{
    static FontCache* cache = new FontCache();  // never destroyed: labels may outlive main()
    return *cache;
}

std::shared_ptr<FontFile> FontCache::file(const std::string& fullPath)
{
    auto it = _files.find(fullPath);
    if (it != _files.end()) return it->second;
    std::shared_ptr<FontFile> loaded = FontFile::load(fullPath);
    _files.emplace(fullPath, loaded);
    return loaded;
}

// Sizes are rounded to 1/64 pixel and the face is built from the rounded value, so it doesn't
// matter which request came first. For example 13.337 * 64 = 853.568 becomes key 854, a face of
// 13.34375 pixels. An invalid face is stored as null, so it isn't built again.
std::shared_ptr<FontFace> FontCache::face(const std::shared_ptr<FontFile>& file, float pixelSize)
{
    if (!file) return nullptr;
    const long size = std::lround(pixelSize * 64);
    const auto key = std::make_pair(file->path(), size);
    auto it = _faces.find(key);
    if (it != _faces.end()) return it->second;
    auto face = std::make_shared<FontFace>(file, static_cast<float>(size) / 64.0f);
    if (!face->isValid()) face = nullptr;
    _faces.emplace(key, face);
    return face;
}

// Null entries go too, so an unreadable file is tried again.
void FontCache::clear()
{
    _files.clear();
    _faces.clear();
}

}  // namespace stage
