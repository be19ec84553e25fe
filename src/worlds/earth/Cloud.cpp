/*
 * Keeps one cloud moving through a sky layer that scrolls more slowly or quickly than the world by
 * its parallax factor. The chained setters store ranges, and reset draws a picture, size, speed
 * and start from them, so the setters have to run first. Each update advances the absolute place,
 * derives the place in the view from it, and calls reset again once the cloud has left on either
 * side. Drawing uses the derived place.
 */
#include "worlds/earth/Cloud.h"

#include "KazruScreen.h"
#include "graphics/SpriteBatch.h"
#include "utils/Random.h"

namespace tessaly {

namespace {
// Where a cloud waits until its first update computes its place in the view.
constexpr Point PARKED{-100, -100};
// Keeps a strip of about ten pixels of a randomly placed cloud inside the view on either side.
constexpr int RANDOM_MARGIN = 10;
}  // namespace

Cloud::Cloud(std::shared_ptr<const FrameList> textures) : _textures(std::move(textures)) {}

Cloud& Cloud::setPosition(int minY, int maxY) {
    _minY = minY;
    _maxY = maxY;
    return *this;
}

Cloud& Cloud::setScale(double minScale, double maxScale) {
    _minScale = minScale;
    _maxScale = maxScale;
    return *this;
}

Cloud& Cloud::setSpeed(double minSpeed, double maxSpeed) {
    _minSpeed = minSpeed;
    _maxSpeed = maxSpeed;
    return *this;
}

Cloud& Cloud::setAlpha(double alpha) {
    _alpha = alpha;
    return *this;
}

Cloud& Cloud::setParallax(double parallax) {
    _parallax = parallax;
    return *this;
}

void Cloud::reset(int positionType) {
    const Texture2D* picked = nullptr;
    // With no frames the picture stays null, the sizes become 0 and render draws nothing.
    if (_textures && !_textures->empty()) {
        const auto* entry = Random::getValue(*_textures);
        picked = entry ? entry->get() : nullptr;
    }
    _texture = picked;
    _scale = Random::nextNumber(_minScale, _maxScale);
    _speed = Random::nextNumber(_minSpeed, _maxSpeed);
    const int textureWidth = _texture ? _texture->width : 0;
    const int textureHeight = _texture ? _texture->height : 0;
    _realWidth = int(textureWidth * _scale);
    int startX;
    switch (positionType) {
        case LEFT_POSITION_TYPE: startX = -_realWidth; break;
        case RIGHT_POSITION_TYPE: startX = KazruScreen::WIDTH; break;
        default: startX = Random::nextInt(-_realWidth + RANDOM_MARGIN, KazruScreen::WIDTH - RANDOM_MARGIN); break;
    }
    const double viewX = screen ? screen->x : 0;
    // Adds the scroll that update later subtracts, so the cloud shows up at startX wherever the
    // view is.
    _absolutePosition.x = startX + viewX * _parallax;
    // Taking off the scaled height keeps the whole cloud in its band: from 256 to 544, a cloud 100
    // high starts at 444 at the lowest.
    _absolutePosition.y = Random::nextNumber(_minY, _maxY - textureHeight * _scale);
    _localPosition = PARKED;
}

void Cloud::update(int /*ms*/) {
    const double viewX = screen ? screen->x : 0;
    const double viewY = screen ? screen->y : 0;
    _absolutePosition.x += _speed;
    _localPosition.x = _absolutePosition.x - viewX * _parallax;
    _localPosition.y = _absolutePosition.y - viewY * _parallax;
    if (_localPosition.x > KazruScreen::WIDTH) {
        reset(LEFT_POSITION_TYPE);
    } else if (_localPosition.x + _realWidth < 0) {
        reset(RIGHT_POSITION_TYPE);
    }
}

void Cloud::render(SpriteBatch& batch, uint32_t tint) const {
    if (!_texture) return;
    batch.drawEx(*_texture, float(_localPosition.x), float(_localPosition.y), float(_scale), float(_scale), 0, 0, 0, tint,
                 float(_alpha));
}

}  // namespace tessaly
