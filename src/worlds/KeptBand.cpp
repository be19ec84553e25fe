#include "worlds/KeptBand.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "KazruScreen.h"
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

void RestBand::forget() {
    _now.valid = _last.valid = false;
    _open = false;
    _keptName = 0;
}

void RestBand::begin(SpriteBatch& batch) {
    _start = _from = batch.mark();
    _now.quads.clear();
    _now.valid = true;
    _open = true;
}

void RestBand::dropPutBack(SpriteBatch& batch, const SpriteBatch::Mark& mark) {
    if (_open && !batch.quadsSince(_from, _now.quads)) _now.valid = false;
    batch.dropQueuedSince(mark);
    _from = batch.mark();
}

int RestBand::alikeFrom(const Frame& now, const Frame& last, int bottom) {
    if (!now.valid || !last.valid || now.view != last.view) return bottom;
    // A quad takes part in rows [from, bottom) when it reaches into them. Where the two lists
    // first part, one of the two quads must stay out, so the rows begin below the higher of their
    // bottoms at the least; the quads that matched before stay matched, as equal quads reach
    // the same rows.
    int from = 0;
    auto inside = [&](const SpriteBatch::QueuedQuad& q) { return q.bottom > from && q.top < bottom && q.top < q.bottom; };
    size_t i = 0, j = 0;
    const auto &a = now.quads, &b = last.quads;
    for (;;) {
        while (i < a.size() && !inside(a[i])) ++i;
        while (j < b.size() && !inside(b[j])) ++j;
        if (i == a.size() || j == b.size()) break;
        if (a[i] == b[j]) {
            ++i, ++j;
            continue;
        }
        from = std::max(from, std::min(a[i].bottom, b[j].bottom));
    }
    // What is left of either list must stay out as well.
    for (; i < a.size(); ++i)
        if (inside(a[i])) from = std::max(from, a[i].bottom);
    for (; j < b.size(); ++j)
        if (inside(b[j])) from = std::max(from, b[j].bottom);
    return std::clamp(from, 0, bottom);
}

void RestBand::compare(SpriteBatch& batch, int bottom) {
    if (!_open || !batch.quadsSince(_from, _now.quads)) _now.valid = false;
    batch.queuedSince(batch.mark(), _now.view);
    _bottom = bottom;
    _alike = alikeFrom(_now, _last, bottom);
    // Rows nothing is drawn into are worth no band.
    if (std::none_of(_now.quads.begin(), _now.quads.end(), [&](const SpriteBatch::QueuedQuad& q) {
            return q.top < q.bottom && q.bottom > _alike && q.top < bottom;
        }))
        _alike = bottom;
    // What is kept stays the frame's pixels only while every frame since finds its rows alike.
    if (_keptName && (_alike > _keptRows.first || bottom < _keptRows.second)) _keptName = 0;
    std::swap(_now, _last);
}

bool RestBand::afterDrawing(SpriteBatch& batch, platform::GpuContext& gpu, bool belowPutBack) {
    if (!_open) return false;
    _open = false;
    const int height = KazruScreen::HEIGHT;
    // Only where nothing below the rows is to be drawn do the quads go by one band.
    const bool nothingBelow = _keptRows.second == _bottom && (belowPutBack || _bottom == height);
    // Drawn already, the rows have their pixels.
    const bool unflushed = batch.stats().flushes == _start.flushes;
    if (_keptName && nothingBelow && unflushed) {
        if (gpu.restoreRows(_keptName)) {
            // Half a row short: the scissor widens the band to whole pixels, and a band edge
            // on one would let rounding take in the next row.
            batch.clipQueuedSince(_start, {0, 0, float(KazruScreen::WIDTH), float(_keptRows.first) - 0.5f});
            ++_restores;
            return true;
        }
        _keptName = 0;  // replaced, or kept under another clear
    }
    if (_keptName || _bottom - _alike < LEAST_ROWS) return false;
    const std::pair rows{batch.backBufferRowOf(_alike), batch.backBufferRowOf(_bottom)};
    if (rows.first < 0 || rows.second < 0) return false;
    batch.render();
    _keptName = gpu.keepRows(rows.first, rows.second, true);
    _keptRows = {_alike, _bottom};
    return false;
}

}  // namespace tessaly
