// The texture cache.
#include "engine/render/TextureCache.h"

#include "engine/base/FreedMemory.h"
#include "engine/io/FileUtils.h"

#include <algorithm>

namespace stage {
namespace {

// One reference is the cache's own; one more may be a pending autorelease.
bool onlyCacheHolds(Texture* texture)
{
    // The second reference counts as unused when the autorelease pool holds it, since the pool
    // will drop it by itself. A count of 2 from a sprite, or of 3 from cache, pool and sprite,
    // keeps the texture.
    const unsigned refs = texture->getReferenceCount();
    return refs == 1 || (refs == 2 && AutoreleasePool::instance().contains(texture));
}

}  // namespace

TextureCache* TextureCache::getInstance()
{
    static TextureCache instance;
    return &instance;
}

Texture* TextureCache::addImage(const std::string& name)
{
    // A file that failed to load is entered like any other, so later requests get the same empty
    // texture without touching the disk until the entry is removed.
    auto it = _textures.find(name);
    if (it != _textures.end()) return it->second.get();
    Texture* texture = nullptr;
    if (_preloader.pending(name)) {
        TexturePreloader::Decoded decoded = _preloader.take(name);
        if (!decoded.image.empty()) {
            if (!decoded.damage.empty()) Image::warnDamaged(name, decoded.damage);
            texture = Texture::createFromDecodedFile(std::move(decoded.image), name, decoded.facts);
            ++_loads.preloaded;
        }
    }
    // Not preloaded, or the preload failed: loading it here says why.
    if (!texture) {
        texture = Texture::createFromFile(name);
        ++_loads.onDemand;
    }
    // The map's RefPtr holds the cache's reference; the caller gets a plain pointer and must
    // retain the texture itself to keep it past the next sweep of unused ones.
    _textures.emplace(name, RefPtr<Texture>(texture));
    return texture;
}

void TextureCache::addTexture(const std::string& name, Texture* texture) { _textures[name] = texture; }

Texture* TextureCache::getTextureForKey(const std::string& name) const
{
    auto it = _textures.find(name);
    return it == _textures.end() ? nullptr : it->second.get();
}

void TextureCache::preload(const std::vector<std::string>& names)
{
    FileUtils* files = FileUtils::getInstance();
    for (const std::string& name : names) {
        if (auto cached = _textures.find(name); cached != _textures.end()) {
            // This extra reference raises the count above what onlyCacheHolds() accepts, so the
            // sweeps pass the texture over. The stamp is the current replacement count, which
            // decides when the reference is dropped.
            _kept.emplace_back(_replacements, cached->second);
        } else if (TexturePreloader::available() && files->isFileExist(name)) {
            _preloader.queue(name, files->fullPathForFilename(name), _replacements);
        }
    }
}

void TextureCache::removeAllTextures()
{
    _kept.clear();
    _textures.clear();
    _preloader.dropAll();
}

void TextureCache::reset()
{
    removeAllTextures();
    // The entries of _kept and the preloader's jobs carry stamps of the old count, so they are
    // gone before the clock returns to 0.
    _loads = {};
    _replacements = 0;
}

void TextureCache::removeUnusedTextures()
{
    for (auto it = _textures.begin(); it != _textures.end();) {
        if (onlyCacheHolds(it->second.get()))
            it = _textures.erase(it);
        else
            ++it;
    }
}

void TextureCache::removeUnusedFileTextures()
{
    // A preload at count 0 survives the first call (count 1). The second makes the count 2 and
    // `oldest` 1, so stamp 0 is dropped. This comes before the sweep, so a texture that _kept
    // alone was holding goes in the same call.
    ++_replacements;
    if (_replacements >= 2) {
        const unsigned oldest = _replacements - 1;
        _preloader.dropStartedBefore(oldest);
        _kept.erase(std::remove_if(_kept.begin(), _kept.end(), [oldest](const auto& k) { return k.first < oldest; }),
                    _kept.end());
    }
    for (auto it = _textures.begin(); it != _textures.end();) {
        if (it->second->isFromFile() && onlyCacheHolds(it->second.get()))
            it = _textures.erase(it);
        else
            ++it;
    }
    // The old scene's pictures and what loading the new one decoded and uploaded went just now.
    returnFreedMemory();
}

TextureMemory TextureCache::memory() const
{
    TextureMemory total;
    for (const auto& [name, texture] : _textures) {
        ++total.textures;
        total.cpuBytes += texture->getCpuBytes();
        total.gpuBytes += texture->getGpuBytes();
    }
    return total;
}

std::vector<std::string> TextureCache::fileTextureNames() const
{
    std::vector<std::string> names;
    for (const auto& [name, texture] : _textures)
        if (texture->isFromFile()) names.push_back(name);
    return names;
}

}  // namespace stage
