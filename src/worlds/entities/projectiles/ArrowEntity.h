#pragma once
#include <memory>
#include <string>
#include <vector>

#include "lighting/LightManager.h"
#include "worlds/entities/projectiles/ProjectileEntity.h"

namespace tessaly {

class ArrowItem;
class FireLightEffect;

// The player's shots: each carries the ammunition item it was made from and takes its speed,
// and all but the flame part of their damage, from the firing weapon's strength. Arrows and
// bolts of the player may lodge in a block and be taken back; bullets and energy shots glow and
// go out in liquid; flames are invisible and set the length of the flame thrower's jet.
class ArrowEntity : public ProjectileEntity {
public:
    static constexpr double MAX_FALL_SPEED = 16;
    static constexpr double LODGE_CHANCE = 0.7;
    // The flight textures point up; the turn is this, not a quarter turn.
    static constexpr double TEXTURE_TURN = 1.57;

    ArrowEntity(double x, double y, double strength, ArrowItem* item);
    ~ArrowEntity() override;

    bool needCheckCollision() const override { return !stuck; }
    void update(int ms) override;
    void render(SpriteBatch& batch) override;
    void collided(CreatureEntity& creature) override;
    void destroy() override;

    ArrowItem* arrowItem;
    bool stuck = false;

    int knockback() const { return _knockback; }
    int addedDamage() const { return _addedDamage; }

protected:
    // What tells the kinds apart, set once at construction.
    enum class Removal { NOTHING, SPARK, STEAM };
    struct Kind {
        const char* texture;       // flight and lodged textures, followed by the texture id
        const char* stuckTexture;
        const char* parts;         // debris frame sequence, or null for none
        std::vector<int> partsIndeces;
        const SoundVector* shootSounds;
        int knockback;
        bool falls;
        bool lodges;
        // Bullets and energy shots: a light of this lightness, drawn twice, out in liquid.
        double glow = 0;
        Removal removal = Removal::NOTHING;
        // The textures' id when it is not the ammunition's.
        int textureId = 0;
    };
    ArrowEntity(double x, double y, double strength, ArrowItem* item, const Kind& kind);

    void destruction(bool hitCreature, CreatureEntity* creature) override;
    // The hit's damage through the creature's shot entry.
    virtual void damageCreature(CreatureEntity& creature);
    // The flying step shared by the kinds; answers whether the tile test found a contact.
    bool fly(bool gravity);
    void releaseLight();

    const Kind _kind;
    std::shared_ptr<Texture2D> _stuckTexture;
    int _knockback;
    int _addedDamage;
    bool _underliquid = false;
    Point _prevPoisition;
    Point _prevVelocity;
    LightRegistration<FireLightEffect> _lightEffect;

private:
    void lodgedStep();
    void flyingStep();
    void glowingStep();
};

class BoltEntity final : public ArrowEntity {
public:
    BoltEntity(double x, double y, double strength, ArrowItem* item);
};

class BulletEntity final : public ArrowEntity {
public:
    BulletEntity(double x, double y, double strength, ArrowItem* item);
};

class BlasterenergyEntity final : public ArrowEntity {
public:
    BlasterenergyEntity(double x, double y, double strength, ArrowItem* item);
};

class BlasterpoweredenergyEntity final : public ArrowEntity {
public:
    BlasterpoweredenergyEntity(double x, double y, double strength, ArrowItem* item);
};

// Lives at most 33 steps; hurts whatever it touches but its owner, and tells the world's player
// how far the jet reached.
class FlameEntity final : public ArrowEntity {
public:
    static constexpr double LIFE_STEP = 0.02;
    static constexpr double MAX_LIFE = 0.65;
    static constexpr int DAMAGE = 10;
    static constexpr int BURN_SECONDS = 10;

    FlameEntity(double x, double y, double strength, ArrowItem* item);
    void update(int ms) override;
    void render(SpriteBatch&) override {}
    void collided(CreatureEntity& creature) override;

    double lifetime() const { return _lifetime; }

private:
    void setFlameLength(double seconds) const;

    double _lifetime = 0;
};

}  // namespace tessaly
