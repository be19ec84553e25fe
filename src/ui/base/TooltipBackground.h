#pragma once
#include "platform/display/Shape.h"

namespace tessaly {

// The stretchable bubble background of tooltips and hint bubbles: drawn as vectors at the size
// it is given, so its border stays crisp at any size.
class TooltipBackground : public platform::display::Shape {
public:
    static constexpr double CORNER = 8;

    void setSize(double w, double h);
    double boxWidth() const { return _w; }
    double boxHeight() const { return _h; }

private:
    double _w = 0;
    double _h = 0;
};

}  // namespace tessaly
