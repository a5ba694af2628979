// The one shader program the renderer needs: textured, tinted quads in a 2D projection (GLSL ES 1.00).
#pragma once

#include <cstdint>
#include <string>

namespace stage {

class SpriteProgram {
public:
    // Attribute slots, bound before linking so the vertex layout never has to ask.
    static constexpr uint32_t kPosition = 0;
    static constexpr uint32_t kTexCoord = 1;
    static constexpr uint32_t kColor = 2;

    // Compiles and links; on failure ok() is false and error() holds the GL compiler's log.
    SpriteProgram();
    ~SpriteProgram();
    SpriteProgram(const SpriteProgram&) = delete;
    SpriteProgram& operator=(const SpriteProgram&) = delete;

    bool ok() const { return _program != 0; }
    const std::string& error() const { return _error; }

    void use() const;
    // ndc = position * (sx, sy) + (ox, oy).
    void setProjection(float sx, float sy, float ox, float oy) const;

private:
    uint32_t _program = 0;
    int _projection = -1;
    int _sampler = -1;
    std::string _error;
};

}  // namespace stage
