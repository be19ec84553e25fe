#pragma once
#include <map>

namespace tessaly {

// Ability id to value, as every buff and modification row carries it; a key put without a value
// holds 0 and acts as a flag.
using ModifierMap = std::map<int, double>;

// The keys of the modifier maps of buffs and modifications. Never stored: only the catalogue
// rows and their readers use them. Summed abilities add their values over every source; flags
// count as soon as any source holds the key, whatever its value.
class Ability final {
public:
    Ability() = delete;

    static constexpr int ITEM_SPEED = 1;
    static constexpr int SWIMMING_SPEED = 2;
    static constexpr int JUMP_POWER = 3;
    static constexpr int HEALTH = 4;
    static constexpr int DEFENSE = 5;
    static constexpr int DAMAGE = 6;
    static constexpr int CRIT = 7;
    static constexpr int POTION_LIGHT = 8;
    static constexpr int FLAMY = 10;

    static constexpr int PARALYSIS = 100;
    static constexpr int NON_CONTROL = 101;
    static constexpr int SLOWDOWN = 102;
    static constexpr int ACCELERATION = 103;
    static constexpr int CAN_BREATH_UNDERWATER = 104;

    static constexpr int PROTECTION_FROM_MAGMA = 1000;
    static constexpr int PROTECTION_FROM_EXPLOSION = 1001;
    static constexpr int PROTECTION_FROM_FALL = 1002;
    static constexpr int FRIENDLY_LIGHT = 1003;
    static constexpr int FRIENDLY_FOR_GNOMES = 1004;
    static constexpr int FIRE_IRON_LIGHT = 1005;
    static constexpr int HOLY_EXPLOSION = 1006;
    static constexpr int LUMINARY = 1007;
    static constexpr int ANAPTANIUM_LIGHT = 1008;
};

}  // namespace tessaly
