#pragma once
#include "worlds/entities/mobs/base/HarmlessMobEntity.h"

namespace tessaly {

// The lakes' creatures: weightless while in liquid, falling out of it; neither fights nor flees
// further than a hurt turns it.
class WaterCreatureEntity : public HarmlessMobEntity {
public:
    static constexpr double IDLE_CHANCE = 0.05;
    static constexpr double MOVE_CHANCE = 0.06;

    int stepsOutOfLiquid() const { return _timerNoWater; }
    void render(SpriteBatch& batch) override;
    void dropLoot() override;

protected:
    WaterCreatureEntity(double x, double y, int width, int height, Item* const* loot);
    void updateState() override;
    // Turns at a wall; out of liquid it counts the step, and its weight follows every step.
    virtual void updateSideCollision();
    virtual void drawBody(SpriteBatch& batch, const Texture2D& frame) { drawFrame(batch, frame); }

    int _timerNoWater = 0;

private:
    Item* const* _loot;
};

// Dies on its eleventh step out of liquid, counted over its whole life.
class FishEntity final : public WaterCreatureEntity {
public:
    static constexpr int STEPS_OUT_OF_WATER = 10;
    FishEntity(double x = 0, double y = 0);
    const platform::Image* getIcon() override;

protected:
    void updateAI(int ms) override;
    void updateSideCollision() override;
};

// Sinks while idle, rises while it swims; stranded, it lies still. Its picture keeps the mirror
// it was born with.
class MeduseEntity final : public WaterCreatureEntity {
public:
    MeduseEntity(double x = 0, double y = 0);
    const platform::Image* getIcon() override;
    int startFlipDir = 1;

protected:
    void updateAI(int ms) override;
    void updateSideCollision() override;
    void drawBody(SpriteBatch& batch, const Texture2D& frame) override;
};

}  // namespace tessaly
