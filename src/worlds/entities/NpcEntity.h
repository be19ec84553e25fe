#pragma once
#include "worlds/entities/CreatureEntity.h"
#include "worlds/entities/Emergence.h"

namespace tessaly {

// A friendly character kept by a home beside its station: it cannot be hurt, strolls within the
// walk border its home gives it, and grows in when its home makes it and shrinks away when the
// station goes. It is never saved; its home makes it again.
class NpcEntity : public MobEntity {
public:
    NpcEntity(double x = 0, double y = 0, int boxWidth = 0, int boxHeight = 0);

    // World pixels: the box's left edge is held to minX and its right edge to maxX.
    void setNpcBorder(int minX, int maxX);
    // Grows in with the emergence sound.
    void activateShowEffect();
    // Shrinks away, silently; the character is gone at the end.
    void activateHideEffect();
    // While it grows or shrinks it neither decides, walks nor falls.
    void update(int ms) override;

    int minX() const { return _minX; }
    int maxX() const { return _maxX; }
    const Emergence& emergence() const { return _emergence; }

protected:
    int _minX = 0;
    int _maxX = 0;
    Emergence _emergence;
};

}  // namespace tessaly
