// A stretchable image (nine-slice): the corners keep their size, the edges stretch along their length
// and the centre both ways, so one picture frames boxes of any size.
#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

#include <string>

namespace stage::ui {

class Scale9Sprite : public Node {
public:
    // The centre third of the image stretches. A missing file gives an empty image (and one warning).
    static Scale9Sprite* create(const std::string& fileName);
    // `capInsets`: the stretchable centre, in image pixels from the top-left corner.
    static Scale9Sprite* create(const std::string& fileName, const Rect& capInsets);
    static Scale9Sprite* createWithTexture(Texture* texture);
    bool init() override;

    // Replaces the image; the size becomes the image's and the centre third stretches.
    void setTexture(const std::string& fileName);
    void setTexture(Texture* texture);
    Texture* getTexture() const { return _texture.get(); }
    const std::string& getTextureName() const;

    void setCapInsets(const Rect& capInsets);
    const Rect& getCapInsets() const { return _capInsets; }

    // The content size is the drawn size (the "preferred size").
    void setPreferredSize(const Size& size) { setContentSize(size); }

    void setBlendFunc(const BlendFunc& blendFunc) { _blendFunc = blendFunc; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }

    void draw(Renderer& renderer, const Affine& world, uint8_t displayedOpacity) override;
    const char* getTypeName() const override { return "Scale9Sprite"; }
    void fillDumpState(NodeDumpState& state) const override;

private:
    RefPtr<Texture> _texture;
    Rect _capInsets;
    BlendFunc _blendFunc = BlendFunc::normal();
};

}  // namespace stage::ui
