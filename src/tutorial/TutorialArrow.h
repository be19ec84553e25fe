#pragma once
#include <memory>

#include "GameComponent.h"
#include "animation/SimpleTween.h"
#include "utils/Point.h"

namespace tessaly {

class SpriteBatch;
struct Texture2D;

// A bobbing arrow in the world with a mouse-button icon beside it, drawn over where the player
// should act. It grows from nothing when made and keeps its size while hidden.
class TutorialArrow : public GameComponent {
public:
    static constexpr int MOUSE_LEFT_ICON_TYPE = 0;
    static constexpr int MOUSE_RIGHT_ICON_TYPE = 1;
    // Pixels: the height of the bob and the gap kept above the target.
    static constexpr int MAX_OFFSET = 25;
    static constexpr double BOB_SECONDS = 0.5;
    // Full size after this many fixed steps.
    static constexpr int GROW_STEPS = 50;
    static constexpr const char* ATLAS = "effects";
    static constexpr const char* ARROW_TEXTURE = "tutorial_arrow";
    static constexpr const char* LEFT_ICON_TEXTURE = "tutorial_mouse_select";
    static constexpr const char* RIGHT_ICON_TEXTURE = "tutorial_mouse_select_right";

    explicit TutorialArrow(int iconType);

    void update(int ms);
    void render(SpriteBatch& batch) const;

    bool active = false;
    double scale() const { return _scale; }
    double bob() const { return _tween.value; }
    // x is the arrow's horizontal centre, y its top when the bob is 0, in world pixels.
    const Point& position() const { return _position; }

protected:
    // The full height of the arrow picture; 0 without the atlas.
    int arrowHeight() const;

    SimpleTween _tween;
    Point _position;

private:
    int _growSteps = 0;
    double _scale = 0;
    std::shared_ptr<Texture2D> _iconTexture;
    std::shared_ptr<Texture2D> _arrowTexture;
};

// An arrow over a tile; its bob starts again only when the tile changes.
class TutorialTileArrow final : public TutorialArrow {
public:
    using TutorialArrow::TutorialArrow;
    void setTileTarget(int column, int row);

private:
    bool _hasTarget = false;
    int _targetX = 0;
    int _targetY = 0;
};

}  // namespace tessaly
