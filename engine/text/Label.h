// A text node: TrueType text rasterised by FreeType into a texture, drawn as one quad.
//
// Sizes are design units. The text is rasterised at `rasterScale` pixels per design unit
// (by default the window's pixels per design unit, at least 1), so it stays crisp on large screens
// while the layout, and so the content size, does not depend on the screen.
#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/text/TextAlignment.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextRaster.h"

#include <memory>
#include <string>
#include <vector>

namespace stage {

class FontFile;

struct TTFConfig {
    std::string fontFilePath;  // a name found through the search paths, or a full path
    float fontSize = 12;
    int outlineSize = 0;  // > 0 turns the outline on with this width
};

class Label : public Node {
public:
    // What happens when the text does not fit the box.
    //
    // With an outline, every mode lays the text out in the box less the outline's width on each side
    // the box sets: it wraps, shrinks and aligns there, so the outline of text that fits stays inside
    // the box. NONE lets text that does not fit that area run out of the box, outline and all; CLAMP
    // cuts at the box itself (not at the inset area). An axis of 0 (and the height under
    // RESIZE_HEIGHT) follows the text and keeps no margin: there, as for a label without a box, the
    // outline reaches past the content size. A shadow is not counted: it reaches past the ink by its
    // offset (and blur).
    enum class Overflow {
        NONE,          // it runs out of the box
        CLAMP,         // what lies outside the box is cut off
        SHRINK,        // the font shrinks until the wrapped text fits
        RESIZE_HEIGHT  // the box grows or shrinks to the text's height
    };

    // A missing or unreadable font file gives an empty label (and one warning), never nullptr.
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size(0, 0), TextHAlignment hAlignment = TextHAlignment::LEFT,
                                TextVAlignment vAlignment = TextVAlignment::TOP);
    static Label* createWithTTF(const TTFConfig& config, const std::string& text,
                                TextHAlignment hAlignment = TextHAlignment::LEFT, float maxLineWidth = 0);
    static Label* create();
    bool init() override;

    // UTF-8. Setting the text it already shows does nothing.
    void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    // Characters (code points), not bytes.
    size_t getStringLength() const;
    int getStringNumLines() const { return static_cast<int>(_layout.lines.size()); }

    void setTTFConfig(const TTFConfig& config);
    const TTFConfig& getTTFConfig() const { return _ttf; }
    // The size asked for; getRenderingFontSize() is the size drawn (smaller when shrunk to fit).
    float getFontSize() const { return _ttf.fontSize; }
    float getRenderingFontSize() const { return _layout.fontSize; }
    // False when the font file is missing or unreadable (the label then draws nothing).
    bool hasFont() const { return _font != nullptr; }

    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return _style.textColor; }
    // An outline drawn around every glyph; outlineSize <= 0 keeps the configured width (or 1).
    // In a box the text moves in by the outline's width (see Overflow).
    void enableOutline(const Color4B& color, int outlineSize = -1);
    void enableShadow(const Color4B& color = Color4B{0, 0, 0, 128}, const Size& offset = Size(2, -2),
                      int blurRadius = 0);
    // Outline and shadow off.
    void disableEffect();

    void setAlignment(TextHAlignment hAlignment) { setAlignment(hAlignment, _vAlignment); }
    void setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment);
    void setHorizontalAlignment(TextHAlignment hAlignment) { setAlignment(hAlignment, _vAlignment); }
    void setVerticalAlignment(TextVAlignment vAlignment) { setAlignment(_hAlignment, vAlignment); }
    TextHAlignment getHorizontalAlignment() const { return _hAlignment; }
    TextVAlignment getVerticalAlignment() const { return _vAlignment; }

    // The box: the text wraps at its width and aligns inside it; 0 in an axis fits the text.
    void setDimensions(float width, float height);
    const Size& getDimensions() const { return _dimensions; }
    void setWidth(float width) { setDimensions(width, _dimensions.height); }
    void setHeight(float height) { setDimensions(_dimensions.width, height); }
    // Wrap width when the box has none; the content size then follows the wrapped text.
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return _maxLineWidth; }
    // Break lines between any two characters instead of only at spaces.
    void setLineBreakWithoutSpace(bool breakWithoutSpace);

    void setOverflow(Overflow overflow);
    Overflow getOverflow() const { return _overflow; }

    void setBlendFunc(const BlendFunc& blendFunc) { _blendFunc = blendFunc; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }

    // Where each character went (design units, origin at the content box's bottom-left).
    const TextLayout& getLayout() const { return _layout; }
    // The rasterised text (made now if the text or style changed); nullptr when there is nothing to draw.
    Texture* getTexture();
    // The rectangle of node space the texture covers: the content box, grown by ink outside it.
    Rect getTextureRect();

    // Pixels per design unit to rasterise at; 0 (the default) follows the window.
    static void setRasterScale(float pixelsPerUnit);
    static float getRasterScale();

    void draw(Renderer& renderer, const Affine& world, uint8_t displayedOpacity) override;
    const char* getTypeName() const override { return "Label"; }

private:
    // A raster this label made before, kept so that going back to that text and style costs
    // neither rasterising nor an upload (the loading dots cycle through three texts).
    struct RecentRaster {
        std::string key;
        RefPtr<Texture> texture;
        Rect rect;
    };

    void relayout();
    void rasteriseIfNeeded();
    // Everything the raster depends on, as bytes.
    std::string rasterKey(float scale) const;
    void keepRecent(RecentRaster raster);

    std::string _text;
    TTFConfig _ttf;
    std::shared_ptr<FontFile> _font;
    TextStyle _style;
    TextHAlignment _hAlignment = TextHAlignment::LEFT;
    TextVAlignment _vAlignment = TextVAlignment::TOP;
    Size _dimensions;
    float _maxLineWidth = 0;
    bool _breakWithoutSpace = false;
    Overflow _overflow = Overflow::NONE;
    BlendFunc _blendFunc = BlendFunc::normal();

    TextLayout _layout;
    bool _rasterDirty = true;
    float _rasterisedAtScale = 0;
    RefPtr<Texture> _texture;
    Rect _textureRect;
    std::string _rasterKey;
    std::vector<RecentRaster> _recent;    // oldest first
    std::vector<std::string> _shownKeys;  // oldest first
};

}  // namespace stage
