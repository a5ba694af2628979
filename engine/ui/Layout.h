// A plain widget container (a page of a paged view, a panel): a size, and optionally clipping.
#pragma once

#include "engine/ui/Widget.h"

namespace stage::ui {

class Layout : public Widget {
public:
    static Layout* create();
    // Placed by its lower-left corner; touch off, so it lets touches through to what lies behind.
    bool init() override;

    // Children drawn (and touchable) only inside the layout's content rectangle.
    void setClippingEnabled(bool enabled) { _clippingEnabled = enabled; }
    bool isClippingEnabled() const { return _clippingEnabled; }
    bool isClippingChildren() const override { return _clippingEnabled; }

    const char* getTypeName() const override { return "Layout"; }

private:
    bool _clippingEnabled = false;
};

}  // namespace stage::ui
