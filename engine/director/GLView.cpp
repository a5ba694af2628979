/*
 * Creates views, which copy the shared device frame size at creation, so changing it later leaves
 * existing views as they are.
 */
#include "engine/director/GLView.h"

namespace stage {
namespace {
Size deviceFrameSize{1080, 1920};
}

void GLView::setDeviceFrameSize(const Size& size)
{
    if (size.width > 0 && size.height > 0) deviceFrameSize = size;
}

Size GLView::getDeviceFrameSize() { return deviceFrameSize; }

GLView* GLView::create(const std::string& viewName)
{
    auto* view = new GLView();
    view->_viewName = viewName;
    view->_frameSize = deviceFrameSize;
    view->autorelease();
    return view;
}

GLView* GLView::createWithFrameSize(const std::string& viewName, const Size& frameSize)
{
    GLView* view = create(viewName);
    view->_frameSize = frameSize;
    return view;
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy)
{
    // Non-positive sizes are ignored, keeping the divisors of getScaleX() and getScaleY() above
    // zero.
    if (width > 0 && height > 0) _designSize = {width, height};
}

}  // namespace stage
