#pragma once
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "utils/Signal.h"
#include "worlds/entities/ControlCharacterEntity.h"

namespace tessaly {

class SoundEffect;
class RecordRepairs;

// The one controlled character of a game. On top of the character it keeps experience and
// level, lets the worn armour soften blows (and wear), takes the death penalty, keeps its keys of
// the player record, plays the pick-up sounds, pays kills in experience orbs and leads gnomes.
// It is made inactive; the world lets it in when the game spawns it.
class PlayerEntity : public ControlCharacterEntity {
public:
    static constexpr double RADIUS_GNOMES_RELATION = 12 * 32;
    static constexpr int TAKE_SOUND_DELAY = 100;
    static constexpr double FALL_LOOP_DISTANCE = 500;
    static constexpr double FALL_LOOP_RISE = 0.01;
    static constexpr double LEVEL_UP_VOLUME = 0.4;

    PlayerEntity();
    ~PlayerEntity() override;

    int experience() const { return _experience; }
    // Clamps to the curve and sets the level from it, without a level-up.
    void setExperience(int value);

    void update(int ms) override;
    void death() override;
    void creatureAttacking(int damage, CreatureEntity& attacker) override;
    void projectileAttacking(int damage, ProjectileEntity& projectile) override;
    void explosionDamage(int damage) override;
    void trapDamage(int damage) override;
    bool isEnemy(const CreatureEntity& other) const override;

    // The looks always; experience and health only when the record has "another_data". What
    // is changed (a stored level that is not the experience's, say) is noted in `repairs`.
    void load(const nlohmann::json& record, RecordRepairs* repairs = nullptr);
    // Into the record's top level and its "another_data", which the game filled already.
    void save(nlohmann::json& record) const;
    // A mob's kill pays an orb by the player's share of its health; the signal goes out for every
    // kill.
    virtual void onKilledCreature(CreatureEntity& creature);
    // The stack is already in the inventory.
    virtual void onPickUpItem(const ItemStackPtr& stack);
    virtual void onPickUpExperience(int amount);
    void addExperience(int amount);
    // Whether the other is of a kind that fights the player's kind or that it fights.
    bool isInbornEnemy(const CreatureEntity& other) const;
    // Gnomes in reach take the commander; none lets every gnome go.
    void setGnomesCommander(CreatureEntity* commander);

    bool canChangeExperience = true;
    Signal<int> levelUpSignal;
    Signal<CreatureEntity*> killedCreatureSignal;

private:
    int protectFromDamage(int damage);
    void levelUp();
    void informGnomesAboutAttack(CreatureEntity* attacker);
    bool inGnomesReach(const CreatureEntity& creature) const;
    void updateGnomes();

    int _experience = 0;
    int _delayPlayTakeItemSound = 0;
    int _delayPlayTakeExperienceSound = 0;
    std::shared_ptr<SoundEffect> _fallSoundEffect;
    bool _friendlyForGnomes = false;
};

}  // namespace tessaly
