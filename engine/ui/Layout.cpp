// Layout.
#include "engine/ui/Layout.h"

namespace stage::ui {

// A widget whose initialiser sets the anchor after the base has run.
Layout* Layout::create() { return createAutoreleased<Layout>(); }

bool Layout::init()
{
    Widget::init();
    setAnchorPoint({0, 0});
    return true;
}

}  // namespace stage::ui
