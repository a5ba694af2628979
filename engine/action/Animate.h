// Frame animation: a sprite shows a list of images in turn, a fixed delay each.
#pragma once

#include "engine/action/Action.h"

#include <string>
#include <vector>

namespace stage {

class Animation : public Ref {
public:
    static Animation* create(std::vector<std::string> frames, float delayPerUnit);
    const std::vector<std::string>& getFrames() const { return _frames; }
    float getDelayPerUnit() const { return _delay; }
    // With it set, the sprite gets back the image it had before the animation.
    void setRestoreOriginalFrame(bool restore) { _restore = restore; }
    bool getRestoreOriginalFrame() const { return _restore; }

private:
    Animation() = default;
    std::vector<std::string> _frames;
    float _delay = 0;
    bool _restore = false;
};

class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

protected:
    RefPtr<Animation> _animation;
    int _shown = -1;
    std::string _original;
};

}  // namespace stage
