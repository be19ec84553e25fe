/*
 * Gives the display tests a filled rectangle sprite, a count of covered stage pixels and a
 * filled-in pointer notice.
 */
#pragma once
#include <memory>

#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

namespace tessaly::platform::display::test {

inline std::shared_ptr<Sprite> box(uint32_t color, double x, double y, double w, double h, double alpha = 1) {
    auto s = std::make_shared<Sprite>();
    s->graphics().beginFill(color, alpha);
    // Drawn at the sprite's own origin, with the place left to x and y: a later setX(20) puts the
    // left edge at 20, whatever x was given here.
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    s->setX(x);
    s->setY(y);
    return s;
}

// Pixels of the stage's image inside r whose alpha is at least minAlpha.
inline int coveredPixels(const Stage& stage, const Rect& r, uint32_t minAlpha = 1) {
    int n = 0;
    for (int y = int(r.y); y < int(r.bottom()); ++y)
        for (int x = int(r.x); x < int(r.right()); ++x)
            if ((stage.pixel(x, y) >> 24) >= minAlpha) ++n;
    return n;
}

inline PointerNotice pointer(PointerKind kind, double x, double y, int wheel = 0) {
    PointerNotice n;
    n.kind = kind;
    n.stageX = x;
    n.stageY = y;
    n.wheelDelta = wheel;
    return n;
}

}  // namespace tessaly::platform::display::test
