#include "worlds/entities/NpcEntity.h"

namespace tessaly {

NpcEntity::NpcEntity(double x, double y, int boxWidth, int boxHeight) : MobEntity(x, y, boxWidth, boxHeight) {
    type = NPC_TYPE;
    immortal = true;
}

void NpcEntity::setNpcBorder(int minX, int maxX) {
    _minX = minX;
    _maxX = maxX;
}

void NpcEntity::activateShowEffect() {
    _emergence.show(center);
}

void NpcEntity::activateHideEffect() { _emergence.hide(); }

void NpcEntity::update(int ms) {
    if (!_emergence.active()) {
        MobEntity::update(ms);
        return;
    }
    if (_emergence.update(ms)) active = false;
}

}  // namespace tessaly
