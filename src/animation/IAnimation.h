#pragma once

namespace tessaly {

// Picks the frame an owner draws from its own texture list. Owners advance it with the
// milliseconds of their step; `update` is true in the call that wrapped or ended the pass.
class IAnimation {
public:
    virtual ~IAnimation() = default;

    virtual int currentFrame() const = 0;
    virtual void reset() = 0;
    virtual bool update(int elapsedMs) = 0;
};

}  // namespace tessaly
