#pragma once
#include <memory>

#include "GameComponent.h"
#include "graphics/AtlasManager.h"
#include "utils/Point.h"

namespace tessaly {

class SpriteBatch;

// A cloud drifting right across one band of the sky. It lives in parallax space; what leaves
// the view on one side comes back just outside the other with a new picture, size and speed.
class Cloud : public GameComponent {
public:
    static constexpr int LEFT_POSITION_TYPE = 0;
    static constexpr int RIGHT_POSITION_TYPE = 1;
    static constexpr int RANDOM_POSITION_TYPE = 2;

    explicit Cloud(std::shared_ptr<const FrameList> textures);

    // The band of heights in pixels.
    Cloud& setPosition(int minY, int maxY);
    Cloud& setScale(double minScale, double maxScale);
    // Pixels per step.
    Cloud& setSpeed(double minSpeed, double maxSpeed);
    Cloud& setAlpha(double alpha);
    Cloud& setParallax(double parallax);

    void reset(int positionType = RANDOM_POSITION_TYPE);
    void update(int ms);
    void render(SpriteBatch& batch, uint32_t tint) const;

    const Texture2D* texture() const { return _texture; }
    double scale() const { return _scale; }
    double speed() const { return _speed; }
    int realWidth() const { return _realWidth; }
    Point localPosition() const { return _localPosition; }
    Point absolutePosition() const { return _absolutePosition; }

private:
    const Texture2D* _texture = nullptr;
    std::shared_ptr<const FrameList> _textures;
    int _minY = 0;
    int _maxY = 0;
    double _minSpeed = 0;
    double _maxSpeed = 0;
    double _minScale = 1;
    double _maxScale = 1;
    double _scale = 1;
    double _speed = 0;
    double _alpha = 1;
    double _parallax = 0;
    int _realWidth = 0;
    Point _localPosition{-100, -100};
    Point _absolutePosition;
};

}  // namespace tessaly
