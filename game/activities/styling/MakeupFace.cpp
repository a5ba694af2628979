// The model stack of the made-up bride: body, eyes, face, then the eleven makeup layers.
#include "game/activities/styling/MakeupFace.h"

#include "engine/scene/Sprite.h"
#include "game/app/GameState.h"
#include "game/app/Helpers.h"

using namespace stage;

namespace makeupface {

// Assembles the bride from stacked sprites, with each makeup layer showing the item that SetItem
// holds for its category. The file name made here serves both the first build and later texture
// swaps, so the two always agree. The returned Layers lets the caller reach the body sprites and
// the makeup layers.
std::string appliedImage(int category, int item)
{
    return "MVuse" + std::to_string(category) + std::to_string(item) + ".png";
}

Layers addModel(Node* parent, const Vec2& body3Position, const Vec2& bodyPosition)
{
    Layers layers;
    auto applied = [&](int k, Vec2 position) {
        // SetItem needs an entry with an existing image for each category before the model is
        // built.
        layers.applied[k] = createSprite(parent, appliedImage(k, SetItem[k]), position);
    };
    layers.body3 = createSprite(parent, "MVbody3.png", body3Position);
    createSprite(parent, "MVeyeWhite.png", {392, 741});
    // The calls follow the stacking order, not the category numbers: this layer goes between the
    // eye white and the body.
    applied(2, {392, 740});
    layers.body = createSprite(parent, "MVbody.png", bodyPosition);
    createSprite(parent, "MVface.png", {394, 758});
    applied(5, {390, 743});
    applied(4, {392, 746});
    createSprite(parent, "MVuseEyeBrow.png", {394, 774});
    applied(6, {392, 644});
    applied(8, {398, 443});
    applied(7, {400, 674});
    applied(1, {404, 686});
    applied(3, {396, 658});
    applied(9, {395, 764});
    applied(10, {451, 666});
    applied(11, {391, 869});
    return layers;
}

}  // namespace makeupface
