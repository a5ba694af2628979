// The GL textures one renderer owns: lazy upload of CPU images, re-upload on a new revision, release.
#pragma once

#include <cstdint>
#include <unordered_map>

namespace stage {

class Texture;

class GpuTextures {
public:
    GpuTextures();
    // Deletes every texture and clears the handles of their owners, so a later renderer uploads again.
    ~GpuTextures();
    GpuTextures(const GpuTextures&) = delete;
    GpuTextures& operator=(const GpuTextures&) = delete;

    // The GL texture holding `texture`'s current pixels, uploading when needed; 0 when there is
    // nothing to draw (no pixels, or too large for this GL).
    uint32_t resolve(Texture* texture);
    // Whether resolve() would upload again, replacing pixels that batched quads may still sample.
    bool needsReupload(const Texture* texture) const;
    // Whether resolve() would give a texture, without uploading: false where it would give 0.
    bool canResolve(const Texture* texture) const;

    // A blank RGBA8 texture for a render target, owned by `texture` from now on.
    uint32_t createTarget(Texture* texture, int pixelsWide, int pixelsHigh);

    // Frees the GL texture of a handle this table made; other handles are ignored.
    bool release(uint32_t handle);
    // Frees the GL textures of pictures their files can give again (they upload anew when next
    // drawn); render targets and pictures made in memory keep theirs.
    void releaseFileTextures();
    bool owns(uint32_t handle) const { return _entries.count(handle) != 0; }

    int getMaxSize() const { return _maxSize; }
    uint64_t getUploadCount() const { return _uploads; }

private:
    struct Entry {
        Texture* owner;
        uint32_t revision;
        bool target;  // drawn into by the GPU; has no CPU pixels
    };
    bool upload(Texture* texture, uint32_t handle);

    std::unordered_map<uint32_t, Entry> _entries;
    int _maxSize = 0;
    uint64_t _uploads = 0;
};

}  // namespace stage
