/*
 * Keeps a pet's energy: feeding raises it in whole seconds, each state update drains it through a
 * millisecond timer, and the same update turns the pet back when it has crossed its border.
 */
#include "worlds/entities/PetEntity.h"

#include "worlds/Item.h"

namespace tessaly {

PetEntity::PetEntity(double x, double y, int boxWidth, int boxHeight) : NpcEntity(x, y, boxWidth, boxHeight) {
    type = PET_TYPE;
}

int PetEntity::getFoodEnergy(const Item& item) {
    if (&item == Item::CARROT) return 120;
    if (&item == Item::PUMPKIN || &item == Item::EGGPLANT) return 200;
    return 0;
}

bool PetEntity::canFeed(const Item& item) const {
    const int value = getFoodEnergy(item);
    // Compared this way round so that a meal is taken whole or refused: a carrot's 120 is accepted
    // up to 1320 of energy and refused at 1321.
    return value > 0 && energy <= MAX_FOOD_ENERGY_IN_SECONDS - value;
}

bool PetEntity::feed(const Item& item) {
    if (!canFeed(item)) return false;
    energy += getFoodEnergy(item);
    return true;
}

void PetEntity::updateState() {
    spendEnergy(TIME_UPDATE_STATE);
    _outBorder = true;
    if (position.x < _minX) {
        move();
        direction = RIGHT_DIRECTION;
    } else if (position.x + width > _maxX) {
        move();
        direction = LEFT_DIRECTION;
    } else {
        _outBorder = false;
    }
}

void PetEntity::spendEnergy(int ms) {
    if (energy <= 0) return;
    _energyTimer += ms;
    while (energy > 0 && _energyTimer >= ENERGY_TIME) {
        _energyTimer -= ENERGY_TIME;
        --energy;
    }
}

}  // namespace tessaly
