// Ad stand-ins: a banner strip at the bottom, a medium rectangle in the middle, a full-screen interstitial.
#include "hosts/common/AdPlaceholders.h"

#include "engine/director/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/DrawOrder.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "platform/sdkbox/SimulatedAdNetwork.h"

namespace hosts {
namespace {

// The game's own font when its resources are there, else the Debian file it is made from.
std::string placeholderFont()
{
    // The name is looked up among the engine's resources, while the fallback is an absolute path
    // outside them.
    if (stage::FileUtils::getInstance()->isFileExist("DroidSans-Bold.ttf")) return "DroidSans-Bold.ttf";
    return "/usr/share/fonts/truetype/open-sans/OpenSans-Bold.ttf";
}

}  // namespace

void AdPlaceholders::update(const std::vector<std::string>& visiblePlacements, const stage::Size& frame)
{
    if (visiblePlacements == _shown && frame == _frame && _root) return;
    _shown = visiblePlacements;
    _frame = frame;
    _root = stage::Node::create();
    if (frame.width <= 0 || frame.height <= 0) return;

    const stage::Size design = stage::Director::getInstance()->getDesignSize();
    const float unitsPerPixelX = design.width / frame.width;
    const float unitsPerPixelY = design.height / frame.height;
    // Exact fit stretches design units unevenly; text is squeezed back so it reads undistorted.
    const float textScaleY = unitsPerPixelY / unitsPerPixelX;

    for (const std::string& placement : _shown) {
        switch (platform::SimulatedAdNetwork::formatOf(placement).value_or(platform::AdFormat::Banner)) {
        case platform::AdFormat::Banner: {
            // A 320 x 50 banner stretched over the screen's width.
            const float heightPx = frame.width * 50 / 320;
            addPanel({0, 0, design.width, heightPx * unitsPerPixelY}, {40, 90, 160}, "AD  banner \"" + placement + "\"",
                     heightPx * 0.3f * unitsPerPixelX, textScaleY);
            break;
        }
        case platform::AdFormat::Rectangle: {
            // A 300 x 250 rectangle on a 360-wide screen, centred.
            const float widthPx = frame.width * 300 / 360, heightPx = widthPx * 250 / 300;
            const float w = widthPx * unitsPerPixelX, h = heightPx * unitsPerPixelY;
            addPanel({(design.width - w) / 2, (design.height - h) / 2, w, h}, {40, 130, 90},
                     "AD  rectangle \"" + placement + "\"", widthPx * 0.06f * unitsPerPixelX, textScaleY);
            break;
        }
        case platform::AdFormat::Interstitial:
            // Opaque, as a real one covers the game whole: what moves behind it is never drawn.
            addPanel({0, 0, design.width, design.height}, {30, 30, 40},
                     "AD  interstitial \"" + placement + "\"\n\nclick to close", frame.width * 0.05f * unitsPerPixelX,
                     textScaleY, 255);
            break;
        }
    }
}

void AdPlaceholders::addPanel(const stage::Rect& rect, const stage::Color3B& color, const std::string& text,
                              float fontSize, float textScaleY, uint8_t opacity)
{
    if (!_pixel) _pixel = stage::Texture::createWithImage(stage::Image{1, 1, {255, 255, 255, 255}}, "(ad placeholder)");
    auto* panel = stage::Sprite::createWithTexture(_pixel.get());
    panel->setAnchorPoint({0, 0});
    panel->setPosition(rect.origin);
    panel->setScale(rect.size.width, rect.size.height);
    panel->setColor(color);
    panel->setOpacity(opacity);
    _root->addChild(panel);

    auto* label = stage::Label::createWithTTF(text, placeholderFont(), fontSize, stage::Size(0, 0),
                                              stage::TextHAlignment::CENTER);
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(rect.getMidX(), rect.getMidY());
    label->setScale(1, textScaleY);
    _root->addChild(label);
}

void AdPlaceholders::draw(stage::Renderer& renderer)
{
    if (!_root || _shown.empty()) return;
    stage::drawTree(renderer, _root.get(), stage::Affine());
    renderer.flush();
}

}  // namespace hosts
