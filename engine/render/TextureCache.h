// Textures by file name, loaded once and shared by every sprite that names them.
#pragma once

#include "engine/base/Ref.h"
#include "engine/render/Texture.h"
#include "engine/render/TexturePreloader.h"

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace stage {

// What the cache holds: how many textures, and their bytes on the CPU and on the GPU.
struct TextureMemory {
    size_t textures = 0;
    size_t cpuBytes = 0;
    size_t gpuBytes = 0;
};

// How the cache's file textures were loaded since launch.
struct TextureLoads {
    size_t preloaded = 0;  // decoded ahead by preload()
    size_t onDemand = 0;   // decoded when first asked for
};

class TextureCache {
public:
    static TextureCache* getInstance();

    // Loads (or finds) the texture of `name`; a missing or broken file gives an empty texture.
    // A name being preloaded waits for its decode instead of decoding again.
    Texture* addImage(const std::string& name);
    // Decodes these files on worker threads (those found on the search paths; the rest load as
    // usual when asked for), from the next startPreloads() on. Names already cached are kept
    // through the next scene replacement, which would otherwise release them just before the next
    // scene asks again. Until the second replacement after this call: later ones forget what
    // nobody asked for. Decodes nothing where there are no threads.
    void preload(const std::vector<std::string>& names);
    // Lets the workers start on what preload() queued. The Director calls it at the end of every
    // frame, after a scene replaced in it has let its pictures go: a scene asks for the next one's
    // while it is still shown, and the two scenes' pictures are not held at once that way.
    void startPreloads() { _preloader.startQueued(); }
    size_t preloading() const { return _preloader.size(); }
    // Pixels decoded ahead that no scene has asked for yet.
    size_t preloadedBytes() const { return _preloader.heldBytes(); }
    // Registers a texture made elsewhere under `name`; it stays until removed by name or by
    // removeAllTextures() / removeUnusedTextures().
    void addTexture(const std::string& name, Texture* texture);
    Texture* getTextureForKey(const std::string& name) const;
    void removeAllTextures();
    // Every texture gone and the counts from zero, as at launch (a relaunch in the same process).
    void reset();
    // Drops textures no sprite holds any more; later requests reload them.
    void removeUnusedTextures();
    // The same for textures this cache loaded from files only (a texture registered by hand cannot
    // be loaded again); the Director does this after every scene replacement.
    void removeUnusedFileTextures();
    size_t size() const { return _textures.size(); }
    TextureMemory memory() const;
    const TextureLoads& loads() const { return _loads; }
    // Names of the textures loaded from files, in name order.
    std::vector<std::string> fileTextureNames() const;

private:
    std::map<std::string, RefPtr<Texture>> _textures;
    TexturePreloader _preloader;
    std::vector<std::pair<unsigned, RefPtr<Texture>>> _kept;  // cached names preloaded, by generation
    TextureLoads _loads;
    unsigned _replacements = 0;  // scene replacements seen, the preloads' clock
};

}  // namespace stage
