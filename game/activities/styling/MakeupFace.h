// The made-up bride's model sprites, shared by the makeup scene and, at half size, the dress-up scene.
#pragma once

#include "engine/base/Types.h"

#include <array>
#include <string>

namespace stage {
class Node;
class Sprite;
}  // namespace stage

namespace makeupface {

constexpr int kCategoryCount = 11;

// "MVuse%d%d.png": the applied image of `item` in makeup category `category`.
std::string appliedImage(int category, int item);

struct Layers {
    stage::Sprite* body3 = nullptr;  // "MVbody3.png"
    stage::Sprite* body = nullptr;   // "MVbody.png"
    // applied[k]: the sprite of makeup category k (1..11); [0] unused.
    std::array<stage::Sprite*, kCategoryCount + 1> applied{};
};

// Adds the sixteen model sprites to `parent` at z-order 0, in drawing order, each category
// showing its item from SetItem rows 1..11. The two body images go where the caller asks.
Layers addModel(stage::Node* parent, const stage::Vec2& body3Position, const stage::Vec2& bodyPosition);

}  // namespace makeupface
