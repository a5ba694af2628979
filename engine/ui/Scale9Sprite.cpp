// Nine-slice drawing.
#include "engine/ui/Scale9Sprite.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/ImageQuad.h"

#include <algorithm>

namespace stage::ui {
namespace {

// Draws one image as a three by three grid of quads, so that it can fill a node of another size.
// splitAxis works out the slices of one axis as matching stretches of image and node, and draw
// runs it for the columns and the rows, then pairs each row with each column. Setting a texture
// also resets the cap insets and the content size, so custom insets or sizes have to be set after
// the texture.
struct Span {
    float sourceStart, sourceLength;  // in the image
    float targetStart, targetLength;  // in the node
};

// Splits one axis into its three slices: fixed start, stretched middle, fixed end. When the target is
// shorter than both fixed slices together, they shrink in proportion and the middle vanishes.
void splitAxis(float imageLength, float insetStart, float insetLength, float targetLength, Span out[3])
{
    // The start is clamped first so that the limit for the middle, imageLength - start, cannot go
    // below zero. Insets reaching past the image are cut to fit: start 30 and length 90 on a 90
    // wide image give slices of 30, 60 and 0.
    const float start = std::clamp(insetStart, 0.0f, imageLength);
    const float middle = std::clamp(insetLength, 0.0f, imageLength - start);
    const float end = imageLength - start - middle;
    const float fixed = start + end;
    // With fixed slices of 30 and 30, a target of 200 keeps both and leaves 140 for the middle,
    // while a target of 30 gives a shrink of 0.5, slices of 15 and 15 and no middle.
    const float shrink = fixed > targetLength && fixed > 0 ? targetLength / fixed : 1;
    const float targetStart = start * shrink, targetEnd = end * shrink;
    const float targetMiddle = std::max(0.0f, targetLength - targetStart - targetEnd);
    out[0] = {0, start, 0, targetStart};
    out[1] = {start, middle, targetStart, targetMiddle};
    out[2] = {start + middle, end, targetStart + targetMiddle, targetEnd};
}

Rect centreThird(const Size& size) { return {size.width / 3, size.height / 3, size.width / 3, size.height / 3}; }

}  // namespace

Scale9Sprite* Scale9Sprite::create(const std::string& fileName)
{
    auto* sprite = createAutoreleased<Scale9Sprite>();
    sprite->setTexture(fileName);
    return sprite;
}

Scale9Sprite* Scale9Sprite::create(const std::string& fileName, const Rect& capInsets)
{
    Scale9Sprite* sprite = create(fileName);
    // Has to follow create(fileName), whose setTexture call overwrites the insets with the centre
    // third.
    sprite->setCapInsets(capInsets);
    return sprite;
}

Scale9Sprite* Scale9Sprite::createWithTexture(Texture* texture)
{
    auto* sprite = createAutoreleased<Scale9Sprite>();
    sprite->setTexture(texture);
    return sprite;
}

bool Scale9Sprite::init()
{
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

void Scale9Sprite::setTexture(const std::string& fileName)
{
    setTexture(fileName.empty() ? nullptr : TextureCache::getInstance()->addImage(fileName));
}

void Scale9Sprite::setTexture(Texture* texture)
{
    _texture = texture;
    const Size size = texture ? texture->getContentSize() : Size();
    _capInsets = centreThird(size);
    setContentSize(size);
}

const std::string& Scale9Sprite::getTextureName() const
{
    static const std::string none;
    return _texture ? _texture->getName() : none;
}

void Scale9Sprite::setCapInsets(const Rect& capInsets) { _capInsets = capInsets; }

void Scale9Sprite::draw(Renderer& renderer, const Affine& world, uint8_t displayedOpacity)
{
    if (!_texture || _texture->isEmpty() || displayedOpacity == 0) return;
    const Size image = _texture->getContentSize();
    const Size size = getContentSize();
    Span columns[3], rows[3];
    splitAxis(image.width, _capInsets.origin.x, _capInsets.size.width, size.width, columns);
    splitAxis(image.height, _capInsets.origin.y, _capInsets.size.height, size.height, rows);
    const Color4B tint = Renderer::premultipliedTint(getColor(), displayedOpacity);
    for (const Span& row : rows) {
        for (const Span& column : columns) {
            // Image rows count down from the top; node rows count up from the bottom.
            const Rect source(column.sourceStart, row.sourceStart, column.sourceLength, row.sourceLength);
            // In a node 200 high, a top row 30 high starts at 0 from the top and so lands at y =
            // 200 - 0 - 30 = 170.
            const Rect target(column.targetStart, size.height - row.targetStart - row.targetLength, column.targetLength,
                              row.targetLength);
            drawImageQuad(renderer, _texture.get(), source, target, world, tint, _blendFunc);
        }
    }
}

void Scale9Sprite::fillDumpState(NodeDumpState& state) const { state.image = getTextureName(); }

}  // namespace stage::ui
