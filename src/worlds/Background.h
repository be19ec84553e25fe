#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "GameComponent.h"
#include "graphics/Texture2D.h"
#include "utils/Point.h"

namespace tessaly {

class SpriteBatch;

// One strip of distant landscape, repeated every 800 pixels across the view and scrolled at a
// fraction of the view's speed; the lowest strip is also repeated down to the view's bottom.
class Background : public GameComponent {
public:
    // top: the strip's top at a view 640 pixels high whose top is at 0.
    Background(double parallax, double top, const Texture2D* texture, bool verticalFill = false);

    void update(int ms);
    // `unblendedBelow` draws the rows from which the picture is opaque without blending, and
    // leaves out the sky above the outline, which gives the same pixels for less.
    void render(SpriteBatch& batch, uint32_t tint, bool unblendedBelow = false) const;

    // The view rows [first, second) the strip covers with opaque pixels across the whole view;
    // an empty range when it covers none.
    std::pair<int, int> coveredRows() const;

    int copiesAcross() const { return _numberOfHorRenders; }
    int copiesDown() const { return _numberOfVertRenders; }
    Point firstPosition() const { return _firstPosition; }

private:
    const Texture2D* _texture;
    double _parallaxAmount;
    double _absolutePositionY;
    int _numberOfHorRenders = 0;
    int _segmentWidth = 800;
    bool _verticalFill;
    int _segmentHeight = 288;
    int _numberOfVertRenders = 1;
    Point _firstPosition;
    // The first row of the picture from which it is opaque down to its bottom, with the ring
    // of pixels filtering reads around it; -1 when none is.
    int _opaqueFrom = -1;
    // Slices of the stored pixels' columns [left, right) and the rows [top, bottom) of each
    // that drawing them may change; a slice of none has top >= bottom.
    struct Slice {
        int16_t left, right, top, bottom;
    };
    std::vector<Slice> _slices;
};

}  // namespace tessaly
