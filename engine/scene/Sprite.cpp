// Sprite.
#include "engine/scene/Sprite.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace stage {

Sprite* Sprite::create(const std::string& fileName)
{
    auto* sprite = new Sprite();
    sprite->initWithFile(fileName);
    sprite->autorelease();
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture* texture)
{
    auto* sprite = new Sprite();
    sprite->initWithTexture(texture);
    sprite->autorelease();
    return sprite;
}

Sprite* Sprite::create() { return createAutoreleased<Sprite>(); }

bool Sprite::init()
{
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

bool Sprite::initWithFile(const std::string& fileName)
{
    init();
    setTexture(fileName);
    return true;
}

bool Sprite::initWithTexture(Texture* texture)
{
    init();
    setTexture(texture);
    return true;
}

void Sprite::setTexture(const std::string& fileName) { setTexture(TextureCache::getInstance()->addImage(fileName)); }

void Sprite::setTexture(Texture* texture)
{
    _texture = texture;
    const Size size = texture ? texture->getContentSize() : Size();
    setTextureRect(Rect(0, 0, size.width, size.height));
}

const std::string& Sprite::getTextureName() const
{
    static const std::string none;
    return _texture ? _texture->getName() : none;
}

void Sprite::setTextureRect(const Rect& rect)
{
    _textureRect = rect;
    setContentSize(rect.size);
}

void Sprite::draw(Renderer& renderer, const Affine& world, uint8_t displayedOpacity)
{
    if (!_texture || _texture->isEmpty() || displayedOpacity == 0) return;
    const float texW = static_cast<float>(_texture->getPixelsWide());
    const float texH = static_cast<float>(_texture->getPixelsHigh());

    // Fully transparent borders leave the target as it is with these blends, so the quad shrinks
    // to the part of the picture that shows: the same picture, less fill.
    Rect rect = _textureRect;
    if (_blendFunc.leavesTargetUnderTransparentPixels()) {
        // Beyond the image, clamping repeats its edge pixels: a side whose visible part reaches the
        // edge shows on for ever.
        const Rect visible = _texture->getVisibleRect();
        const float x0 = visible.getMinX() > 0 ? std::max(rect.getMinX(), visible.getMinX()) : rect.getMinX();
        const float x1 = visible.getMaxX() < texW ? std::min(rect.getMaxX(), visible.getMaxX()) : rect.getMaxX();
        const float y0 = visible.getMinY() > 0 ? std::max(rect.getMinY(), visible.getMinY()) : rect.getMinY();
        const float y1 = visible.getMaxY() < texH ? std::min(rect.getMaxY(), visible.getMaxY()) : rect.getMaxY();
        if (x0 >= x1 || y0 >= y1) return;
        rect = {x0, y0, x1 - x0, y1 - y0};
    }
    float u0 = rect.getMinX() / texW, u1 = rect.getMaxX() / texW;
    // Texture rows run top-down; the quad's bottom edge samples the rectangle's bottom row.
    float vTop = rect.getMinY() / texH, vBottom = rect.getMaxY() / texH;
    if (_flippedX) std::swap(u0, u1);
    if (_flippedY) std::swap(vTop, vBottom);

    // The trimmed rectangle's place in the node: content x runs with texture x (against it when
    // flipped), content y against texture rows.
    const float w = getContentSize().width, h = getContentSize().height;
    const float sx = _textureRect.size.width > 0 ? w / _textureRect.size.width : 0;
    const float sy = _textureRect.size.height > 0 ? h / _textureRect.size.height : 0;
    float left = (rect.getMinX() - _textureRect.getMinX()) * sx, right = (rect.getMaxX() - _textureRect.getMinX()) * sx;
    float bottom = (_textureRect.getMaxY() - rect.getMaxY()) * sy, top = (_textureRect.getMaxY() - rect.getMinY()) * sy;
    if (_flippedX) std::tie(left, right) = std::pair(w - right, w - left);
    if (_flippedY) std::tie(bottom, top) = std::pair(h - top, h - bottom);

    const Color4B color = Renderer::premultipliedTint(getColor(), displayedOpacity);
    const Vec2 bl = world.apply({left, bottom}), br = world.apply({right, bottom});
    const Vec2 tl = world.apply({left, top}), tr = world.apply({right, top});
    const QuadVertex quad[4] = {
        {bl.x, bl.y, u0, vBottom, color},
        {br.x, br.y, u1, vBottom, color},
        {tl.x, tl.y, u0, vTop, color},
        {tr.x, tr.y, u1, vTop, color},
    };
    renderer.drawQuad(_texture.get(), quad, _blendFunc);
}

}  // namespace stage
