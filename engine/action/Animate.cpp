// Frame animation.
#include "engine/action/Animate.h"

#include "engine/scene/Sprite.h"

#include <algorithm>

namespace stage {

// Shows a list of texture names on a sprite, one after another. The Animation holds the names and
// the delay, and can be shared; each Animate keeps its own progress and the texture to restore.
// Targets that are not sprites are left alone.
Animation* Animation::create(std::vector<std::string> frames, float delayPerUnit)
{
    auto* a = new Animation();
    a->_frames = std::move(frames);
    a->_delay = delayPerUnit;
    a->autorelease();
    return a;
}

Animate* Animate::create(Animation* animation)
{
    auto* a = new Animate();
    a->_animation = animation;
    a->initWithDuration(animation ? animation->getDelayPerUnit() * animation->getFrames().size() : 0);
    a->autorelease();
    return a;
}

void Animate::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // No frame has index -1, so the first update sets a texture even for frame 0, also after a
    // restart.
    _shown = -1;
    if (auto* sprite = dynamic_cast<Sprite*>(target)) _original = sprite->getTextureName();
}

void Animate::update(float t)
{
    auto* sprite = dynamic_cast<Sprite*>(_target);
    if (!sprite || !_animation || _animation->getFrames().empty()) return;
    // With 4 frames, t = 0.25 gives index 1, while t = 1 gives 4 and is clamped to 3.
    const int count = static_cast<int>(_animation->getFrames().size());
    // Frame i shows from i*delay; the small bias keeps exact frame boundaries on the later frame.
    const int index = std::clamp(static_cast<int>(t * count + 1e-4f), 0, count - 1);
    if (index != _shown) {
        _shown = index;
        sprite->setTexture(_animation->getFrames()[static_cast<size_t>(index)]);
    }
}

void Animate::stop()
{
    // The texture goes back before the base stop, while _target is still set.
    if (auto* sprite = dynamic_cast<Sprite*>(_target))
        if (_animation && _animation->getRestoreOriginalFrame() && !_original.empty()) sprite->setTexture(_original);
    ActionInterval::stop();
}

}  // namespace stage
