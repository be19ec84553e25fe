#pragma once
#include <cstdint>

namespace tessaly {

class CreatureEntity;
class Item;
class MobEntity;

// What the world's kinds tell the game above them, and the one thing they ask of it. The
// running game implements it and is provided as it, so the world knows nothing else of the
// game, its statistics, its controller or its display; with no game running nobody is told.
class WorldNotices {
public:
    virtual ~WorldNotices() = default;

    // --- for the statistics ---
    virtual void addCraftedItem(const Item& item, int count) = 0;
    virtual void addMeltedItem(const Item& item) = 0;
    virtual void addPickedUpItem(const Item& item) = 0;
    virtual void addRangedKilledMob(const MobEntity& mob) = 0;
    virtual void addGrownFlower() = 0;
    virtual void addGrownTree() = 0;
    virtual void foundCrystalLife(int x, int y) = 0;

    // --- for the game ---
    // The player's arrow hit a creature that lives on: it becomes the one the player aims at.
    virtual void selectCreature(CreatureEntity& creature) = 0;
    // The planet's clock colours what shows around the world.
    virtual void setBackgroundColor(uint32_t color) = 0;
    // A creepy voice: the fire lights and the game sounds dim for a while.
    virtual void runCreepyEffect(double fade, double hold) = 0;

    // Some kinds act by the kind of game: water and magma turn to stone only in a survival game,
    // and a trap's fireball hurts by its own measure there.
    virtual bool survivalGame() const = 0;
    // Play has begun: what generation sets up does not wake while the world is being made.
    virtual bool running() const = 0;
};

}  // namespace tessaly
