// Every font file and face the labels use, opened once and shared.
#pragma once

#include "engine/text/Font.h"

#include <map>
#include <memory>
#include <string>

namespace stage {

class FontCache {
public:
    static FontCache& instance();

    // The font at `fullPath`, or nullptr (with one warning) when it is not a readable font.
    std::shared_ptr<FontFile> file(const std::string& fullPath);
    // The face of `file` at `pixelSize` (kept per file and size, to 1/64 pixel).
    std::shared_ptr<FontFace> face(const std::shared_ptr<FontFile>& file, float pixelSize);

    size_t faceCount() const { return _faces.size(); }
    // Forgets everything (labels keep the fonts they hold).
    void clear();

private:
    std::map<std::string, std::shared_ptr<FontFile>> _files;  // null entries remember unreadable files
    std::map<std::pair<std::string, long>, std::shared_ptr<FontFace>> _faces;
};

}  // namespace stage
