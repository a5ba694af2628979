// A tappable image: normal, pressed and disabled pictures, and a zoom while pressed.
#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/Widget.h"

#include <string>

namespace stage::ui {

class Button : public Widget {
public:
    // Empty names mean no such image. A missing file gives an empty image (and one warning).
    static Button* create(const std::string& normalImage = "", const std::string& pressedImage = "",
                          const std::string& disabledImage = "");
    bool initWithImages(const std::string& normalImage, const std::string& pressedImage,
                        const std::string& disabledImage);

    // The content size follows the normal image unless a size was set.
    void loadTextureNormal(const std::string& fileName);
    void loadTexturePressed(const std::string& fileName);
    void loadTextureDisabled(const std::string& fileName);
    void loadTextures(const std::string& normalImage, const std::string& pressedImage,
                      const std::string& disabledImage = "");
    // File name of the normal image ("" when none).
    const std::string& getNormalImage() const;

    // While pressed the image grows by this fraction (0 = no zoom; default 0.1), and shrinks back on release.
    void setZoomScale(float zoomScale);
    float getZoomScale() const { return _zoomScale; }

    // A fixed size: the hit area, with the images stretched over it.
    void setContentSize(const Size& size) override;

    void draw(Renderer& renderer, const Affine& world, uint8_t displayedOpacity) override;
    const char* getTypeName() const override { return "Button"; }
    void fillDumpState(NodeDumpState& state) const override;

protected:
    void onHighlightChanged() override;
    void onExit() override;

private:
    Texture* shownTexture() const;
    void fitToNormalImage();
    void animatePressScale(float target);
    void stepPressScale(float dt);

    RefPtr<Texture> _normal, _pressed, _disabled;
    bool _sizeFixed = false;
    float _zoomScale = 0.1f;
    // The image's scale about the button's centre; eases toward _pressScaleTarget.
    float _pressScale = 1;
    float _pressScaleFrom = 1;
    float _pressScaleTarget = 1;
    float _pressScaleElapsed = 0;
};

}  // namespace stage::ui
