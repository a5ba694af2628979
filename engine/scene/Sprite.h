// An image on screen: a texture (or a rectangle of it), flips and a blend function.
#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

#include <string>

namespace stage {

class Sprite : public Node {
public:
    // A missing file gives a sprite with an empty texture (and one warning), never nullptr.
    static Sprite* create(const std::string& fileName);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* create();
    bool init() override;
    bool initWithFile(const std::string& fileName);
    bool initWithTexture(Texture* texture);

    // Replaces the image and resets the texture rectangle to the whole of it.
    void setTexture(const std::string& fileName);
    void setTexture(Texture* texture);
    Texture* getTexture() const { return _texture.get(); }
    // File name of the current texture ("" when none).
    const std::string& getTextureName() const;

    // In texture pixels, origin top-left. May be taller than the image: extra rows repeat the last one.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return _textureRect; }

    void setFlippedX(bool flipped) { _flippedX = flipped; }
    void setFlippedY(bool flipped) { _flippedY = flipped; }
    bool isFlippedX() const { return _flippedX; }
    bool isFlippedY() const { return _flippedY; }

    void setBlendFunc(const BlendFunc& blendFunc) { _blendFunc = blendFunc; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }

    void draw(Renderer& renderer, const Affine& world, uint8_t displayedOpacity) override;
    const char* getTypeName() const override { return "Sprite"; }

protected:
    RefPtr<Texture> _texture;
    Rect _textureRect;
    bool _flippedX = false;
    bool _flippedY = false;
    BlendFunc _blendFunc = BlendFunc::normal();
};

}  // namespace stage
