// Labelled stand-ins drawn where the simulated ad SDK has an ad on screen (desktop and browser).
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <string>
#include <vector>

namespace stage {
class Renderer;
}

namespace hosts {

class AdPlaceholders {
public:
    // Rebuilds the stand-ins when the ads on screen changed; `frame` is the device screen in pixels.
    void update(const std::vector<std::string>& visiblePlacements, const stage::Size& frame);
    // Draws them over the scene, in design space.
    void draw(stage::Renderer& renderer);
    bool empty() const { return _shown.empty(); }

private:
    // `opacity` 230 lets the game show through a little (banners and rectangles).
    void addPanel(const stage::Rect& rect, const stage::Color3B& color, const std::string& text, float fontSize,
                  float textScaleY, uint8_t opacity = 230);

    stage::RefPtr<stage::Node> _root;
    stage::RefPtr<stage::Texture> _pixel;
    std::vector<std::string> _shown;
    stage::Size _frame;
};

}  // namespace hosts
