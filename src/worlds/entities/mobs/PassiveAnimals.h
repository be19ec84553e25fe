#pragma once
#include "worlds/entities/EggLaying.h"
#include "worlds/entities/mobs/base/HarmlessMobEntity.h"

namespace tessaly {

// The harmless land animals: they wander, run from undead, predators, demons and whoever hurt
// them, and drop meat and a material by the player's share of their health.
class PassiveAnimalEntity : public HarmlessMobEntity {
public:
    static constexpr double VISION = 12 * 32;

    const platform::Image* getIcon() override;
    void render(SpriteBatch& batch) override;
    void dropLoot() override;

protected:
    struct Pace {
        double speed;
        int stepSoundMs, moveAnimationMs;
    };
    struct Loot {
        Item* const* item;
        int least, most;
    };
    // One row of the animals' table.
    struct Kind {
        const char* nameKey;
        int width, height;
        TextureRect picture;
        int health;
        Pace calm, fleeing;
        int idleAnimationMs;
        const char* atlas;
        std::string idleStrip, moveStrip, partStrip, icon;
        std::vector<int> parts;
        const SoundVector* idle;
        const SoundVector* hit;
        const SoundVector* death;
        std::vector<Loot> loot;
    };
    explicit PassiveAnimalEntity(const Kind& kind, double x, double y);

    void updateState() override;
    void updateAI(int ms) override;
    void setHareSpeed(bool fleeing);
    // The frame the state shows.
    virtual const Texture2D* stateFrame() const;
    void pushOn();

private:
    Pace _calm, _fleeing;
    std::string _iconKey;
    std::vector<Loot> _loot;
};

class SheepEntity final : public PassiveAnimalEntity {
public:
    SheepEntity(double x = 0, double y = 0);
};

class FenicEntity final : public PassiveAnimalEntity {
public:
    FenicEntity(double x = 0, double y = 0);
};

// Idles by twitching now and then, in one pass.
class HareEntity final : public PassiveAnimalEntity {
public:
    static constexpr double TWITCH_CHANCE = 0.01;
    HareEntity(double x = 0, double y = 0);

protected:
    void updateAI(int ms) override;
};

// Flutters when it falls, and now and then stands still to lay an egg.
class ChickenEntity final : public PassiveAnimalEntity {
public:
    static constexpr int BORN_STATE = 4;
    static constexpr double STOP_CHANCE = 0.06;
    static constexpr double TURN_CHANCE = 0.06;
    static constexpr double LAY_CHANCE = 0.001;

    ChickenEntity(double x = 0, double y = 0);
    int variant() const { return _variant; }
    bool eggDropped() const { return _laying.eggDropped(); }

protected:
    void updateState() override;
    void updateAI(int ms) override;
    const Texture2D* stateFrame() const override;

private:
    ChickenEntity(int variant, double x, double y);
    static Kind kindOf(int variant);
    void spawnEgg();

    int _variant;
    Frames _bornFrames, _flyFrames;
    Animation _flyAnim;
    EggLaying _laying;
};

}  // namespace tessaly
