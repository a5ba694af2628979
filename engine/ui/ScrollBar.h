// The thin bar a scroll view shows along one edge while it scrolls: its length is the visible share
// of the content, its place the scroll position. It fades out shortly after scrolling stops.
#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace stage::ui {

class ScrollBar : public Node {
public:
    enum class Axis { VERTICAL, HORIZONTAL };
    static ScrollBar* create(Axis axis);
    bool init() override;

    // Places the bar for the view and the content; `scrolling` keeps it shown, `dt` fades it after.
    void refresh(const Size& viewSize, const Size& innerSize, const Vec2& innerPosition, bool scrolling, float dt);
    float getShownAlpha() const { return _alpha; }

    void draw(Renderer& renderer, const Affine& world, uint8_t displayedOpacity) override;
    const char* getTypeName() const override { return "ScrollBar"; }

private:
    Axis _axis = Axis::VERTICAL;
    RefPtr<Texture> _white;
    float _alpha = 0;        // 0..1, how much of the bar is shown now
    float _idleTime = 1000;  // seconds since scrolling stopped (a new bar starts hidden)
};

}  // namespace stage::ui
