// Scroll bar.
#include "engine/ui/ScrollBar.h"

#include "engine/io/Image.h"
#include "engine/render/Renderer.h"
#include "engine/ui/ImageQuad.h"

#include <algorithm>

namespace stage::ui {
namespace {

// Works out where a scroll bar sits, how long it is and how visible it is, then draws it as a
// stretched white pixel tinted with the node's colour. refresh does all the calculation and leaves
// the results in the node's size and position and in _alpha, which draw reads. The fade advances
// by the dt passed to refresh, so it has to be called regularly, also after scrolling has stopped.
constexpr float kThickness = 4;
constexpr float kEdgeGap = 2;
constexpr float kMinLength = 20;
constexpr float kHoldTime = 0.2f;  // shown this long after scrolling stops
constexpr float kFadeTime = 0.3f;  // then fades out over this
constexpr uint8_t kBarOpacity = 150;
constexpr Color3B kBarColor{80, 80, 80};

}  // namespace

ScrollBar* ScrollBar::create(Axis axis)
{
    auto* bar = new ScrollBar();
    bar->_axis = axis;
    bar->init();
    bar->autorelease();
    return bar;
}

bool ScrollBar::init()
{
    Image white;
    white.width = white.height = 1;
    white.rgba = {255, 255, 255, 255};
    _white = Texture::createWithImage(std::move(white), "");
    setColor(kBarColor);
    return true;
}

void ScrollBar::refresh(const Size& view, const Size& inner, const Vec2& innerPosition, bool scrolling, float dt)
{
    _idleTime = scrolling ? 0 : _idleTime + dt;
    // Up to 0.2 seconds idle the value is clamped to 1; at 0.35 seconds it is 1 - 0.15 / 0.3 =
    // 0.5, and from 0.5 seconds on it is 0.
    _alpha = std::clamp(1 - (_idleTime - kHoldTime) / kFadeTime, 0.0f, 1.0f);

    const bool vertical = _axis == Axis::VERTICAL;
    const float viewLength = vertical ? view.height : view.width;
    const float innerLength = vertical ? inner.height : inner.width;
    // Returning here also guarantees that innerLength is above zero and lowest is below zero, so
    // the divisions further down are sound.
    if (innerLength <= viewLength || viewLength <= 0) {
        _alpha = 0;  // nothing to scroll on this axis
        return;
    }
    // A view of 200 over content of 800 gives a bar of 50 and a travel of 150. Content of 4000
    // would give 10, which is raised to kMinLength.
    const float length = std::max(kMinLength, viewLength * viewLength / innerLength);
    const float travel = std::max(0.0f, viewLength - length);
    // The inner position runs from 0 (bottom / left end) to view - inner (top / right end).
    const float lowest = viewLength - innerLength;
    // Both values are negative or zero inside the range: position -300 with lowest -600 gives 0.5.
    // While the content is dragged past an edge, the clamp holds the bar at its end.
    const float fraction = std::clamp((vertical ? innerPosition.y : innerPosition.x) / lowest, 0.0f, 1.0f);
    setAnchorPoint({0, 0});
    if (vertical) {
        setContentSize({kThickness, length});
        setPosition({view.width - kThickness - kEdgeGap, travel * fraction});
    } else {
        setContentSize({length, kThickness});
        setPosition({travel * fraction, kEdgeGap});
    }
}

void ScrollBar::draw(Renderer& renderer, const Affine& world, uint8_t displayedOpacity)
{
    // The integer product first, as the bar has always been drawn.
    // NOLINTNEXTLINE(bugprone-integer-division)
    const auto opacity = static_cast<uint8_t>(displayedOpacity * kBarOpacity / 255 * _alpha);
    // A fully opaque node gives 150 times _alpha, so 75 halfway through the fade.
    if (opacity == 0) return;
    const Size size = getContentSize();
    drawImageQuad(renderer, _white.get(), Rect(0, 0, 1, 1), Rect(0, 0, size.width, size.height), world,
                  Renderer::premultipliedTint(getColor(), opacity), BlendFunc::normal());
}

}  // namespace stage::ui
