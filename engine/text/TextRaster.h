// Draws a laid-out text into a premultiplied RGBA image: shadow, then outline, then the fill.
#pragma once

#include "engine/base/Types.h"
#include "engine/io/Image.h"
#include "engine/text/TextLayout.h"

namespace stage {

class FontFace;

struct TextStyle {
    Color4B textColor = Color4B::white();
    bool outline = false;
    Color4B outlineColor = Color4B::black();
    float outlineSize = 0;  // design units
    bool shadow = false;
    Color4B shadowColor{0, 0, 0, 128};
    Vec2 shadowOffset{2, -2};  // design units, y up
    float shadowBlur = 0;      // design units
};

struct RasterisedText {
    Image image;
    Rect rect;  // what the image covers, in the layout's space (design units)
};

// `face` must be the layout's font at layout.fontSize * pixelsPerUnit pixels. The image covers at
// least the content box and grows to hold ink outside it, unless `clipToContent` is set.
RasterisedText rasteriseText(FontFace& face, const TextLayout& layout, const TextStyle& style, float pixelsPerUnit,
                             bool clipToContent);

}  // namespace stage
