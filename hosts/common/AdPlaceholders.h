// Labelled stand-ins drawn where the simulated ad SDK has an ad on screen (desktop and browser).
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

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
    void addPanel(const stage::Rect& rect, const stage::Color3B& color, const std::string& text, float fontSize,
                  float textScaleY);

    stage::RefPtr<stage::Node> _root;
    stage::RefPtr<stage::Texture> _pixel;
    std::vector<std::string> _shown;
    stage::Size _frame;
};

}  // namespace hosts
