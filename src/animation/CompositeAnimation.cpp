#include "animation/CompositeAnimation.h"

#include <utility>

namespace tessaly {

void CompositeAnimation::addAnimation(std::unique_ptr<IAnimation> animation) {
    _animationList.push_back(std::move(animation));
}

void CompositeAnimation::reset() {
    for (auto& animation : _animationList) {
        animation->reset();
    }
    select(0);
}

bool CompositeAnimation::update(int elapsedMs) {
    // The whole step goes to the current child; the next one starts on the following update.
    if (!_currentAnimation->update(elapsedMs)) {
        return false;
    }
    const bool wasLast = _currentAnimationIndex == static_cast<int>(_animationList.size()) - 1;
    select(wasLast ? 0 : _currentAnimationIndex + 1);
    return wasLast;
}

void CompositeAnimation::select(int index) {
    _currentAnimationIndex = index;
    _currentAnimation = _animationList[index].get();
}

}  // namespace tessaly
