#pragma once
#include <cstddef>
#include <utility>
#include <vector>

#include "graphics/SpriteBatch.h"

namespace tessaly {

namespace platform {
class GpuContext;
}

// A band of view rows whose pixels, at some point of the frame, owe everything to the quads
// queued since a mark, each pixel taking an opaque picture among them: kept from one frame and
// put back by one copy of memory in the next ones, for as long as those quads are drawn byte
// for byte alike, in place of drawing them there again.
class KeptBand {
public:
    // Once the quads queued from `mark` decide every pixel of the view rows [top, bottom):
    // whether the band was put back, and the caller is to leave those quads out of it. Keeps
    // the band when they were drawn alike the frame before, as in a view at rest; moving, the
    // band is never kept, and costs the renderer no wait.
    bool afterDrawing(SpriteBatch& batch, const SpriteBatch::Mark& mark, int top, int bottom, platform::GpuContext& gpu);
    void forget();
    // Frames that put the band back, since it was made.
    long restores() const { return _restores; }

private:
    std::vector<std::byte> _last;           // the last frame's drawing
    std::vector<std::byte> _drawing;        // this frame's, in memory reused frame after frame
    std::pair<int, int> _kept{-1, -1};      // the back buffer rows kept for `_last`
    long _keptName = 0;                     // what the context kept them under
    long _restores = 0;
};

}  // namespace tessaly
