// The window the game draws into: its pixel size, its name, and the design resolution mapped onto it.
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

#include <string>

namespace stage {

enum class ResolutionPolicy { EXACT_FIT };

class GLView : public Ref {
public:
    static GLView* create(const std::string& viewName);
    static GLView* createWithFrameSize(const std::string& viewName, const Size& frameSize);

    // The device's screen in pixels: what a new view gets, and what the window size reads as
    // before the game has created its view. Hosts set it before launching the game.
    static void setDeviceFrameSize(const Size& size);
    static Size getDeviceFrameSize();

    const std::string& getViewName() const { return _viewName; }
    void setViewName(const std::string& name) { _viewName = name; }

    // Window size in pixels, as the device reports it.
    const Size& getFrameSize() const { return _frameSize; }
    void setFrameSize(float width, float height) { _frameSize = {width, height}; }

    // Exact fit: the design rectangle is stretched over the whole window, both axes independently.
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return _designSize; }
    float getScaleX() const { return _frameSize.width / _designSize.width; }
    float getScaleY() const { return _frameSize.height / _designSize.height; }

private:
    GLView() = default;
    std::string _viewName;
    Size _frameSize{1080, 1920};
    Size _designSize{768, 1024};
};

}  // namespace stage
