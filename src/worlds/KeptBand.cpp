#include "worlds/KeptBand.h"

#include <cstring>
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
    _drawing.clear();
    if (top < bottom && rows.first >= 0 && rows.second >= 0) batch.queuedSince(mark, _drawing);
    if (_drawing.empty()) {
        forget();
        return false;
    }
    // Compared as memory: a byte-wise loop over a whole covered view took longer than drawing it.
    if (_drawing.size() != _last.size() || std::memcmp(_drawing.data(), _last.data(), _drawing.size()) != 0) {
        std::swap(_drawing, _last);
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
