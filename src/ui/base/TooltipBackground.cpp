#include "ui/base/TooltipBackground.h"

namespace tessaly {

void TooltipBackground::setSize(double w, double h) {
    _w = w;
    _h = h;
    auto& g = graphics();
    g.clear();
    if (w <= 0 || h <= 0) return;
    // Dark outline, warm brown frame, deep violet face with a lighter band along the top.
    g.beginFill(0x0C0A10, 0.95);
    g.drawRoundRect(0, 0, w, h, CORNER);
    g.endFill();
    g.beginFill(0x8A6535, 1);
    g.drawRoundRect(1, 1, w - 2, h - 2, CORNER - 1);
    g.endFill();
    g.beginFill(0x221D2C, 0.96);
    g.drawRoundRect(2, 2, w - 4, h - 4, CORNER - 2);
    g.endFill();
    if (h > 10) {
        g.beginFill(0xFFFFFF, 0.06);
        g.drawRoundRect(3, 3, w - 6, (h - 6) * 0.45, CORNER - 3);
        g.endFill();
    }
}

}  // namespace tessaly
