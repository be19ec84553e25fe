#pragma once
#include <array>
#include <string>

#include "worlds/Ability.h"

namespace tessaly {

class ItemStack;

// A bundle of abilities carried by one stack (the random prefixes, stored by id), by an item
// (its fixed power) or by an armour set: the set row holds the bonus and the name, its three
// part rows tie the set's pieces to it.
class Modification final {
public:
    explicit Modification(int id = 0);
    // A destroyed row frees its slot if it still holds it.
    ~Modification();
    Modification(const Modification&) = delete;
    Modification& operator=(const Modification&) = delete;

    // Rows with an id; 1 and 2 are stored in stacks and never change meaning.
    static inline std::array<Modification*, 256> MODIFICATIONS{};

    static inline Modification* BLUNT = nullptr;
    static inline Modification* SKILLFUL = nullptr;

    static inline Modification* FLAMY = nullptr;
    static inline Modification* DEMONIC_SWORD = nullptr;
    static inline Modification* GRINDOL_CROWN = nullptr;
    static inline Modification* SWORD_DEPTHS = nullptr;
    static inline Modification* GROMON = nullptr;
    static inline Modification* LUMINARY = nullptr;
    static inline Modification* SPEEDER = nullptr;

#define TESSALY_ARMOR_SET(NAME)                                  \
    static inline Modification* NAME##_ARMOR_SET = nullptr;      \
    static inline Modification* NAME##_HELMET_PART_SET = nullptr; \
    static inline Modification* NAME##_CHAINMAIL_PART_SET = nullptr; \
    static inline Modification* NAME##_GREAVES_PART_SET = nullptr;
    TESSALY_ARMOR_SET(LEATHER)
    TESSALY_ARMOR_SET(BRONZE)
    TESSALY_ARMOR_SET(IRON)
    TESSALY_ARMOR_SET(GOLD)
    TESSALY_ARMOR_SET(DIAMOND)
    TESSALY_ARMOR_SET(FIRE_IRON)
    TESSALY_ARMOR_SET(ZARTANE)
    TESSALY_ARMOR_SET(PROTO)
    TESSALY_ARMOR_SET(SPACE_FORCE)
    TESSALY_ARMOR_SET(ANAPTANIUM)
#undef TESSALY_ARMOR_SET

    // Builds the rows once per process; later calls change nothing.
    static void staticInit();

    // The set row whose bonus the three worn pieces earn: each is there, unbroken and carries a
    // part row, and all three parts name the same set. Null otherwise. The legendary flag plays
    // no part.
    static Modification* completeSet(const ItemStack* head, const ItemStack* body, const ItemStack* legs);

    const std::string& getPrefix() const { return _prefix; }
    // Throws "Wrong prefix." for an empty key.
    Modification& setPrefix(const std::string& key);

    int id;
    // Set on part rows only: the set they belong to.
    Modification* modificationSet = nullptr;
    std::string _prefixCode;
    ModifierMap modifiers;

private:
    Modification& setPrefixSet(const std::string& key);
    Modification& setModificationSet(Modification* set);
    Modification& setModifier(int ability, double value = 0);

    std::string _prefix;
};

}  // namespace tessaly
