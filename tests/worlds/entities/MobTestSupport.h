#pragma once
#include <memory>

#include "KazruScreen.h"
#include "worlds/Liquids.h"
#include "worlds/blocks/DoorBlocks.h"
#include "worlds/entities/CombatMobEntity.h"
#include "worlds/entities/GroundTestSupport.h"

namespace tessaly::test {

// A mob that walks while in MOVE_STATE and decides nothing, so the ground AI alone steers it.
class Strider : public MobEntity {
public:
    Strider(double x, double y, int w = 24, int h = 30) : MobEntity(x, y, w, h) {
        setPosition(x, y);
        setMoveSpeed(1);
        maxHealthValue = health = 50;
        state = MOVE_STATE;
    }
    using MobEntity::_initialState;

protected:
    void updateAI(int) override {
        if (state == MOVE_STATE) velocity.x += moveSpeed() * direction;
    }
};

// A plain fighter of known reach, blow and cool-down that hunts animals.
class Brute : public CombatMobEntity {
public:
    Brute(double x, double y) : CombatMobEntity(x, y, 30, 56) {
        setPosition(x, y);
        setMoveSpeed(1);
        maxHealthValue = health = 30;
        addEnemiesTypes(ANIMAL_TYPE);
        _radiusVision = 8 * 32;
        _radiusAttack = 16;
        _damage = 7;
        _attackSpeed = 14;
        _attackAnim = Animation(500, 4);
    }
    using CombatMobEntity::_attackDelay;
    using CombatMobEntity::_attackSpeed;
    using CombatMobEntity::_crit;
    using CombatMobEntity::_damage;
    using CombatMobEntity::_forcedNeutralDelay;
    using CombatMobEntity::_idleInChaseTimer;
    using CombatMobEntity::_knockback;
    using CombatMobEntity::attackCreature;
    using CombatMobEntity::getTarget;
    using CombatMobEntity::updateChase;
};

// The stone floor of row 20 (top at 640 px) across the first 40 columns, a screen over it and a
// ladder block beside the test blocks.
class MobFixture : public GroundFixture {
protected:
    static constexpr int FLOOR_ROW = 20;
    static constexpr double FLOOR_TOP = FLOOR_ROW * 32;

    void SetUp() override {
        GroundFixture::SetUp();
        previousScreen = Context::screen;
        Context::provideScreen(&screen);
        screen.setPosition(0, 0);
        fillRow(FLOOR_ROW, 0, 39, stone);
    }
    void TearDown() override {
        Context::provideScreen(previousScreen);
        GroundFixture::TearDown();
    }
    void column(int c, int fromRow, int toRow, const Block* block) {
        for (int r = fromRow; r <= toRow; ++r) world.tileAt(c, r).setBlockId(block ? block->id : 0);
    }
    // An animal of the creature tests standing on the floor with its left edge at x.
    CreatureEntity* sheepAt(double x) {
        auto sheep = std::make_unique<Sheep>(x, FLOOR_TOP - 60);
        sheep->type = CreatureEntity::ANIMAL_TYPE;
        return world.addCreature(std::move(sheep));
    }
    template <class M, class... A>
    M* add(A... args) {
        return static_cast<M*>(world.addCreature(std::make_unique<M>(args...)));
    }

    LadderBlock ladder{244, Material::WOOD};
    KazruScreen screen;
    KazruScreen* previousScreen = nullptr;
};

}  // namespace tessaly::test
