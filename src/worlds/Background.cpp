#include "worlds/Background.h"

#include <cmath>

#include "KazruScreen.h"
#include "graphics/SpriteBatch.h"

namespace tessaly {

namespace {
constexpr double BASE_VIEW_HEIGHT = 640;
// How much of a taller view's extra height pushes the landscape down.
constexpr double HEIGHT_SHARE = 0.2;
}  // namespace

Background::Background(double parallax, double top, const Texture2D* texture, bool verticalFill)
    : _texture(texture), _parallaxAmount(parallax), _absolutePositionY(top), _verticalFill(verticalFill) {}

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

void Background::render(SpriteBatch& batch, uint32_t tint) const {
    if (!_texture) return;
    for (int j = 0; j < _numberOfVertRenders; ++j)
        for (int i = 0; i < _numberOfHorRenders; ++i)
            batch.draw(*_texture, float(_firstPosition.x + _segmentWidth * i), float(_firstPosition.y + _segmentHeight * j),
                       0, 0, -1, -1, tint);
}

}  // namespace tessaly
