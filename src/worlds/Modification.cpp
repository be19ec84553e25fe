/*
 * Builds the game's item modifications once per run, some entered in MODIFICATIONS by their id,
 * the rest left at id 0 and reached through named static pointers. staticInit walks two tables and
 * has make create each object, keep it and fill the pointer its row names. For armour it links
 * three part rows to one set row, and completeSet follows those links from three worn pieces back
 * to the set that holds the bonus.
 */
#include "worlds/Modification.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include "Text.h"
#include "worlds/ItemStack.h"

namespace tessaly {

namespace {

using Mods = std::vector<std::pair<int, double>>;

// Random prefixes (with an id) and the fixed powers of particular items (without).
struct PlainRow {
    // The address of the static pointer, not its value, since the object it will point to does not
    // exist yet when the table is built.
    Modification** slot;
    int id;
    const char* prefixKey;  // null: no text
    Mods modifiers;
};

// A set row and its helmet, chainmail and greaves part rows, built in that order.
struct SetRow {
    Modification** set;
    Modification** parts[3];
    const char* nameKey;
    Mods bonus;
};

using A = Ability;
using M = Modification;

const PlainRow PLAIN_ROWS[] = {
    {&M::BLUNT, 1, "mod_blunt", {{A::DAMAGE, -3}, {A::CRIT, -0.02}}},
    {&M::SKILLFUL, 2, "mod_skillful", {{A::DAMAGE, 3}, {A::CRIT, 0.02}}},
    {&M::FLAMY, 0, nullptr, {{A::FLAMY, 0.08}}},
    {&M::DEMONIC_SWORD, 0, nullptr, {{A::FLAMY, 0.16}}},
    {&M::GRINDOL_CROWN, 0, nullptr, {{A::FRIENDLY_FOR_GNOMES, 0}}},
    {&M::SWORD_DEPTHS, 0, nullptr, {{A::FRIENDLY_LIGHT, 0}}},
    {&M::GROMON, 0, nullptr, {{A::HOLY_EXPLOSION, 0}}},
    {&M::LUMINARY, 0, nullptr, {{A::LUMINARY, 0}}},
    {&M::SPEEDER, 0, nullptr, {{A::ACCELERATION, 0}}},
};

// Fills two fields of SetRow at once, the set's slot and the braced slots of its parts, so a new
// set needs four static pointers named on this pattern.
#define TESSALY_SET(NAME) &M::NAME##_ARMOR_SET, {&M::NAME##_HELMET_PART_SET, &M::NAME##_CHAINMAIL_PART_SET, &M::NAME##_GREAVES_PART_SET}
const SetRow SET_ROWS[] = {
    {TESSALY_SET(LEATHER), "mod_set_leather_armor", {{A::DEFENSE, 3}}},
    {TESSALY_SET(BRONZE), "mod_set_bronze_armor", {{A::DEFENSE, 4}}},
    {TESSALY_SET(IRON), "mod_set_iron_armor", {{A::DEFENSE, 4}}},
    {TESSALY_SET(GOLD), "mod_set_gold_armor", {{A::DEFENSE, 6}}},
    {TESSALY_SET(DIAMOND), "mod_set_diamond_armor", {{A::DEFENSE, 8}, {A::PROTECTION_FROM_EXPLOSION, 0}}},
    {TESSALY_SET(FIRE_IRON), "mod_set_fire_armor",
     {{A::DEFENSE, 12}, {A::PROTECTION_FROM_MAGMA, 0}, {A::FIRE_IRON_LIGHT, 0}}},
    {TESSALY_SET(ZARTANE), "mod_set_zartane_armor", {{A::HEALTH, 20}, {A::DEFENSE, 16}}},
    {TESSALY_SET(PROTO), "mod_set_proto_armor",
     {{A::PROTECTION_FROM_FALL, 0}, {A::CAN_BREATH_UNDERWATER, 0}, {A::DEFENSE, 18}}},
    {TESSALY_SET(SPACE_FORCE), "mod_set_space_force_armor",
     {{A::CAN_BREATH_UNDERWATER, 0}, {A::PROTECTION_FROM_MAGMA, 0}, {A::PROTECTION_FROM_EXPLOSION, 0}, {A::DEFENSE, 6}}},
    {TESSALY_SET(ANAPTANIUM), "mod_set_anaptanium_armor",
     {{A::ANAPTANIUM_LIGHT, 0}, {A::PROTECTION_FROM_FALL, 0}, {A::CAN_BREATH_UNDERWATER, 0},
      {A::PROTECTION_FROM_MAGMA, 0}, {A::PROTECTION_FROM_EXPLOSION, 0}, {A::DEFENSE, 20}}},
};
#undef TESSALY_SET

// The rows live for the whole run.
std::vector<std::unique_ptr<Modification>>& rows() {
    static auto* storage = new std::vector<std::unique_ptr<Modification>>();
    return *storage;
}

Modification& make(Modification** slot, int id) {
    // The vector may move its unique_ptrs as it grows, but the objects stay where they are, so
    // pointers and references handed out earlier remain valid.
    rows().push_back(std::make_unique<Modification>(id));
    *slot = rows().back().get();
    return **slot;
}

}  // namespace

Modification::Modification(int modificationId) : id(modificationId) {
    // Id 0 takes no slot, so many rows can share it. An id past the end of the table makes at()
    // throw, and so does a negative one, which size_t turns into a huge number.
    if (id != 0) MODIFICATIONS.at(size_t(id)) = this;
}

Modification::~Modification() {
    // The slot is cleared only while it still holds this object, for a later one built with the
    // same id takes it over.
    if (id > 0 && size_t(id) < MODIFICATIONS.size() && MODIFICATIONS[size_t(id)] == this) MODIFICATIONS[size_t(id)] = nullptr;
}

void Modification::staticInit() {
    if (!rows().empty()) return;
    for (const PlainRow& row : PLAIN_ROWS) {
        Modification& m = make(row.slot, row.id);
        for (const auto& [ability, value] : row.modifiers) m.setModifier(ability, value);
        if (row.prefixKey) m.setPrefix(row.prefixKey);
    }
    for (const SetRow& row : SET_ROWS) {
        Modification& set = make(row.set, 0);
        for (const auto& [ability, value] : row.bonus) set.setModifier(ability, value);
        set.setPrefixSet(row.nameKey);
        // A part gets just the link; the bonus and the name stay on the set.
        for (Modification** part : row.parts) make(part, 0).setModificationSet(&set);
    }
}

Modification* Modification::completeSet(const ItemStack* head, const ItemStack* body, const ItemStack* legs) {
    Modification* set = nullptr;
    // The first piece decides the set and the others must match it: with parts of iron, iron and
    // gold the third differs, and the result is null. One missing piece, or one at durability 0,
    // is enough to lose the set.
    for (const ItemStack* piece : {head, body, legs}) {
        if (!piece || !piece->item || piece->durability() == 0 || !piece->item->modification) return nullptr;
        Modification* own = piece->item->modification->modificationSet;
        if (!own || (set && own != set)) return nullptr;
        set = own;
    }
    return set;
}

Modification& Modification::setPrefix(const std::string& key) {
    if (key.empty()) throw std::runtime_error("Wrong prefix.");
    _prefixCode = key;
    _prefix = Text::getValue(key);
    return *this;
}

Modification& Modification::setPrefixSet(const std::string& key) {
    if (key.empty()) throw std::runtime_error("Wrong prefix set.");
    _prefixCode = key;
    _prefix = Text::getValue(key);
    return *this;
}

Modification& Modification::setModificationSet(Modification* set) {
    modificationSet = set;
    return *this;
}

Modification& Modification::setModifier(int ability, double value) {
    modifiers[ability] = value;
    return *this;
}

}  // namespace tessaly
