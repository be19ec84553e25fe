#include "worlds/Background.h"

#include <algorithm>
#include <cmath>

#include "KazruScreen.h"
#include "graphics/SpriteBatch.h"
#include "graphics/TextureAtlas.h"

namespace tessaly {

namespace {
constexpr double BASE_VIEW_HEIGHT = 640;
// How much of a taller view's extra height pushes the landscape down.
constexpr double HEIGHT_SHARE = 0.2;
// Slices of a strip span whole steps of columns, joined where another quad, which the software
// renderer sets up and bins at the cost of about this many blended pixels, saves fewer.
constexpr int SLICE_STEP = 16;
constexpr double QUAD_COST = 550;
}  // namespace

Background::Background(double parallax, double top, const Texture2D* texture, bool verticalFill)
    : _texture(texture), _parallaxAmount(parallax), _absolutePositionY(top), _verticalFill(verticalFill) {
    const TextureAtlas* atlas = texture ? texture->owner : nullptr;
    if (!atlas || texture->rawWidth != _segmentWidth) return;
    const int left = std::max(0, texture->x - 1), right = std::min(atlas->width, texture->x + texture->rawWidth + 1);
    const int bottom = std::min(atlas->height, texture->y + texture->rawHeight + 1);
    for (int row = 0; row < texture->rawHeight; ++row)
        if (atlas->opaque(left, std::max(0, texture->y + row - 1), right, bottom)) {
            _opaqueFrom = row;
            break;
        }
    // Slices of columns, each with the rows where a pixel may sample paint: a pixel on a texel
    // reads no further than the ring of texels around it, and the rest keeps what lies under it.
    const std::shared_ptr<const PaintColumns> paint = atlas->paintColumns(*texture);
    if (!paint) return;
    const int end = _opaqueFrom >= 0 ? _opaqueFrom : texture->rawHeight;
    // The painted rows each step of columns reads, its ring included; a slice of steps reads theirs.
    const int steps = (texture->rawWidth + SLICE_STEP - 1) / SLICE_STEP;
    std::vector<std::pair<int, int>> painted(size_t(steps), {texture->rawHeight + 1, -1});
    for (int k = 0; k < steps; ++k)
        for (int column = k * SLICE_STEP - 1; column <= std::min(texture->rawWidth, (k + 1) * SLICE_STEP); ++column) {
            painted[size_t(k)].first = std::min<int>(painted[size_t(k)].first, paint->at(column).first);
            painted[size_t(k)].second = std::max<int>(painted[size_t(k)].second, paint->at(column).last);
        }
    auto sliceOf = [&](int a, int b, int first, int last) {
        return Slice{int16_t(a * SLICE_STEP), int16_t(std::min(texture->rawWidth, b * SLICE_STEP)),
                     int16_t(std::max(0, first - 1)), int16_t(std::min(texture->rawHeight, last + 2))};
    };
    // The cheapest cut of the steps into slices, left to right.
    std::vector<double> best(size_t(steps) + 1, 0);
    std::vector<Slice> chosen(size_t(steps) + 1);
    std::vector<int> from(size_t(steps) + 1, 0);
    for (int b = 1; b <= steps; ++b) {
        int first = texture->rawHeight + 1, lastRow = -1;
        for (int a = b - 1; a >= 0; --a) {
            first = std::min(first, painted[size_t(a)].first);
            lastRow = std::max(lastRow, painted[size_t(a)].second);
            const Slice slice = sliceOf(a, b, first, lastRow);
            const int rows = std::min<int>(slice.bottom, end) - slice.top;
            const double cost = best[size_t(a)] + (rows > 0 ? QUAD_COST + double(slice.right - slice.left) * rows : 0);
            if (a == b - 1 || cost < best[size_t(b)]) best[size_t(b)] = cost, from[size_t(b)] = a, chosen[size_t(b)] = slice;
        }
    }
    for (int b = steps; b > 0; b = from[size_t(b)]) _slices.insert(_slices.begin(), chosen[size_t(b)]);
}

std::pair<int, int> Background::coveredRows() const {
    if (!_texture || _opaqueFrom < 0 || _numberOfVertRenders < 1) return {0, 0};
    const double left = _firstPosition.x + _texture->offsetX;
    if (left > 0 || left + double(_segmentWidth) * _numberOfHorRenders < KazruScreen::WIDTH) return {0, 0};
    const double top = _firstPosition.y + _texture->offsetY;
    // Copies down the view join into one band only when each is opaque from its first row.
    const int copies = _opaqueFrom == 0 && _texture->rawHeight >= _segmentHeight ? _numberOfVertRenders : 1;
    const double bottom = top + double(_segmentHeight) * (copies - 1) + _texture->rawHeight;
    // Pixels whose centres lie inside, so that they sample only opaque rows.
    const int first = int(std::ceil(top + _opaqueFrom)), last = int(std::floor(bottom));
    return first < last ? std::pair{first, last} : std::pair{0, 0};
}

void Background::update(int /*ms*/) {
    const double viewX = screen ? screen->x : 0;
    const double viewY = screen ? screen->y : 0;
    _firstPosition.y = (KazruScreen::HEIGHT - BASE_VIEW_HEIGHT) * HEIGHT_SHARE + _absolutePositionY - viewY * _parallaxAmount;
    const double shift = viewX * _parallaxAmount;
    _firstPosition.x = -(shift - std::floor(shift / _segmentWidth) * _segmentWidth);
    _numberOfHorRenders = int(std::ceil(double(KazruScreen::WIDTH) / _segmentWidth)) + 1;
    const double below = KazruScreen::HEIGHT - _firstPosition.y;
    if (_verticalFill && below > 0) _numberOfVertRenders = int(std::ceil(below / _segmentHeight));
}

void Background::render(SpriteBatch& batch, uint32_t tint, bool unblendedBelow) const {
    if (!_texture) return;
    const Texture2D& t = *_texture;
    // Frame rows above the opaque ones, and the opaque ones to the bottom.
    const int split = unblendedBelow && _opaqueFrom >= 0 ? t.offsetY + _opaqueFrom : -1;
    // Slices land texel for pixel on whole pixels, as the whole picture does, only on a view one
    // to one with the back buffer.
    const bool sliced = unblendedBelow && !_slices.empty() && batch.onePixelPerPixel();
    SpriteBatch::Clip band = sliced ? batch.backBufferBand() : SpriteBatch::Clip{};
    if (const auto& clip = batch.clip(); sliced && clip)
        band = {std::max(band.left, clip->left), std::max(band.top, clip->top), std::min(band.right, clip->right),
                std::min(band.bottom, clip->bottom)};
    for (int j = 0; j < _numberOfVertRenders; ++j)
        for (int i = 0; i < _numberOfHorRenders; ++i) {
            const float x = float(_firstPosition.x + _segmentWidth * i), y = float(_firstPosition.y + _segmentHeight * j);
            if (sliced) {
                // The stored pixels' corner where the batch puts the whole picture.
                const float left = std::floor(x + float(t.offsetX) + 0.5f), top = std::floor(y + float(t.offsetY) + 0.5f);
                const int end = split >= 0 ? _opaqueFrom : t.rawHeight;
                for (const Slice& s : _slices) {
                    const int bottom = std::min<int>(s.bottom, end);
                    if (s.top >= bottom || left + float(s.right) <= band.left || left + float(s.left) >= band.right ||
                        top + float(s.top) >= band.bottom || top + float(bottom) <= band.top)
                        continue;
                    batch.draw(t, left + float(s.left), top + float(s.top), t.offsetX + s.left, t.offsetY + s.top,
                               s.right - s.left, bottom - s.top, tint);
                }
            } else if (split < 0) {
                batch.draw(t, x, y, 0, 0, -1, -1, tint);
                continue;
            } else if (split > t.offsetY) {
                batch.draw(t, x, y, 0, 0, t.width, split, tint);
            }
            if (split >= 0)
                batch.draw(t, x, y + float(split), 0, split, t.width, t.height - split, tint, 1, 0,
                           SpriteBatch::OPAQUE_BLEND_MODE);
        }
}

}  // namespace tessaly
