// GL texture bookkeeping for the renderer.
#include "engine/render/gl/GpuTextures.h"

#include "engine/base/Log.h"
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

namespace stage {
namespace {

// Non-power-of-two textures in ES 2 allow neither mipmaps nor repeat; clamping is also what makes
// texture rectangles taller than the image repeat its last row.
void setSampling()
{
    // The default minifying filter reads mipmaps, and only level 0 is ever given here, so without
    // this the texture would be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

GpuTextures::GpuTextures()
{
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    // The query leaves maxSize at 0 when it fails, and a limit of 0 would refuse every texture.
    _maxSize = maxSize > 0 ? maxSize : 2048;
}

GpuTextures::~GpuTextures()
{
    for (auto& [handle, entry] : _entries) {
        // Writes through the owner, so a texture must still be alive here or have had its entry
        // released before. Zeroing the handle keeps it from naming a deleted texture.
        entry.owner->setGpuHandle(0);
        const GLuint name = handle;
        glDeleteTextures(1, &name);
    }
}

bool GpuTextures::needsReupload(const Texture* texture) const
{
    auto it = _entries.find(texture->getGpuHandle());
    // GL may give the same number in another context, so a handle counts only if its entry also
    // names this texture as owner. A texture not uploaded yet gives false.
    return it != _entries.end() && it->second.owner == texture && !it->second.target &&
           it->second.revision != texture->getRevision();
}

// Predicts whether resolve() can give a handle, without decoding or uploading anything, by
// applying the checks upload() makes.
bool GpuTextures::canResolve(const Texture* texture) const
{
    if (!texture || texture->isEmpty()) return false;
    auto it = _entries.find(texture->getGpuHandle());
    if (it != _entries.end() && it->second.owner == texture) return true;
    const Image& image = texture->getImage();
    // A file texture without pixels decodes them again when uploaded.
    const bool pixels = image.empty() ? texture->isFromFile()
                                      : image.rgba.size() == static_cast<size_t>(image.width) * image.height * 4;
    return pixels && texture->getPixelsWide() <= _maxSize && texture->getPixelsHigh() <= _maxSize;
}

uint32_t GpuTextures::resolve(Texture* texture)
{
    if (!texture || texture->isEmpty()) return 0;
    const uint32_t handle = texture->getGpuHandle();
    auto it = _entries.find(handle);
    // A handle we did not make is stale (from an earlier context): upload afresh.
    if (handle != 0 && it != _entries.end() && it->second.owner == texture) {
        // A target's pixels exist only on the GPU, so its revision is ignored: uploading would
        // overwrite what was drawn into it.
        if (it->second.target || it->second.revision == texture->getRevision()) return handle;
        // On failure the entry keeps its old revision, so the next call tries again.
        return upload(texture, handle) ? handle : 0;
    }
    if (!texture->ensureImage()) return 0;  // a target of a lost renderer, or no pixels
    GLuint name = 0;
    glGenTextures(1, &name);
    // The name has no entry yet, so a failed upload leaves nothing to undo but the name itself.
    if (!upload(texture, name)) {
        glDeleteTextures(1, &name);
        return 0;
    }
    _entries[name] = {texture, texture->getRevision(), false};
    texture->setGpuHandle(name);
    return name;
}

bool GpuTextures::upload(Texture* texture, uint32_t handle)
{
    // When a known texture is uploaded again, resolve() has not asked for its pixels, so they are
    // ensured here.
    texture->ensureImage();
    const Image& image = texture->getImage();
    if (image.empty() || image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4) {
        log::warnOnce("texture-pixels:" + texture->getName(),
                      "texture \"" + texture->getName() + "\" has no usable pixels; it draws nothing");
        return false;
    }
    if (image.width > _maxSize || image.height > _maxSize) {
        log::warnOnce("texture-size:" + texture->getName(),
                      "texture \"" + texture->getName() + "\" is " + std::to_string(image.width) + "x" +
                          std::to_string(image.height) + ", more than this GPU's limit of " + std::to_string(_maxSize) +
                          "; it draws nothing");
        return false;
    }
    glBindTexture(GL_TEXTURE_2D, handle);
    setSampling();
    // RGBA rows are always a multiple of 4 bytes (3 pixels make 12), so this alignment matches the
    // tightly packed image.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    auto it = _entries.find(handle);
    if (it != _entries.end()) it->second.revision = texture->getRevision();
    ++_uploads;
    // Comes last because glTexImage2D has copied the pixels by the time it returns; `image` is not
    // read after this.
    texture->imageUploaded();
    return true;
}

uint32_t GpuTextures::createTarget(Texture* texture, int pixelsWide, int pixelsHigh)
{
    if (pixelsWide <= 0 || pixelsHigh <= 0 || pixelsWide > _maxSize || pixelsHigh > _maxSize) {
        log::error("render target " + std::to_string(pixelsWide) + "x" + std::to_string(pixelsHigh) +
                   " is outside this GPU's range of 1 to " + std::to_string(_maxSize) + " pixels a side");
        return 0;
    }
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    setSampling();
    // With null data the storage is allocated but its contents are undefined until cleared or
    // drawn.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixelsWide, pixelsHigh, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    _entries[name] = {texture, texture->getRevision(), true};
    texture->setSize(pixelsWide, pixelsHigh);
    texture->setGpuHandle(name);
    return name;
}

void GpuTextures::releaseFileTextures()
{
    for (auto it = _entries.begin(); it != _entries.end();) {
        // Targets stay, since no file can give their pixels back.
        if (!it->second.target && it->second.owner->isFromFile()) {
            it->second.owner->setGpuHandle(0);
            const GLuint name = it->first;
            glDeleteTextures(1, &name);
            // Erasing returns the next entry, so the loop advances only in the other branch.
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
}

// Leaves the owner's handle as it is, unlike releaseFileTextures(); a handle without an entry here
// is not deleted and gives false.
bool GpuTextures::release(uint32_t handle)
{
    auto it = _entries.find(handle);
    if (it == _entries.end()) return false;
    _entries.erase(it);
    const GLuint name = handle;
    glDeleteTextures(1, &name);
    return true;
}

}  // namespace stage
