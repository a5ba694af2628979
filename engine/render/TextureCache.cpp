// The texture cache.
#include "engine/render/TextureCache.h"

namespace stage {

TextureCache* TextureCache::getInstance()
{
    static TextureCache instance;
    return &instance;
}

Texture* TextureCache::addImage(const std::string& name)
{
    auto it = _textures.find(name);
    if (it != _textures.end()) return it->second.get();
    Texture* texture = Texture::createWithImage(Image::load(name), name);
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
        // One reference is the cache's own; one more may be a pending autorelease.
        const unsigned refs = it->second->getReferenceCount();
        const bool pendingOnly = refs == 2 && AutoreleasePool::instance().contains(it->second.get());
        if (refs == 1 || pendingOnly) it = _textures.erase(it);
        else ++it;
    }
}

}  // namespace stage
