// A picture the renderer can draw: CPU pixels decoded at load, uploaded to the GPU when first drawn.
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/io/Image.h"

#include <cstdint>
#include <functional>
#include <string>

namespace stage {

class Texture : public Ref {
public:
    static Texture* createWithImage(Image image, const std::string& name);
    // A texture with no pixels (what a missing file gives): draws nothing, has size 0 x 0.
    static Texture* createEmpty(const std::string& name);

    const std::string& getName() const { return _name; }
    int getPixelsWide() const { return _width; }
    int getPixelsHigh() const { return _height; }
    Size getContentSize() const { return {static_cast<float>(_width), static_cast<float>(_height)}; }
    bool isEmpty() const { return _width == 0 || _height == 0; }

    // CPU copy kept until the GPU has it (the renderer may drop it after upload).
    const Image& getImage() const { return _image; }
    Image& mutableImage() { return _image; }

    // Bumped when the CPU image changes after creation, so the renderer uploads it again.
    void markImageChanged() { ++_revision; }
    uint32_t getRevision() const { return _revision; }

    // GPU handle owned by the renderer; 0 until uploaded.
    uint32_t getGpuHandle() const { return _gpuHandle; }
    void setGpuHandle(uint32_t handle) { _gpuHandle = handle; }
    // Render targets own their GPU texture and have no CPU image.
    void setSize(int width, int height) { _width = width; _height = height; }

    // How a GPU handle is freed; installed by the renderer so this file needs no GL.
    static void setGpuReleaser(std::function<void(uint32_t)> releaser);

protected:
    Texture() = default;
    ~Texture() override;

private:
    std::string _name;
    int _width = 0;
    int _height = 0;
    Image _image;
    uint32_t _gpuHandle = 0;
    uint32_t _revision = 0;
};

}  // namespace stage
