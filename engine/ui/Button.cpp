// Button.
#include "engine/ui/Button.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/ImageQuad.h"

#include <algorithm>

namespace stage::ui {
namespace {

constexpr float kPressZoomTime = 0.05f;  // seconds to grow when pressed and to shrink back
// Starting and stopping the zoom must use this same key, or unschedule() would not find the timer.
const char* const kPressZoomTimer = "stage.ui.Button.pressZoom";

Texture* loadTexture(const std::string& fileName)
{
    return fileName.empty() ? nullptr : TextureCache::getInstance()->addImage(fileName);
}

}  // namespace

Button* Button::create(const std::string& normalImage, const std::string& pressedImage,
                       const std::string& disabledImage)
{
    auto* button = new Button();
    button->initWithImages(normalImage, pressedImage, disabledImage);
    button->autorelease();
    return button;
}

bool Button::initWithImages(const std::string& normalImage, const std::string& pressedImage,
                            const std::string& disabledImage)
{
    Widget::init();
    setTouchEnabled(true);
    loadTextures(normalImage, pressedImage, disabledImage);
    return true;
}

void Button::loadTextureNormal(const std::string& fileName)
{
    // The texture is stored before fitting, because fitToNormalImage() reads its size from
    // _normal.
    _normal = loadTexture(fileName);
    fitToNormalImage();
}

void Button::loadTexturePressed(const std::string& fileName) { _pressed = loadTexture(fileName); }

void Button::loadTextureDisabled(const std::string& fileName) { _disabled = loadTexture(fileName); }

void Button::loadTextures(const std::string& normalImage, const std::string& pressedImage,
                          const std::string& disabledImage)
{
    loadTextureNormal(normalImage);
    loadTexturePressed(pressedImage);
    loadTextureDisabled(disabledImage);
}

const std::string& Button::getNormalImage() const
{
    // The function returns a reference, so the empty name has to outlive the call.
    static const std::string none;
    return _normal ? _normal->getName() : none;
}

void Button::fitToNormalImage()
{
    if (_sizeFixed) return;
    // Calls the Node version on purpose: Button::setContentSize() would set _sizeFixed, and later
    // normal images would no longer change the size.
    Node::setContentSize(_normal ? _normal->getContentSize() : Size());
}

void Button::setContentSize(const Size& size)
{
    _sizeFixed = true;
    Node::setContentSize(size);
}

void Button::setZoomScale(float zoomScale)
{
    _zoomScale = zoomScale;
    // A button already held down moves to the new scale at once; otherwise the value waits for the
    // next press.
    if (isHighlighted()) animatePressScale(1 + _zoomScale);
}

Texture* Button::shownTexture() const
{
    // Disabled comes before pressed, and a state without its own picture falls through to the next
    // test, ending at the normal image, which may be null.
    if (!isEnabled() && _disabled) return _disabled.get();
    if (isHighlighted() && _pressed) return _pressed.get();
    return _normal.get();
}

void Button::onHighlightChanged() { animatePressScale(isHighlighted() ? 1 + _zoomScale : 1); }

void Button::animatePressScale(float target)
{
    // The zoom starts from the scale shown now, so a release halfway through a press turns back
    // without a jump. It still takes the full kPressZoomTime, however short the way.
    _pressScaleFrom = _pressScale;
    _pressScaleTarget = target;
    _pressScaleElapsed = 0;
    // Already at the target: a zoom still running toward another scale must be stopped, or it
    // would move the image away again.
    if (_pressScale == target) {
        unschedule(kPressZoomTimer);
        return;
    }
    schedule([this](float dt) { stepPressScale(dt); }, 0, kPressZoomTimer);
}

void Button::stepPressScale(float dt)
{
    _pressScaleElapsed += dt;
    // Capped at 1 so that a long frame can't overshoot. From 1 to 1.1 with steps of 0.02 s, t is
    // 0.4, 0.8 and 1, and the scale 1.04, 1.08 and 1.1.
    const float t = std::min(1.0f, _pressScaleElapsed / kPressZoomTime);
    _pressScale = _pressScaleFrom + (_pressScaleTarget - _pressScaleFrom) * t;
    if (t >= 1) unschedule(kPressZoomTimer);
}

void Button::onExit()
{
    Widget::onExit();
    // Leaving the screen mid-zoom must not leave a swollen button behind.
    unschedule(kPressZoomTimer);
    // All three are reset together, so the next animatePressScale() starts from the normal size.
    _pressScale = _pressScaleFrom = _pressScaleTarget = 1;
}

void Button::draw(Renderer& renderer, const Affine& world, uint8_t displayedOpacity)
{
    Texture* texture = shownTexture();
    if (!texture || texture->isEmpty()) return;
    const Size size = getContentSize();
    // The zoom grows the image about the button's centre; the hit area stays as it is.
    const float w = size.width * _pressScale, h = size.height * _pressScale;
    // A 100 by 40 button at scale 1.1 draws 110 by 44 from (-5, -2), which keeps the centre in
    // place.
    const Rect target((size.width - w) / 2, (size.height - h) / 2, w, h);
    const Size source = texture->getContentSize();
    // The source is the whole texture whatever the button's size, so a fixed size stretches the
    // picture.
    drawImageQuad(renderer, texture, Rect(0, 0, source.width, source.height), target, world,
                  Renderer::premultipliedTint(getColor(), displayedOpacity), BlendFunc::normal());
}

void Button::fillDumpState(NodeDumpState& state) const
{
    Widget::fillDumpState(state);
    // Reports the picture for the current state, chosen as draw() chooses it, so a pressed or
    // disabled button can report another name than getNormalImage().
    const Texture* texture = shownTexture();
    state.image = texture ? texture->getName() : std::string();
}

}  // namespace stage::ui
