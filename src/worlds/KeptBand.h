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

// The rows of a view at rest whose pixels, once the walls and blocks are drawn, owe everything to
// quads drawn alike the frame before: from below the lowest row any quad that changed, came or
// went can reach, down to the rows another band keeps. Kept from one frame found alike and put
// back in the next ones, for as long as no change reaches them, in place of drawing the sky's
// lower part, the strips and the ground there.
class RestBand {
public:
    // The fewest rows worth a band.
    static constexpr int LEAST_ROWS = 32;

    // At the frame's start, before the world queues anything.
    void begin(SpriteBatch& batch);
    // Takes the quads queued since the mark off the queue, for another band put their pixels
    // back: they still count as drawn.
    void dropPutBack(SpriteBatch& batch, const SpriteBatch::Mark& mark);
    // Once the walls and blocks are queued: this frame's drawing, compared with the last one's
    // over the view rows above `bottom`, the first row another band keeps (the view's height
    // when none does). Before that band puts anything back.
    void compare(SpriteBatch& batch, int bottom);
    // Then, once the band below had its say (`belowPutBack` when it put its rows back): whether
    // the rows were put back, the quads queued since the frame's start left out of them. Keeps
    // them when the frame was found alike and nothing valid is kept.
    bool afterDrawing(SpriteBatch& batch, platform::GpuContext& gpu, bool belowPutBack);
    void forget();
    // Frames that put the band back, since it was made, and the view rows they put back last.
    long restores() const { return _restores; }
    std::pair<int, int> rows() const { return _keptRows; }

private:
    struct Frame {
        bool valid = false;
        std::vector<std::byte> view;  // the projection and the back buffer's size
        std::vector<SpriteBatch::QueuedQuad> quads;
    };
    // The first row of [.., bottom) whose pixels the quads of both frames decide alike: in
    // each frame, the quads that reach into the rows are the same, in the same order.
    static int alikeFrom(const Frame& now, const Frame& last, int bottom);

    Frame _now, _last;
    SpriteBatch::Mark _start;  // the frame's start
    SpriteBatch::Mark _from;   // where the quads not yet listed begin
    bool _open = false;        // begun, and not yet done
    int _alike = 0, _bottom = 0;  // this frame's rows found alike
    std::pair<int, int> _keptRows{0, 0};  // the view rows kept, valid while _keptName is set
    long _keptName = 0;
    long _restores = 0;
};

}  // namespace tessaly
