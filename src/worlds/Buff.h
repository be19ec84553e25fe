#pragma once
#include <array>
#include <memory>
#include <string>

#include "worlds/Ability.h"

namespace tessaly {

class BuffEffect;
class Buff;
class CreatureEntity;

// Makes the running effect of a buff for (buff, seconds, creature).
using BuffEffectFactory = std::unique_ptr<BuffEffect> (*)(Buff& buff, int seconds, CreatureEntity& target);

// One timed state a creature can be in. Rows are built once; running buffs are never saved, so
// the ids are not stored data.
class Buff final {
public:
    explicit Buff(int buffId);
    // A destroyed row frees its slot if it still holds it.
    ~Buff();
    Buff(const Buff&) = delete;
    Buff& operator=(const Buff&) = delete;

    static inline std::array<Buff*, 256> BUFFS{};

    static inline Buff* healing = nullptr;
    static inline Buff* stun = nullptr;
    static inline Buff* web = nullptr;
    static inline Buff* freezing = nullptr;
    static inline Buff* burn = nullptr;
    static inline Buff* poison = nullptr;
    static inline Buff* telekinesis = nullptr;
    static inline Buff* invisibility = nullptr;
    static inline Buff* gills = nullptr;
    static inline Buff* levitation = nullptr;
    static inline Buff* strongWeb = nullptr;
    static inline Buff* fieryLight = nullptr;
    static inline Buff* experience = nullptr;
    static inline Buff* speed = nullptr;
    static inline Buff* light = nullptr;

    // Builds the rows once per process; later calls change nothing.
    static void staticInit();

    Buff& setName(const std::string& key);

    // The effect of this buff running on the creature.
    std::unique_ptr<BuffEffect> createEffect(int seconds, CreatureEntity& target);

    int id;
    std::string name;
    std::string nameKey;
    bool debuff = false;
    ModifierMap modifiers;
    BuffEffectFactory buffEffectClass;

private:
    friend struct BuffRows;
    Buff& setDebuff();
    Buff& setBuffEffectClass(BuffEffectFactory factory);
    Buff& setModifier(int ability, double value = 0);
};

}  // namespace tessaly
