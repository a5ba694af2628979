// Textures by file name, loaded once and shared by every sprite that names them.
#pragma once

#include "engine/base/Ref.h"
#include "engine/render/Texture.h"

#include <cstddef>
#include <map>
#include <string>

namespace stage {

// What the cache holds: how many textures, and their bytes on the CPU and on the GPU.
struct TextureMemory {
    size_t textures = 0;
    size_t cpuBytes = 0;
    size_t gpuBytes = 0;
};

class TextureCache {
public:
    static TextureCache* getInstance();

    // Loads (or finds) the texture of `name`; a missing or broken file gives an empty texture.
    Texture* addImage(const std::string& name);
    // Registers a texture made elsewhere under `name`; it stays until removed by name or by
    // removeAllTextures() / removeUnusedTextures().
    void addTexture(const std::string& name, Texture* texture);
    Texture* getTextureForKey(const std::string& name) const;
    void removeAllTextures();
    // Drops textures no sprite holds any more; later requests reload them.
    void removeUnusedTextures();
    // The same for textures this cache loaded from files only (a texture registered by hand cannot
    // be loaded again); the Director does this after every scene replacement.
    void removeUnusedFileTextures();
    size_t size() const { return _textures.size(); }
    TextureMemory memory() const;

private:
    std::map<std::string, RefPtr<Texture>> _textures;
};

}  // namespace stage
