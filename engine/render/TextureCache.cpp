// The texture cache.
#include "engine/render/TextureCache.h"

namespace stage {
namespace {

// One reference is the cache's own; one more may be a pending autorelease.
bool onlyCacheHolds(Texture* texture)
{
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
    auto it = _textures.find(name);
    if (it != _textures.end()) return it->second.get();
    Texture* texture = Texture::createFromFile(name);
    _textures.emplace(name, RefPtr<Texture>(texture));
    return texture;
}

void TextureCache::addTexture(const std::string& name, Texture* texture) { _textures[name] = texture; }

Texture* TextureCache::getTextureForKey(const std::string& name) const
{
    auto it = _textures.find(name);
    return it == _textures.end() ? nullptr : it->second.get();
}

void TextureCache::removeAllTextures() { _textures.clear(); }

void TextureCache::removeUnusedTextures()
{
    for (auto it = _textures.begin(); it != _textures.end();) {
        if (onlyCacheHolds(it->second.get())) it = _textures.erase(it);
        else ++it;
    }
}

void TextureCache::removeUnusedFileTextures()
{
    for (auto it = _textures.begin(); it != _textures.end();) {
        if (it->second->isFromFile() && onlyCacheHolds(it->second.get())) it = _textures.erase(it);
        else ++it;
    }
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

}  // namespace stage
