// Any bytes as label text and box: UTF-8 decoding and the line layout, with the game's font.
// The first 8 bytes choose the box, the size and the options; the rest is the text.
#include "engine/base/Log.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#ifndef WEDDING_FUZZ_FONT
#error "WEDDING_FUZZ_FONT names the font file"
#endif

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static std::shared_ptr<stage::FontFile> font = [] {
        stage::log::setSink([](stage::log::Level, const std::string&) {});
        return stage::FontFile::load(WEDDING_FUZZ_FONT);
    }();
    if (!font || size < 8) return 0;
    stage::TextLayoutOptions options;
    options.fontSize = 1 + data[0] % 96;
    options.box = {static_cast<float>(data[1] * 4), static_cast<float>(data[2] * 2)};
    options.wrapWidth = static_cast<float>(data[3] * 3);
    options.margin = static_cast<float>(data[4] % 16);
    options.hAlign = static_cast<stage::TextHAlignment>(data[5] % 3);
    options.vAlign = static_cast<stage::TextVAlignment>(data[6] % 3);
    options.breakWithoutSpace = data[7] & 1;
    options.shrinkToFit = data[7] & 2;
    const std::u32string text = stage::utf8::decode({reinterpret_cast<const char*>(data + 8), size - 8});
    const stage::TextLayout layout = stage::layoutText(*font, text, options);
    for (const stage::TextLine& line : layout.lines)
        if (line.firstGlyph + line.glyphCount > layout.glyphs.size()) __builtin_trap();
    (void)stage::utf8::encode(text);
    return 0;
}
