#include "worlds/KeptBand.h"

#include <utility>

#include "platform/GpuContext.h"

namespace tessaly {

void KeptBand::forget() {
    _last.clear();
    _kept = {-1, -1};
    _keptName = 0;
}

bool KeptBand::afterDrawing(SpriteBatch& batch, const SpriteBatch::Mark& mark, int top, int bottom,
                            platform::GpuContext& gpu) {
    const std::pair rows{batch.backBufferRowOf(top), batch.backBufferRowOf(bottom)};
    std::vector<std::byte> drawing;
    if (top < bottom && rows.first >= 0 && rows.second >= 0) drawing = batch.queuedSince(mark);
    if (drawing.empty()) {
        forget();
        return false;
    }
    if (drawing != _last) {
        _last = std::move(drawing);
        _kept = {-1, -1};
        _keptName = 0;
        return false;
    }
    if (_kept == rows && gpu.restoreRows(_keptName)) {
        ++_restores;
        return true;
    }
    batch.render();
    _keptName = gpu.keepRows(rows.first, rows.second);
    _kept = rows;
    return false;
}

}  // namespace tessaly
