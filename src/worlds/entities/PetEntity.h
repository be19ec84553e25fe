#pragma once
#include "worlds/entities/NpcEntity.h"

namespace tessaly {

class Item;

// A small friendly creature kept by its home: it has energy in seconds, which runs down while it
// is in the world and which vegetables restore; without energy it sleeps where it stands.
class PetEntity : public NpcEntity {
public:
    static constexpr int ENERGY_TIME = 1000;
    static constexpr int MAX_FOOD_ENERGY_IN_SECONDS = 1440;
    static constexpr int START_ENERGY = 60;

    PetEntity(double x = 0, double y = 0, int boxWidth = 0, int boxHeight = 0);

    // Food that would lift the energy above the ceiling is refused, as is anything not food.
    bool canFeed(const Item& item) const;
    // Adds the food's energy; refuses, as canFeed does, what is not food or would pass the ceiling.
    bool feed(const Item& item);

    // 0 .. MAX_FOOD_ENERGY_IN_SECONDS.
    int energy = START_ENERGY;

protected:
    // Seconds of energy the item gives; 0 for what is not food.
    static int getFoodEnergy(const Item& item);
    // Spends a decision's share of energy and sends the pet straight back from beyond its
    // border, asleep or not; its kind decides only while it stands within.
    void updateState() override;
    // A second of energy every ENERGY_TIME ms of decisions, never below 0, and nothing saved up
    // while it is 0.
    void spendEnergy(int ms);

    int _energyTimer = 0;
    bool _outBorder = false;
};

}  // namespace tessaly
