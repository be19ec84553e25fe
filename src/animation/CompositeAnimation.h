#pragma once
#include <memory>
#include <vector>

#include "animation/IAnimation.h"

namespace tessaly {

// Children played one after another; a child takes over when the one before reports its
// wrap, and the composite reports its own wrap when the last child does. Needs `play`
// (or `reset`) and at least one child before it is read or updated.
class CompositeAnimation : public IAnimation {
public:
    void addAnimation(std::unique_ptr<IAnimation> animation);
    void play() { reset(); }

    int currentFrame() const override { return _currentAnimation->currentFrame(); }
    void reset() override;
    bool update(int elapsedMs) override;

protected:
    std::vector<std::unique_ptr<IAnimation>> _animationList;
    int _currentAnimationIndex = 0;
    IAnimation* _currentAnimation = nullptr;

private:
    void select(int index);
};

}  // namespace tessaly
