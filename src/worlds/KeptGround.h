#pragma once
#include <cstddef>
#include <vector>

#include "graphics/SpriteBatch.h"

namespace tessaly {

namespace platform {
class GpuContext;
}

// The walls and blocks below the view row from which they alone cover the view, kept from one
// frame and put back into the next ones for as long as they are drawn alike: one copy of memory
// in place of hundreds of small quads. Every pixel there takes an opaque picture, so it depends
// on nothing drawn before, and the band is put back only under byte-equal drawing.
class KeptGround {
public:
    // Once the walls and blocks are queued from `mark` and cover every view row from `covered`
    // down: puts the kept band back and limits them to the rows above it, or keeps the band
    // when they were drawn alike the frame before.
    void afterDrawing(SpriteBatch& batch, const SpriteBatch::Mark& mark, int covered, platform::GpuContext& gpu);
    void forget();
    // Frames that put the band back, since the world was made.
    long restores() const { return _restores; }

private:
    std::vector<std::byte> _last;  // the last frame's drawing
    int _keptFrom = -1;            // the back buffer row from which `_last` is kept; -1 when not
    long _restores = 0;
};

}  // namespace tessaly
