// Textures by file name, loaded once and shared by every sprite that names them.
#pragma once

#include "engine/base/Ref.h"
#include "engine/render/Texture.h"

#include <map>
#include <string>

namespace stage {

class TextureCache {
public:
    static TextureCache* getInstance();

    // Loads (or finds) the texture of `name`; a missing or broken file gives an empty texture.
    Texture* addImage(const std::string& name);
    // Registers a texture made elsewhere under `name`.
    void addTexture(const std::string& name, Texture* texture);
    Texture* getTextureForKey(const std::string& name) const;
    void removeAllTextures();
    // Drops textures no sprite holds any more; later requests reload them.
    void removeUnusedTextures();
    size_t size() const { return _textures.size(); }

private:
    std::map<std::string, RefPtr<Texture>> _textures;
};

}  // namespace stage
