#pragma once
#include "effects/IEffectTarget.h"
#include "utils/Point.h"

namespace tessaly::test {

// A holder that stays where it is told, as the world does.
struct EffectHolder : IEffectTarget {
    EffectList& getEffects(bool rear) override { return lists.get(rear); }
    void disposeEffects() override { lists.endAll(); }
    EffectLists lists;
};

// A holder that moves: its emitters sit at an offset from its corner.
struct MovingEffectHolder : IEntityEffectTarget {
    EffectList& getEffects(bool rear) override { return lists.get(rear); }
    void disposeEffects() override { lists.endAll(); }
    void setEffectAbsolute(double x, double y, Point& out) override { out = {corner.x + x, corner.y + y}; }
    Point corner;
    EffectLists lists;
};

}  // namespace tessaly::test
