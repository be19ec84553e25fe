#include "worlds/KeptGround.h"

#include <utility>

#include "KazruScreen.h"
#include "platform/GpuContext.h"

namespace tessaly {

void KeptGround::forget() {
    _last.clear();
    _keptFrom = -1;
}

void KeptGround::afterDrawing(SpriteBatch& batch, const SpriteBatch::Mark& mark, int covered,
                              platform::GpuContext& gpu) {
    const int row = covered < KazruScreen::HEIGHT ? batch.backBufferRowOf(covered) : -1;
    std::vector<std::byte> drawing = row >= 0 ? batch.queuedSince(mark) : std::vector<std::byte>{};
    if (drawing.empty()) return forget();
    if (drawing != _last) {
        _last = std::move(drawing);
        _keptFrom = -1;
        return;
    }
    if (_keptFrom == row && gpu.restoreRowsFrom(row)) {
        batch.clipQueuedSince(mark, {0, 0, float(KazruScreen::WIDTH), float(covered)});
        ++_restores;
        return;
    }
    // Drawn alike twice running, as a view at rest is: keep the band once it is drawn. Moving,
    // the ground is never kept, and costs no wait for the renderer.
    batch.render();
    gpu.keepRowsFrom(row);
    _keptFrom = row;
}

}  // namespace tessaly
