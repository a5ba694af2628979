// Sprite.
#include "engine/scene/Sprite.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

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
    float u0 = _textureRect.getMinX() / texW, u1 = _textureRect.getMaxX() / texW;
    // Texture rows run top-down; the quad's bottom edge samples the rectangle's bottom row.
    float vTop = _textureRect.getMinY() / texH, vBottom = _textureRect.getMaxY() / texH;
    if (_flippedX) std::swap(u0, u1);
    if (_flippedY) std::swap(vTop, vBottom);

    const float w = getContentSize().width, h = getContentSize().height;
    const Color4B color = Renderer::premultipliedTint(getColor(), displayedOpacity);
    const Vec2 bl = world.apply({0, 0}), br = world.apply({w, 0}), tl = world.apply({0, h}), tr = world.apply({w, h});
    const QuadVertex quad[4] = {
        {bl.x, bl.y, u0, vBottom, color},
        {br.x, br.y, u1, vBottom, color},
        {tl.x, tl.y, u0, vTop, color},
        {tr.x, tr.y, u1, vTop, color},
    };
    renderer.drawQuad(_texture.get(), quad, _blendFunc);
}

}  // namespace stage
