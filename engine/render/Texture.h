// A picture the renderer can draw: CPU pixels decoded at load, uploaded to the GPU when first drawn.
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/io/Image.h"

#include <cstdint>
#include <functional>
#include <string>

namespace stage {

// What drawing needs to know of a picture's pixels, found once when it is loaded (a pass over
// every pixel: the preloader's workers find it with the decode).
struct PixelFacts {
    bool opaque = false;  // every pixel fully opaque
    Rect visible;         // see Texture::getVisibleRect()
    static PixelFacts of(const Image& image);
};

class Texture : public Ref {
public:
    static Texture* createWithImage(Image image, const std::string& name);
    // A texture decoded from the file `name`; once on the GPU its CPU pixels are dropped, and
    // decoded again from the file if a GPU ever needs them anew.
    static Texture* createFromFile(const std::string& name);
    // A file texture whose pixels were decoded, and their facts found, elsewhere (by the preloader).
    static Texture* createFromDecodedFile(Image image, const std::string& name, const PixelFacts& facts);
    // A texture with no pixels (what a missing file gives): draws nothing, has size 0 x 0.
    static Texture* createEmpty(const std::string& name);

    const std::string& getName() const { return _name; }
    int getPixelsWide() const { return _width; }
    int getPixelsHigh() const { return _height; }
    Size getContentSize() const { return {static_cast<float>(_width), static_cast<float>(_height)}; }
    bool isEmpty() const { return _width == 0 || _height == 0; }
    // Every pixel fully opaque, so drawing it at full opacity needs no blending.
    bool isOpaque() const { return _opaque; }
    // The part of the picture that can show, in pixels from the top-left: the pixels that are not
    // fully transparent, one pixel wider on each side for linear filtering. A quad trimmed to it
    // draws the same picture with less fill. The whole texture when unknown (changed pixels,
    // render targets).
    Rect getVisibleRect() const
    {
        return _visibleKnown ? _visible : Rect(0, 0, static_cast<float>(_width), static_cast<float>(_height));
    }
    // For pictures drawn elsewhere (render textures), which know what they drew.
    void setVisibleRect(const Rect& pixels)
    {
        _visible = pixels;
        _visibleKnown = true;
    }

    // The CPU copy; empty for a file texture after upload (see ensureImage()).
    const Image& getImage() const { return _image; }
    // For changing the pixels in place: from now on they are this texture's own, never dropped.
    Image& mutableImage()
    {
        ensureImage();
        _fromFile = false;
        _visibleKnown = false;
        return _image;
    }
    // A file texture whose pixels were dropped decodes its file again; true when pixels are there.
    bool ensureImage();
    // Called by the renderer once the GPU holds the pixels: file textures let the CPU copy go.
    void imageUploaded();
    bool isFromFile() const { return _fromFile; }

    // Bumped when the CPU image changes after creation, so the renderer uploads it again.
    void markImageChanged()
    {
        ++_revision;
        _opaque = false;  // unknown now; blending and the whole quad stay correct either way
        _visibleKnown = false;
    }
    uint32_t getRevision() const { return _revision; }
    // Bumped whenever the GPU draws into this texture (render textures), so a frame showing it is
    // not taken for the previous one.
    void markDrawnOnGpu() { ++_gpuDraws; }
    uint64_t getGpuDraws() const { return _gpuDraws; }
    // Unique for the process's lifetime, unlike the address: tells a texture made where a freed
    // one was apart from it.
    uint64_t getSerial() const { return _serial; }

    // GPU handle owned by the renderer; 0 until uploaded.
    uint32_t getGpuHandle() const { return _gpuHandle; }
    void setGpuHandle(uint32_t handle) { _gpuHandle = handle; }
    // Render targets own their GPU texture and have no CPU image.
    void setSize(int width, int height)
    {
        _width = width;
        _height = height;
        _visibleKnown = false;
    }

    // Bytes of CPU pixels held now, and of GPU pixels (RGBA8) while uploaded.
    size_t getCpuBytes() const { return _image.rgba.size(); }
    size_t getGpuBytes() const { return _gpuHandle ? static_cast<size_t>(_width) * _height * 4 : 0; }

    // How a GPU handle is freed; installed by the renderer so this file needs no GL.
    static void setGpuReleaser(std::function<void(uint32_t)> releaser);

protected:
    Texture();
    ~Texture() override;

private:
    static Texture* make(Image image, const std::string& name, const PixelFacts& facts);
    void setImage(Image image, const PixelFacts& facts);

    std::string _name;
    int _width = 0;
    int _height = 0;
    Image _image;
    uint32_t _gpuHandle = 0;
    uint32_t _revision = 0;
    uint64_t _gpuDraws = 0;
    uint64_t _serial;
    Rect _visible;
    bool _visibleKnown = false;
    bool _opaque = false;
    bool _fromFile = false;
};

}  // namespace stage
